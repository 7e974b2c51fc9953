#pragma once

#include <array>

#include "host/geometry.h"
#include "stage/items/item_kbn.h"

namespace dolgaran {

// The icons on the equipment sheet, by kind.
inline constexpr std::array<Rect, EquipmentKbnCount> EquipmentImageRect{{
    {0, 6, 58, 45},      // Offence01
    {65, 0, 48, 56},     // Offence02
    {132, 14, 35, 30},   // Offence03
    {189, 10, 49, 41},   // Offence04
    {252, 5, 48, 56},    // Offence05
    {310, 15, 50, 41},   // Offence06
    {369, 5, 48, 56},    // Offence07
    {208, 123, 48, 56},  // Offence08
    {152, 133, 50, 40},  // Offence09
    {262, 123, 48, 56},  // Offence10
    {4, 65, 54, 54},     // Defence01
    {70, 70, 58, 45},    // Defence02
    {139, 61, 61, 55},   // Defence03
    {209, 64, 62, 55},   // Defence04
    {285, 66, 44, 54},   // Defence05
    {341, 67, 45, 54},   // Defence06
    {315, 128, 44, 54},  // Defence07
    {365, 127, 46, 55},  // Defence08
    {2, 128, 45, 48},    // Belt01
    {53, 128, 45, 48},   // Belt02
    {101, 128, 45, 48},  // Belt03
}};

constexpr Rect GetEquipmentImageRect(EquipmentKbn kbn) { return EquipmentImageRect[Index(kbn)]; }

}  // namespace dolgaran
