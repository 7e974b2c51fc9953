#pragma once

#include <array>

#include "host/geometry.h"
#include "stage/items/equipment_cells.h"
#include "stage/items/item_kbn.h"

namespace dolgaran {

// The icons by kind: on the item sheet, but for the equipment pickups, which borrow from the equipment sheet.
// Opposite arrows overlap, for each pair is one double-headed arrow.
inline constexpr std::array<Rect, ItemKbnCount> ItemImageRect{{
    {0, 18, 31, 54},     // Recover01
    {34, 16, 31, 57},    // Recover02
    {65, 10, 64, 63},    // Recover03
    {272, 59, 44, 49},   // Recover04
    {135, 3, 24, 61},    // EnergyRecover01
    {469, 119, 24, 60},  // EnergyRecover02
    {165, 3, 24, 61},    // EnergyRecover03
    {192, 2, 24, 61},    // EnergyRecover04
    {219, 1, 34, 59},    // OffenceUp
    {255, 1, 32, 58},    // DefenceUp
    {290, 1, 32, 59},    // QuickUp
    {328, 8, 28, 53},    // Smoke
    {2, 79, 38, 65},     // PowerMaxUp
    {42, 79, 38, 65},    // EnergyRecoverMaxUp
    {83, 79, 38, 65},    // OffenceMaxUp
    {123, 79, 38, 65},   // DefenceMaxUp
    {164, 71, 60, 35},   // Money
    GetEquipmentImageRect(EquipmentKbn::Offence03),
    GetEquipmentImageRect(EquipmentKbn::Offence10),
    GetEquipmentImageRect(EquipmentKbn::Defence08),
    GetEquipmentImageRect(EquipmentKbn::Belt02),
    GetEquipmentImageRect(EquipmentKbn::Belt03),
    {225, 75, 46, 75},   // InUp
    {225, 110, 46, 76},  // InDown
    {223, 110, 88, 40},  // InRight
    {184, 110, 88, 40},  // InLeft
    {396, 1, 103, 37},   // GoRight
    {361, 1, 104, 37},   // GoLeft
    {421, 42, 70, 72},   // BattleMark
}};

// The map's mark on a cleared stage, on the item sheet.
inline constexpr Rect CheckMarkRect{431, 338, 35, 33};

constexpr Rect GetItemImageRect(ItemKbn kbn) { return ItemImageRect[Index(kbn)]; }

}  // namespace dolgaran
