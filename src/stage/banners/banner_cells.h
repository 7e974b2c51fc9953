/*
 * Gives the pixel rectangles that BonusTally and StringsManager cut from the strings sheet, each
 * as x, y, width and height, with the axis fields left at 0.
 */
#pragma once

#include <array>

#include "stage/character_image_range.h"

namespace dolgaran {

// The words and digits of the banners and the bonus tally, on the strings sheet.
inline constexpr CharacterImageRange ImageStageRect{2, 4, 212, 56};
inline constexpr CharacterImageRange ImageStartRect{0, 62, 238, 60};
inline constexpr CharacterImageRange ImageClearRect{218, 0, 242, 60};
inline constexpr CharacterImageRange ImageBonusRect{241, 63, 256, 60};
inline constexpr CharacterImageRange ImageVictoryRect{0, 196, 220, 42};
inline constexpr CharacterImageRange ImageVitalRect{232, 196, 140, 42};
inline constexpr CharacterImageRange ImageLifeRect{376, 195, 120, 42};
inline constexpr CharacterImageRange ImageTotalRect{2, 249, 166, 42};

// The index is the digit itself, so the order must hold: 7 gives {317, 126, 46, 60}. The widths
// differ, from 38 to 50.
inline constexpr std::array<CharacterImageRange, 10> ImageNumberList{{
    {0, 124, 44, 60},
    {44, 124, 38, 60},
    {82, 124, 50, 60},
    {132, 125, 46, 60},
    {178, 124, 44, 60},
    {223, 125, 49, 60},
    {271, 125, 46, 60},
    {317, 126, 46, 60},
    {363, 125, 47, 60},
    {410, 125, 46, 60},
}};

}  // namespace dolgaran
