#include "host/sdl/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace dolgaran {
namespace {

constexpr int TolerancePercent = 1;

bool IsNearStepRate(double refreshRate) {
  return std::abs(refreshRate - FramePacer::StepsPerSecond) * 100 <= FramePacer::StepsPerSecond * TolerancePercent;
}

}  // namespace

FramePacer::Time FramePacer::WakeTime(Time now, double refreshRate) {
  // A frame that ends about when the next is due was held back by vertical sync. Letting the deadline follow the
  // display then gives one step for each refresh, where a fixed one would now and then skip or repeat a picture.
  const Time lateness = now - deadline;
  if (!IsNearStepRate(refreshRate) || lateness < -Period / 4 || lateness >= Period) return std::max(now, deadline);

  constexpr Time MaxNudge = Period * TolerancePercent / 100;
  deadline += std::clamp(lateness, -MaxNudge, MaxNudge);
  return now;
}

int FramePacer::TakeSteps(Time now) {
  const std::int64_t due = 1 + std::max(now - deadline, Time::zero()) / Period;
  if (due > MaxCatchUp) {
    deadline = now + Period;  // After a long stall the lost time is let go.
    return MaxCatchUp;
  }
  deadline += due * Period;
  return static_cast<int>(due);
}

}  // namespace dolgaran
