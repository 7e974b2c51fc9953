#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "frame/widgets/button_cells.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

using enum KeyCode;

// A machine that stops for a moment (a slow disk, a busy processor) takes in every key pressed meanwhile before it
// steps again. The menus must count each of those presses, as they count taps made at play speed, up to the few that
// come out within a quarter of a second; and a key held through the stall must still be held.
class StalledTitle : public MenuPlayer {
 public:
  // Opens the title menu with its cursor on Option, in the column of small buttons whose arrows go round its five.
  StalledTitle() {
    OpenTitleMenu();
    Choose(LeftArrow);
    cursorRow = startRow = CursorRow();
  }

  bool IsWhereItBegan() const { return CursorRow() == startRow; }

  // Presses and lets go of the key that many times while the game takes no step.
  void TapDuringStall(KeyCode key, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      input.PressKey(key);
      input.ReleaseKey(key);
    }
  }

  // Steps until the cursor has moved that many places, or until it plainly will not, and gives the places it moved.
  int StepUntilMoved(int places) {
    for (int step = 0; moves < places && step < 4 * places + 60; ++step) Step();
    return moves;
  }

  int moves = 0;

 protected:
  void AfterStep() override {
    // The cursor fades out and in as it blinks: it is then out of view for a step.
    const std::optional<float> row = CursorRow();
    if (!cursorRow || !row || CurrentScreenKbn() != ScreenKbn::Title) return;
    if (*row != *cursorRow) ++moves;
    cursorRow = row;
  }

 private:
  std::optional<float> CursorRow() const {
    for (const DrawItem& item : VisibleItems()) {
      if (item.source == CursorImageRect[0]) return item.position.y;
    }
    return std::nullopt;
  }

  std::optional<float> cursorRow;
  std::optional<float> startRow;
};

TEST(StalledPresses, EachOfTheLastPressesMadeDuringAStallMovesTheCursorAndSoDoesTheNextOne) {
  struct Case {
    int tapsInStall;
    bool tapsAfterwards;  // A tenth of a second after the game steps again.
    int places;
  };
  for (const auto& [tapsInStall, tapsAfterwards, places] : {
           Case{1, true, 2},
           Case{3, true, 4},
           Case{8, true, 9},
           Case{16, true, 9},
           Case{3, false, 3},
       }) {
    SCOPED_TRACE(testing::Message() << tapsInStall << " taps in the stall");
    StalledTitle game;
    game.TapDuringStall(DownArrow, tapsInStall);
    if (tapsAfterwards) {
      game.Step(6);
      game.TapDuringStall(DownArrow, 1);
    }
    const int moved = game.StepUntilMoved(places);
    EXPECT_EQ(moved, places);
    game.Step(StalledTitle::SettleFrames);
    EXPECT_EQ(game.moves, moved) << "the cursor moved on by itself";
  }
}

// Presses made during a stall keep their order: the cursor goes down twice from Option, to Help, and Return then
// chooses that.
TEST(StalledPresses, KeepTheirOrder) {
  StalledTitle game;
  game.TapDuringStall(DownArrow, 2);
  game.TapDuringStall(Return, 1);
  game.WaitForScreen(ScreenKbn::Help);
  EXPECT_EQ(game.moves, 2);
}

// The presses before Down and most of those after it make way, but Down is held once the game steps again, and its key
// repeat goes on moving the cursor until it is let go of.
TEST(StalledPresses, AKeyHeldThroughAStallRepeats) {
  StalledTitle game;
  game.TapDuringStall(UpArrow, 2);
  game.input.PressKey(DownArrow);
  game.TapDuringStall(UpArrow, 16);
  game.Step(30);
  const int moved = game.moves;
  game.Step(120);
  EXPECT_GE(game.moves - moved, 3);
  game.input.ReleaseKey(DownArrow);
  game.Step(StalledTitle::SettleFrames);
  const int released = game.moves;
  game.Step(120);
  EXPECT_EQ(game.moves, released);
}

// A key held inside a stall, as the window system tells its times, is held no longer than the quarter of a second that
// the game waits at most, which is shorter than the key repeat delay: Down moves the cursor once, and Up, tapped a
// fifth of a second after the stall, moves it back within 0.4 s.
TEST(StalledPresses, AKeyHeldInsideAStallIsCutShortAndWhatComesAfterItIsNotHeldBack) {
  using Time = InputCollector::Time;
  for (const Time held : {Time(1'800), Time(28'000)}) {
    SCOPED_TRACE(testing::Message() << "held for " << held.count() << " ms");
    StalledTitle game;
    game.input.PressKey(DownArrow, Time(100));
    game.input.ReleaseKey(DownArrow, Time(100) + held);
    game.Step(12);
    const int downs = game.moves;
    game.input.PressKey(UpArrow, held + Time(400));
    game.input.ReleaseKey(UpArrow, held + Time(450));
    int steps = 0;
    for (; game.moves == downs && steps < 60; ++steps) game.Step();
    EXPECT_EQ(downs, 1);
    EXPECT_LE(steps, 24) << "steps from the tap of Up to its move";
    game.Step(60);
    EXPECT_EQ(game.moves, 2) << "the cursor moved on by itself";
    EXPECT_TRUE(game.IsWhereItBegan());
  }
}

}  // namespace
}  // namespace dolgaran
