// Keyboard, gamepad, touch and mouse, all turned into the one key table that the hero reads.
#include <algorithm>
#include <array>

#include "stage/screen_main.h"

namespace dolgaran {
namespace {

// By BindingKbn.
constexpr std::array<KeyKbn, FightBindingCount> ActionKeys{KeyKbn::ActionAttack, KeyKbn::ActionJump,
                                                           KeyKbn::ActionSkill, KeyKbn::ActionItem};

constexpr std::array Directions{KeyKbn::Up, KeyKbn::Down, KeyKbn::Right, KeyKbn::Left};

// The arrow keys always mean directions, whatever the player has bound.
std::optional<KeyKbn> ArrowDirection(KeyCode keyCode) {
  switch (keyCode) {
    case KeyCode::UpArrow: return KeyKbn::Up;
    case KeyCode::DownArrow: return KeyKbn::Down;
    case KeyCode::RightArrow: return KeyKbn::Right;
    case KeyCode::LeftArrow: return KeyKbn::Left;
    default: return std::nullopt;
  }
}

// Depth grows downward, so a negative y is up. A diagonal matches two keys: {1, -1} includes Right
// and Up.
bool Includes(CrossKeyDirection direction, KeyKbn key) {
  return (key == KeyKbn::Up && direction.y < 0) || (key == KeyKbn::Down && direction.y > 0) ||
         (key == KeyKbn::Right && direction.x > 0) || (key == KeyKbn::Left && direction.x < 0);
}

// When one key is bound twice, the first binding wins.
std::optional<BindingKbn> FindBinding(const KeyBindings& bindings, KeyCode keyCode) {
  for (std::size_t no = 0; no < BindingCount; ++no) {
    const auto binding = static_cast<BindingKbn>(no);
    if (bindings.KeyboardKey(binding) == keyCode || bindings.GamepadKey(binding) == keyCode) return binding;
  }
  return std::nullopt;
}

std::optional<BindingKbn> FindBinding(const KeyBindings& bindings, VirtualButtonKbn button) {
  const auto found = std::ranges::find(bindings.virtualButton, button);
  if (found == bindings.virtualButton.end()) return std::nullopt;
  return static_cast<BindingKbn>(found - bindings.virtualButton.begin());
}

}  // namespace

bool ScreenMain::KeyDown(KeyCode keyCode) {
  if (IsMenuOpen()) {
    menuScreen->KeyDown(keyCode);
    return true;
  }
  // False tells the caller that the key was not used, because a banner is holding input back.
  if (!stringsManager.IsPossibleInputKey()) return false;

  // An arrow key that is also bound to an action does both; ReleaseKey therefore lets go of both.
  if (const auto direction = ArrowDirection(keyCode)) keyDownKbnList.Press(*direction);
  PressBinding(FindBinding(gameProperty.optionData.keys, keyCode));
  return true;
}

// Releases always count, or a key let go behind the menu or a banner would stay down.
bool ScreenMain::KeyUp(KeyCode keyCode) {
  if (IsMenuOpen()) menuScreen->KeyUp(keyCode);
  // A key that also went down in this frame is released only at the end of Loop. Released here, it
  // would leave the table before the hero had read it.
  if (gameProperty.input.newKeys.Contains(keyCode)) {
    briefKeys.Add(keyCode);
  } else {
    ReleaseKey(keyCode);
  }
  return true;
}

void ScreenMain::ReleaseKey(KeyCode keyCode) {
  if (const auto direction = ArrowDirection(keyCode)) keyDownKbnList.Release(*direction);
  ReleaseBinding(FindBinding(gameProperty.optionData.keys, keyCode));
}

// A tap shorter than a frame stays down until the hero has seen it.
void ScreenMain::ReleaseBriefKeys() {
  if (briefKeys.IsEmpty()) return;
  for (const KeyCode keyCode : AvailabilityKeyList) {
    if (briefKeys.Contains(keyCode)) ReleaseKey(keyCode);
  }
  briefKeys = {};
}

void ScreenMain::KeyNotPressed() {
  keyDownKbnList.KeyNotPressed();
  menuScreen->KeyNotPressed();
}

void ScreenMain::PressBinding(std::optional<BindingKbn> binding) {
  // Menu and Title act at once and are never entered in the key table. An empty binding equals
  // neither and falls through all three tests.
  if (binding == BindingKbn::Menu) return MenuOpen();
  if (binding == BindingKbn::Title) return OpenReturnDialog();
  if (binding) keyDownKbnList.Press(ActionKeys[static_cast<std::size_t>(*binding)]);
}

void ScreenMain::ReleaseBinding(std::optional<BindingKbn> binding) {
  // The bindings below Menu are the ones with an entry in ActionKeys. The first test is needed
  // because an empty optional compares as less than any value.
  if (binding && binding < BindingKbn::Menu) keyDownKbnList.Release(ActionKeys[static_cast<std::size_t>(*binding)]);
}

bool ScreenMain::Touch(Point position) {
  // With the menu open a touch only moves the cursor; the choice is made when the finger lifts, in
  // TouchRelease.
  if (IsMenuOpen()) return MouseMove(position);
  // Tested before the banner check, so the way back to the title stays open while other input is
  // held back.
  if (exitButton.IsWithinRange(position)) {
    OpenReturnDialog();
    return true;
  }
  if (!stringsManager.IsPossibleInputKey()) return false;
  if (!menuButton.IsWithinRange(position)) return CrossKeyDown(position);
  MenuOpen();
  return true;
}

bool ScreenMain::TouchMove(Point position) {
  // Updates the highlighted button or the menu cursor first; with the menu closed, the same finger
  // may also be sliding over the pad.
  MouseMove(position);
  return IsMenuOpen() || MouseClickContinue(position);
}

bool ScreenMain::TouchRelease(Point position) {
  if (IsMenuOpen()) menuScreen->CursorSelectLogic(position);
  // Runs even after a choice in the menu, so a pad key held since before it opened is let go.
  return MouseRelease(position);
}

bool ScreenMain::MouseClick(Point position) {
  if (!IsMenuOpen()) return Touch(position);
  // A mouse click chooses at once, while a touch waits for its release.
  menuScreen->CursorSelectLogic(position);
  return true;
}

bool ScreenMain::MouseClickContinue(Point position) {
  return stringsManager.IsPossibleInputKey() && CrossKeyDown(position);
}

bool ScreenMain::MouseMove(Point position) {
  if (!IsMenuOpen()) return stringsManager.IsPossibleInputKey() && ButtonOn(position);
  menuScreen->CursorMoveLogic(position);
  return true;
}

bool ScreenMain::MouseRelease(Point position) {
  if (menuButton.IsWithinRange(position)) menuButton.ButtonOff();
  // Both releases must run. Stored first, the cross key's result cannot cause the action button's
  // release to be skipped. No check for a banner is made, so nothing stays held through one.
  const bool releasedCrossKey = virtualCrossKeyManager.TouchReleaseCrossKey();
  return virtualCrossKeyManager.TouchReleaseActionButton() || releasedCrossKey;
}

// Shows the button under the point pressed.
bool ScreenMain::ButtonOn(Point position) {
  // Clears both first, so at most one button looks pressed and moving off a button turns it off.
  ButtonsOff();
  for (SpriteButton* button : {&exitButton, &menuButton}) {
    if (!button->IsWithinRange(position)) continue;
    button->ButtonOn();
    return true;
  }
  return false;
}

bool ScreenMain::CrossKeyDown(Point position) {
  const bool isOnCrossKey = virtualCrossKeyManager.TouchPressCrossKey(position);
  // The result is for the cross key alone: a press on an action button is passed on but still
  // returns false.
  virtualCrossKeyManager.TouchPressActionButton(position);
  return isOnCrossKey;
}

// A thumb slides from one direction to the next without lifting, so a press lets go of the others.
void ScreenMain::CrossKeyPress(CrossKeyDirection direction) {
  for (const KeyKbn key : Directions) {
    // Sliding from {1, -1} to {1, 0} presses Right again and releases Up.
    if (Includes(direction, key)) {
      keyDownKbnList.Press(key);
    } else {
      keyDownKbnList.Release(key);
    }
  }
}

void ScreenMain::CrossKeyRelease(CrossKeyDirection direction) {
  // Letting go of straight up frees all four directions. Other releases free only their own: {1,
  // 1} lets go of Right and Down.
  const bool releasesAll = direction == CrossKeyDirection{.y = -1};
  for (const KeyKbn key : Directions) {
    if (releasesAll || Includes(direction, key)) keyDownKbnList.Release(key);
  }
}

void ScreenMain::ActionButtonKeyPress(VirtualButtonKbn button) {
  // Pad buttons go through the player's bindings like keys do, so one of them can also open the
  // menu.
  PressBinding(FindBinding(gameProperty.optionData.keys, button));
}

void ScreenMain::ActionButtonKeyRelease(VirtualButtonKbn button) {
  ReleaseBinding(FindBinding(gameProperty.optionData.keys, button));
}

}  // namespace dolgaran
