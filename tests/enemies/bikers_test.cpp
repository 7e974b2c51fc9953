/*
 * Puts riders on bikes into stage 3 and steps the arena frame by frame. One test follows a rider
 * and his bike across the view, one lets a rider reach the end of the area, and the fixture knocks
 * him off in three ways. There, Confront has to run before the blow, since it brings the two
 * within reach and gives him the life to survive; ExpectOnFoot then checks that he fights on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/roster.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

TEST(Bikers, RiderAndBikeRevThenWeaveAcrossTogether) {
  Arena arena;
  arena.Open(3, {{Enemy0205, 0, RightOver, 2, AtOnce}}, {.stageStartX = 200, .isPossibleBack = true}, 2000);
  arena.Hero().SetX(400);
  arena.Step();
  Enemy& rider = arena.Foe();
  const FlyItem& bike = **arena.GetFight().flyItemList.begin();
  const float start = rider.GetX();
  arena.Step(18);
  EXPECT_EQ(rider.GetX(), start);

  // The largest y of the ride. It has to come to exactly 480 and yet be under 450 when he is lost,
  // so he must ride down the view and part of the way up again.
  float nearest = 0;
  ASSERT_TRUE(arena.StepUntil([&] {
    EXPECT_NEAR(bike.GetY(), rider.GetY() - 4, 2);
    EXPECT_NEAR(bike.GetX(), rider.GetX() - 48, 13);
    nearest = std::max(nearest, rider.GetY());
    return rider.IsLost();
  }));
  EXPECT_EQ(nearest, 480);
  EXPECT_LT(rider.GetY(), 450);
  EXPECT_EQ(rider.GetExp(), 0);
  EXPECT_TRUE(arena.StepUntil([&] { return arena.GetFight().flyItemList.empty(); }, 20));
}

TEST(Bikers, OneWhoRidesIntoTheEndOfTheAreaPaysHisExperience) {
  Arena arena;
  arena.Open(3, {{Enemy0204, 0, RightOver, 2, AtOnce}});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Kills() == 1; }));
  EXPECT_EQ(arena.property.saveData.experience, 24);
}

class Dismount : public testing::Test {
 protected:
  Dismount() {
    arena.property.saveData.styleKbn = static_cast<int>(StyleKbn::Gi);
    arena.Open(3, {{Enemy0204, 0, RightCenter, 2, AtOnce}}, {}, ScreenWidth + 100);
  }

  // He revs on the spot, with the hero just in front of him and life enough to get up again.
  void Confront() {
    arena.Foe().Loop(arena.GetFight());
    arena.Foe().SetPower(1000);
    // Closes the gap to 70: with him at 800 and the hero at 200, the scroll is 530.
    arena.Stage().ScrollBy(arena.Foe().GetX() - 70 - arena.Hero().GetX());
  }

  void ExpectOnFoot() {
    // Relies on the order of the enum, in which the actions up to Back are those of an enemy on
    // its feet.
    ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActionKbn() <= EnemyActionKbn::Back; }));
    EXPECT_EQ(arena.Foe().CurrentFrame().attackPower, 0);
    EXPECT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActionKbn() == EnemyActionKbn::Attack1; }));
  }

  Arena arena;
};

TEST_F(Dismount, ByTheWeakestPunch) {
  Confront();
  arena.Step(15, {KeyKbn::ActionAttack});
  EXPECT_EQ(arena.Foe().GetActionKbn(), EnemyActionKbn::KnockDown);
  ExpectOnFoot();
}

TEST_F(Dismount, ByAStrongKnockDown) {
  arena.Stage().ScrollBy(-ScreenWidth);  // Keeps him waiting while the rising kick is entered.
  arena.Hero().SetX(ScreenWidth);
  for (const KeyKbn key : {KeyKbn::Right, KeyKbn::Down, KeyKbn::Right, KeyKbn::ActionJump}) arena.Step(2, {key});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Hero().GetAttackDownKbn() == AttackDownKbn::StrongDown; }));
  arena.Stage().ScrollBy(-arena.Stage().GetStageX());
  Confront();
  // Applies the blow directly, while the hero is still in the StrongDown frame on which the wait
  // above ended; more steps could carry him past it.
  ASSERT_TRUE(arena.Foe().HitDamageLogic(arena.GetFight()));
  EXPECT_EQ(arena.Foe().GetActionKbn(), EnemyActionKbn::StrongDown);
  ExpectOnFoot();
}

TEST_F(Dismount, ByAGrabThatSkipsTheFirstHoldPose) {
  Confront();
  arena.Foe().SetPatternHoldFaceDown(500, 430, 0, DirectionKbn::Right);
  ExpectOnFoot();
}

}  // namespace
}  // namespace dolgaran
