#pragma once

namespace dolgaran {

// A cell: one picture's rectangle on a sprite sheet, and the point of it that stands on the actor's foot point.
struct CharacterImageRange {
  int imageX = 0;
  int imageY = 0;  // From the sheet's top.
  int width = 0;
  int height = 0;
  int axisX = 0;  // From the cell's left edge.
  int axisY = 0;  // How far below the foot point the cell's bottom edge is drawn.

  // How far ahead of the foot point a blow in this cell lands.
  constexpr int Reach() const { return width - axisX; }

  constexpr bool operator==(const CharacterImageRange&) const = default;
};

// The top-left corner of the face on a fighter's sheet.
struct FacePoint {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const FacePoint&) const = default;
};

}  // namespace dolgaran
