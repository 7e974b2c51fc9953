#pragma once

#include <optional>
#include <vector>

#include "frame/widgets/sprite_button.h"
#include "frame/widgets/sprite_cursor.h"

namespace dolgaran {

// A menu's buttons, one of them selected, and the cursor that points at it. Hidden and greyed buttons never react.
class ButtonList {
 public:
  SpriteButton& Add(const ButtonLayout& layout, Canvas canvas, const GameProperty& gameProperty);
  // Selects that button and draws the cursor beside it. A list may do without a cursor.
  void InitDrawCursor(int location, Canvas canvas, const GameProperty& gameProperty);

  int GetCount() const { return static_cast<int>(buttons.size()); }
  int GetLocation() const { return locationKbn; }
  SpriteButton& operator[](int location) { return buttons[location]; }
  SpriteButton& Selected() { return buttons[locationKbn]; }
  SpriteCursor& Cursor() { return cursor; }
  auto begin() { return buttons.begin(); }
  auto end() { return buttons.end(); }

  // The first button under the point.
  std::optional<int> Find(Point position) const;

  // Both move the selection and let go of the button that it leaves; the second shows the new one pressed.
  void Select(int location);
  void Highlight(int location);
  // The location that many buttons on from the selected one, round the ends.
  int GetNeighbour(int step) const { return (locationKbn + step + GetCount()) % GetCount(); }

  // Highlights the button under the point, if there is one.
  bool Hover(Point position);
  // Lets go of the pressed buttons. True when one of them is still under the point: it is now the selected one.
  bool Release(Point position);
  // A press and its release in one.
  bool Click(Point position) { return Hover(position) && Release(position); }

  // For menus whose cursor stays put: shows that button, or the one under the point, pressed and all others normal.
  void PressOnly(std::optional<int> location);
  void PressOnlyAt(Point position) { PressOnly(Find(position)); }
  void AllButtonOff() { PressOnly(std::nullopt); }

 private:
  std::vector<SpriteButton> buttons;
  SpriteCursor cursor;
  int locationKbn = 0;
};

}  // namespace dolgaran
