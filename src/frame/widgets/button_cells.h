/*
 * Gives each kind of button its cut-outs for the pressed, normal and disabled look, along with the
 * width of its touch area. GetButtonCells uses the enumerator's value as the index into the table,
 * so the enum and the table must keep the same order.
 */
#pragma once

#include <array>
#include <cstddef>

#include "host/geometry.h"

// Where the buttons lie on "Image/button", and the cursors on "Image/main/effect".
namespace dolgaran {

// A new kind needs a row at the same place in ButtonImagePosition and a larger array size.
enum class ButtonKbn {
  Large,
  Middle,
  Small,
  Right,
  Left,
  Up,
  Down,
  CrosskeyRight,
  CrosskeyLeft,
  CrosskeyUp,
  CrosskeyDown,
  Action,
};

struct ButtonCells {
  int width;  // Of the touch area, whatever the picture's size.
  Rect pressed;
  Rect normal;
  Rect disabled;
};

// A row left out would still compile and leave zeros at the end. The four crosskey rows use the
// same cell for disabled as for pressed.
inline constexpr std::array<ButtonCells, 12> ButtonImagePosition{{
    {240, {0, 50, 240, 50}, {0, 0, 240, 50}, {0, 360, 240, 50}},
    {150, {0, 150, 150, 50}, {0, 100, 150, 50}, {0, 410, 150, 50}},
    {90, {150, 150, 90, 50}, {150, 100, 90, 50}, {150, 410, 90, 50}},
    {50, {0, 251, 48, 48}, {0, 201, 48, 48}, {0, 461, 48, 48}},
    {50, {48, 251, 48, 48}, {48, 201, 48, 48}, {48, 461, 48, 48}},
    {50, {98, 251, 52, 42}, {98, 201, 52, 42}, {98, 461, 52, 42}},
    {50, {152, 251, 52, 42}, {152, 201, 52, 42}, {152, 461, 52, 42}},
    {50, {2, 330, 60, 28}, {2, 300, 60, 28}, {2, 330, 60, 28}},
    {50, {65, 330, 60, 28}, {65, 300, 60, 28}, {65, 330, 60, 28}},
    {50, {213, 202, 26, 60}, {127, 298, 26, 60}, {213, 202, 26, 60}},
    {50, {213, 263, 25, 57}, {154, 300, 25, 57}, {213, 263, 25, 57}},
    {50, {50, 510, 50, 50}, {0, 510, 50, 50}, {100, 510, 50, 50}},
}};

constexpr const ButtonCells& GetButtonCells(ButtonKbn kbn) {
  // ButtonKbn::Small has the value 2 and so gets the third row, 90 wide. The index is not checked.
  return ButtonImagePosition[static_cast<std::size_t>(kbn)];
}

inline constexpr Rect CrosskeyCenterImageRect{185, 320, 36, 36};

enum class CursorKbn { Right, Down };

inline constexpr std::array<Rect, 2> CursorImageRect{{{483, 241, 26, 32}, {485, 214, 28, 22}}};

}  // namespace dolgaran
