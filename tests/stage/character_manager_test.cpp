/*
 * Runs short fights in a Dojo to check what happens around the blows: experience and levels, drops
 * and drinks, the scrolling view, the end of a boss fight and the drawing order. A DojoSetup gives
 * the mode, the dummies and the shape of the area; the test then defeats dummies or holds keys for
 * a number of frames. Outcomes are read from the save, the hero, the stage and what is drawn or
 * played.
 */
#include <gmock/gmock.h>

#include "support/dojo.h"

namespace dolgaran {
namespace {

using enum KeyCode;

// The 2000 points arrive in one payment, yet level 5 becomes 6 and no more.
TEST(CharacterManager, StoryExperienceRaisesOneLevelAtATimeAndPausesTheFight) {
  Dojo dojo;
  dojo.Save().level = 5;
  dojo.Enter({.dummies = {{.experience = 2000}}});
  dojo.Defeat();

  const SaveData& save = dojo.Save();
  EXPECT_EQ(save.experience, 2000);
  EXPECT_EQ(save.level, 6);
  EXPECT_EQ(save.energyRecovery, 11);
  EXPECT_EQ(save.offence, 37);
  EXPECT_EQ(dojo.Hero().GetMaxPower(), 103);
  // The maximum rises to 103 but the hero is not healed, so the current power stays at 100.
  EXPECT_EQ(dojo.Hero().GetCurrentPower(), 100);
  EXPECT_EQ(dojo.Hero().GetDefence(), 4);
  EXPECT_TRUE(dojo.ShowsText("Level Up"));

  // The key is down for all 32 frames of the pause without effect. It stays down, so the very next
  // step moves the hero.
  dojo.Keys({LeftArrow}, 32);
  EXPECT_EQ(dojo.Hero().GetX(), 400);
  dojo.Step();
  EXPECT_LT(dojo.Hero().GetX(), 400);
}

// Normal pays 10 points sixfold and Easy fourfold. At level 1 in Normal the life comes at 6000:
// 5939 + 60 falls one short, 5940 + 60 just reaches it. A life also brings four levels, and the
// total stops at ExperienceMax.
TEST(CharacterManager, StoryFreeExperienceIsMultipliedAndBuysLives) {
  const struct {
    GameModeKbn mode;
    int level;
    int before;
    int after;
    bool gainsLife;
  } cases[]{
      {GameModeKbn::Normal, 1, 5939, 5999, false},
      {GameModeKbn::Normal, 1, 5940, 6000, true},
      {GameModeKbn::Hell, 49, ExperienceMax - 1, ExperienceMax, false},  // The threshold needs more than 32 bits.
      {GameModeKbn::Easy, 53, 0, 40, false},
  };
  for (const auto& test : cases) {
    // The row's index, which holds only while the loop binds a reference into the array and not a
    // copy.
    SCOPED_TRACE(&test - cases);
    Dojo dojo;
    dojo.Save().level = test.level;
    dojo.Save().experience = test.before;
    dojo.Enter({.mode = test.mode, .lives = 2, .dummies = {{.experience = 10}}});
    dojo.Defeat();
    EXPECT_EQ(dojo.Save().experience, test.after);
    EXPECT_EQ(dojo.Save().level, test.level + (test.gainsLife ? 4 : 0));
    EXPECT_EQ(dojo.World().status.GetLevelLifeCount(), test.gainsLife ? 3 : 2);
    EXPECT_EQ(dojo.ShowsText("Life Up"), test.gainsLife);
  }
}

TEST(CharacterManager, ADropIsStockedInTheStoryAndUsedAtOnceOutsideIt) {
  for (const GameModeKbn mode : {GameModeKbn::Story, GameModeKbn::Easy}) {
    const bool isStory = mode == GameModeKbn::Story;
    Dojo dojo({.mode = mode, .power = 10, .dummies = {{.drop = ItemKbn::Recover02}}});
    dojo.Defeat();
    dojo.Keys({RightArrow}, 6);
    EXPECT_TRUE(dojo.ShowsText(isStory ? "傷薬 入手" : "体力中回復"));
    EXPECT_EQ(dojo.Save().item[Index(ItemKbn::Recover02)], isStory ? 1 : 0);
    // In the story the item goes into stock and power stays at 10; elsewhere it heals 50 at once,
    // 10 to 60.
    EXPECT_EQ(dojo.Hero().GetCurrentPower(), isStory ? 10 : 60);
    EXPECT_TRUE(dojo.World().itemList.empty());
  }
}

TEST(CharacterManager, TheItemKeyUsesUpTheStock) {
  Dojo dojo({.energy = 0});
  dojo.Hit({ItemKey});
  EXPECT_TRUE(dojo.ShowsText("気力小回復"));
  dojo.WaitUntilReady();
  dojo.Hit({ItemKey});
  // Checked after the second press, so that neither press can push the energy past 300 or the
  // stock below 0.
  EXPECT_EQ(dojo.Hero().GetEnergy(), 300);
  EXPECT_EQ(dojo.Save().item[Index(ItemKbn::EnergyRecover01)], 0);
}

TEST(CharacterManager, OnlyABossAreaFeedsTheHeroEnergy) {
  // A door that leads to stage 0 leads nowhere, which marks the boss area.
  for (const int nextStageKbn : {102, 0}) {
    Dojo dojo({.door = {nextStageKbn}});
    dojo.Step(119);
    EXPECT_EQ(dojo.Hero().GetEnergy(), nextStageKbn == 0 ? 9 : 0);
  }
}

// A stop is a place and the total of kills that opens it. The screen is 800 wide, so the stop at
// 1200 holds the view at 400 and the one at 2000 holds it at 1200, or up to 10 short of that. With
// maxEnemy at 1, the second dummy waits until the first is defeated.
TEST(CharacterManager, AStopPointHoldsTheViewAndTheHeroUntilItsKills) {
  Dojo dojo({.dummies = {{.place = {1160, 380}}, {.place = {1900, 380}}},
             .width = 2000,
             .layout = {.maxEnemy = 1},
             .stops = {{1200, 1}, {2000, 2}}});
  const StageManager& stage = dojo.World().stage;
  EXPECT_FALSE(dojo.Foe(1).GetActive());

  dojo.Keys({RightArrow}, 200);
  EXPECT_THAT(stage.GetStageX(), testing::AllOf(testing::Gt(390), testing::Le(400)));
  // The hero stands at the right edge of the screen, which is exactly the stop: the hero cannot
  // walk past it either.
  EXPECT_EQ(stage.GetStageX() + dojo.Hero().GetX(), 1200);
  const float stopped = stage.GetStageX();
  dojo.Keys({LeftArrow}, 200);
  EXPECT_EQ(stage.GetStageX(), stopped);
  EXPECT_EQ(dojo.Hero().GetX(), 0);

  dojo.Keys({RightArrow, UpArrow}, 105);
  dojo.Defeat(0);
  dojo.Keys({RightArrow, DownArrow}, 300);
  EXPECT_TRUE(dojo.Foe(1).GetActive());
  EXPECT_THAT(stage.GetStageX(), testing::AllOf(testing::Ge(1190), testing::Le(1200)));
}

// The only stop is at the far end of the area, so nothing holds the view on the way. Distances are
// taken without sign, which lets the same numbers serve both directions.
TEST(CharacterManager, TheViewFollowsBackOnlyWhereTheAreaAllowsIt) {
  for (const DirectionKbn direction : {DirectionKbn::Right, DirectionKbn::Left}) {
    for (const bool isPossibleBack : {false, true}) {
      const bool isRight = direction == DirectionKbn::Right;
      Dojo dojo({.dummies = {{.place = {1000, 380}}},
                 .width = 2000,
                 .layout = {.directionKbn = direction, .isPossibleBack = isPossibleBack, .maxEnemy = 1},
                 .stops = {{isRight ? 2000 : 0, 1}}});
      const StageManager& stage = dojo.World().stage;
      const float start = stage.GetStageX();
      dojo.Keys({isRight ? RightArrow : LeftArrow}, 100);
      // Lets the view come to rest after the hero has stopped, before its place is measured.
      dojo.Keys({}, 100);
      EXPECT_NEAR(std::abs(stage.GetStageX() - start), 640, 17);

      dojo.Keys({isRight ? LeftArrow : RightArrow}, 200);
      EXPECT_NEAR(std::abs(stage.GetStageX() - start), isPossibleBack ? 0 : 640, 17);
    }
  }
}

// All five count as kills, even the lurker, but only the boss's 50 points are paid and none of the
// 7s.
TEST(CharacterManager, ABossTakesEverybodyWithItAndOnlyItsOwnExperienceIsPaid) {
  const DummySetup minion{.place = {100, 430}, .experience = 7};
  const DummySetup lurker{.experience = 7, .startActionX = 100};  // Has a slot, but has not entered.
  Dojo dojo({.dummies = {{.experience = 50, .isAllKo = true}, minion, lurker, minion, minion}, .door = {}});
  dojo.Defeat(0);
  dojo.Step(2);
  EXPECT_EQ(dojo.Screen().GetCharacterManager().GetKillCount(), 5);
  EXPECT_EQ(dojo.Save().experience, 50);
  EXPECT_EQ(dojo.audio.music, "Audio/victory");
}

TEST(CharacterManager, FiguresAreDrawnByDepthWithTheHeroInFrontOfItsEquals) {
  Dojo dojo({.dummies = {{.place = {100, 470}}, {.place = {200, 430}}, {.place = {600, 390}}}});
  std::vector<float> feet;
  for (const DrawItem& item : dojo.VisibleItems()) {
    const bool isFigure = item.texture && item.texture->path.find("character") != std::string::npos;
    // The middle of a picture 100 wide. A mirrored one has a negative scale.x and is placed by its
    // right edge, so the sum works for both. Pictures turned upside down are left out by scale.y.
    if (isFigure && item.scale.y > 0) feet.push_back(item.position.x + 50 * item.scale.x);
  }
  // Drawn from the back of the area to the front, by rising y: 390, 430, the hero, 470. The hero
  // shares 430 with the dummy at 200 and is drawn after it.
  EXPECT_THAT(feet, testing::ElementsAre(600, 200, 400, 100));
}

}  // namespace
}  // namespace dolgaran
