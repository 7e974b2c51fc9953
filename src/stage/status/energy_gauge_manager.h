#pragma once

#include "host/object.h"

namespace dolgaran {

// The gauge of the energy that special moves spend: a thin bar, marked in tenths, that brightens as it fills.
class EnergyGaugeManager {
 public:
  explicit EnergyGaugeManager(Rect positionRect) : positionEnergyGauge(positionRect) {}

  void InitDrawGauge(int energy, Canvas canvas);
  void SetEnergy(int energy);

  void SetActive(bool active) { energyGaugeCanvas.SetActive(active); }

 private:
  void DrawTicks();

  Rect positionEnergyGauge;
  Canvas energyGaugeCanvas;
  Panel energyGaugeImage;
};

}  // namespace dolgaran
