/*
 * Sets the ceilings for a hero's level, energy and experience, and lists the experience thresholds
 * indexed by level: entry 1 is 100, so level 1 is left at 100 experience. The last index is 51,
 * one past LevelMax.
 */
#pragma once

#include <array>

namespace dolgaran {

inline constexpr int LevelMax = 50;
inline constexpr int EnergyMax = 1000;
inline constexpr int ExperienceMax = 99'999'999;

// By level: the experience at which that level is left.
inline constexpr std::array NextLevelUpExp{
    0,       100,     230,      380,      580,      820,      1130,     1510,    1980,    2580,    3320,
    4250,    5410,    6870,     8680,     10950,    13790,    17340,    21770,   27310,   34240,   42900,
    53730,   67260,   84170,    105310,   131740,   164780,   206070,   257690,  322210,  402860,  503680,
    629690,  787220,  984120,   1230250,  1537910,  1922490,  2403210,  3004120, 3755240, 4694150, 5867790,
    7334840, 9168650, 11460910, 14326240, 17907890, 22384970, 27981310, 34976730};

}  // namespace dolgaran
