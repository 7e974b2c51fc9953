#pragma once

#include <array>
#include <vector>

#include "screens/pause/menu_page.h"
#include "stage/status/energy_gauge_manager.h"
#include "stage/status/power_gauge_manager.h"

namespace dolgaran {

class MyCharacter;

// The size of the menu's gauges, and their place on the top page.
inline constexpr Rect MenuPowerGaugeRect{388, 102, 288, 24};
inline constexpr Rect MenuEnergyGaugeRect{388, 130, 288, 20};

// The pause menu's first page: the hero's numbers, gear and special moves, and the three commands.
class MenuTopPage final : public MenuPage {
 public:
  enum TopSelectItemKbn { Item, Equipment, Return };

  // The gauges are the menu's, drawn by it above the item dialog, which borrows them.
  MenuTopPage(GameProperty& property, const MyCharacter& hero, PowerGaugeManager& menuPowerGauge,
              EnergyGaugeManager& menuEnergyGauge)
      : MenuPage(property), myChara(hero), powerGauge(menuPowerGauge), energyGauge(menuEnergyGauge) {}

  void UpdateData() override;

 private:
  struct Gear {
    Image icon;
    FrameText name;
  };

  void InitPageDraw() override;
  void InitDrawGear();
  void InitDrawSpecialMoves();
  void UpdateNumbers();
  void UpdateGear();

  const MyCharacter& myChara;
  std::vector<FrameText> topParameterTextList;
  std::array<Gear, 4> gearList;  // The worn fist, body and belt, then the item on the item key.
  PowerGaugeManager& powerGauge;
  EnergyGaugeManager& energyGauge;
};

}  // namespace dolgaran
