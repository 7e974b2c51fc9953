#pragma once

#include <limits>

namespace dolgaran {

// The key repeat delay. A held key is reported in every frame; a handler that asks IsKeySleep first and calls
// SetKeySleep after acting makes it act once, and again after each delay.
class KeySleep {
 public:
  explicit constexpr KeySleep(int delayFrames) : keySleepCountMax(delayFrames) {}

  constexpr void SetKeySleep() { keySleepCount = keySleepCountMax; }
  // No repeat at all: sleeps until cleared.
  constexpr void InvalidKeyBarrage() { keySleepCount = std::numeric_limits<int>::max(); }
  // For frames in which nothing is pressed.
  constexpr void ClearKeySleep() { keySleepCount = 0; }

  // Each call that finds the delay running takes a frame off it.
  constexpr bool IsKeySleep() {
    if (keySleepCount == 0) return false;
    --keySleepCount;
    return true;
  }

 private:
  int keySleepCountMax;
  int keySleepCount = 0;
};

}  // namespace dolgaran
