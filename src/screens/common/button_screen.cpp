/*
 * Turns pointer and key input into selection moves and calls of SelectLogic. A press only lights a
 * button; firing waits for the release, and each way to it ends in FireIf, which also supplies the
 * handler's answer. An inactive menu reports its input as unhandled.
 */
#include "screens/common/button_screen.h"

namespace dolgaran {

std::optional<int> ButtonScreen::GetArrowTarget(KeyCode arrow) {
  // With three buttons and the first selected, (0 - 1 + 3) % 3 gives 2, the last one.
  if (arrow == KeyCode::UpArrow) return buttons.GetNeighbour(-1);
  if (arrow == KeyCode::DownArrow) return buttons.GetNeighbour(1);
  return std::nullopt;
}

bool ButtonScreen::TouchRelease(Point touchPosition) {
  return FireIf(IsMenuActive() && buttons.Release(touchPosition));
}

bool ButtonScreen::MouseClick(Point touchPosition) { return FireIf(IsMenuActive() && buttons.Click(touchPosition)); }

bool ButtonScreen::KeyDown(KeyCode keyCode) {
  if (!IsMenuActive()) return false;
  // During the key sleep any key counts as handled, even one that the menu would otherwise refuse.
  if (IsKeySleep()) return true;
  if (IsDecideKey(keyCode)) {
    buttons.Selected().ButtonOn();
    return true;
  }
  const std::optional<int> target = IsArrowKey(keyCode) ? GetArrowTarget(keyCode) : std::nullopt;
  if (!target) return false;
  buttons.Select(*target);
  SetKeySleep();
  return true;
}

bool ButtonScreen::KeyUp(KeyCode keyCode) { return FireIf(IsMenuActive() && IsDecideKey(keyCode)); }

bool ButtonScreen::FireIf(bool isFired) {
  if (isFired) SelectLogic();
  return isFired;
}

}  // namespace dolgaran
