#pragma once

#include <gtest/gtest.h>

#include "host/geometry.h"
#include "host/resources.h"
#include "stage/character_image_range.h"

namespace dolgaran {

// The renderer repeats a picture's edge, so a cell that sticks out of its sheet would smear rather than fail.
inline void ExpectOnSheet(const Picture& sheet, Rect cell) {
  EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= sheet.width && cell.y + cell.height <= sheet.height)
      << sheet.path << " lacks the " << cell.width << " x " << cell.height << " at " << cell.x << ", " << cell.y;
}

inline void ExpectOnSheet(const Picture& sheet, const CharacterImageRange& cell) {
  ExpectOnSheet(sheet, Rect{cell.imageX, cell.imageY, cell.width, cell.height});
}

}  // namespace dolgaran
