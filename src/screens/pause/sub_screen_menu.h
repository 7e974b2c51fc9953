#pragma once

#include "screens/pause/menu_equipment_page.h"
#include "screens/pause/menu_item_page.h"
#include "screens/pause/menu_top_page.h"
#include "screens/pause/sub_screen_item_confirm.h"
#include "stage/pause_menu.h"

namespace dolgaran {

class StatusManager;

// The story's menu, in a fight and on the map: the hero's numbers, items and equipment on three pages. It is worked by
// touch and mouse; of the keys only Return acts, on whatever is selected.
class SubScreenMenu final : public PauseMenu, private IItemConfirm {
 public:
  // A fight passes itself as the owner; the map passes none.
  SubScreenMenu(GameProperty& property, MyCharacter& hero, StatusManager& status, IScreenMenu* owner);

  void UpdateData() override { page->UpdateData(); }
  void CursorMoveLogic(Point position) override;
  void CursorSelectLogic(Point position) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

 private:
  void InitSubDraw(Canvas canvas) override;
  void Loop() override { itemConfirm.Loop(); }
  void CloseLogic() override;

  void UseItemButton(ItemKbn itemKbn) override;
  void EquipmentItemButton(ItemKbn itemKbn) override;
  void EquipmentButton(EquipmentKbn equipmentKbn) override;

  void SelectLogic();
  void ShowPage(MenuPage& newPage);
  void ShowTopGauges(bool isShown);

  MyCharacter& myChara;
  StatusManager& statusManager;
  IScreenMenu* iScreenMenu;
  PowerGaugeManager powerGauge{MenuPowerGaugeRect};
  EnergyGaugeManager energyGauge{MenuEnergyGaugeRect};
  MenuTopPage topPage;
  MenuItemPage itemPage;
  MenuEquipmentPage equipmentPage;
  MenuPage* page = &topPage;
  SubScreenItemConfirm itemConfirm;
};

}  // namespace dolgaran
