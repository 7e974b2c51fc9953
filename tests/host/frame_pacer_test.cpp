/*
 * Drives FramePacer on a simulated clock and counts steps and frames, so that minutes of play need
 * no waiting. Each frame asks for a wake time, moves the clock there, takes the steps due, then
 * adds the frame's work and any wait for the display. The clock and the pacer live on between
 * runs, so a test can settle or stall a loop before it measures.
 */
#include "host/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using Time = FramePacer::Time;

struct Display {
  double refreshRate;
  bool blocks;
};

struct Tally {
  int steps = 0;
  int frames = 0;
};

// The game loop on a fake clock. Sleeps overshoot and frames take uneven time, as real ones do.
class Loop {
 public:
  explicit Loop(Display display) : display(display) {}

  Tally Run(Time length) {
    Tally tally;
    for (const Time end = now + length; now < end; ++tally.frames) {
      const Time wake = pacer.WakeTime(now, display.refreshRate);
      if (wake > now) now = wake + 200us;
      tally.steps += pacer.TakeSteps(now);
      now += 1ms + tally.frames % 7 * 300us;
      if (display.blocks) WaitForRefresh();
    }
    return tally;
  }

  void Stall(Time length) { now += length; }

 private:
  void WaitForRefresh() {
    const double refresh = static_cast<double>(Time(1s).count()) / display.refreshRate;
    // Rounds up to the next refresh: at 60 Hz, 20 ms becomes 33.3 ms.
    now = Time(std::llround(std::ceil(static_cast<double>(now.count()) / refresh) * refresh));
  }

  Display display;
  Time now = 5ms;
  // Must stay declared after the clock, which it reads when it is initialized.
  FramePacer pacer{now};
};

TEST(FramePacer, RunsSixtyStepsASecondWithoutDriftOrSpinning) {
  for (const Display display : {Display{60, true}, {75, true}, {144, true}, {50, true}, {60, false}, {59.94, false}}) {
    SCOPED_TRACE(testing::Message() << display.refreshRate << " Hz, blocks " << display.blocks);
    const Tally tally = Loop(display).Run(10min);
    EXPECT_NEAR(tally.steps, 36000, 1);
    EXPECT_LE(tally.frames, tally.steps);
  }
}

TEST(FramePacer, StepsOncePerRefreshOnADisplayNearSixtyHertz) {
  for (const double refreshRate : {59.5, 59.94, 60.0, 60.5}) {
    SCOPED_TRACE(refreshRate);
    Loop loop({refreshRate, true});
    // Lets the pacer settle; these frames are not counted.
    loop.Run(30s);
    const Tally tally = loop.Run(10min);
    EXPECT_EQ(tally.steps, tally.frames);
    EXPECT_NEAR(tally.frames, refreshRate * 600, 1);
  }
}

TEST(FramePacer, MakesUpAShortStallAndLetsALongOneGo) {
  Loop loop({144, false});
  loop.Stall(40ms);
  EXPECT_NEAR(loop.Run(960ms).steps, 60, 1);

  loop.Stall(5s);
  // A run of 1 ns is a single frame. The stall was worth 300 steps, and those beyond MaxCatchUp
  // must not turn up in the next second.
  EXPECT_EQ(loop.Run(1ns).steps, FramePacer::MaxCatchUp);
  EXPECT_NEAR(loop.Run(1s).steps, 60, 1);
}

}  // namespace
}  // namespace dolgaran
