#include "host/input_collector.h"

#include <gtest/gtest.h>

namespace dolgaran {
namespace {

// One step's keys, as the game reads them: pressed (held and new), held on, released.
struct Keys {
  KeySet held;
  KeySet released;
  bool operator==(const Keys&) const = default;
};

void PrintTo(const Keys& keys, std::ostream* out) {
  for (const KeyCode key : AvailabilityKeyList) {
    if (keys.held.Contains(key) || keys.released.Contains(key)) {
      *out << static_cast<int>(key) << (keys.held.Contains(key) ? "+" : "") << (keys.released.Contains(key) ? "-" : "")
           << ' ';
    }
  }
}

KeySet Of(std::initializer_list<KeyCode> keys) {
  KeySet set;
  for (const KeyCode key : keys) set.Add(key);
  return set;
}

Keys Step(InputCollector& input) {
  const InputSnapshot snapshot = input.TakeSnapshot();
  return {snapshot.heldKeys, snapshot.releasedKeys};
}

// A slow machine may take many presses in before it steps once: each press still counts, in its own step and in the
// order it came, whether from the keyboard or a gamepad.
TEST(InputCollector, EachPressCountsThoughSeveralComeBeforeOneStep) {
  constexpr KeyCode A = KeyCode::Return;
  constexpr KeyCode B = KeyCode::Z;
  InputCollector input;
  // A tapped twice, B held down from before, then let go, pressed again and let go.
  input.PressKey(B);
  Step(input);
  input.PressKey(A);
  input.ReleaseKey(A);
  input.PressKey(A);
  input.ReleaseKey(A);
  input.HoldKeys({}, Of({B}));
  input.HoldKeys(Of({B}), Of({B}));
  input.HoldKeys({}, Of({B}));
  EXPECT_EQ(Step(input), (Keys{Of({A}), Of({A, B})}));
  EXPECT_EQ(Step(input), (Keys{Of({A, B}), Of({A, B})}));
  EXPECT_EQ(Step(input), Keys{});

  // A third press, still held, is held from its own step on.
  for (int press = 0; press < 3; ++press) {
    input.PressKey(A);
    if (press < 2) input.ReleaseKey(A);
  }
  EXPECT_EQ(Step(input), (Keys{Of({A}), Of({A})}));
  EXPECT_EQ(Step(input), (Keys{Of({A}), Of({A})}));
  EXPECT_EQ(Step(input), (Keys{Of({A}), {}}));
  EXPECT_EQ(Step(input), (Keys{Of({A}), {}}));
  input.ReleaseAll();
  EXPECT_EQ(Step(input), (Keys{{}, Of({A})}));
}

// A flood of presses keeps no more than a few steps' worth waiting, and what it drops it drops whole: no key is left
// held, and no release comes without its press.
TEST(InputCollector, AFloodOfPressesWaitsOnlyAFewStepsAndLeavesNoKeyHeld) {
  InputCollector input;
  for (int press = 0; press < 10'000; ++press) {
    input.PressKey(KeyCode::Space);
    input.ReleaseKey(KeyCode::Space);
  }
  int steps = 0;
  for (Keys keys = Step(input); keys != Keys{}; keys = Step(input), ++steps) {
    ASSERT_EQ(keys, (Keys{Of({KeyCode::Space}), Of({KeyCode::Space})})) << "step " << steps;
  }
  EXPECT_GT(steps, 1);
  EXPECT_LT(steps, 60);

  // The next press, once the flood has drained, is told as any other.
  input.PressKey(KeyCode::Space);
  EXPECT_EQ(Step(input), (Keys{Of({KeyCode::Space}), {}}));
  input.ReleaseKey(KeyCode::Space);
  EXPECT_EQ(Step(input), (Keys{{}, Of({KeyCode::Space})}));
}

}  // namespace
}  // namespace dolgaran
