/*
 * Carries a pickup from its drop to its effect. Each frame Loop advances the bounce and places the
 * image, while itemPosition keeps the resting point in area coordinates. GetItem tests the hero
 * against that point, then either stocks the item in the save data or applies it at once through
 * UseItem. Texts, price and default value come from the kind's catalogue row.
 */
#include "stage/items/sprite_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/items/item_catalogue.h"
#include "stage/items/item_cells.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

// Index(itemKbn) subscripts saveData.item directly, so the consumables must stay first in the enum
// and match the save data in number.
static_assert(ConsumableCount == SaveData::ItemKindCount);

// How high a dropped pickup is above its resting point, frame by frame.
constexpr std::array ItemAppearY{94,  114, 130, 142, 151, 157, 161, 163, 164, 165, 165, 165, 165,
                                 164, 163, 161, 157, 151, 142, 130, 114, 94,  69,  38,  0,   0};
// The last entry, 25, has height 0. The bounce count stops here, which keeps it inside the table.
constexpr int LandedCount = ItemAppearY.size() - 1;

constexpr int ColorChangeCount = 15;
// The count runs from 0 to 59 and is lit from 0 to 15: 16 frames in 60.
constexpr int ColorChangeMaxCount = 60;
constexpr Color LightColor{0.4F, 0.4F, 0.4F};

// Centred on the middle of the icon's bottom edge.
constexpr int PickUpWidth = 36;
constexpr int PickUpHeight = 24;

// Must agree with GetItemImageRect, whose cells for equipment pickups are measured on the
// equipment sheet.
int SheetNo(ItemKbn kbn) {
  return ItemRow(kbn).equipment ? ImageLoader::ItemTextureNoEquipment : ImageLoader::ItemTextureNoItem;
}

// Writes the capped sum back and returns it: 99 raised by 3 with a limit of 100 gives 100.
int Raise(int& stat, int value, int limit) { return stat = std::min(stat + value, limit); }

void WearBetterBelt(EquipmentKbn belt, MyCharacter& myChara, StatusManager& status, SaveData& saveData) {
  // Belts rank by number: with Belt03 (20) worn, Belt02 (19) changes nothing. Otherwise the belt
  // is put on before the image and the skills are refreshed.
  if (Index(belt) <= saveData.beltEquipment) return;
  Wear(belt, saveData);
  status.ChangeEquipmentBeltImage();
  myChara.SetSkillValid();
}

}  // namespace

SpriteItem::SpriteItem(float x, float y, ItemKbn kbn) : SpriteItem(x, y, ItemRow(kbn).value, kbn) {}

// The kind must not be Null, whose index of -1 lies outside the tables; the default constructor
// makes the empty item.
SpriteItem::SpriteItem(float x, float y, int value, ItemKbn kbn)
    : SpriteBaseItem({x, y}, SheetNo(kbn), GetItemImageRect(kbn)), itemKbn(kbn), itemValue(value) {
  const ItemInfo& row = ItemRow(kbn);
  // A drop of 500 turns "金=v円" into "金 500 円", which for money also becomes the name, so that the
  // pickup text tells the amount.
  itemDescription = FillInValue(row.description, fmt::format(" {} ", value));
  itemName = kbn == ItemKbn::Money ? itemDescription : row.name;
  itemPrice = row.price;
}

// itemPosition is the icon's top, so a 54 high icon on floor 430 is stored at 376, and GetBottomY
// gives 430 back.
void SpriteItem::SetLocation(float x, float y) { itemPosition = {x, y - static_cast<float>(iconRect.height)}; }

void SpriteItem::Loop(float stageX) {
  if (itemCount < LandedCount) ++itemCount;
  Loop();
  // Only the image is raised; the hit test and GetBottomY keep using the resting point.
  itemImage.ChangePosition(itemPosition - Point{stageX, ItemAppearY[itemCount]});
}

void SpriteItem::Loop() {
  colorTranceCount = (colorTranceCount + 1) % ColorChangeMaxCount;
  itemImage.SetAddColor(colorTranceCount <= ColorChangeCount ? LightColor : Colors::Black);
}

void SpriteItem::CancelJump() { itemCount = LandedCount; }

bool SpriteItem::GetItem(MyCharacter& myChara, float stageX, GameModeKbn gameModeKbn, StatusManager& status,
                         GameProperty& gameProperty) {
  if (!CanBeTakenBy(myChara, stageX)) return false;
  if (IsStockedIn(gameModeKbn)) {
    // With a full stock or a piece already owned, the pickup stays visible and can be tried again
    // on a later frame.
    if (!ItemGetCountUp(gameProperty.saveData)) return false;
    if (itemKbn == ItemKbn::Money) status.AddStageSaveMoney(itemValue);
    status.ChangeSelectItem();
  } else {
    UseItem(myChara, status, gameProperty);
  }
  SetActive(false);
  return true;
}

bool SpriteItem::CanBeTakenBy(const MyCharacter& myChara, float stageX) const {
  if (itemCount < LandedCount || !myChara.IsItemGetAvailability() || myChara.IsInvincibility()) return false;
  const int viewX = static_cast<int>(itemPosition.x) - static_cast<int>(stageX);
  // For x 500, scroll 200 and bottom 430, the box starts at 282, 418 and reaches 12 above and
  // below the floor point.
  return myChara.HitJudge(viewX - PickUpWidth / 2, GetBottomY() - PickUpHeight / 2, PickUpWidth, PickUpHeight);
}

// Outside the story there is no pause menu, so only what the item key can hold is kept for later.
bool SpriteItem::IsStockedIn(GameModeKbn gameModeKbn) const {
  return gameModeKbn == GameModeKbn::Story || IsEnergyRecoveryItem(itemKbn);
}

std::string SpriteItem::GetItemDescription(GameModeKbn gameModeKbn) const {
  return IsStockedIn(gameModeKbn) ? itemName + " 入手" : itemDescription;
}

// Null is tested first, as it has no row to read.
Color SpriteItem::GetItemDescriptionColor() const { return IsNull() ? Colors::Black : ItemRow(itemKbn).color; }

bool SpriteItem::ItemGetCountUp(SaveData& saveData) const {
  if (IsNull()) return false;
  if (const auto equipment = ItemRow(itemKbn).equipment) return Acquire(*equipment, saveData);
  if (itemKbn == ItemKbn::Money) {
    Raise(saveData.money, itemValue, SaveData::MoneyLimit);
    return true;
  }
  // Equipment and money have to be handled above, because IsQuantityOk is false for whatever is
  // not a consumable.
  if (!IsQuantityOk(saveData)) return false;
  ++saveData.item[Index(itemKbn)];
  return true;
}

int SpriteItem::GetItemCount(const SaveData& saveData) const {
  return IsConsumable(itemKbn) ? saveData.item[Index(itemKbn)] : 0;
}

bool SpriteItem::IsQuantityOk(const SaveData& saveData) const {
  return IsConsumable(itemKbn) && GetItemCount(saveData) < SaveData::ItemStockLimit;
}

bool SpriteItem::UseItem(MyCharacter& myChara, StatusManager& status, GameProperty& gameProperty) const {
  using enum ItemKbn;
  SaveData& save = gameProperty.saveData;
  if (itemKbn >= Recover01 && itemKbn <= QuickUp) gameProperty.audio.SetPlaySound(SeKbn::Select);

  switch (itemKbn) {
    case Recover01:
    case Recover02:
    case Recover03:
    case Recover04:
      myChara.RecoveryPower(itemValue);
      status.SetPowerRecovery(itemValue, myChara.GetMaxPower());
      break;
    case EnergyRecover01:
    case EnergyRecover02:
    case EnergyRecover03:
    case EnergyRecover04: myChara.RecoveryEnergySkillRecovery(itemValue); break;
    case OffenceUp: status.GaugeOffenceMax(); break;
    case DefenceUp: status.GaugeDefenceMax(); break;
    case QuickUp: status.GaugeQuickMax(); break;
    case Smoke: return false;
    // Raise stores the capped value in the save data and hands the same number to the hero, so the
    // two agree.
    case PowerMaxUp: myChara.SetMaxPower(Raise(save.maxPower, itemValue, SaveData::MaxPowerLimit)); break;
    case EnergyRecoverMaxUp:
      myChara.SetEnergyRecovery(Raise(save.energyRecovery, itemValue, SaveData::EnergyRecoveryLimit));
      break;
    case OffenceMaxUp: myChara.SetOffence(Raise(save.offence, itemValue, SaveData::OffenceLimit)); break;
    case DefenceMaxUp: myChara.SetDefence(Raise(save.defence, itemValue, SaveData::DefenceLimit)); break;
    case Money: status.SetExperienceText(save.experience += itemValue); break;
    case EqpBelt02: WearBetterBelt(EquipmentKbn::Belt02, myChara, status, save); break;
    case EqpBelt03: WearBetterBelt(EquipmentKbn::Belt03, myChara, status, save); break;
    default: break;
  }
  return true;
}

void SpriteItem::ChangeGoRight() {
  SetActive(true);
  ChangeKind(ItemKbn::GoRight);
}

void SpriteItem::ChangeGoLeft() {
  SetActive(true);
  ChangeKind(ItemKbn::GoLeft);
}

void SpriteItem::ChangeKind(ItemKbn kbn) {
  itemKbn = kbn;
  // The texture is left alone, which works because both arrows and the battle mark lie on the item
  // sheet.
  itemImage.SetRawImageRect(GetItemImageRect(kbn));
}

}  // namespace dolgaran
