/*
 * Plays the hero's walking, rolling and attacking frame by frame in a Dojo, a small stage with
 * dummies to hit, and checks actions, positions, damage and energy. Keys are pressed through the
 * Dojo, which then steps the game or waits until the hero can act again. Combo chains presses and
 * reports what each one started, while PlayOut lets running actions finish, so damage is read
 * after it.
 */
#include <gmock/gmock.h>

#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;
using enum KeyCode;
using enum StyleKbn;
using testing::ElementsAre;

// Presses attack whenever the hero is ready, and gives the action that each press started.
std::vector<HeroActionKbn> Combo(Dojo& dojo, std::size_t presses) {
  std::vector<HeroActionKbn> actions;
  while (actions.size() < presses) {
    dojo.WaitUntilReady();
    // The action is read directly after the press, before the blow has landed or the action has
    // run out.
    dojo.Hit({AttackKey});
    actions.push_back(dojo.Hero().GetActionKbn());
  }
  return actions;
}

TEST(HeroMovement, WalksAtItsStylesSpeedAndHalfThatInDepthWithinTheFloor) {
  constexpr float Speeds[HeroCount][StyleCount]{{6.4F, 7.0F, 5.8F}, {6.7F, 7.4F, 5.2F}};
  for (int hero = 0; hero < HeroCount; ++hero) {
    for (int style = 0; style < StyleCount; ++style) {
      Dojo dojo({.hero = hero, .style = static_cast<StyleKbn>(style)});
      // Ten steps at 6.4 take the hero from 400 to 336, and at half that in depth from 430 to 398.
      dojo.Keys({LeftArrow, UpArrow}, 10);
      EXPECT_NEAR(dojo.Hero().GetX(), 400 - 10 * Speeds[hero][style], 0.01);
      EXPECT_NEAR(dojo.Hero().GetY(), 430 - 5 * Speeds[hero][style], 0.01);

      // The keys are still held, so the hero walks on until the floor's limits stop him at exactly
      // 16 and 380.
      dojo.Step(100);
      EXPECT_EQ(dojo.Hero().GetX(), 16);
      EXPECT_EQ(dojo.Hero().GetY(), 380);
    }
  }
}

TEST(HeroMovement, ARollCrossesTheFloorAndNothingHitsIt) {
  Dojo dojo({.dummies = {{.place = {490, 440}}}});
  dojo.Hit({DownArrow, JumpKey});
  // Struck while the roll is still running. Full power at the end shows that the blow passed him
  // by.
  dojo.Foe().Strike(AttackDownKbn::Down);
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(DownRolling));
  EXPECT_EQ(dojo.Hero().GetX(), 400 + 23 * 2);
  EXPECT_EQ(dojo.Hero().GetY(), 480);
  EXPECT_EQ(dojo.Hero().GetCurrentPower(), 100);
}

TEST(HeroAttack, EachStyleChainsItsOwnCombo) {
  const struct {
    int hero;
    StyleKbn style;
    std::vector<HeroActionKbn> actions;
    // One entry for each blow that lands, not for each press: hero 1 in the Gi style lands seven
    // with a single press, which gives 7 * 5 = 35 energy.
    std::vector<int> blows;
  } cases[]{
      {0, Shin, {Attack1, Attack1, Attack2, Attack3}, {1, 1, 2, 3}},
      {0, Tai, {Attack1, Attack2, Attack3}, {2, 2, 4}},
      {0, Gi, {Attack1}, {5}},
      {1, Shin, {Attack1, Attack1, Attack1, Attack2, Attack3}, {1, 1, 1, 1, 1, 3}},
      {1, Tai, {Attack1, Attack2, Attack3}, {1, 1, 1, 4}},
      {1, Gi, {Attack1}, {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << test.hero << " style " << static_cast<int>(test.style));
    Dojo dojo({.hero = test.hero, .style = test.style});
    EXPECT_EQ(Combo(dojo, test.actions.size()), test.actions);
    // Combo returns as soon as the last press has started its action, so its blows still have to
    // land.
    dojo.PlayOut();

    int damage = 0;
    for (const int blow : test.blows) damage += Dojo::Damage(blow);
    EXPECT_EQ(dojo.Foe().DamageTaken(), damage);
    EXPECT_EQ(dojo.Hero().GetEnergy(), 5 * std::ssize(test.blows));
  }
}

TEST(HeroAttack, TheChainNeedsLandedBlowsAndLapsesAfterFortyFrames) {
  // This dummy stands out of reach. No blow lands, so each press begins the chain again.
  Dojo missing({.dummies = {{.place = {700, 430}}}});
  EXPECT_THAT(Combo(missing, 4), testing::Each(Attack1));

  for (const auto& [pause, next] : {std::pair{39, Attack2}, {40, Attack1}}) {
    Dojo dojo({.style = Tai});
    Combo(dojo, 1);
    dojo.WaitUntilReady();  // Frame 12 of the blow.
    // Twelve frames have passed and the press takes one more. For 39 that is 12 + 26 + 1, the last
    // frame on which the chain goes on; one frame later it starts over.
    dojo.Step(pause - 13);
    EXPECT_THAT(Combo(dojo, 1), ElementsAre(next)) << pause;
  }
}

TEST(HeroAttack, APressLateInTheHitStopIsKeptForTheNextBlow) {
  Dojo dojo({.style = Tai, .dummies = {{}}});
  Combo(dojo, 2);
  dojo.WaitUntil([&] { return dojo.Screen().GetCharacterManager().IsPaused(); }, "the hit stop");
  // The press falls into the pause, when no new blow can start. Attack3 follows only if the press
  // is remembered.
  dojo.Step(16);
  dojo.Hit({AttackKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(Attack2, Attack3));
}

TEST(HeroAttack, AJumpKickIsStrongerFromAHopOnTheSpot) {
  Dojo hop({.dummies = {{}}});
  hop.Hit({JumpKey});
  hop.WaitUntilReady();
  hop.Hit({AttackKey});
  EXPECT_THAT(hop.PlayOut(), ElementsAre(JumpAttack));
  EXPECT_EQ(hop.Foe().DamageTaken(), Dojo::Damage(4));

  // The leap carries the hero 37 * 6.4 = 236.8 to the right, so this dummy has to stand farther
  // off to be met on the way.
  Dojo leap({.dummies = {{.place = {600, 430}}}});
  leap.Hit({RightArrow, JumpKey});
  leap.WaitUntilReady();
  leap.Hit({AttackKey});
  leap.PlayOut();
  EXPECT_EQ(leap.Foe().DamageTaken(), Dojo::Damage(2));
  EXPECT_NEAR(leap.Hero().GetX(), 400 + 37 * 6.4, 0.01);
}

TEST(HeroAttack, DamageFollowsOffenceFistDefenceAndBuff) {
  Dojo dojo;
  dojo.Save().offence = 105;  // 110 with the bandage.
  const MyCharacter hero(100, 0, dojo.Property());
  EXPECT_EQ(hero.GetOffenceValue(3, false, 20), 110);
  // The buff adds half again: 110 becomes 165.
  EXPECT_EQ(hero.GetOffenceValue(3, true, 20), 165);
  EXPECT_EQ(hero.GetOffenceValue(9, false, 56), 5);
}

}  // namespace
}  // namespace dolgaran
