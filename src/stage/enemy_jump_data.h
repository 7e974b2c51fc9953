#pragma once

#include "stage/pattern.h"

// Heights above the depth line, one a frame.
namespace dolgaran {

// Knock-downs and bounces, of fighters and of things.
inline constexpr PatternEntries SmallArc =
    Pattern<0, 0, 0, 10, 18, 30, 41, 48, 53, 56, 58, 59, 59, 60, 60, 60, 59, 59, 58, 55, 49, 37, 13, 0, 0, 0>;

// An enemy's own jumps, and its flight when thrown.
inline constexpr PatternEntries NormalArc =
    Pattern<0, 0, 0, 0, 5, 35, 60, 81, 96, 106, 113, 117, 119, 120, 120, 121, 121, 121, 122, 122, 122, 121, 121, 121,
            120, 120, 119, 117, 114, 109, 102, 96, 82, 60, 35, 5, 0, 0, 0>;

// The final boss's leap out of the view.
inline constexpr PatternEntries LargeArc =
    Pattern<0, 0, 0, 100, 160, 220, 260, 300, 320, 340, 360, 380, 400, 420, 440, 460, Run{480, 208}, 460, 440, 420, 400,
            380, 360, 340, 320, 300, 260, 220, 160, 100, 0, 0, 0>;

}  // namespace dolgaran
