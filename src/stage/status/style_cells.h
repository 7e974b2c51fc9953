#pragma once

#include <array>

#include "host/geometry.h"

namespace dolgaran {

// The icons of the styles 心, 技 and 体 on the style sheet.
inline constexpr std::array<Rect, 3> StyleImageRect{{{5, 0, 48, 32}, {54, 0, 48, 32}, {101, 0, 48, 32}}};

}  // namespace dolgaran
