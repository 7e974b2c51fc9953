#pragma once

#include "frame/utility.h"

namespace dolgaran {

inline constexpr Color GaugeFrameColor{0.75F, 0.75F, 0.75F};
inline constexpr int GaugeShadowWidth = 2;
inline constexpr int GaugeFrameLineWidth = 3;

// The grey frame around a life or energy bar, and the black lines that shade its inside, kept so that the gauge can
// be moved.
struct GaugeFrame {
  // Puts them around the bar at its new place. The lines keep their sizes; the frame's sides are made as
  // Utility::UpdateDrawRect makes them with that line width.
  void Move(Rect bar, int topShadowY, float frameLineWidth);

  Panel leftLine;
  Panel rightLine;
  Panel topLine;
  Utility::RectOutline frame;
};

GaugeFrame DrawGaugeFrame(Rect bar, int topShadowY, Canvas canvas);

}  // namespace dolgaran
