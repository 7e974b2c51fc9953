/*
 * Has a dummy strike the hero and checks his reaction, power, energy and lives, up to the screen
 * that follows the last knock-out. Strike only delivers the blow; stepping the Dojo lets the hero
 * react, and PlayOut then lists his actions until he is done. Unless a test sets other values, he
 * starts at 400 with a power of 100.
 */
#include <gmock/gmock.h>

#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;
using Kind = AttackDownKbn;

TEST(HeroDamage, TheKindOfBlowAndTheHerosFootingDecideTheReaction) {
  const std::vector fall{KnockDown, StandUp};
  const std::vector airFall{JumpKnockDown, Bound, StandUp};
  const struct {
    Kind kind;
    std::vector<HeroActionKbn> onGround;
    std::vector<HeroActionKbn> inAir;
  } cases[]{
      {Kind::Normal, {WeakDamage}, airFall}, {Kind::Strong, {StrongDamage}, {Jump}},
      {Kind::Down, fall, airFall},           {Kind::Sliding, fall, {Jump}},
      {Kind::Slash, fall, airFall},          {Kind::DownHitAttack, fall, airFall},
  };
  for (const auto& test : cases) {
    for (const bool isInAir : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(test.kind) << (isInAir ? " in the air" : ""));
      Dojo dojo({.dummies = {{.place = {300, 430}}}});
      // Ten steps with the key held bring the hero off the ground before the blow comes.
      if (isInAir) dojo.Hold({JumpKey}, 10);
      dojo.Foe().Strike(test.kind);
      // The hero takes the blow in this step. Without it the list from PlayOut could still begin
      // with the jump, which is read below as a miss.
      dojo.Step();
      const auto actions = dojo.PlayOut();
      EXPECT_EQ(actions, isInAir ? test.inAir : test.onGround);

      const bool isHit = actions.front() != Jump;
      EXPECT_EQ(dojo.Hero().GetCurrentPower(), isHit ? 100 - Dummy::BlowDamage : 100);
      EXPECT_EQ(dojo.Hero().GetEnergy(), isHit ? 10 : 0);
      // Whoever falls turns to the attacker and flies away from him.
      const bool hasFallen = actions.back() == StandUp;
      // The dummy stands at 300, to the left. Whoever falls ends up facing left and beyond 400;
      // otherwise he keeps facing right and gains no ground.
      EXPECT_EQ(dojo.Hero().GetDirectionKbn() == DirectionKbn::Left, hasFallen);
      EXPECT_EQ(dojo.Hero().GetX() > 400, hasFallen);
    }
  }
}

TEST(HeroDamage, AFallenHeroIsSafeFromAllButStampingBlows) {
  for (const Kind second : {Kind::Down, Kind::DownHitAttack}) {
    Dojo dojo({.dummies = {{}}});
    dojo.Foe().Strike(Kind::Down);
    // The second blow comes while the hero is still down from the first, so only a kind that
    // reaches the floor costs him power again.
    dojo.Step(20);
    dojo.Foe().Strike(second);
    dojo.PlayOut();
    EXPECT_EQ(dojo.Hero().GetCurrentPower(), 100 - Dummy::BlowDamage * (second == Kind::Down ? 1 : 2));
  }
}

TEST(HeroDamage, TheDefenceBuffLetsAThirdThrough) {
  Dojo dojo({.dummies = {{}}});
  dojo.World().status.GaugeDefenceMax();
  dojo.Foe().Strike(Kind::Normal);
  dojo.Step();
  EXPECT_EQ(dojo.Hero().GetCurrentPower(), 100 - Dummy::BlowDamage / 3);
}

TEST(HeroDamage, AKnockOutCostsALifeAndFloorsTheEnemiesUntilNoLifeIsLeft) {
  // His power equals one blow, so the first hit brings it to exactly zero and uses up the only
  // life. Hero 1 is chosen over 0, so that a number left at zero would be noticed at the exit.
  Dojo dojo({.hero = 1, .style = StyleKbn::Tai, .mode = GameModeKbn::Easy, .power = Dummy::BlowDamage, .lives = 1});
  dojo.Foe().Strike(Kind::Normal);
  dojo.WaitFor(Revival);
  EXPECT_EQ(dojo.Hero().GetCurrentPower(), 100);
  EXPECT_EQ(dojo.Hero().GetJumpHeight(), 450);
  EXPECT_EQ(dojo.World().status.GetLevelLifeCount(), 0);
  EXPECT_EQ(dojo.Foe().GetActionKbn(), EnemyActionKbn::KnockDown);

  dojo.Step(100);
  dojo.Keys({KeyCode::RightArrow}, 20);
  dojo.Keys({});
  // The revival filled his power up again. One point makes the next blow fatal, now with no life
  // left.
  dojo.Hero().SetPower(1);
  dojo.Foe().Strike(Kind::Normal);
  const ScreenRequest& exit = dojo.WaitForExit();
  EXPECT_EQ(exit.screenKbn, ScreenKbn::Highscore);
  EXPECT_EQ(exit.data->CharacterKbn, 1);
  // Mode carries the fighting style here, not the game mode.
  EXPECT_EQ(exit.data->Mode, static_cast<int>(StyleKbn::Tai));
}

TEST(HeroDamage, AHeroWithoutLifeCannotBeHeldOnHisFeet) {
  Dojo dojo({.power = 1});
  dojo.Foe().Strike(Kind::Normal);
  dojo.Step();
  // The hold would put him back on his feet after the fatal blow. The knock-out must prevail, or
  // the awaited exit would not come.
  dojo.Hero().SetPatternHold(400, 430, DirectionKbn::Left);
  EXPECT_EQ(dojo.WaitForExit().screenKbn, ScreenKbn::Event);
}

TEST(HeroDamage, ARecordWithoutPowerStartsAtFullLife) {
  // Zero and negative values alike count as no power, and the hero starts with 100 instead of
  // knocked out.
  for (const int power : {0, -7}) EXPECT_EQ(Dojo({.power = power}).Hero().GetCurrentPower(), 100);
}

}  // namespace
}  // namespace dolgaran
