/*
 * Runs the dialog about one chosen item or piece of equipment. Each OpenDialog stores the choice
 * in selectItemKbn and hands picture, name and button row to Present; the other methods look into
 * that variant to tell an item from equipment. Loop waits until the dialog can be worked, then
 * shows the borrowed gauge and runs the closing countdown. CursorSelect passes the choice to the
 * listener, which changes the save data, and the dialog then closes at once or after the
 * countdown.
 */
#include "screens/pause/sub_screen_item_confirm.h"

#include <fmt/format.h>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character.h"
#include "stage/items/item_catalogue.h"
#include "stage/items/item_cells.h"

namespace dolgaran {
namespace {

// These values index ButtonStringList, the button rows and the buttons themselves, so all of them
// share one order.
enum LocationKbn { Use, Equipment, Return };

constexpr std::array<std::string_view, 3> ButtonStringList{"使用", "装備", "戻る"};
// An empty entry hides that button. Return has a place in all three rows, which Present relies on
// when it picks a selection.
constexpr std::array<std::optional<int>, 3> UseButtonRow{430, std::nullopt, 280};
constexpr std::array<std::optional<int>, 3> UseOrEquipButtonRow{452, 355, 258};
constexpr std::array<std::optional<int>, 3> EquipButtonRow{std::nullopt, 430, 280};

// From the frame's top-left corner.
constexpr Point ImagePosition{56, 44};
constexpr Point NamePosition{88, 44};
constexpr Point ExplanationPosition{64, 96};
constexpr Point ExplanationAboveGaugePosition{64, 82};
constexpr Point ButtonPosition{0, 136};

// Where the menu's gauge stands while a recovery item is shown.
constexpr int GaugeX = 252;
constexpr int GaugeY = 240;
constexpr int TextSize = 20;
constexpr int CloseCountValue = 40;

// Decides more than the gauge: such an item also gets the Equipment button, a higher explanation
// that leaves room below, and the pause after use.
bool HasGauge(ItemKbn itemKbn) { return IsRecoveryItem(itemKbn) || IsEnergyRecoveryItem(itemKbn); }

}  // namespace

SubScreenItemConfirm::SubScreenItemConfirm(GameProperty& property, const MyCharacter& hero, IItemConfirm& listener,
                                           PowerGaugeManager& menuPowerGauge, EnergyGaugeManager& menuEnergyGauge)
    : SpriteDialog(property),
      myChara(hero),
      iItemConfirm(listener),
      powerGauge(menuPowerGauge),
      energyGauge(menuEnergyGauge) {}

void SubScreenItemConfirm::InitDraw(Canvas canvas) {
  // GetCorner reads the frame's rectangle, so the frame is drawn before anything is placed from
  // it.
  InitDrawFrame(DialogBackdrop::Dark, canvas);
  const Point corner = GetCorner();
  itemImage =
      Utility::DrawRawImage(gameProperty.image.item.front(), corner + ImagePosition, PivotCenter, {}, contentCanvas);
  itemNameText = FrameText("", TextSize, corner + NamePosition, PivotMiddleLeft, contentCanvas);
  explanationText = FrameText("", TextSize, corner + ExplanationPosition, PivotMiddleLeft, contentCanvas);
  for (const std::string_view label : ButtonStringList) {
    // All three buttons start at the same x; Present spreads them out on each opening.
    buttons.Add({label, TextSize, corner + ButtonPosition, ButtonKbn::Small}, contentCanvas, gameProperty);
  }
  buttons.InitDrawCursor(Use, contentCanvas, gameProperty);
}

void SubScreenItemConfirm::OpenDialog(ItemKbn itemKbn) {
  selectItemKbn = itemKbn;
  Present(ImageLoader::ItemTextureNoItem, GetItemImageRect(itemKbn), ItemRow(itemKbn).name,
          HasGauge(itemKbn) ? UseOrEquipButtonRow : UseButtonRow);
  explanationText.SetText(GetEffectText(itemKbn));
  explanationText.ChangePosition(GetCorner() +
                                 (HasGauge(itemKbn) ? ExplanationAboveGaugePosition : ExplanationPosition));
  // Starts the gauge from the hero's present power, the level from which UseLogic measures the
  // recovery.
  powerGauge.SetPower(myChara.GetCurrentPower());
}

void SubScreenItemConfirm::OpenDialog(EquipmentKbn equipmentKbn) {
  selectItemKbn = equipmentKbn;
  Present(ImageLoader::ItemTextureNoEquipment, GetEquipmentImageRect(equipmentKbn), EquipmentRow(equipmentKbn).name,
          EquipButtonRow);
  explanationText.SetText(GetEffectText(equipmentKbn));
  explanationText.ChangePosition(GetCorner() + ExplanationPosition);
}

void SubScreenItemConfirm::Present(int sheetNo, Rect icon, std::string_view name, const ButtonRow& row) {
  itemImage.SetTexture(gameProperty.image.item[sheetNo]);
  itemImage.SetRawImageRect(icon);
  itemNameText.SetText(name);
  for (int location = 0; location < buttons.GetCount(); ++location) {
    buttons[location].SetActive(row[location].has_value());
    if (row[location]) buttons[location].ChangePositionX(*row[location]);
  }
  // Where only one of Use and Equipment is offered, it stands in for the other.
  const int location = buttons.GetLocation();
  // The selection survives from the last opening, so it may fall on a hidden button. With
  // EquipButtonRow a location of Use becomes Equipment; with UseButtonRow a location of Equipment
  // becomes Use.
  buttons.Select(row[location] ? location : location == Use ? Equipment : Use);
  SpriteDialog::OpenDialog();
}

// Both gauges are hidden whichever was shown, so none is left standing over the page behind.
void SubScreenItemConfirm::CloseDialog() {
  SpriteDialog::CloseDialog();
  powerGauge.SetActive(false);
  energyGauge.SetActive(false);
}

// With the rest of the contents, once the dialog is at full size.
void SubScreenItemConfirm::ShowGauge() {
  // Equipment has no gauge, and get_if gives null for it.
  const ItemKbn* itemKbn = std::get_if<ItemKbn>(&selectItemKbn);
  if (!itemKbn) return;
  if (IsRecoveryItem(*itemKbn)) {
    powerGauge.SetActive(true);
    powerGauge.SetPosition(GaugeX, GaugeY);
  } else if (IsEnergyRecoveryItem(*itemKbn)) {
    energyGauge.SetActive(true);
    energyGauge.SetPosition(GaugeX, GaugeY);
  }
}

std::string SubScreenItemConfirm::GetEffectText(ItemKbn itemKbn) const {
  // The figures are read from the save data at each call, so UseLogic can call this again to show
  // the new ones. Attack and defence include the bonus of what is worn.
  const SaveData& save = gameProperty.saveData;
  const std::string description(ItemRow(itemKbn).description);
  switch (itemKbn) {
    case ItemKbn::PowerMaxUp: return fmt::format("{}\n最大体力　{}", description, save.maxPower);
    case ItemKbn::EnergyRecoverMaxUp: return fmt::format("{}\n気合回復値　{}", description, save.energyRecovery);
    case ItemKbn::OffenceMaxUp: return fmt::format("{}\n攻撃力　{}", description, save.offence + FistBonus(save));
    case ItemKbn::DefenceMaxUp: return fmt::format("{}\n防御力　{}", description, save.defence + BodyBonus(save));
    default: return description;
  }
}

std::string SubScreenItemConfirm::GetEffectText(EquipmentKbn equipmentKbn) const {
  const SaveData& save = gameProperty.saveData;
  const EquipmentInfo& piece = EquipmentRow(equipmentKbn);
  // A belt has no figure to compare, so its description is shown. For a fist or body piece the
  // bonus now worn is swapped for the new one: with offence 20, a worn bonus of 5 and a piece of
  // 8, the text reads 25 → 28.
  if (IsBelt(equipmentKbn)) return std::string(piece.description);
  if (IsFist(equipmentKbn)) {
    return fmt::format("攻撃力　{}　→　{}", save.offence + FistBonus(save), save.offence + piece.bonus);
  }
  return fmt::format("防御力　{}　→　{}", save.defence + BodyBonus(save), save.defence + piece.bonus);
}

void SubScreenItemConfirm::Loop() {
  // Comparing the state before and after the base Loop catches the one frame in which the dialog
  // becomes workable, so ShowGauge runs once per opening.
  const bool wasOpen = IsValidDialogControl();
  SpriteDialog::Loop();
  if (!IsValidDialogControl()) return;
  if (!wasOpen) ShowGauge();
  powerGauge.Loop(myChara.GetCurrentPower());
  energyGauge.SetEnergy(myChara.GetEnergy());
  // Zero means no countdown is running. After a use the count goes from 40 to 39 and so on, and
  // the Loop that brings it to 0 closes the dialog.
  if (closeCount == 0) {
    buttons.Cursor().Loop();
  } else if (--closeCount == 0) {
    CloseDialog();
  }
}

bool SubScreenItemConfirm::CursorMove(Point touchPosition) {
  // Pointer input is refused during the countdown. CursorSelect goes through here too, so a second
  // tap cannot use another item while the effect is showing.
  return IsValidDialogControl() && closeCount == 0 && buttons.Hover(touchPosition);
}

bool SubScreenItemConfirm::CursorSelect(Point touchPosition) {
  if (!CursorMove(touchPosition)) return false;
  const int location = buttons.GetLocation();
  gameProperty.audio.PlaySound(location == Return ? SeKbn::CursorMove : SeKbn::Select);
  // Returns before the CloseDialog below because UseLogic chooses when to close. The variant must
  // hold an ItemKbn here, or std::get throws; the equipment row hides Use for that reason.
  if (location == Use) {
    UseLogic(std::get<ItemKbn>(selectItemKbn));
    return true;
  }
  if (location == Equipment) EquipmentLogic();
  CloseDialog();
  return true;
}

void SubScreenItemConfirm::UseLogic(ItemKbn itemKbn) {
  // The listener goes first, since the text and the gauge below show the state after the use. If
  // the gauge stands at 40 and the hero now has 70, the recovery passed on is 30.
  iItemConfirm.UseItemButton(itemKbn);
  explanationText.SetText(GetEffectText(itemKbn));
  powerGauge.SetPowerRecovery(myChara.GetCurrentPower() - static_cast<int>(powerGauge.GetCurrentPower()));
  if (HasGauge(itemKbn) || IsStatUpItem(itemKbn)) {
    closeCount = CloseCountValue;
  } else {
    CloseDialog();
  }
}

void SubScreenItemConfirm::EquipmentLogic() {
  if (const ItemKbn* itemKbn = std::get_if<ItemKbn>(&selectItemKbn)) {
    iItemConfirm.EquipmentItemButton(*itemKbn);
  } else {
    iItemConfirm.EquipmentButton(std::get<EquipmentKbn>(selectItemKbn));
  }
}

}  // namespace dolgaran
