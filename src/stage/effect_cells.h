#pragma once

#include <array>

#include "stage/character_image_range.h"

namespace dolgaran {

// The flash of a landed blow, on the effect sheet. Each cell is drawn centred on the point of impact.
inline constexpr std::array<CharacterImageRange, 7> HitEffectImageRect{{
    {0, 2, 128, 126},      // The burst...
    {129, 2, 200, 200},    // ...spreads...
    {330, 2, 200, 200},    //
    {1, 203, 200, 200},    //
    {203, 203, 200, 200},  // ...and dies away.
    {417, 295, 76, 75},    // The first spark, shown before the burst.
    {0, 0, 1, 1},          // Nothing.
}};

}  // namespace dolgaran
