/*
 * Fights the bosses in their own areas and checks what their moves do, whom a knock-out takes
 * along, and how the last fight in area 906 runs. Most of it rests on Wander, which plays one
 * frame with a hero who is healed first and keeps changing his place, so that a boss gets to use
 * moves meant for different distances. The FinalFight fixture wraps Wander in RunUntil, and its
 * tests wait in this way for a moment of the high jump before they interfere or take measurements.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "enemies/roster.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum EnemyActionKbn;

constexpr Bout Hard{.gameModeKbn = GameModeKbn::Hard};

// One frame with a hero at full life who never strikes, but turns up here and there so that every distance comes about.
void Wander(Arena& arena, int frame) {
  MyCharacter& hero = arena.Hero();
  // Life is refilled before the step, so a loss that shows afterwards was dealt in this very
  // frame.
  hero.SetPower(hero.GetMaxPower());
  if (frame % 45 == 0 && hero.GetActionKbn() == HeroActionKbn::Normal) hero.SetX(arena.random.Random(100, 700));
  // Up or Down is held for the first 15 of every 200 frames: Up while the frame number modulo 1600
  // is below 800, Down in the other half. So he also changes lanes, and drifts back again.
  if (frame % 200 < 15) return arena.Step(1, {frame % 1600 < 800 ? KeyKbn::Up : KeyKbn::Down});
  arena.Step();
}

TEST(Bosses, EachOnesOwnMovesHappenAndHurt) {
  struct Case {
    int stageKbn;
    int no;
    std::set<EnemyActionKbn> hurting;
    std::set<EnemyActionKbn> harmless{};
    bool grabs = false;
    int hero = 0;
  };
  // A projectile counts for the action that launched it, and a dodge either way as Jump.
  const Case cases[] = {
      {105, 0, {Attack1, Rush}},
      {203, 0, {Attack1, Attack2}, {Rush}, true},
      {304, 0, {Attack1}, {Jump}},
      {402, 0, {Attack1, Attack2, Rush}, {}, true},
      {503, 0, {Attack2}},
      {605, 0, {Attack1, Jump}},
      {605, 1, {Attack1, Rush}},
      {704, 0, {Attack1, Rush}},
      {804, 0, {Attack1, Attack2, Rush}, {}, true},
      {804, 0, {Attack1, Attack2, Rush}, {}, true, 1},
      {906, 0, {Attack1, Attack2, Rush}, {Jump}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.stageKbn);
    Arena arena({GameModeKbn::Hard, test.hero});
    arena.Open(test.stageKbn);
    Enemy& boss = arena.Foe(test.no);
    // Leaves this boss as the one enemy who can deal damage. Area 605 needs it, since it has two
    // bosses with different moves.
    for (const auto& other : arena.Stage().GetStageEnemyList()) {
      if (other.get() != &boss) other->Lost();
    }

    std::set<EnemyActionKbn> seen;
    std::set<EnemyActionKbn> hurt;
    bool wasGrabbed = false;
    EnemyActionKbn launcher = Normal;
    MyCharacter& hero = arena.Hero();
    for (int frame = 0; frame < 30000; ++frame) {
      // Taken before the step, so that a longer list afterwards marks the action of this frame as
      // the launcher.
      const auto flying = arena.GetFight().flyItemList.size();
      Wander(arena, frame);
      const bool dodges = boss.GetActionKbn() == UpJump || boss.GetActionKbn() == DownJump;
      const EnemyActionKbn action = dodges ? Jump : boss.GetActionKbn();
      if (arena.GetFight().flyItemList.size() > flying) launcher = action;
      seen.insert(action);
      // A boss whose current frame has attack power is credited himself, otherwise the last launch
      // is. If Attack2 launches a knife and the boss is back to Normal when it strikes, the hit
      // goes down as Attack2.
      if (hero.GetCurrentPower() < hero.GetMaxPower()) hurt.insert(boss.CurrentFrame().attackPower ? action : launcher);
      wasGrabbed |= hero.GetActionKbn() == HeroActionKbn::Hold;
    }
    // Hurting moves must match exactly, so a harmless one that hurts fails here. Actions seen are
    // compared loosely, because walking, standing and the like turn up too.
    EXPECT_EQ(hurt, test.hurting);
    EXPECT_THAT(seen, testing::IsSupersetOf(test.harmless));
    EXPECT_EQ(wasGrabbed, test.grabs);
  }
}

TEST(Bosses, OnlyALeadersKnockOutTakesTheOthersWithIt) {
  struct Case {
    int stageKbn;
    int no;
    bool endsFight;
  };
  const Case cases[] = {{105, 0, true},  {304, 0, true},  {503, 0, true},  {704, 0, true},
                        {605, 0, false}, {605, 1, false}, {803, 0, false}, {903, 0, false}};
  for (const auto [stageKbn, no, endsFight] : cases) {
    SCOPED_TRACE(stageKbn);
    Arena arena;
    arena.Open(stageKbn);
    // Stops at the end of the area: one that is 100 wider than the screen scrolls by 100 instead
    // of 320.
    arena.Stage().ScrollBy(std::min(320, arena.Stage().GetStageWidth() - ScreenWidth));
    arena.Step(5);
    arena.Finish(arena.Foe(no));
    ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe(no).IsLost(); }));
    EXPECT_EQ(arena.Kills(), endsFight ? std::ssize(arena.Stage().GetStageEnemyList()) : 1);
    EXPECT_EQ(arena.Stage().IsLastStopX(), endsFight);
    // Holds for leaders as well, so the enemies who go down with one count as kills but pay no
    // experience.
    EXPECT_EQ(arena.property.saveData.experience, arena.Foe(no).GetExp());
    EXPECT_EQ(arena.GetFight().itemList.size(), stageKbn > 800 ? 1U : 0U);  // Mid-bosses leave something.
  }
}

TEST(Bosses, TheStage8BossIsTheOtherHero) {
  for (const int hero : {0, 1}) {
    Arena arena({GameModeKbn::Easy, hero});
    arena.Open(804);
    // With two heroes numbered 0 and 1, 1 - hero is the other one.
    EXPECT_EQ(arena.Stage().GetEnemyTexture()[arena.Foe().GetImageNo()]->path, ImageLoader::MyCharacterPath(1 - hero));
    EXPECT_EQ(arena.Foe().GetKind().look.imageRange.size(), hero == 0 ? 73U : 75U);
    EXPECT_EQ(arena.Stage().GetEnemyFaceImagePositionList()[5].x, hero == 0 ? 569 : 669);
  }
}

class FinalFight : public testing::Test {
 protected:
  FinalFight() { arena.Open(906); }

  void RunUntil(const std::function<bool()>& condition) {
    // The count starts at 0 in each call, so Wander's cycle does too. The assertion leaves just
    // this function when the limit is reached, and the calling test carries on.
    for (int frame = 0; !condition(); ++frame) {
      ASSERT_LT(frame, 20000);
      Wander(arena, frame);
    }
  }

  bool IsInHighJump() { return arena.Foe().GetActionKbn() == Attack1; }

  // Where in the view the knives of the next high jump fall.
  std::vector<std::pair<float, float>> NextRain() {
    // Waits for count 40 of a jump, so a call made in the middle of a later part first lets that
    // jump pass and then records a whole rain.
    RunUntil([&] { return IsInHighJump() && arena.Foe().GetActionCount() == 40; });
    std::vector<std::pair<float, float>> points;
    std::set<const FlyItem*> knives;
    RunUntil([&] {
      for (const FlyItem* knife : arena.GetFight().flyItemList) {
        // The insertion succeeds once for each knife, so its point is the one where it first shows
        // picture 12, and later frames of its fall add nothing.
        if (knife->CurrentFrame().imageNo == 12 && knives.insert(knife).second) {
          points.emplace_back(knife->GetX() - arena.Stage().GetStageX(), knife->GetY());
        }
      }
      return arena.Foe().GetActionCount() == 220;
    });
    return points;
  }

  Arena arena{Hard};
};

TEST_F(FinalFight, ARevivalLeavesHimInHisHighJumpAndHeComesBackIntoView) {
  // He has to be a full screen height up, or his picture could still be in view when it is counted
  // below.
  RunUntil([&] { return arena.Foe().GetJumpHeight() >= ScreenHeight; });
  arena.Foe().DownLogic();
  EXPECT_TRUE(IsInHighJump());
  EXPECT_TRUE(arena.Foe().IsThrowsInvincible());
  const auto pictures = [&] {
    return std::ranges::count_if(arena.VisibleItems(), [](const DrawItem& item) {
      return item.texture && item.texture->path == "Image/main/enemycharacter0406" && item.source.height > 60;
    });
  };
  EXPECT_EQ(pictures(), 0);
  // Within 300 of the point 400 from the left edge, that is between 100 and 700 in the view.
  RunUntil([&] { return !IsInHighJump() && std::abs(arena.Foe().GetX() - arena.Stage().GetStageX() - 400) < 300; });
  EXPECT_EQ(pictures(), 2);  // He and his shadow.
}

TEST_F(FinalFight, AKnockDownAfterTheHighJumpIsAnOrdinaryOne) {
  RunUntil([&] { return IsInHighJump(); });
  RunUntil([&] { return arena.Foe().GetActionCount() == 239; });  // Just landed.
  arena.Foe().SetPatternJumpKnockDown(DirectionKbn::Right);
  RunUntil([&] {
    // Checked in every frame until he gets up: the height of the high jump must not carry over
    // into this fall.
    EXPECT_LT(arena.Foe().GetJumpHeight(), 150);
    return arena.Foe().IsActionStandUp();
  });
}

TEST_F(FinalFight, ThreeRowsOfKnivesAlwaysFallAtTheSamePointsOfTheView) {
  std::set<std::vector<std::pair<float, float>>> rows;
  for (int jump = 0; jump < 12; ++jump) rows.insert(NextRain());
  // Equal rows collapse in the set, so twelve jumps leave three entries only if every rain repeats
  // one of three rows to the exact coordinate. A single knife that fell elsewhere would make a
  // fourth.
  EXPECT_THAT(rows, testing::AllOf(testing::SizeIs(3), testing::Each(testing::SizeIs(14))));
}

TEST_F(FinalFight, HisKnockOutFadesTheStarsAway) {
  const auto veilAlpha = [&] {
    for (const DrawItem& item : arena.VisibleItems()) {
      if (item.texture && item.texture->path == "Image/background/bg09062") return item.color.a;
    }
    return 0.0F;
  };
  arena.Step(5);
  EXPECT_FLOAT_EQ(veilAlpha(), 0.6F);
  arena.Finish(arena.Foe());
  arena.Step(24);
  arena.Stage().FadeBackGround();  // Does not start it over.
  // Half of 0.6 is gone after 24 frames, which is 0.0125 a frame at an even pace. The other half
  // then takes 24 more, and the 25 below leave one to spare; a fade that had started over would
  // not be done by then.
  EXPECT_FLOAT_EQ(veilAlpha(), 0.3F);
  arena.Step(25);
  EXPECT_FLOAT_EQ(veilAlpha(), 0);
}

}  // namespace
}  // namespace dolgaran
