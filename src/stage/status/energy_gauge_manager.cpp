#include "stage/status/energy_gauge_manager.h"

#include <array>

#include "player/hero_limits.h"
#include "stage/status/gauge_frame.h"

namespace dolgaran {
namespace {

constexpr int SplitLineCount = 10;
constexpr std::array<int, SplitLineCount - 1> SplitLineHeight{3, 3, 3, 3, 6, 3, 3, 3, 3};

// By the number of full tenths.
constexpr auto ColorList = [] {
  constexpr Color Pale{0.8F, 0.8F, 1};
  return std::array<Color, SplitLineCount + 1>{{{0, 0, 0.7F},
                                                {0, 0, 1},
                                                {0.2F, 0.2F, 1},
                                                {0.4F, 0.4F, 1},
                                                {0.6F, 0.6F, 1},
                                                Pale,
                                                Pale,
                                                Pale,
                                                Pale,
                                                Pale,
                                                Colors::White}};
}();

}  // namespace

void EnergyGaugeManager::InitDrawGauge(int energy, Canvas canvas) {
  const Rect& bar = positionEnergyGauge;
  energyGaugeCanvas = canvas.CreateCanvas();
  energyGaugeImage = Utility::DrawFillRect({bar.x, bar.y}, {}, ColorList.front(), energyGaugeCanvas);
  SetEnergy(energy);
  DrawTicks();
  DrawGaugeFrame(bar, bar.y - 1, energyGaugeCanvas);
}

void EnergyGaugeManager::SetEnergy(int energy) {
  const Rect& bar = positionEnergyGauge;
  energyGaugeImage.SetSize({static_cast<float>(bar.width * energy) / EnergyMax, bar.height});
  energyGaugeImage.SetColor(ColorList[energy * SplitLineCount / EnergyMax]);
}

void EnergyGaugeManager::DrawTicks() {
  constexpr int TickWidth = 3;
  const Rect& bar = positionEnergyGauge;
  for (int tenth = 1; tenth < SplitLineCount; ++tenth) {
    const int height = SplitLineHeight[tenth - 1];
    const Point top{bar.x + tenth * bar.width / SplitLineCount, bar.y + bar.height - height};
    Utility::DrawFillRect(top, {GaugeShadowWidth, height}, Colors::Black, energyGaugeCanvas);
    Utility::DrawFillRect(top - Point{GaugeShadowWidth, 0}, {TickWidth, height}, GaugeFrameColor, energyGaugeCanvas);
  }
}

}  // namespace dolgaran
