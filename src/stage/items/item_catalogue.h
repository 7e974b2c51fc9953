#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/color.h"
#include "stage/items/equipment_catalogue.h"
#include "stage/items/item_kbn.h"

namespace dolgaran {

// One row of the item catalogue.
struct ItemInfo {
  std::string_view name;
  std::string_view description;  // "=v" stands for the value.
  Color color;                   // Of the text that floats up when it is taken.
  int price = 0;
  int value = 0;                            // The life, energy or stat points that it gives.
  std::optional<EquipmentKbn> equipment{};  // The piece that an equipment pickup stands for.
};

inline constexpr auto ItemCatalogue = [] {
  constexpr Color RecoverItemColor{0.5F, 1, 0.5F};
  constexpr Color EnergyItemColor{0.5F, 0.75F, 1};
  constexpr auto pickup = [](EquipmentKbn kbn, std::string_view description, Color color, int price, int value) {
    return ItemInfo{.name = EquipmentRow(kbn).name,
                    .description = description,
                    .color = color,
                    .price = price,
                    .value = value,
                    .equipment = kbn};
  };
  return std::array<ItemInfo, ItemKbnCount>{{
      {"絆創膏", "体力小回復", RecoverItemColor, 600, 30},                   // Recover01
      {"傷薬", "体力中回復", RecoverItemColor, 2000, 50},                    // Recover02
      {"救急箱", "体力大回復", RecoverItemColor, 7000, 100},                 // Recover03
      {"ドラゴンバーム", "体力最大回復", RecoverItemColor, 25000, 999},      // Recover04
      {"スポーツドリンク", "気力小回復", EnergyItemColor, 300, 300},         // EnergyRecover01
      {"野菜ジュース", "気力中回復", EnergyItemColor, 1000, 500},            // EnergyRecover02
      {"プロテイン", "気力大回復", EnergyItemColor, 3500, 800},              // EnergyRecover03
      {"栄養ドリンク", "気力最大回復", EnergyItemColor, 10000, 1000},        // EnergyRecover04
      {"滋養強壮剤", "一定時間 攻撃力アップ", {1, 0.5F, 0.5F}, 10000, 500},  // OffenceUp
      {"痛覚麻酔薬", "一定時間 防御力アップ", {0.5F, 0.5F, 1}, 8000, 500},   // DefenceUp
      {"脚力強化剤", "一定時間 移動速度アップ", {1, 1, 0.5F}, 2000, 500},    // QuickUp
      {"煙幕", "ステージ脱出", Colors::White, 300, 100},                     // Smoke
      {"白納豆", "体力最大値アップ", Colors::White, 35000, 3},               // PowerMaxUp
      {"黒納豆", "気合回復値アップ", Colors::White, 35000, 1},               // EnergyRecoverMaxUp
      {"赤納豆", "攻撃力最大値アップ", Colors::White, 35000, 1},             // OffenceMaxUp
      {"青納豆", "防御力最大値アップ", Colors::White, 35000, 1},             // DefenceMaxUp
      {"金", "金=v円", Colors::White, 0, 0},                                 // Money
      pickup(EquipmentKbn::Offence03, "Score", {0.8F, 0.8F, 0.8F}, 100, 1),
      pickup(EquipmentKbn::Offence10, "Score", {0.2F, 0.5F, 1}, 200000, 5000),
      pickup(EquipmentKbn::Defence08, "Score", {1, 0.2F, 0.5F}, 150000, 5000),
      pickup(EquipmentKbn::Belt02, "Skill Level3", {1, 1, 0}, 0, 0),
      pickup(EquipmentKbn::Belt03, "Skill Level4", Colors::Gray, 0, 0),
      // The markers have nothing but their icons.
  }};
}();

constexpr const ItemInfo& ItemRow(ItemKbn kbn) { return ItemCatalogue[Index(kbn)]; }

}  // namespace dolgaran
