/*
 * Strikes, throws and grabs single enemies and checks the chain of actions that follows, from the
 * first flinch to standing up or leaving play. Most tests place the enemy at an offset from the
 * hero, set off a blow through Punch or by setting its pattern directly, and read the chain with
 * Recovery. The later ones cover who can be hit at all: enemies that have left play, bystanders of
 * a thrown body, and the hero on the first frame of an attack.
 */
#include <gmock/gmock.h>

#include "enemies/roster.h"
#include "support/arena.h"

namespace dolgaran {
namespace {

using enum EnemyActionKbn;
using enum PositionKbn;
using testing::ElementsAre;

// The long wait keeps the enemy's own routine from mixing attacks into the chain under test.
constexpr WaitSlot Idle{.wait = 1000, .spot = RightCenter};

// The actions that the enemy goes through until it stands again or has left play.
std::vector<EnemyActionKbn> Recovery(Arena& arena) {
  std::vector<EnemyActionKbn> actions;
  arena.StepUntil([&] {
    const EnemyActionKbn action = arena.Foe().GetActionKbn();
    if (action <= Back) return true;
    // Each action goes in once however long it lasts: 20 frames of KnockDown followed by Ko give
    // two entries. One that comes back after another is listed again.
    if (actions.empty() || actions.back() != action) actions.push_back(action);
    return false;
  });
  return actions;
}

// Keeps the enemy in front of the hero's fist until it lands.
bool Punch(Arena& arena) {
  const int life = arena.Foe().GetCurrentPower();
  // Ends at the first loss of life, so one call lands one blow. Against an enemy that cannot be
  // hit it uses up all 12 frames.
  for (int frame = 0; frame < 12 && arena.Foe().GetCurrentPower() == life; ++frame) {
    arena.Place(arena.Foe(), {90, 0});
    arena.Step(1, {KeyKbn::ActionAttack});
  }
  return arena.Foe().GetCurrentPower() < life;
}

TEST(EnemyHits, APunchMakesItFlinchOnceAndTheLastOneKnocksItOut) {
  Arena arena;
  arena.Open(1, Enemy0101(), Idle);
  ASSERT_TRUE(Punch(arena));
  const int life = arena.Foe().GetCurrentPower();
  EXPECT_THAT(Recovery(arena), ElementsAre(WeakDamage));
  EXPECT_EQ(arena.Foe().GetCurrentPower(), life);
  EXPECT_THAT(arena.audio.sounds, testing::Contains("Audio/sound/soundhit"));

  arena.Step(60);
  arena.Foe().SetPower(1);
  ASSERT_TRUE(Punch(arena));
  EXPECT_THAT(Recovery(arena), ElementsAre(KnockDown, Ko));
  EXPECT_EQ(arena.Kills(), 1);
}

TEST(EnemyHits, AThrowEndsInALandingThatHurtsABounceAndGettingUp) {
  Arena arena;
  arena.Open(1, Enemy0101(), Idle);
  arena.Place(arena.Foe(), {0, -40});
  arena.Foe().SetPatternThrowsDown(DirectionKbn::Right);
  EXPECT_THAT(Recovery(arena), ElementsAre(ThrowsDown, JumpThrowsEnd, Bound, StandUp));
  EXPECT_LT(arena.Foe().GetCurrentPower(), arena.Foe().GetMaxPower());
  // Given the direction Right, the throw carries the enemy to the left, from the hero's own x to
  // more than 252 away.
  EXPECT_LT(arena.Foe().GetX(), arena.Hero().GetX() - 36 * 7);
}

TEST(EnemyHits, KnockedOutOfTheAirItLandsIntoABounce) {
  Arena arena;
  arena.Open(1, Enemy0103(), {.wait = 0});
  arena.Place(arena.Foe(), {270, 0});
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetJumpHeight() > 100; }));
  arena.Foe().DownLogic();
  EXPECT_THAT(Recovery(arena), ElementsAre(JumpKnockDown, Bound, StandUp));
}

TEST(EnemyHits, ABossBlinksAfterGettingUpAndCannotBeHitMeanwhile) {
  Arena arena;
  arena.Open(5, Enemy1005({}), Idle);
  arena.Place(arena.Foe(), {200, 0});
  arena.Foe().SetPatternKnockDown();
  Recovery(arena);
  EXPECT_FALSE(Punch(arena));
  // The failed punch has already taken 12 frames, so these 27 bring the count since standing up to
  // 39. The protection must still hold then and be over one frame later.
  arena.Step(27);
  EXPECT_TRUE(arena.Foe().IsThrowsInvincible());
  arena.Step();
  EXPECT_TRUE(Punch(arena));
}

TEST(EnemyHits, ASlamThatKeepsHoldDropsNothingEvenWhenItKills) {
  Arena arena;
  arena.Open(1, {{Enemy0104, 0, RightCenter, 2}});
  arena.Foe().SetThrowsAfter(999, DirectionKbn::Left, JumpDirectionKbn::Left, false, arena.GetFight());
  EXPECT_FALSE(arena.Foe().IsSurvival());
  EXPECT_TRUE(arena.GetFight().itemList.empty());
}

TEST(EnemyHits, AnAttackThatTheRoutineStartsCanHitWithItsFirstEntry) {
  Grunt grunt = Enemy0101();
  grunt.patterns.attack1 = Pattern<20, dolgaran::Run{21, 3}>;  // The blow at once.
  Arena arena;
  arena.Open(1, grunt, {.wait = 0});
  arena.Place(arena.Foe(), {60, 0});
  const int life = arena.Hero().GetCurrentPower();
  ASSERT_TRUE(arena.StepUntil([&] { return arena.Foe().GetActionKbn() == Attack1; }, 30));
  // Count 0 is the frame in which the attack starts, so the loss of life below has to come from
  // its first entry.
  EXPECT_EQ(arena.Foe().GetActionCount(), 0);
  EXPECT_LT(arena.Hero().GetCurrentPower(), life);
}

TEST(EnemyHits, OneThatHasLeftPlayCanNeitherBeStruckNorGrabbed) {
  // The run with false is the control: it proves that the enemy is within reach, so that a miss in
  // the other run is due to its having left play.
  for (const bool hasLeftPlay : {false, true}) {
    Arena arena;
    arena.Open(1, Enemy0101(), Idle);
    Enemy& foe = arena.Foe();
    arena.Place(foe, {70, 0});
    if (hasLeftPlay) foe.Lost();
    EXPECT_EQ(foe.HitJudge(foe.GetCatchHoldX(), foe.GetCatchHoldY(), 0, 0), !hasLeftPlay);
    EXPECT_EQ(arena.StepUntil([&] { return arena.Hero().IsHoldEnemy(foe); }, 60, {KeyKbn::Right}), !hasLeftPlay);
  }
}

TEST(EnemyHits, AThrownBodyKnocksDownThoseCloseToItUnlessItHasLeftPlay) {
  struct Case {
    float widthsBehind;  // Where the bystander is, in widths of the body's picture.
    bool hasLeftPlay;
    bool isHit;
  };
  for (const auto [widthsBehind, hasLeftPlay, isHit] : {Case{0, false, true}, {0.7F, false, false}, {0, true, false}}) {
    Arena arena;
    arena.Open(1, {{Enemy0101}, {Enemy0101}});
    Enemy& body = arena.Foe(0);
    Enemy& bystander = arena.Foe(1);
    arena.Place(body, {200, 0});
    body.SetPatternThrowsDown(DirectionKbn::Left);
    ASSERT_TRUE(arena.StepUntil([&] { return body.GetAttackDownKbn() == AttackDownKbn::ThrowsAttack; }));
    if (hasLeftPlay) body.Lost();
    // Place takes an offset from the hero, hence the subtraction. With the body at 300, a picture
    // 100 wide and the hero at 200, 0.7 widths give 300 + 70 - 200 = 170.
    arena.Place(bystander, {body.GetX() + widthsBehind * body.CurrentCell().width - arena.Hero().GetX(), 0});
    arena.Step();
    EXPECT_EQ(bystander.GetActionKbn() == KnockDown, isHit) << widthsBehind;
    EXPECT_EQ(bystander.GetCurrentPower() < bystander.GetMaxPower(), isHit) << widthsBehind;
  }
}

}  // namespace
}  // namespace dolgaran
