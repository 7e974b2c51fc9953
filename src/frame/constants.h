#pragma once

#include <array>

#include "host/geometry.h"

namespace dolgaran {

enum class GameModeKbn { Story, Easy, Normal, Hard, Crazy, Hell };

inline constexpr int HeroCount = 2;
inline constexpr int StyleCount = 3;
inline constexpr int StageCount = 9;

namespace Constants {

inline constexpr Pivot InitImagePivot = PivotTopCenter;
inline constexpr Pivot InitTextPivot = PivotTopCenter;

inline constexpr std::array VolumeLevel{0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 1.0F};

inline constexpr int RoundAngle = 360;

// The sine of a whole number of degrees; any number, however large or negative.
float MathSin(int degrees);

}  // namespace Constants
}  // namespace dolgaran
