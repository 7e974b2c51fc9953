/*
 * Counts a buff down and draws what is left as a shrinking bar, hidden at zero. InitDraw must come
 * first, since the other steps work on the panel it makes.
 */
#include "stage/status/buff_gauge.h"

#include "frame/utility.h"
#include "frame/widgets/frame_text.h"

namespace dolgaran {
namespace {

constexpr int Width = 152;
constexpr int Height = 16;
constexpr int LineWidth = 2;
constexpr int LabelSize = 24;
constexpr int LabelGap = 4;

}  // namespace

void BuffGauge::InitDraw(const Look& look, Canvas canvas) {
  gaugeImage = Utility::DrawFillRect(look.corner + Point{1, 1}, {}, look.color, canvas);
  DrawBar();
  Utility::DrawFillRect(look.corner + Point{0, Height + LineWidth}, {Width + 1, LineWidth}, Colors::Black, canvas);
  Utility::DrawFillRect(look.corner + Point{0, Height}, {Width, LineWidth}, Colors::White, canvas);
  const Point labelOffset{look.isLabelOnRight ? Width + LabelGap : -LabelGap, -LabelGap};
  FrameText(look.label, LabelSize, look.corner + labelOffset, canvas);
}

// Starting again refills the count instead of adding to it. The width follows in the next
// CountDown.
void BuffGauge::Start() {
  gaugeCount = GaugeMax;
  gaugeImage.SetActive(true);
}

void BuffGauge::CountDown() {
  if (!IsRunning()) return;
  --gaugeCount;
  DrawBar();
}

void BuffGauge::DrawBar() {
  gaugeImage.SetActive(IsRunning());
  // At 375 of 750 frames the bar is 76 wide. The float keeps the steps finer than a pixel.
  gaugeImage.SetSize({static_cast<float>(Width * gaugeCount) / GaugeMax, Height - 2});
}

}  // namespace dolgaran
