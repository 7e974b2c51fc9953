#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "painter/common/geometry.h"

namespace dolgaran::painter {

// A seeded source of scatter (SplitMix64): the same seed paints the same picture everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  // From `low` up to, but never, `high`.
  double Range(double low, double high) { return Lerp(low, high, static_cast<double>(Next() >> 11) * 0x1p-53); }
  // From -`reach` to `reach`.
  double Spread(double reach) { return Range(-reach, reach); }
  // From `low` to `high`, both included.
  int Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
  bool Chance(double probability) { return Range(0, 1) < probability; }
  Vec In(const Rect& area) { return {Range(area.x, area.Right()), Range(area.y, area.Bottom())}; }

  auto Pick(const auto& choices) { return std::data(choices)[Next() % std::size(choices)]; }
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return std::data(choices)[Next() % choices.size()];
  }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  std::uint64_t state;
};

}  // namespace dolgaran::painter
