/*
 * Builds the goods of the two shops for a given chapter from fixed tables of what is on sale when.
 * MakeStock walks a table and creates a sprite for each offer that covers the chapter, so the
 * order of the table becomes the order of the rows.
 */
#include "screens/map/shop_stock.h"

#include "stage/items/sprite_equipment.h"
#include "stage/items/sprite_item.h"

namespace dolgaran {
namespace {

// A good, and the chapters in which it is on sale.
template <typename Kbn>
struct Offer {
  Kbn kbn;
  int firstChapter;
  int lastChapter = StageCount;
};

constexpr Offer<ItemKbn> DrugStoreItemList[] = {
    {ItemKbn::Recover01, 1},       {ItemKbn::Recover02, 1},
    {ItemKbn::Recover03, 4},       {ItemKbn::Recover04, 8},
    {ItemKbn::EnergyRecover01, 1}, {ItemKbn::EnergyRecover02, 1},
    {ItemKbn::EnergyRecover03, 4}, {ItemKbn::EnergyRecover04, 8},
    {ItemKbn::OffenceUp, 1},       {ItemKbn::DefenceUp, 1},
    {ItemKbn::QuickUp, 1},         {ItemKbn::Smoke, 1},
    {ItemKbn::PowerMaxUp, 8},      {ItemKbn::EnergyRecoverMaxUp, 8},
    {ItemKbn::OffenceMaxUp, 8},    {ItemKbn::DefenceMaxUp, 8},
};

// Newer gear replaces older here: in chapter 5 Offence02 is gone and Offence06 appears. Keep at
// least four goods on sale in every chapter, or GetMaxScroll in SubScreenShop falls below zero.
constexpr Offer<EquipmentKbn> JunkItemList[] = {
    {EquipmentKbn::Offence02, 1, 4}, {EquipmentKbn::Offence04, 1, 5}, {EquipmentKbn::Offence05, 3, 6},
    {EquipmentKbn::Offence06, 5, 7}, {EquipmentKbn::Offence07, 6},    {EquipmentKbn::Offence08, 7},
    {EquipmentKbn::Offence09, 8},    {EquipmentKbn::Defence02, 1, 4}, {EquipmentKbn::Defence03, 1, 6},
    {EquipmentKbn::Defence04, 3, 7}, {EquipmentKbn::Defence05, 5},    {EquipmentKbn::Defence06, 7},
    {EquipmentKbn::Defence07, 8},    {EquipmentKbn::Belt02, 5, 7},    {EquipmentKbn::Belt03, 8},
};

template <typename Sprite>
ShopStock MakeStock(std::string_view title, const auto& offers, int chapter) {
  ShopStock stock{title, {}};
  for (const auto& offer : offers) {
    // Both ends count, so an offer of 1 to 4 is still sold in chapter 4.
    if (chapter < offer.firstChapter || chapter > offer.lastChapter) continue;
    stock.goods.push_back(std::make_unique<Sprite>(0, 0, offer.kbn));
  }
  return stock;
}

}  // namespace

ShopStock DrugStoreStock(int chapter) { return MakeStock<SpriteItem>("ドラッグストア", DrugStoreItemList, chapter); }

ShopStock JunkShopStock(int chapter) { return MakeStock<SpriteEquipment>("ジャンク屋", JunkItemList, chapter); }

}  // namespace dolgaran
