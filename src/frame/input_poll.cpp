#include "frame/input_poll.h"

#include <algorithm>

#include "frame/screen_base.h"

namespace dolgaran {

void InputPoll::Observe(const InputSnapshot& input) {
  state.newKeys = input.heldKeys - state.downKeys;
  state.downKeys = input.heldKeys - input.releasedKeys;
  state.text = input.text;
  if (!prevMousePosition) prevMousePosition = input.mouse.position;
  std::erase_if(begunFingerList, [&input](int fingerId) {
    const auto touch = std::ranges::find(input.touches, fingerId, &TouchInput::fingerId);
    return touch == input.touches.end() || touch->phase == TouchPhase::Began;
  });
}

void InputPoll::KeyProcess(const InputSnapshot& input, ScreenBase& screen) {
  const bool hadTouch = ProcessTouches(input, screen);
  const bool hadKey = ProcessKeys(input, screen);
  // The stick is heard only in frames without touches or keys, and the mouse button only without all three. Letting go
  // of either always counts, or a stick let go of while a key is held would push on for as long as that key is.
  const bool hadInput = ProcessAxes(input, !hadTouch && !hadKey, screen) || hadTouch || hadKey;
  // The pointer gets where it was pressed or let go before its button does, as it does when the two come in two
  // steps: a slow machine may take both in one.
  if (input.mouse.position != prevMousePosition) {
    prevMousePosition = input.mouse.position;
    screen.MainMouseMove(input.mouse.position);
  }
  ProcessMouseButton(input.mouse, hadInput, screen);
}

bool InputPoll::ProcessTouches(const InputSnapshot& input, ScreenBase& screen) {
  bool reported = false;
  for (const TouchInput& touch : input.touches) {
    state.isTouchBegin = touch.phase == TouchPhase::Began;
    if (state.isTouchBegin) begunFingerList.push_back(touch.fingerId);
    if (touch.phase == TouchPhase::Stationary && std::ranges::count(begunFingerList, touch.fingerId) == 0) continue;

    switch (touch.phase) {
      case TouchPhase::Began:
      case TouchPhase::Stationary: screen.MainTouch(touch.position); break;
      case TouchPhase::Moved: screen.MainTouchMove(touch.position); break;
      case TouchPhase::Ended: screen.MainTouchRelease(touch.position); break;
      case TouchPhase::Canceled: screen.MainTouchCancel(touch.position); break;
    }
    reported = true;
  }
  state.isTouchBegin = false;
  return reported;
}

bool InputPoll::ProcessKeys(const InputSnapshot& input, ScreenBase& screen) {
  if ((input.heldKeys | input.releasedKeys).IsEmpty()) return false;
  for (const KeyCode key : AvailabilityKeyList) {
    if (input.heldKeys.Contains(key)) screen.MainKeyDown(key);
    if (input.releasedKeys.Contains(key)) screen.MainKeyUp(key);
  }
  return true;
}

bool InputPoll::ProcessAxes(const InputSnapshot& input, bool isHeard, ScreenBase& screen) {
  horizontal.Process(input.horizontalAxis, isHeard, input.heldKeys, screen);
  vertical.Process(input.verticalAxis, isHeard, input.heldKeys, screen);
  return isHeard && (input.horizontalAxis != 0 || input.verticalAxis != 0);
}

void InputPoll::Axis::Process(int value, bool isHeard, const KeySet& heldKeys, ScreenBase& screen) {
  if (!isHeard && value == held) return;
  const auto keyOf = [this](int side) { return side > 0 ? positiveKey : negativeKey; };
  if (isHeard && value != 0) screen.MainKeyDown(keyOf(value));
  // The same arrow held on the keyboard stays down, and is let go of with its own release.
  if (held != 0 && held != value && !heldKeys.Contains(keyOf(held))) screen.MainKeyUp(keyOf(held));
  held = isHeard ? value : 0;
}

void InputPoll::ProcessMouseButton(const MouseInput& mouse, bool hadOtherInput, ScreenBase& screen) {
  bool handled = hadOtherInput;
  if (mouse.pressed && !hadOtherInput) {
    state.isTouchBegin = true;
    handled = screen.MainMouseClick(mouse.position);
    state.isTouchBegin = false;
  } else if (mouse.held && !hadOtherInput) {
    handled = screen.MainMouseClickContinue(mouse.position);
  } else if (mouse.released) {
    handled = screen.MainMouseRelease(mouse.position);
  }
  if (!handled) screen.MainKeyNotPressed();
}

}  // namespace dolgaran
