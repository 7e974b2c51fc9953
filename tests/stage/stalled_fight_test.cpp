#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/sdl/frame_pacer.h"
#include "support/dojo.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using enum KeyCode;

// A stage 1 fight stepped as the desktop host steps it. Each frame takes in the key changes made since the last, with
// the times at which the player made them, as the window system tells them, then runs the steps that the pacer finds
// due: three at most after a stall, in which no frame runs at all. Q and W do nothing in a fight, so they only fill the
// queue.
class PacedFight : public Dojo {
 public:
  PacedFight() {
    Enter({.dummies = {{.place = {1900, 430}}}, .width = 2000});
    WaitUntilReady();
    isFighting = true;
  }

  // The player's changes, in the order of their times.
  void Change(KeyCode key, bool down, milliseconds at) { changes.push_back({key, down, at}); }
  void Tap(KeyCode key, milliseconds at) {
    Change(key, true, at);
    Change(key, false, at + 5ms);
  }
  // No frame runs from `from` until `to`.
  void Stall(milliseconds from, milliseconds to) { stall = {from, to}; }

  // Runs frames until the player has made every change and `isDone` holds, or fails a few seconds after the last.
  void PlayUntil(const std::function<bool()>& isDone, std::string_view what) {
    for (;;) {
      if (stall && now >= stall->first && now < stall->second) now = stall->second;
      const auto frameTime = std::chrono::duration_cast<milliseconds>(now);
      for (; given < changes.size() && changes[given].at <= frameTime; ++given) {
        const KeyChange& change = changes[given];
        change.down ? input.PressKey(change.key, change.at) : input.ReleaseKey(change.key, change.at);
      }
      for (int steps = pacer.TakeSteps(now); steps > 0; --steps) Step();
      if (given == changes.size() && isDone()) return;
      if (frameTime > (changes.empty() ? 0ms : changes.back().at) + 5s) Fail(fmt::format("waited for {}", what));
      now = pacer.WakeTime(now, 0);  // As on a display without vertical sync.
    }
  }

  float HeroPlace() { return World().stage.GetStageX() + Hero().GetX(); }

  bool hasWalked = false;
  std::optional<milliseconds> jumpedAt;  // The frame in which the hero took off.

 private:
  struct KeyChange {
    KeyCode key;
    bool down;
    milliseconds at;
  };

  void AfterStep() override {
    if (!isFighting) return;
    const HeroActionKbn action = Hero().GetActionKbn();
    hasWalked = hasWalked || action == HeroActionKbn::Walk;
    if (!jumpedAt && action == HeroActionKbn::Jump) jumpedAt = std::chrono::duration_cast<milliseconds>(now);
  }

  bool isFighting = false;
  std::vector<KeyChange> changes;
  std::size_t given = 0;
  std::optional<std::pair<milliseconds, milliseconds>> stall;
  FramePacer::Time now{};
  FramePacer pacer{now};
};

// The player taps Q sixteen times while the game stalls for 0.7 s, and then plays on.
void StallWithTaps(PacedFight& fight) {
  fight.Stall(100ms, 800ms);
  for (int tap = 0; tap < 16; ++tap) fight.Tap(Q, 120ms + tap * 40ms);
}

// Right, held for 0.3 s from 50 ms after the stall, walks about as far as it does without one: the press comes out
// late, but is held as long. So does Right held wholly inside a stall, as long as the bound on waiting lets it.
TEST(StalledFight, AWalkAfterOrDuringAStallIsAsLongAsItsHold) {
  const auto walk = [](const std::function<void(PacedFight&)>& play) {
    PacedFight fight;
    play(fight);
    const float start = fight.HeroPlace();
    fight.PlayUntil([&] { return fight.hasWalked && fight.Hero().GetActionKbn() == HeroActionKbn::Normal; },
                    "the hero to walk and stand again");
    return fight.HeroPlace() - start;
  };
  const auto holdRight = [](PacedFight& fight, milliseconds from) {
    fight.Change(RightArrow, true, from);
    fight.Change(RightArrow, false, from + 300ms);
  };
  const float steady = walk([&](PacedFight& fight) { holdRight(fight, 850ms); });
  EXPECT_GT(steady, 100);
  EXPECT_GE(walk([&](PacedFight& fight) {
              StallWithTaps(fight);
              holdRight(fight, 850ms);
            }),
            0.8F * steady)
      << "after a stall of taps";
  EXPECT_GE(walk([&](PacedFight& fight) {
              fight.Stall(100ms, 600ms);
              holdRight(fight, 200ms);
            }),
            0.8F * steady)
      << "inside a stall";
}

// However many presses pile up in a stall or in a mash that the game cannot keep up with, and however long a key was
// held inside a stall, a jump comes out within 0.4 s of its press.
TEST(StalledFight, AJumpComesSoonAfterAStallOrAMash) {
  {
    PacedFight fight;
    StallWithTaps(fight);
    fight.Tap(JumpKey, 850ms);
    fight.PlayUntil([&] { return fight.jumpedAt.has_value(); }, "the jump");
    EXPECT_LE(*fight.jumpedAt - 850ms, 400ms);
  }
  {
    SCOPED_TRACE("after Right held for 1.8 s inside a stall of 2 s");
    PacedFight fight;
    fight.Stall(100ms, 2100ms);
    fight.Change(RightArrow, true, 200ms);
    fight.Change(RightArrow, false, 2000ms);
    fight.Tap(JumpKey, 2150ms);
    fight.PlayUntil([&] { return fight.jumpedAt.has_value(); }, "the jump");
    EXPECT_LE(*fight.jumpedAt - 2150ms, 400ms);
  }
  for (const milliseconds apart : {30ms, 25ms}) {
    SCOPED_TRACE(testing::Message() << "a press every " << apart.count() << " ms");
    PacedFight fight;
    fight.Stall(100ms, 200ms);
    milliseconds at = 100ms;
    for (int press = 0; at < 6100ms; ++press, at += apart) fight.Tap(press % 2 == 0 ? Q : W, at);
    fight.Tap(JumpKey, at);
    fight.PlayUntil([&] { return fight.jumpedAt.has_value(); }, "the jump");
    EXPECT_LE(*fight.jumpedAt - at, 400ms);
  }
}

}  // namespace
}  // namespace dolgaran
