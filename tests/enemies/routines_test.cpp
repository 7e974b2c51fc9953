/*
 * Pins down how enemies decide and move, as seen from outside after whole frames. A test opens an
 * arena with an enemy kind and a wait slot, places the foe at an offset from the hero, steps some
 * frames, and then reads the foe's action or position. The Routines tests start with the foe
 * already in place, while the Entering and Shuttle tests let it come in by the stage's own rules.
 * Offsets are in pixels, with x positive to the hero's right and y positive downwards.
 */
#include <gtest/gtest.h>

#include "enemies/roster.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum EnemyActionKbn;
using enum PositionKbn;

// With a wait of zero the foe may attack at once: at {152, 16} the table below expects Attack1.
constexpr WaitSlot WaitIsOver{.wait = 0};
constexpr WaitSlot Striking{.wait = 0, .strikes = true};
// 999 keeps the foe waiting for the whole of these tests, which step it at most five frames.
constexpr WaitSlot WaitingAt(PositionKbn spot) { return {.wait = 999, .spot = spot}; }
constexpr WaitSlot Waiting = WaitingAt(RightCenter);

// Gives -1, 0 or 1, so that a test can compare directions without knowing speeds: 2.5 gives 1 - 0
// = 1.
int Sign(float value) { return (value > 0) - (value < 0); }

// Only the choice made in the first frame is read. Many cases sit in pairs on either side of a
// limit: Enemy0101 attacks from {152, 16}, but one pixel more in x or y makes it walk. Moving a
// limit by one pixel should therefore break exactly the cases that name it.
TEST(Routines, DecideByDistanceLaneAndWait) {
  struct Case {
    int stageNo;
    EnemyKind kind;
    WaitSlot slot;
    Point fromHero;
    EnemyActionKbn action;
  };
  // clang-format off
  const Case cases[] = {
      {1, Enemy0101(), WaitIsOver, {152, 16}, Attack1},      {1, Enemy0101(), WaitIsOver, {-152, -16}, Attack1},
      {1, Enemy0101(), WaitIsOver, {153, 0}, Walk},          {1, Enemy0101(), WaitIsOver, {100, 17}, Walk},
      {1, Enemy0101(), Waiting, {151, 0}, Back},             {1, Enemy0101(), Waiting, {152, 0}, Normal},
      {1, Enemy0101(), Waiting, {176, 0}, Normal},           {1, Enemy0101(), Waiting, {177, 0}, Walk},
      {1, Enemy0102(), WaitIsOver, {111, 0}, Back},          {1, Enemy0102(), WaitIsOver, {135, 0}, Attack1},
      {1, Enemy0102(), WaitIsOver, {136, 0}, Sliding},       {1, Enemy0102(), WaitIsOver, {225, 0}, Walk},
      {1, Enemy0103(), WaitIsOver, {137, 0}, Back},          {1, Enemy0103(), WaitIsOver, {138, 0}, Jump},
      {1, Enemy0103(), WaitIsOver, {-276, 0}, Jump},         {1, Enemy0103(), Waiting, {138, 0}, Normal},
      {1, Enemy0106(), WaitIsOver, {125, 0}, Back},          {1, Enemy0106(), WaitIsOver, {126, 12}, Attack2},
      {1, Enemy0106(), Waiting, {125, 0}, Walk},             {1, Enemy0106(), Waiting, {251, 0}, Back},
      {1, Enemy0106(), Waiting, {252, 0}, Normal},
      {1, Enemy1001(), WaitIsOver, {131, 15}, Attack1},      {1, Enemy1001(), WaitIsOver, {131, 16}, RushPrepare},
      {1, Enemy1001(), WaitIsOver, {212, 50}, RushPrepare},
      // The hero faces right: a hopper behind his back does not wait.
      {3, Enemy1003(), Waiting, {100, 0}, UpJump},           {3, Enemy1003(), Waiting, {100, -1}, DownJump},
      {3, Enemy1003(), Waiting, {-100, 0}, Attack1},         {3, Enemy1003(), WaitIsOver, {176, 0}, DownJump},
      {2, Enemy1002(), Waiting, {199, 19}, Attack1},         {2, Enemy1002(), Waiting, {199, 20}, Walk},
      {2, Enemy1002(), WaitIsOver, {99, 23}, Attack1},       {2, Enemy1002(), WaitIsOver, {200, 40}, RushPrepare},
      {2, Enemy1002(), Striking, {151, 15}, Attack2},        {2, Enemy1002(), Striking, {152, 0}, Walk},
  };
  // clang-format on
  for (const Case& test : cases) {
    Arena arena;
    arena.Open(test.stageNo, test.kind, test.slot);
    arena.Place(arena.Foe(), test.fromHero);
    arena.Step();
    // The index comes from the element's address, so the loop must bind by reference; a copy would
    // not lie inside the array.
    EXPECT_EQ(arena.Foe().GetActionKbn(), test.action) << "case " << &test - cases;
  }
}

TEST(Routines, AWaitingEnemyMakesForItsSideAndRow) {
  struct Case {
    PositionKbn spot;
    Point fromHero;
    int stepX, stepY;
  };
  // Five frames show the heading only. From {300, 0} the foe bound for RightOver goes left and up,
  // while from {300, -10} it goes left and stays in its row.
  const Case cases[] = {
      {RightOver, {300, 0}, -1, -1},
      {RightOver, {300, -10}, -1, 0},
      {RightUnder, {50, 0}, 1, 1},
      {LeftCenter, {-50, 30}, -1, 0},
      // From the wrong side it passes the hero in another lane.
      {RightOver, {-200, 0}, 1, -1},
      {RightCenter, {-200, 0}, 1, 1},
      {LeftOver, {200, 0}, -1, -1},
  };
  for (const Case& test : cases) {
    Arena arena;
    arena.Open(1, Enemy0101(), WaitingAt(test.spot));
    Enemy& foe = arena.Foe();
    arena.Place(foe, test.fromHero);
    const Point start{foe.GetX(), foe.GetY()};
    arena.Step(5);
    EXPECT_EQ(std::pair(Sign(foe.GetX() - start.x), Sign(foe.GetY() - start.y)), std::pair(test.stepX, test.stepY))
        << "case " << &test - cases;
  }
}

// The 2 px allowed here are tighter than the 16 px at which the table above lets this kind strike,
// so a run that stopped at the edge of that range would fail.
TEST(Routines, AnAttackRunStopsInTheHerosLane) {
  Arena arena;
  arena.Open(1, Enemy0101(), WaitIsOver);
  arena.Place(arena.Foe(), {100, 20});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActionKbn() == Attack1; }, 30));
  EXPECT_NEAR(arena.Foe().GetY(), arena.Hero().GetY(), 2);
}

TEST(Routines, AChargeSteersToWhereTheHeroStoodAfterTheWindUp) {
  Arena arena;
  arena.Open(5, Enemy0304(), WaitIsOver);
  arena.Place(arena.Foe(), {162, 36});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActionKbn() == Rush; }, 22));
  // Its first frame has moved already: 6 px ahead, and 36 px of depth over 162 / 9 frames.
  EXPECT_FLOAT_EQ(arena.Foe().GetX() - arena.Hero().GetX(), 156);
  // 162 / 9 makes 18 frames, and 36 / 18 makes 2 px of depth a frame, hence 36 - 2 = 34.
  EXPECT_FLOAT_EQ(arena.Foe().GetY() - arena.Hero().GetY(), 34);
}

TEST(Routines, ASideStepperDodgesOnlyABlowAimedAtIt) {
  // In front and in reach, behind the hero's back, and in front but too far away.
  for (const int x : {130, -130, 180}) {
    Arena arena;
    arena.Open(1, Enemy0107(), WaitingAt(x > 0 ? RightCenter : LeftCenter));
    arena.Place(arena.Foe(), {x, 0});
    // The blow and the reaction must fall in the same frame, as there is only one step.
    arena.Step(1, {KeyKbn::ActionAttack});
    EXPECT_EQ(arena.Foe().GetActionKbn() == DownAvoid, x == 130);
    EXPECT_EQ(arena.Foe().IsInvincible(), x == 130);
  }
}

TEST(Routines, ACorneredThrowerWalksOutPastTheHero) {
  Arena arena;
  arena.Open(1, Enemy0106(), WaitIsOver);
  // The hero moves first, because the foe's offset is counted from him: 100 - 60 puts it at 40,
  // and ending beyond 40 means it went towards him.
  arena.Hero().SetX(100);
  arena.Place(arena.Foe(), {-60, 0});
  arena.Step(5);
  EXPECT_GT(arena.Foe().GetX(), 40);
}

TEST(Entering, WaitsForTheViewAndComesRoundAnEndWall) {
  struct Case {
    int viewX;
    bool fromRight;
  };
  // The two values lie on either side of the point where the entry changes from the right edge to
  // the left.
  for (const auto [viewX, fromRight] : {Case{1067, true}, Case{1068, false}}) {
    Arena arena;
    // The view starts one pixel short of the entry's own, so the foe has to stay inactive until
    // the scroll by 1.
    arena.Open(1, {{Enemy0101, viewX, RightOver}}, {.stageStartX = viewX - 1, .farWall = 100}, 2000);
    arena.Step();
    EXPECT_FALSE(arena.Foe().GetActive());
    arena.Stage().ScrollBy(1);
    arena.Step();
    ASSERT_TRUE(arena.Foe().GetActive());
    EXPECT_NEAR(arena.Foe().GetX() - viewX, fromRight ? 838 : -74, 18);  // On the right, the wall holds it back.
    EXPECT_EQ(arena.Foe().GetY(), fromRight ? 380 : 480);
  }
}

TEST(Entering, AnOpeningAttackHasItsOwnSpeed) {
  Arena arena;
  arena.Open(1, {{Enemy0102, 0, RightOver, 0, AtOnce}});
  arena.Step();
  // Read after the first step, so the 240 px below leave out whatever that frame moved.
  const float start = arena.Foe().GetX();
  ASSERT_TRUE(arena.Foe().IsSliding());
  arena.StepUntil([&] { return !arena.Foe().IsSliding(); });
  EXPECT_FLOAT_EQ(start - arena.Foe().GetX(), 240);
}

// Leaving the stage counts as a kill, so that the fight can end, yet adds no experience.
TEST(Shuttle, TurnsAtAWallAndEscapesWithoutPayingExperience) {
  Arena arena;
  arena.Open(5, {{Enemy0308, 0, RightOver}});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActive() && arena.Foe().GetX() <= 52; }));
  EXPECT_EQ(arena.Foe().GetDirectionKbn(), DirectionKbn::Right);
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Kills() == 1; }));
  EXPECT_GT(arena.Foe().GetX(), 832);
  EXPECT_EQ(arena.property.saveData.experience, 0);
}

}  // namespace
}  // namespace dolgaran
