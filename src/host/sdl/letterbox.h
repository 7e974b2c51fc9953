#pragma once

#include <algorithm>
#include <cmath>

#include "host/geometry.h"

namespace dolgaran {

// Where the view lies on a surface: as large as fits, centred, starting on a whole pixel.
struct Letterbox {
  Letterbox(int surfaceWidth, int surfaceHeight)
      : width(std::max(surfaceWidth, 1)),
        height(std::max(surfaceHeight, 1)),
        scale(std::min(static_cast<float>(width) / ScreenWidth, static_cast<float>(height) / ScreenHeight)),
        origin((width - std::lround(ScreenWidth * scale)) / 2, (height - std::lround(ScreenHeight * scale)) / 2) {}

  Point ToView(Point pixel) const { return {(pixel.x - origin.x) / scale, (pixel.y - origin.y) / scale}; }
  Point ToPixels(Point view) const { return {origin.x + view.x * scale, origin.y + view.y * scale}; }
  bool operator==(const Letterbox&) const = default;

  int width;
  int height;
  float scale;  // Pixels to a unit of the view.
  Point origin;
};

}  // namespace dolgaran
