#pragma once

#include "stage/pattern.h"

namespace dolgaran {

// A hero's place on a jump arc: one height a step, until the arc's end mark lands it.
class HeroJump {
 public:
  static constexpr PatternEntries SmallArc =
      Pattern<0, 0, 15, 28, 39, 48, 55, 61, 66, 69, 71, 72, 73, 73, 72, 70, 65, 57, 41, 17>;
  static constexpr PatternEntries BigArc =
      Pattern<0, 0, 0, 5, 35, 60, 81, 96, 106, 113, 117, 119, 120, 120, Run{121, 3}, Run{122, 6}, Run{121, 3}, 120, 120,
              119, 117, 114, 109, 102, 96, 82, 60, 35, 5>;
  static constexpr PatternEntries SkillArc =
      Pattern<0, 0, 0, 5, 60, 96, 113, 119, 120, Run{121, 3}, Run{122, 42}, 92, 62, 32, 2>;
  static constexpr PatternEntries RevivalArc =
      Pattern<0, 450, 420, 390, 360, 330, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30>;

  void Start(PatternEntries newArc) {
    arc = newArc;
    jumpCount = 1;
  }

  // Comes down the far end of the big arc, from about the present height.
  void Fall() {
    constexpr int LowestFallStep = 36;
    constexpr int FallPerStep = 18;
    jumpCount = LowestFallStep - Height() / FallPerStep;
    arc = BigArc;
  }

  void Stop() { jumpCount = 0; }

  // One step; true when it was the landing.
  bool Step() {
    if (arc[++jumpCount] == PatternEnd) Stop();
    return !IsRunning();
  }

  // A jump runs for a few steps before the feet leave the ground.
  bool IsRunning() const { return jumpCount > 0; }
  int Count() const { return jumpCount; }
  int Height() const { return arc[jumpCount]; }

 private:
  PatternEntries arc = SmallArc;
  int jumpCount = 0;
};

}  // namespace dolgaran
