#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stage/items/item_kbn.h"

namespace dolgaran {

struct SaveData;

// One row of the equipment catalogue.
struct EquipmentInfo {
  std::string_view name;
  std::string_view description;  // "=v" stands for the bonus.
  int bonus = 0;                 // Added to the offence by a fist, to the defence by a body.
  int price = 0;
};

inline constexpr std::array<EquipmentInfo, EquipmentKbnCount> EquipmentCatalogue{{
    {"バンテージ", "攻撃力=v", 5, 500},            // Offence01
    {"革グローブ", "攻撃力=v", 8, 1500},           // Offence02
    {"石", "攻撃力=v", 11, 100},                   // Offence03
    {"指輪", "攻撃力=v", 14, 4000},                // Offence04
    {"鎖付グローブ", "攻撃力=v", 18, 8500},        // Offence05
    {"メリケンサック", "攻撃力=v", 23, 16000},     // Offence06
    {"鉄製グローブ", "攻撃力=v", 29, 34000},       // Offence07
    {"闘魂グローブ", "攻撃力=v", 35, 55000},       // Offence08
    {"カイザーナックル", "攻撃力=v", 42, 100000},  // Offence09
    {"ヴェルモグローブ", "攻撃力=v", 50, 200000},  // Offence10
    {"Ｔシャツ", "防御力=v", 3, 500},              // Defence01
    {"サラシ", "防御力=v", 6, 1000},               // Defence02
    {"Ｙシャツ", "防御力=v", 10, 3000},            // Defence03
    {"革シャツ", "防御力=v", 15, 9000},            // Defence04
    {"防刃ベスト", "防御力=v", 21, 20000},         // Defence05
    {"闘魂ベスト", "防御力=v", 28, 50000},         // Defence06
    {"防弾チョッキ", "防御力=v", 36, 100000},      // Defence07
    {"ヴェルモベスト", "防御力=v", 45, 150000},    // Defence08
    {"白帯", "初心者用帯", 0, 1000},               // Belt01
    {"茶帯", "Lv3必殺技が使用可能", 0, 10000},     // Belt02
    {"黒帯", "Lv4必殺技が使用可能", 0, 30000},     // Belt03
}};

constexpr const EquipmentInfo& EquipmentRow(EquipmentKbn kbn) { return EquipmentCatalogue[Index(kbn)]; }

// A description of either catalogue, with that text in place of its "=v".
std::string FillInValue(std::string_view description, std::string_view value);
// The description with its bonus filled in.
std::string EquipmentDescription(EquipmentKbn kbn);

// What the worn fist adds to the offence, and the worn body to the defence.
int FistBonus(const SaveData& saveData);
int BodyBonus(const SaveData& saveData);

bool IsOwned(EquipmentKbn kbn, const SaveData& saveData);
// False when the piece was owned already. It is not put on.
bool Acquire(EquipmentKbn kbn, SaveData& saveData);
// Puts the piece on in place of the one of its group.
void Wear(EquipmentKbn kbn, SaveData& saveData);

}  // namespace dolgaran
