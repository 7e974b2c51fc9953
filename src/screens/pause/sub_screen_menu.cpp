/*
 * Ties the three pages and the item dialog into one menu. Exactly one page is current, held in
 * page, and ShowPage is the way to change it. Pointer input goes to the dialog while it is in view
 * and otherwise to the page, where SelectLogic turns the selected button into a page change, a
 * dialog or the close. The dialog reports back through the IItemConfirm methods, which change the
 * save data and refresh the page behind it.
 */
#include "screens/pause/sub_screen_menu.h"

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/items/equipment_catalogue.h"
#include "stage/items/sprite_item.h"

namespace dolgaran {
namespace {

// The arrows count as menu keys although they move nothing here: KeyDown and KeyUp answer true for
// them as for Return and Escape.
bool IsMenuKey(KeyCode keyCode) {
  return keyCode == KeyCode::Return || keyCode == KeyCode::Escape || IsArrowKey(keyCode);
}

}  // namespace

// The top page and the dialog get the same two gauges, which this menu owns. A null owner means
// the map, and that is how the item page learns where it is.
SubScreenMenu::SubScreenMenu(GameProperty& property, MyCharacter& hero, StatusManager& status, IScreenMenu* owner)
    : PauseMenu(property),
      myChara(hero),
      statusManager(status),
      iScreenMenu(owner),
      topPage(property, hero, powerGauge, energyGauge),
      itemPage(property, /*isOnMap=*/owner == nullptr),
      equipmentPage(property),
      itemConfirm(property, hero, *this, powerGauge, energyGauge) {}

void SubScreenMenu::InitSubDraw(Canvas canvas) {
  topPage.InitDraw(canvas);
  itemPage.InitDraw(canvas);
  equipmentPage.InitDraw(canvas);
  itemConfirm.InitDraw(canvas);
  // Above the dialog, which shows them in itself.
  powerGauge.InitDraw(myChara.GetCurrentPower(), canvas);
  energyGauge.InitDrawGauge(myChara.GetEnergy(), canvas);
  // page already points at the top page, so this call hides it, fills it and shows it again, with
  // the gauges put in place. It needs the pages and gauges drawn above.
  ShowPage(topPage);
}

void SubScreenMenu::ShowPage(MenuPage& newPage) {
  page->SetActive(false);
  page = &newPage;
  // Filled while still hidden, so the page appears with current values even if an item was used or
  // put on meanwhile.
  page->UpdateData();
  page->SetActive(true);
  ShowTopGauges(page == &topPage);
}

// The top page's gauges come back to their places there, since the dialog may have moved one of them.
void SubScreenMenu::ShowTopGauges(bool isShown) {
  powerGauge.SetActive(isShown);
  energyGauge.SetActive(isShown);
  if (!isShown) return;
  powerGauge.SetPosition(MenuPowerGaugeRect.x, MenuPowerGaugeRect.y);
  energyGauge.SetPosition(MenuEnergyGaugeRect.x, MenuEnergyGaugeRect.y);
}

void SubScreenMenu::CursorMoveLogic(Point position) {
  if (itemConfirm.IsDialogView()) {
    itemConfirm.CursorMove(position);
  } else if (IsFullSize()) {
    page->Hover(position);
  }
}

void SubScreenMenu::CursorSelectLogic(Point position) {
  if (itemConfirm.IsDialogView()) {
    itemConfirm.CursorSelect(position);
  } else if (IsFullSize() && page->Hover(position)) {
    page->Selected().ButtonOff();
    SelectLogic();
  }
}

bool SubScreenMenu::KeyDown(KeyCode keyCode) {
  if (IsKeySleep()) return true;
  if (!IsMenuKey(keyCode)) {
    SetKeySleep();
    return false;
  }
  // Return counts only when it is among the new keys, so holding it down does not run on through
  // page after page.
  const bool isNewReturn = keyCode == KeyCode::Return && gameProperty.input.newKeys.Contains(keyCode);
  if (isNewReturn && IsFullSize() && !itemConfirm.IsDialogView() && !page->Selected().IsDisable()) SelectLogic();
  return true;
}

bool SubScreenMenu::KeyUp(KeyCode keyCode) { return IsMenuKey(keyCode); }

void SubScreenMenu::SelectLogic() {
  // On the item and equipment pages the location is also the catalogue number, as the cells stand
  // in catalogue order: location 2 opens the ItemKbn of value 2. The return button lies beyond the
  // cells, so it is tested before either cast.
  const int location = page->GetLocation();
  gameProperty.audio.PlaySound(page->IsReturnSelected() ? SeKbn::CursorMove : SeKbn::Select);
  if (page == &topPage) {
    switch (location) {
      case MenuTopPage::Item: return ShowPage(itemPage);
      case MenuTopPage::Equipment: return ShowPage(equipmentPage);
      case MenuTopPage::Return: return CloseDialog();
    }
  } else if (page->IsReturnSelected()) {
    ShowPage(topPage);
  } else if (page == &itemPage) {
    itemConfirm.OpenDialog(static_cast<ItemKbn>(location));
  } else {
    itemConfirm.OpenDialog(static_cast<EquipmentKbn>(location));
  }
}

void SubScreenMenu::CloseLogic() {
  myChara.SetSkillValid();  // The belt may have changed.
  if (iScreenMenu) iScreenMenu->NotifyClose();
}

void SubScreenMenu::UseItemButton(ItemKbn itemKbn) {
  // The item is taken off and the page refreshed before the effect runs. When UseItem answers
  // false the owner is told through UseItemSmoke; on the map there is no owner to tell.
  --gameProperty.saveData.item[Index(itemKbn)];
  UpdateData();
  const bool staysInArea = SpriteItem(0, 0, itemKbn).UseItem(myChara, statusManager, gameProperty);
  if (!staysInArea && iScreenMenu) iScreenMenu->UseItemSmoke();
}

void SubScreenMenu::EquipmentItemButton(ItemKbn itemKbn) {
  gameProperty.saveData.itemSetKbn = Index(itemKbn);
  UpdateData();
}

void SubScreenMenu::EquipmentButton(EquipmentKbn equipmentKbn) {
  Wear(equipmentKbn, gameProperty.saveData);
  UpdateData();
}

}  // namespace dolgaran
