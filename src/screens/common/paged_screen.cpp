/*
 * Brings the buttons and keys of a paged screen together in SelectLogic, which either leaves the
 * screen or asks the derived class to turn the page. Keys are handled here, but the derived class
 * must call InitDrawButtons and pass its touches on to TouchButtons and ReleaseButtons. An arrow
 * key acts when pressed, a decide key when let go.
 */
#include "screens/common/paged_screen.h"

#include "screens/common/menu_look.h"

namespace dolgaran {

PagedScreen::PagedScreen(GameProperty& property, FadeKbn fadeKbn, KeyCode previousPageKey, KeyCode nextPageKey)
    : TouchScreen(property, fadeKbn), previousKey(previousPageKey), nextKey(nextPageKey) {}

void PagedScreen::InitDrawButtons(const ButtonLayout& previous, const ButtonLayout& next) {
  // The order must match the Button enum, whose values are used as locations in the list.
  for (const ButtonLayout& layout : {previous, next, TitleReturnButton}) buttons.Add(layout, mainCanvas, gameProperty);
  buttons.InitDrawCursor(Return, mainCanvas, gameProperty);
}

void PagedScreen::TouchButtons(Point position) {
  for (SpriteButton& button : buttons) button.ButtonTouch(position);
}

bool PagedScreen::ReleaseButtons(Point position) {
  for (const Button button : {Previous, Next, Return}) {
    if (!buttons[button].ButtonRelease(position)) continue;
    SelectLogic(button);
    return true;
  }
  return false;
}

bool PagedScreen::KeyDown(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    buttons.PressOnly(Return);
    return true;
  }
  const std::optional<Button> arrow = FindArrow(keyCode);
  if (!arrow) return false;
  // The key is still reported as handled, though no page turns.
  if (IsKeySleep() || !buttons[*arrow].GetActive()) return true;
  buttons.PressOnly(*arrow);
  SelectLogic(*arrow);
  SetKeySleep();
  return true;
}

bool PagedScreen::KeyUp(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    ReturnLogic();
    return true;
  }
  const std::optional<Button> arrow = FindArrow(keyCode);
  if (arrow) buttons[*arrow].ButtonOff();
  return arrow.has_value();
}

std::optional<PagedScreen::Button> PagedScreen::FindArrow(KeyCode keyCode) const {
  if (keyCode == previousKey) return Previous;
  if (keyCode == nextKey) return Next;
  return std::nullopt;
}

void PagedScreen::SelectLogic(Button button) {
  if (button == Return) return ReturnLogic();
  // The sound waits for TurnPage's answer, so an arrow pressed on the last page stays silent.
  if (TurnPage(button == Next ? 1 : -1)) gameProperty.audio.PlaySound(SeKbn::CursorMove);
}

}  // namespace dolgaran
