/*
 * Draws the energy bar with its ticks and frame on one canvas, so that they show and hide
 * together. Later calls only resize, recolour or move the panels made by InitDrawGauge, which must
 * therefore run first.
 */
#include "stage/status/energy_gauge_manager.h"

#include <array>

#include "player/hero_limits.h"

namespace dolgaran {
namespace {

constexpr int SplitLineCount = EnergyGaugeManager::SplitLineCount;
// From the first tenth to the ninth; the taller one marks the half.
constexpr std::array<int, SplitLineCount - 1> SplitLineHeight{3, 3, 3, 3, 6, 3, 3, 3, 3};
constexpr int TickWidth = 3;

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
  // Made without a size; SetEnergy gives it its width and colour.
  energyGaugeImage = Utility::DrawFillRect({bar.x, bar.y}, {}, ColorList.front(), energyGaugeCanvas);
  SetEnergy(energy);
  DrawTicks();
  outline = DrawGaugeFrame(bar, bar.y - 1, energyGaugeCanvas);
}

void EnergyGaugeManager::SetEnergy(int energy) {
  const Rect& bar = positionEnergyGauge;
  energyGaugeImage.SetSize({static_cast<float>(bar.width * energy) / EnergyMax, bar.height});
  // Rounds down, so White, the eleventh colour, appears only at EnergyMax. The energy must lie
  // between 0 and EnergyMax, or the index leaves the list.
  energyGaugeImage.SetColor(ColorList[energy * SplitLineCount / EnergyMax]);
}

void EnergyGaugeManager::DrawTicks() {
  const Rect& bar = positionEnergyGauge;
  for (int tenth = 1; tenth < SplitLineCount; ++tenth) {
    const int height = SplitLineHeight[tenth - 1];
    // Multiplying before dividing keeps rounding from piling up: in a bar 206 wide the third tick
    // is at 61, not 60. The ticks rise from the bottom edge.
    const Point top{bar.x + tenth * bar.width / SplitLineCount, bar.y + bar.height - height};
    splitShadowLine[tenth - 1] =
        Utility::DrawFillRect(top, {GaugeShadowWidth, height}, Colors::Black, energyGaugeCanvas);
    // The tick is 3 wide and starts 2 left of its shadow, so the shadow reaches one unit past it
    // on the right.
    splitLine[tenth - 1] = Utility::DrawFillRect(top - Point{GaugeShadowWidth, 0}, {TickWidth, height}, GaugeFrameColor,
                                                 energyGaugeCanvas);
  }
}

// The stored rectangle keeps its old corner. That does not disturb SetEnergy, which reads only the
// width and height from it.
void EnergyGaugeManager::SetPosition(int x, int y) {
  const Rect bar{x, y, positionEnergyGauge.width, positionEnergyGauge.height};
  energyGaugeImage.ChangePosition({x, y});
  for (int tenth = 1; tenth < SplitLineCount; ++tenth) {
    const Point tick{x + tenth * bar.width / SplitLineCount - 1, y + bar.height - SplitLineHeight[tenth - 1]};
    splitLine[tenth - 1].ChangePosition(tick);
    splitShadowLine[tenth - 1].ChangePosition(tick + Point{GaugeShadowWidth, 0});
  }
  outline.Move(bar, y - 1);
}

}  // namespace dolgaran
