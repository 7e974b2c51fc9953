#pragma once

#include <array>

#include "host/object.h"
#include "stage/status/gauge_frame.h"

namespace dolgaran {

// The gauge of the energy that special moves spend: a thin bar, marked in tenths, that brightens as it fills.
class EnergyGaugeManager {
 public:
  static constexpr int SplitLineCount = 10;  // The bar is marked in tenths.

  explicit EnergyGaugeManager(Rect positionRect) : positionEnergyGauge(positionRect) {}

  void InitDrawGauge(int energy, Canvas canvas);
  void SetEnergy(int energy);

  void SetActive(bool active) { energyGaugeCanvas.SetActive(active); }
  // Moves the bar's top-left corner there. A moved gauge has its ticks one unit further right than one first drawn
  // at that place.
  void SetPosition(int x, int y);

 private:
  void DrawTicks();

  Rect positionEnergyGauge;
  Canvas energyGaugeCanvas;
  Panel energyGaugeImage;
  GaugeFrame outline;
  std::array<Panel, SplitLineCount - 1> splitLine;
  std::array<Panel, SplitLineCount - 1> splitShadowLine;
};

}  // namespace dolgaran
