#pragma once

#include "screens/pause/menu_list_page.h"

namespace dolgaran {

// The pause menu's page of fists, bodies and belts.
class MenuEquipmentPage final : public MenuListPage {
 public:
  using MenuListPage::MenuListPage;

  void UpdateData() override;

 private:
  void InitPageDraw() override;
};

}  // namespace dolgaran
