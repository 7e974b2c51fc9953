#pragma once

#include <chrono>
#include <cstdint>

namespace dolgaran {

// Decides when the game steps, so that it runs at 60 steps a second on any display. It reads no clock itself.
// Once a frame: sleep until WakeTime, run TakeSteps steps, draw.
class FramePacer {
 public:
  // Thirds of a nanosecond: a sixtieth of a second is a whole number of these, so deadlines never drift.
  using Time = std::chrono::duration<std::int64_t, std::ratio<1, 3'000'000'000>>;

  static constexpr int StepsPerSecond = 60;
  static constexpr Time Period = Time(std::chrono::seconds(1)) / StepsPerSecond;
  static constexpr int MaxCatchUp = 3;

  explicit FramePacer(Time now) : deadline(now) {}

  // When the next step should run, given that the last frame was put on a display of this rate just now.
  Time WakeTime(Time now, double refreshRate);

  // How many steps to run before the next picture: 1 unless the game has fallen behind.
  int TakeSteps(Time now);

 private:
  Time deadline;
};

}  // namespace dolgaran
