/*
 * Places a bar's frame and shading lines, all worked out from the bar's own rectangle. Drawing and
 * moving use the same offsets and must be changed together, or a moved gauge would look different
 * from a new one.
 */
#include "stage/status/gauge_frame.h"

namespace dolgaran {
namespace {

constexpr Point FrameMargin{5, 4};
constexpr int FrameLineWidth = 3;

Point FrameCorner(Rect bar) { return Point{bar.x, bar.y} - FrameMargin; }
// A bar at 188, 72 of 268 by 16 gets the corner 183, 68 and the size 273 by 20.
Point FrameSize(Rect bar) { return Point{bar.width, bar.height} + FrameMargin; }

}  // namespace

GaugeFrame DrawGaugeFrame(Rect bar, int topShadowY, Canvas canvas) {
  constexpr int Shadow = GaugeShadowWidth;
  const Point sideSize{Shadow, bar.height + 2 * Shadow};
  GaugeFrame outline;
  outline.leftLine = Utility::DrawFillRect({bar.x - Shadow, bar.y - Shadow}, sideSize, Colors::Black, canvas);
  // This line covers the bar's last two units, while the left one stands just outside it.
  outline.rightLine =
      Utility::DrawFillRect({bar.x + bar.width - Shadow, bar.y - Shadow}, sideSize, Colors::Black, canvas);
  outline.topLine =
      Utility::DrawFillRect({bar.x - Shadow, topShadowY}, {bar.width + 2 * Shadow, Shadow}, Colors::Black, canvas);
  outline.frame = Utility::DrawRect(FrameCorner(bar), FrameSize(bar), FrameLineWidth, GaugeFrameColor, canvas);
  return outline;
}

void GaugeFrame::Move(Rect bar, int topShadowY) {
  constexpr int Shadow = GaugeShadowWidth;
  leftLine.ChangePosition({bar.x - Shadow, bar.y - Shadow});
  rightLine.ChangePosition({bar.x + bar.width - Shadow, bar.y - Shadow});
  topLine.ChangePosition({bar.x - Shadow, topShadowY});
  Utility::UpdateDrawRect(frame, FrameCorner(bar), FrameSize(bar), FrameLineWidth);
}

}  // namespace dolgaran
