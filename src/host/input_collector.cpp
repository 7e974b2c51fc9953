#include "host/input_collector.h"

#include <utf8/unchecked.h>

#include <algorithm>
#include <utility>

namespace dolgaran {

void InputCollector::PressKey(KeyCode key) {
  if (keysPressed.Contains(key)) return;
  keysPressed.Add(key);
  Take({key, true});
}

void InputCollector::ReleaseKey(KeyCode key) {
  if (!keysPressed.Contains(key)) return;
  keysPressed.Remove(key);
  Take({key, false});
}

void InputCollector::HoldKeys(KeySet held, KeySet among) {
  for (const KeyCode key : AvailabilityKeyList) {
    if (among.Contains(key)) held.Contains(key) ? PressKey(key) : ReleaseKey(key);
  }
}

void InputCollector::Take(KeyChange change) {
  if (!change.down && lostPresses.Contains(change.key)) {
    lostPresses.Remove(change.key);
    return;
  }
  const bool mustWait = isGap || !waiting.empty() || (change.down && next.releasedKeys.Contains(change.key));
  if (!mustWait) return Tell(change);
  if (change.down && std::ranges::count(waiting, true, &KeyChange::down) == MostWaitingPresses) {
    DropOldestWaitingPress();
  }
  waiting.push_back(change);
}

void InputCollector::Tell(KeyChange change) {
  if (change.down) {
    keysDown.Add(change.key);
    next.heldKeys.Add(change.key);
  } else {
    keysDown.Remove(change.key);
    next.releasedKeys.Add(change.key);
  }
  nextChangesKeys = true;
}

void InputCollector::DropOldestWaitingPress() {
  const auto press = std::ranges::find(waiting, true, &KeyChange::down);
  const KeyCode key = press->key;
  // A key's changes take turns, so the first of its changes after its press is its release.
  const auto release = std::find_if(press + 1, waiting.end(), [key](KeyChange change) { return change.key == key; });
  if (release == waiting.end()) lostPresses.Add(key);
  // The later first, since erasing from the middle of a deque moves the rest.
  const auto pressIndex = press - waiting.begin();
  if (release != waiting.end()) waiting.erase(release);
  waiting.erase(waiting.begin() + pressIndex);
}

void InputCollector::TellWaitingPress() {
  bool pressTold = false;
  while (!waiting.empty()) {
    const KeyChange change = waiting.front();
    // A press of a key let go of in this snapshot has to wait for a step of its own.
    if (change.down && (pressTold || next.releasedKeys.Contains(change.key))) break;
    pressTold = pressTold || change.down;
    Tell(change);
    nextTellsWaiting = true;
    waiting.pop_front();
  }
}

void InputCollector::SetAxes(int horizontal, int vertical) {
  if (horizontal != 0 && horizontal != horizontalAxis) next.horizontalAxis = horizontal;
  if (vertical != 0 && vertical != verticalAxis) next.verticalAxis = vertical;
  horizontalAxis = horizontal;
  verticalAxis = vertical;
}

void InputCollector::PressMouse() {
  mouseDown = true;
  mousePress = mousePosition;
}

void InputCollector::BeginTouch(int fingerId, Point position) {
  EndTouch(fingerId, TouchPhase::Canceled);  // In case its last end was lost.
  fingers.push_back({.id = fingerId, .position = position, .start = position});
}

void InputCollector::MoveTouch(int fingerId, Point position) {
  if (Finger* finger = FindFinger(fingerId)) finger->position = position;
}

void InputCollector::EndTouch(int fingerId, TouchPhase ending) {
  if (Finger* finger = FindFinger(fingerId)) finger->ending = ending;
}

void InputCollector::Type(std::string_view text) {
  composition.clear();
  next.text.committed += text;
}

void InputCollector::Backspace() {
  std::string& typed = next.text.committed;
  if (typed.empty()) {
    ++next.text.backspaceCount;
    return;
  }
  auto last = typed.end();
  utf8::unchecked::prior(last);
  typed.erase(last, typed.end());
}

void InputCollector::ReleaseAll() {
  HoldKeys({}, keysPressed);
  SetAxes(0, 0);
  ReleaseMouse();
  for (Finger& finger : fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
  composition.clear();
}

InputSnapshot InputCollector::TakeSnapshot() {
  InputSnapshot snapshot = std::exchange(next, {});
  snapshot.heldKeys = snapshot.heldKeys | keysDown;
  if (horizontalAxis != 0) snapshot.horizontalAxis = horizontalAxis;
  if (verticalAxis != 0) snapshot.verticalAxis = verticalAxis;
  snapshot.text.composition = composition;
  ReportMouse(snapshot.mouse);
  ReportTouches(snapshot.touches);
  // A step without key changes follows one with, before a change that waited is told, and follows every change that
  // waited, so that no press comes straight after another.
  const bool toldWaiting = std::exchange(nextTellsWaiting, false);
  isGap = std::exchange(nextChangesKeys, false) && (toldWaiting || !waiting.empty());
  if (!isGap) TellWaitingPress();
  return snapshot;
}

InputCollector::Finger* InputCollector::FindFinger(int fingerId) {
  const auto found = std::ranges::find_if(fingers, [&](const Finger& f) { return f.id == fingerId && !f.ending; });
  return found == fingers.end() ? nullptr : &*found;
}

void InputCollector::ReportMouse(MouseInput& mouse) {
  mouse.position = mousePosition;
  if (mouseReportedDown) {
    // A new press waits until the release before it has been reported.
    mouse.held = mouseDown && !mousePress;
    mouse.released = !mouse.held;
  } else if (mousePress) {
    mouse.position = *std::exchange(mousePress, std::nullopt);
    mouse.pressed = mouse.held = true;
  }
  mouseReportedDown = mouse.held;
}

void InputCollector::ReportTouches(std::vector<TouchInput>& touches) {
  for (auto finger = fingers.begin(); finger != fingers.end();) {
    if (!finger->reported) {
      // A finger that comes down again waits for its earlier touch to end.
      if (std::ranges::find(touches, finger->id, &TouchInput::fingerId) == touches.end()) {
        touches.push_back({finger->id, TouchPhase::Began, finger->start});
        finger->reported = finger->start;
      }
    } else if (finger->ending) {
      touches.push_back({finger->id, *finger->ending, finger->position});
      finger = fingers.erase(finger);
      continue;
    } else {
      const bool moved = std::exchange(finger->reported, finger->position) != finger->position;
      touches.push_back({finger->id, moved ? TouchPhase::Moved : TouchPhase::Stationary, finger->position});
    }
    ++finger;
  }
}

}  // namespace dolgaran
