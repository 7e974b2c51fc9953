/*
 * Measures each kind of projectile by itself, then watches enemies launch them in a fight. The
 * first test steps a bare FlyItem without any fight and compares its length, reach and hurting
 * steps with a table. The other two use throwers who keep their distance in a lane where they
 * miss, so that flights run their full course, and they lean on the distances and lengths of that
 * table.
 */
#include <gmock/gmock.h>

#include "enemies/roster.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum FlyItemKbn;

TEST(Projectiles, FlyTheirCourseAndHurtOnTheirSteps) {
  struct Case {
    FlyItemKbn kbn;
    int steps;  // Including the one on which it ends.
    int distance;
    int hurtingSteps;
  };
  const Case cases[] = {
      {Stone, 33, 296, 32},   {BoundStone, 26, 156, 0}, {Gun, 34, 748, 33},     {Bomb, 30, 212, 0},
      {Explosion, 24, 0, 11}, {Knife, 55, 770, 54},     {DownKnife, 26, 24, 8}, {BoundKnife, 24, 72, 0},
  };
  Arena arena;
  for (const Case& test : cases) {
    FlyItem flyItem(test.kbn, 10);
    flyItem.InitPosition({100, 430}, 0, DirectionKbn::Right, arena.property);
    // Starts at 1 because the loop body is skipped on the step that ends the flight. A Stone
    // passes 32 times, hurting each time, and ends on its 33rd step.
    int steps = 1;
    int hurtingSteps = 0;
    for (; flyItem.Loop(0, arena.property); ++steps) hurtingSteps += flyItem.CurrentFrame().attackPower > 0;
    EXPECT_THAT((std::vector{steps, static_cast<int>(flyItem.GetX()) - 100, hurtingSteps}),
                testing::ElementsAre(test.steps, test.distance, test.hurtingSteps))
        << "case " << &test - cases;
  }
}

TEST(Projectiles, EveryMissedStoneBouncesAndLeavesTheSameOnePickup) {
  Arena arena;
  Grunt thrower = Enemy0106();
  thrower.routine = KeepAway{.distance = 252, .tolerance = 100};  // Throws from a lane where it cannot hit.
  arena.Open(1, thrower, {.wait = 100});
  arena.Place(arena.Foe(), {252, -50});
  for (int stone = 0; stone < 3; ++stone) {
    ASSERT_TRUE(arena.StepUntil([&] { return !arena.GetFight().flyItemList.empty(); }));
    ASSERT_TRUE(arena.StepUntil([&] { return arena.GetFight().flyItemList.empty(); }));
  }
  ASSERT_EQ(arena.GetFight().itemList.size(), 1U);
  const SpriteItem& pickup = **arena.GetFight().itemList.begin();
  EXPECT_EQ(pickup.GetItemKbn(), ItemKbn::EqpOffence03);
  // The table's distances added up: the Stone flies 296 to the left of the thrower and the
  // BoundStone goes 156 further, so the pickup lies 452 away.
  EXPECT_EQ(pickup.GetX(), arena.Foe().GetX() - 296 - 156);
}

TEST(Projectiles, AThrowRestartsTheOneThatStillFlies) {
  Arena arena;
  Grunt gunman = Enemy0404();
  gunman.routine = KeepAway{.distance = 700, .tolerance = 100};
  arena.Open(6, gunman, {.wait = 0});
  arena.Place(arena.Foe(), {390, -50});
  ASSERT_TRUE(arena.StepUntil([&] { return !arena.GetFight().flyItemList.empty(); }));
  // With no wait, the next launch falls due while the first shot is in the air: this enemy's
  // attack2 lasts 32 frames and a Gun flies for 34 steps. A single shot at the gunman's own x is
  // therefore one that has been started over.
  arena.Step(32);
  ASSERT_EQ(arena.GetFight().flyItemList.size(), 1U);
  EXPECT_EQ((*arena.GetFight().flyItemList.begin())->GetX(), arena.Foe().GetX());
}

}  // namespace
}  // namespace dolgaran
