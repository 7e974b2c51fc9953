#pragma once

#include <array>

namespace dolgaran {

struct Ratio {
  int times = 1;
  int over = 1;
};

// How an enemy spaces its attacks: each slot's wait is drawn from its stage's range and then scaled.
struct WaitRhythm {
  int slots = 5;
  int rangeDivisor = 1;          // Shrinks the stage's range before the draw.
  std::array<Ratio, 4> scale{};  // Repeats over the slots.
  bool mixesPlans = false;       // Chases in some slots and strikes in others, instead of always chasing.
};

constexpr std::array<Ratio, 4> Alternating(Ratio even, Ratio odd) { return {even, odd, even, odd}; }

inline constexpr WaitRhythm HalfWaits{.scale = Alternating({1, 2}, {1, 2})};
inline constexpr WaitRhythm LongWaits{.scale = Alternating({4, 3}, {4, 3})};

}  // namespace dolgaran
