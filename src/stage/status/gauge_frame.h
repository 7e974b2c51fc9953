#pragma once

#include "frame/utility.h"

namespace dolgaran {

inline constexpr Color GaugeFrameColor{0.75F, 0.75F, 0.75F};
inline constexpr int GaugeShadowWidth = 2;

// The grey frame around a life or energy bar, and the black lines that shade its inside, kept so that the gauge can
// be moved.
struct GaugeFrame {
  // Puts them around the bar at its new place. The lines keep their sizes, and the frame is resized by its own
  // thickness, as when it is first drawn: by the shadow's it would open at one corner.
  void Move(Rect bar, int topShadowY);

  Panel leftLine;
  Panel rightLine;
  Panel topLine;
  Utility::RectOutline frame;
};

GaugeFrame DrawGaugeFrame(Rect bar, int topShadowY, Canvas canvas);

}  // namespace dolgaran
