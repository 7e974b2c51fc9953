#pragma once

#include <array>

#include "stage/character_image_range.h"

namespace dolgaran {

// The projectiles, on the item sheet (Image/main/item). All fly to the right.
inline constexpr std::array<CharacterImageRange, 20> FlyItemCells{{
    {98, 204, 33, 28, 16, 0},      // 0 stone
    {101, 175, 32, 18, 16, -180},  // 1 bullet
    {139, 182, 48, 47, 24, 0},     // 2 bomb
    {123, 240, 51, 46, 25, 0},     // 3 explosion, growing
    {114, 296, 77, 70, 38, -8},    // 4
    {191, 187, 100, 84, 50, -16},  // 5
    {296, 186, 106, 92, 53, -24},  // 6
    {201, 280, 105, 90, 52, -32},  // 7 its smoke, rising
    {318, 286, 94, 86, 47, -40},   // 8
    {405, 198, 68, 79, 30, -63},   // 9
    {427, 287, 64, 48, 26, -76},   // 10
    {28, 219, 65, 16, 23, -120},   // 11 knife, point ahead
    {1, 174, 16, 66, 9, 0},        // 12 knife, point down
    {57, 255, 52, 46, 19, -14},    // 13 tumbling knife, an eighth of a turn each: point ahead and down
    {28, 219, 66, 16, 23, -33},    // 14 the picture of 11
    {3, 239, 48, 52, 20, -23},     // 15
    {6, 293, 16, 65, 8, -19},      // 16 point up
    {37, 311, 52, 46, 34, -23},    // 17
    {12, 360, 65, 16, 43, -34},    // 18 point back
    {39, 165, 46, 52, 28, -9},     // 19
}};

// A motorbike fills a sheet of its own (Image/main/enemycharacter0204 and 0205).
inline constexpr std::array<CharacterImageRange, 1> BikeCells{{{0, 0, 300, 160, 150, 0}}};

}  // namespace dolgaran
