/*
 * Types commands into a Dojo and checks which special move the hero starts, what it costs, how it
 * runs and what can break into it. Enter turns a string into key presses, and Facing sets up a
 * hero with full energy before one dummy; the tests then step the fight and read the hero's action
 * and its frame count. Many checks hang on a single frame, so an added or dropped step changes
 * what they prove. The last two tests need no fight: they ask the key matcher and the help texts
 * directly.
 */
#include <gmock/gmock.h>

#include "player/my_character2.h"
#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;
using enum StyleKbn;
using testing::ElementsAre;

// Arrows as on a number pad (2 down, 4 left, 6 right, 8 up), A attack, J jump and . a pause; two frames each.
void Enter(Dojo& dojo, std::string_view command, bool isMirrored = false) {
  for (const char key : command) {
    switch (key) {
      case '2': dojo.Keys({KeyCode::DownArrow}, 2); break;
      case '8': dojo.Keys({KeyCode::UpArrow}, 2); break;
      case '4':
      // Mirroring swaps the two arrows: 6 gives Right and, mirrored, Left; 4 does the opposite.
      case '6': dojo.Keys({(key == '6') != isMirrored ? KeyCode::RightArrow : KeyCode::LeftArrow}, 2); break;
      case 'A': dojo.Keys({AttackKey}, 2); break;
      case 'J': dojo.Keys({JumpKey}, 2); break;
      default: dojo.Keys({}, 2);
    }
  }
  dojo.Keys({});
}

// A negative distance puts the dummy on the other side: 90 gives x 490, and -90 gives 310.
DojoSetup Facing(int hero, StyleKbn style, float distance) {
  return {.hero = hero, .style = style, .energy = EnergyMax, .dummies = {{.place = {400 + distance, 430}}}};
}

TEST(SpecialMove, EveryMoveStartsByItsCommandInEitherHandAndRunsToItsEnd) {
  const std::vector Tai1{SkillTai1};
  const std::vector Tai2{SkillTai2, SkillTai2Next1, SkillTai2Next2, JumpThrowsBound};
  const struct {
    int hero;
    StyleKbn style;
    std::string_view command;
    float distance;
    std::vector<HeroActionKbn> actions;
    int cost;
    int leastPower;  // Of all its blows together; how many land on a falling enemy depends on the cells.
  } cases[]{
      {0, Gi, ".2.2", 90, {SkillCommon1}, 100, 1},     {0, Tai, ".8.8", 90, {SkillCommon1}, 100, 1},
      {0, Shin, ".6.6A", 220, {SkillCommon2}, 200, 5}, {0, Shin, "AJA", 100, {SkillShin1}, 300, 11},
      {0, Shin, "AJ6JA", 170, {SkillShin2}, 500, 22},  {0, Gi, "626J", 120, {SkillGi1}, 200, 8},
      {0, Gi, ".6.6JA", 170, {SkillGi2}, 600, 16},     {0, Tai, "426J", 150, Tai1, 400, 17},
      {0, Tai, "62486J", 140, Tai2, 800, 27},          {1, Shin, ".2.2", 90, {SkillCommon1}, 100, 1},
      {1, Tai, ".6.6J", 130, {SkillCommon2}, 200, 5},  {1, Shin, "426J", 120, {SkillShin1}, 300, 12},
      {1, Shin, "AJ6JA", 110, {SkillShin2}, 500, 18},  {1, Gi, ".6.6.6A", 170, {SkillGi1}, 400, 8},
      {1, Gi, "2626A", 120, {SkillGi2}, 600, 12},      {1, Tai, "486J", 140, Tai1, 400, 17},
      {1, Tai, "J426J", 140, Tai2, 500, 26},
  };
  for (const auto& test : cases) {
    for (const bool isMirrored : {false, true}) {
      SCOPED_TRACE(testing::Message() << "hero " << test.hero << ' ' << test.command
                                      << (isMirrored ? " mirrored" : ""));
      Dojo dojo(Facing(test.hero, test.style, isMirrored ? -test.distance : test.distance));
      // The tap toward the dummy turns the hero to it, and 40 frames of rest part that tap from
      // the command, which may itself begin with an arrow.
      Enter(dojo, "6", isMirrored);
      dojo.Step(40);
      Enter(dojo, test.command, isMirrored);
      // A command that opens with a blow is finished in that blow's hit stop.
      dojo.WaitUntil([&] { return dojo.Hero().IsInvincibility(); }, "the move to start", 12);
      // The cost is gone as soon as the move starts. The same check after the last blow shows that
      // the move's own hits win no energy back.
      EXPECT_EQ(dojo.Hero().GetEnergy(), EnergyMax - test.cost);
      EXPECT_EQ(dojo.PlayOut(), test.actions);
      dojo.Step(120);
      // A lower bound of 20 damage for each point of power: 62486J with its 27 has to do at least
      // 540.
      EXPECT_GE(dojo.Foe().DamageTaken(), 20 * test.leastPower);
      EXPECT_EQ(dojo.Hero().GetEnergy(), EnergyMax - test.cost);
      EXPECT_FALSE(dojo.Hero().IsHoldEnemy(dojo.Foe()));
    }
  }
}

TEST(SpecialMove, TheFlashStopsTheWorldAndTheBuffsForThirtyFrames) {
  Dojo dojo(Facing(0, Shin, 300));
  dojo.World().status.GaugeQuickMax();
  dojo.Keys({SkillKey}, 2);
  // Read before the flash has run out, to be compared with the count thirty frames later: an equal
  // count means that the buff lost no time.
  const int buff = dojo.World().status.GetQuickGaugeCount();
  EXPECT_THAT(dojo.audio.sounds, testing::Contains("Audio/sound/soundskill"));

  // After 29 frames the flash still covers the background. The next frame brings the background
  // back with the action count still at 0, and only the frame after that counts as the first of
  // the move.
  dojo.Step(29);
  EXPECT_TRUE(dojo.ShowsPicture("Image/background/skilleffect"));
  EXPECT_FALSE(dojo.ShowsPicture("Image/background/bg0101"));
  dojo.Step();
  EXPECT_FALSE(dojo.ShowsPicture("Image/background/skilleffect"));
  EXPECT_TRUE(dojo.ShowsPicture("Image/background/bg0101"));
  EXPECT_EQ(dojo.Hero().GetActionCount(), 0);
  EXPECT_EQ(dojo.World().status.GetQuickGaugeCount(), buff);
  dojo.Step();
  EXPECT_EQ(dojo.Hero().GetActionCount(), 1);
}

TEST(SpecialMove, StyleBeltAndEnergyDecideWhatACommandDoes) {
  using enum EquipmentKbn;
  // Short of energy, a command falls back to the best that its keys still allow. AJ6JA costs 500,
  // so 499 gives SkillShin1 for 300, whose keys AJA are contained in it; .6.6A costs 200, so 199
  // leaves a plain Attack1. The belt does the same: 626J is a mere Jump with Belt01 and SkillGi1
  // with Belt02.
  const struct {
    EquipmentKbn belt;
    int energy;
    std::string_view command;
    HeroActionKbn action;
  } cases[]{
      {Belt01, 1000, "626J", Jump},
      {Belt02, 1000, "626J", SkillGi1},
      {Belt02, 1000, "62486J", PrepareSkillTai1},  // The full circle contains the lesser commands.
      {Belt03, 1000, "62486J", PrepareSkillTai2},
      {Belt01, 499, "AJ6JA", SkillShin1},
      {Belt01, 199, ".6.6A", Attack1},
      {Belt01, 1000, "66A", Attack1},            // Holding is no double tap.
      {Belt01, 1000, "AJ..........A", Attack1},  // Too slow.
  };
  for (const auto& test : cases) {
    Dojo dojo;
    dojo.Save().beltEquipment = Index(test.belt);
    dojo.Enter({.energy = test.energy, .dummies = {{.place = {750, 430}}}});
    dojo.Keys({}, 40);
    Enter(dojo, test.command);
    EXPECT_EQ(dojo.Hero().GetActionKbn(), test.action) << "case " << &test - cases;
  }
}

TEST(SpecialMove, TheSecondHerosSharedKeysGoToTheDearerMoveWhenItIsAffordable) {
  // The jump that ends the keys also leaves the ground, where only the level-4 move starts.
  for (const auto& [energy, action] : {std::pair{500, PrepareSkillTai2}, {499, SkillShin1}}) {
    Dojo dojo;
    dojo.Save().beltEquipment = Index(EquipmentKbn::Belt02);
    dojo.Enter({.hero = 1, .style = Tai, .energy = energy, .dummies = {{.place = {750, 430}}}});
    dojo.Keys({}, 40);
    Enter(dojo, "426J");
    dojo.Step(2);
    EXPECT_EQ(dojo.Hero().GetActionKbn(), action) << energy;
  }
}

TEST(SpecialMove, TheSpecialKeyCutsAMoveShortOnlyAfterItsNinthFrame) {
  for (const auto& [frame, action] : {std::pair{9, SkillShin1}, {10, SkillCommon1}}) {
    Dojo dojo(Facing(0, Shin, 350));
    Enter(dojo, "AJA");
    dojo.WaitFor(SkillShin1);
    // Stops one frame early, so that the key acts on the frame named in the row: pressed at count
    // 8 it falls on the ninth frame and changes nothing, at count 9 on the tenth and SkillCommon1
    // takes over.
    dojo.WaitUntil([&] { return dojo.Hero().GetActionCount() == frame - 1; }, "the frame before");
    dojo.Hit({SkillKey});
    EXPECT_EQ(dojo.Hero().GetActionKbn(), action) << frame;
  }
}

TEST(SpecialMove, TheSpecialKeyBreaksOutOfAFlinch) {
  Dojo dojo(Facing(0, Shin, 90));
  dojo.Foe().Strike(AttackDownKbn::Strong);
  dojo.Step(19);
  dojo.Hit({SkillKey});
  // A single entry in the list means that no other action came between the flinch and the end of
  // the move.
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(SkillCommon1));
}

TEST(SpecialMove, KeysDoNotInterruptTheSecondHerosTripleSlam) {
  Dojo dojo(Facing(1, Tai, 140));
  Enter(dojo, "J426J");
  dojo.WaitFor(SkillTai2Next1);
  dojo.Keys({KeyCode::LeftArrow});
  // Reaching the next part of the move is the proof: an arrow that cut it short would keep
  // SkillTai2Next2 from coming.
  dojo.WaitFor(SkillTai2Next2);
}

TEST(SpecialMove, AnEnemySlammedLifelessLeavesPlayEvenIfTheMoveIsCutShort) {
  Dojo dojo({.style = Tai, .energy = EnergyMax, .dummies = {{.place = {540, 430}, .life = 1}}});
  Enter(dojo, "62486J");
  dojo.WaitUntil([&] { return dojo.Hero().GetActionKbn() == SkillTai2Next1 && dojo.Hero().GetActionCount() == 12; },
                 "the second lift");
  // Full energy matters here: after the 800 for the running move there must be 100 left for
  // SkillCommon1, or the key could not cut in.
  dojo.Hit({SkillKey});
  EXPECT_THAT(dojo.PlayOut(), ElementsAre(SkillCommon1));
  dojo.WaitUntil([&] { return dojo.Foe().IsLost(); }, "the dummy to leave play");
}

TEST(SpecialMove, TheSlamsGoOnHarmlesslyOnceTheHeldEnemyHasLeftPlay) {
  for (const int hero : {0, 1}) {
    SCOPED_TRACE(hero);
    Dojo dojo({.hero = hero, .style = Tai, .energy = EnergyMax, .dummies = {{.place = {540, 430}, .life = 1}}});
    Enter(dojo, hero == 0 ? "426J" : "486J");
    dojo.WaitFor(SkillTai1);
    // Has to be gathered while waiting, since the letting go is over by the time the wait ends. It
    // becomes true once a frame is seen in which the hero is still in SkillTai1 but no longer
    // holds the dummy.
    bool isLetGoInTheMove = false;
    dojo.WaitUntil(
        [&] {
          isLetGoInTheMove |= dojo.Hero().GetActionKbn() == SkillTai1 && !dojo.Hero().IsHoldEnemy(dojo.Foe());
          return dojo.Hero().GetActionKbn() != SkillTai1;
        },
        "the move to end");
    EXPECT_TRUE(isLetGoInTheMove);
    EXPECT_EQ(dojo.Hero().GetActionKbn(), Normal);
    EXPECT_EQ(dojo.Hero().GetActionCount(), 0);
  }
}

TEST(CommandMatcher, TheLastKeyIsTheNewestEntryAndTheOthersComeBeforeItInTheWindow) {
  using enum KeyKbn;
  const KeySkillManager command({ActionAttack, ActionJump, ActionAttack}, 20);
  // Builds a key history with the newest entry at index 0. Up fills the rest because the command
  // does not contain it, so a match can come only from the entries placed here. A farthest of 0
  // places no extra key.
  const auto history = [](std::initializer_list<KeyKbn> newest, std::size_t farthest = 0) {
    KeyInputList keys;
    keys.fill(Up);
    std::ranges::copy(newest, keys.begin());
    if (farthest > 0) keys[farthest] = ActionAttack;
    return keys;
  };
  EXPECT_TRUE(command.CheckSkill(history({ActionAttack, NotPress, ActionJump, NotPress, NotPress, ActionAttack})));
  // All three keys are there in the right order, but the newest entry is NotPress, so the command
  // does not fire again after its last key.
  EXPECT_FALSE(command.CheckSkill(history({NotPress, ActionAttack, NotPress, ActionJump, NotPress, ActionAttack})));
  // The window counts the newest entry too.
  EXPECT_TRUE(command.CheckSkill(history({ActionAttack, ActionJump}, 19)));
  // Index 19 is the twentieth entry and still counts; index 20 is the twenty-first and lies
  // outside the window of 20.
  EXPECT_FALSE(command.CheckSkill(history({ActionAttack, ActionJump}, 20)));
}

TEST(SpecialMove, HelpLinesGiveNameCostAndCommand) {
  // Names alternate with lines of cost and keys. The costs shown are a tenth of the energy taken:
  // SkillGi2 takes 600 and reads 60.
  EXPECT_THAT(MyCharacter::GetStyleCommandList(Gi),
              ElementsAre("Lv1 回天脚", "消費10   ↓  ↓  or  ↑  ↑ ", "Lv2 雷鳴疾風脚", "消費20   →  → A ", "Lv3 竜天脚",
                          "消費20  → ↓ → J ", "Lv4 稲妻大旋風", "消費60  (J中) →  → J A "));
  EXPECT_EQ(MyCharacter2::GetStyleCommandList(Tai).back(), "消費50  (J中)← ↓ → J ");
}

}  // namespace
}  // namespace dolgaran
