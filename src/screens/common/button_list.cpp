/*
 * Moves the selection of a menu: Highlight, Hover and Release all pass through Select, which keeps
 * the cursor and the selected location in step. At least one button must be added before
 * InitDrawCursor, because Select touches the selected button at once.
 */
#include "screens/common/button_list.h"

namespace dolgaran {

// The reference holds only until the next Add, since a growing vector may move its buttons.
SpriteButton& ButtonList::Add(const ButtonLayout& layout, Canvas canvas, const GameProperty& gameProperty) {
  return buttons.emplace_back(layout, canvas, gameProperty);
}

void ButtonList::InitDrawCursor(int location, Canvas canvas, const GameProperty& gameProperty) {
  cursor = SpriteCursor({}, gameProperty, canvas);
  Select(location);
}

std::optional<int> ButtonList::Find(Point position) const {
  for (int location = 0; location < GetCount(); ++location) {
    if (buttons[location].IsWithinRange(position)) return location;
  }
  return std::nullopt;
}

void ButtonList::Select(int location) {
  // Must come before locationKbn changes, while Selected() is still the button being left.
  Selected().ButtonOff();
  locationKbn = location;
  cursor.SetLocation(Selected().GetCursorPosition());
}

void ButtonList::Highlight(int location) {
  Select(location);
  Selected().ButtonOn();
}

bool ButtonList::Hover(Point position) {
  const std::optional<int> location = Find(position);
  if (location) Highlight(*location);
  return location.has_value();
}

bool ButtonList::Release(Point position) {
  for (int location = 0; location < GetCount(); ++location) {
    if (!buttons[location].ButtonRelease(position)) continue;
    Select(location);
    return true;
  }
  return false;
}

void ButtonList::PressOnly(std::optional<int> location) {
  // An empty location equals no number, so every button is then shown normal.
  for (int no = 0; no < GetCount(); ++no) buttons[no].ShowPressed(no == location);
}

}  // namespace dolgaran
