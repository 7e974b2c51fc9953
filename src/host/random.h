#pragma once

#include <cstdint>

namespace dolgaran {

// The game's dice. Its own arithmetic, so that one seed gives one run with every compiler and library.
class RandomSource {
 public:
  explicit constexpr RandomSource(std::uint64_t seed) : state(seed) {}

  // From min up to, but never reaching, max; min when that leaves nothing.
  constexpr int Random(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
  }

 private:
  // SplitMix64.
  constexpr std::uint64_t Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
  }

  std::uint64_t state;
};

}  // namespace dolgaran
