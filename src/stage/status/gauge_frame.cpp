#include "stage/status/gauge_frame.h"

namespace dolgaran {

void DrawGaugeFrame(Rect bar, int topShadowY, Canvas canvas) {
  constexpr int Shadow = GaugeShadowWidth;
  constexpr Point FrameMargin{5, 4};
  constexpr int FrameLineWidth = 3;

  const Point sideSize{Shadow, bar.height + 2 * Shadow};
  Utility::DrawFillRect({bar.x - Shadow, bar.y - Shadow}, sideSize, Colors::Black, canvas);
  Utility::DrawFillRect({bar.x + bar.width - Shadow, bar.y - Shadow}, sideSize, Colors::Black, canvas);
  Utility::DrawFillRect({bar.x - Shadow, topShadowY}, {bar.width + 2 * Shadow, Shadow}, Colors::Black, canvas);
  Utility::DrawRect(Point{bar.x, bar.y} - FrameMargin, Point{bar.width, bar.height} + FrameMargin, FrameLineWidth,
                    GaugeFrameColor, canvas);
}

}  // namespace dolgaran
