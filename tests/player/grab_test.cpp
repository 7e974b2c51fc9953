/*
 * Lets the hero seize a dummy and checks what can follow: blows, throws, carrying, a jump throw, a
 * release by time or by a hit. Most tests begin with Grab, which ends with the enemy held, and
 * then press keys. PlayOut lists the hero's actions to their end, while Settle waits for the
 * dummy, whose fall may outlast them. Damage is compared as a sum of Dojo::Damage values, one for
 * each blow expected to land.
 */
#include <gmock/gmock.h>

#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;
using enum KeyCode;
using enum StyleKbn;
using testing::ElementsAre;

// Follows the first dummy only. It returns while he is getting up, so he has landed by then and
// his place can be compared.
void Settle(Dojo& dojo) {
  dojo.WaitUntil([&] { return dojo.Foe().IsActionStandUp(); }, "the dummy to get up");
}

TEST(HeroGrab, TwoBlowsAreFollowedByTheFinisherAndOnlyTheHeldEnemyIsHit) {
  // The second dummy stands close by, to show that blows at the held one do not reach him.
  Dojo dojo({.dummies = {{}, {.place = {520, 440}}}});
  dojo.Grab();
  for (const HeroActionKbn expected : {CatchAttack, CatchAttack, CatchAttackFinish}) {
    dojo.WaitUntilReady();
    dojo.Hit({AttackKey});
    EXPECT_EQ(dojo.Hero().GetActionKbn(), expected);
  }
  dojo.PlayOut();
  EXPECT_EQ(dojo.Foe(0).DamageTaken(), 2 * Dojo::Damage(2) + Dojo::Damage(3));
  EXPECT_EQ(dojo.Foe(0).GetActionKbn(), EnemyActionKbn::KnockDown);
  EXPECT_EQ(dojo.Foe(1).DamageTaken(), 0);
}

TEST(HeroGrab, AnEnemyHeldTooLongBreaksFree) {
  Dojo dojo({.dummies = {{}}});
  dojo.Grab();
  // The hold outlasts 98 steps after the grab and ends on the 99th.
  dojo.Keys({LeftArrow}, 98);
  EXPECT_EQ(dojo.Hero().GetActionKbn(), Catch);
  dojo.Step();
  EXPECT_EQ(dojo.Foe().GetActionKbn(), EnemyActionKbn::KnockDown);
  EXPECT_FALSE(dojo.Hero().IsHoldEnemy(dojo.Foe()));
}

TEST(HeroGrab, AThrowSendsTheEnemyWhereTheKeyPoints) {
  // Left counts only on its own: a diagonal throws the way of its other key.
  const struct {
    int hero;
    StyleKbn style;
    std::vector<KeyCode> keys;
    HeroActionKbn action;
    bool isThrownLeft;
    DirectionKbn facingAfter;
  } cases[]{
      {0, Shin, {RightArrow}, Throws, false, DirectionKbn::Left},
      {0, Gi, {LeftArrow}, Throws, true, DirectionKbn::Right},
      {0, Shin, {LeftArrow, UpArrow}, Throws, false, DirectionKbn::Left},
      {0, Tai, {LeftArrow}, AttackThrows, true, DirectionKbn::Right},
      {0, Tai, {DownArrow, LeftArrow}, AttackThrows, false, DirectionKbn::Left},
      {1, Shin, {RightArrow}, Throws, false, DirectionKbn::Right},
      {1, Tai, {UpArrow}, AttackThrows, false, DirectionKbn::Left},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Dojo dojo({.hero = test.hero, .style = test.style});
    dojo.Grab();
    KeySet keys;
    for (const KeyCode key : test.keys) keys.Add(key);
    // Attack joins the direction in the same step, as the throw is chosen from the keys held
    // together.
    keys.Add(AttackKey);
    dojo.SetKeys(keys);
    dojo.Step();
    dojo.Keys({});
    // The energy is there after a single step, before the throw has played out.
    EXPECT_EQ(dojo.Hero().GetEnergy(), 20);
    EXPECT_THAT(dojo.PlayOut(), ElementsAre(test.action));
    Settle(dojo);
    EXPECT_EQ(dojo.Foe().DamageTaken(), Dojo::Damage(4));
    // The direction is judged by where the body ends up, since the hero may turn during the throw:
    // hero 0 looks away from the enemy afterwards, hero 1 in the Shin style looks after him.
    EXPECT_EQ(dojo.Foe().GetX() < dojo.Hero().GetX(), test.isThrownLeft);
    EXPECT_EQ(dojo.Hero().GetDirectionKbn(), test.facingAfter);
  }
}

TEST(HeroGrab, AThrownBodyKnocksDownWhoeverIsInItsWay) {
  // The second dummy stands in the path of a throw to the right. The flying body hurts him less
  // than the throw hurts the one thrown.
  Dojo dojo({.dummies = {{}, {.place = {650, 430}}}});
  dojo.Grab();
  dojo.Hit({RightArrow, AttackKey});
  Settle(dojo);
  EXPECT_EQ(dojo.Foe(1).DamageTaken(), Dojo::Damage(1));
}

TEST(HeroGrab, OnlyTheTaiStyleCarriesItsEnemy) {
  for (const StyleKbn style : {Shin, Tai}) {
    Dojo dojo({.style = style});
    dojo.Grab();
    const float before = dojo.Foe().GetX();
    dojo.Keys({LeftArrow}, 10);
    // Ten steps carry the enemy about 58, or 5.8 a step. The hero walks backwards meanwhile and
    // does not turn round.
    EXPECT_NEAR(before - dojo.Foe().GetX(), style == Tai ? 58 : 0, 1.5);
    EXPECT_EQ(dojo.Hero().GetDirectionKbn(), DirectionKbn::Right);
  }
}

TEST(HeroGrab, AJumpThrowMustBeginBeforeTheTopOfTheJump) {
  // The press comes on that step of the jump; step 38 is the first frame back on the ground.
  for (const auto& [step, isThrown] : {std::pair{3, true}, {19, true}, {20, false}, {38, false}}) {
    SCOPED_TRACE(step);
    Dojo dojo({.dummies = {{}}});
    dojo.Grab();
    dojo.Keys({JumpKey});
    // The jump takes step 1 and the attack comes on the given step, so the pause between is two
    // shorter: for 19 that is 1 + 17 + 1.
    dojo.Keys({}, step - 2);
    dojo.Keys({AttackKey});
    EXPECT_EQ(dojo.PlayOut().front(), isThrown ? JumpThrows : CatchJump);
    EXPECT_EQ(dojo.Foe().DamageTaken(), isThrown ? Dojo::Damage(5) : 0);
  }
}

TEST(HeroGrab, TheLastBlowOfAComboBecomesAThrowWhenPulledBack) {
  Dojo dojo({.style = Tai});
  for (int blow = 0; blow < 2; ++blow) {
    dojo.Hit({AttackKey});
    dojo.WaitUntilReady();
  }
  // Without the left key this third press would be the last blow of the combo. Its damage could be
  // the same, so the action and the enemy's side tell the two apart.
  dojo.Hit({LeftArrow, AttackKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(AttackThrows));
  EXPECT_EQ(dojo.Foe().DamageTaken(), 2 * Dojo::Damage(2) + Dojo::Damage(4));
  EXPECT_LT(dojo.Foe().GetX(), dojo.Hero().GetX());
}

TEST(HeroGrab, TheGiStyleThrowsOnlyAnEnemyWhoIsGettingUp) {
  Dojo dojo({.style = Gi, .dummies = {{.place = {450, 430}}}});
  dojo.Hit({UpArrow, AttackKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(PrepareAttackThrows));

  // The hero walks up while the enemy is still down. Waiting first would use up the moment in
  // which he can be thrown.
  dojo.Keys({RightArrow}, 16);
  dojo.Keys({});
  Settle(dojo);
  dojo.Hit({DownArrow, AttackKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(AttackThrows));
  EXPECT_EQ(dojo.Foe().DamageTaken(), Dojo::Damage(5) + Dojo::Damage(3));
}

TEST(HeroGrab, ABlowThatKillsTheHeldEnemyEndsInTheStance) {
  // With one point of life the first blow kills. The list must end with that blow and not go back
  // to holding an enemy who is gone.
  Dojo dojo({.dummies = {{.life = 1}}});
  dojo.Grab();
  dojo.Hit({AttackKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(CatchAttack));
}

TEST(HeroGrab, BeingHitDropsTheHeldEnemy) {
  Dojo dojo({.dummies = {{}, {.place = {350, 430}}}});
  dojo.Grab();
  // The blow comes from the dummy behind the hero. One step is enough for him to flinch and for
  // the held enemy to drop.
  dojo.Foe(1).Strike(AttackDownKbn::Normal);
  dojo.Step();
  EXPECT_EQ(dojo.Hero().GetActionKbn(), WeakDamage);
  EXPECT_EQ(dojo.Foe(0).GetActionKbn(), EnemyActionKbn::KnockDown);
}

}  // namespace
}  // namespace dolgaran
