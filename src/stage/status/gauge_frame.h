#pragma once

#include "frame/utility.h"

namespace dolgaran {

inline constexpr Color GaugeFrameColor{0.75F, 0.75F, 0.75F};
inline constexpr int GaugeShadowWidth = 2;

// The grey frame around a life or energy bar, and the black lines that shade its inside.
void DrawGaugeFrame(Rect bar, int topShadowY, Canvas canvas);

}  // namespace dolgaran
