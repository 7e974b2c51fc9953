#pragma once

#include "screens/pause/menu_list_page.h"

namespace dolgaran {

// The pause menu's page of consumables and their stocks.
class MenuItemPage final : public MenuListPage {
 public:
  // Outside a fight only the items that raise a stat for good can be chosen.
  MenuItemPage(GameProperty& property, bool isOnMap) : MenuListPage(property), isMapScreen(isOnMap) {}

  void UpdateData() override;

 private:
  void InitPageDraw() override;

  bool isMapScreen;
  std::vector<FrameText> itemCountText;
};

}  // namespace dolgaran
