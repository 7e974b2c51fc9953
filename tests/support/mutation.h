#pragma once

#include <iterator>
#include <string>

#include "host/random.h"

namespace dolgaran {

inline bool OneIn(int times, RandomSource& dice) { return dice.Random(0, times) == 0; }

decltype(auto) AnyOf(auto&& list, RandomSource& dice) {
  return std::begin(list)[dice.Random(0, static_cast<int>(std::size(list)))];
}

// The same bytes with a few things wrong: some changed, lost or repeated, the end cut off, or an awkward number,
// separator or character put in.
std::string Mutate(std::string bytes, RandomSource& dice);

}  // namespace dolgaran
