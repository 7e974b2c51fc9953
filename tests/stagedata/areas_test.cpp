/*
 * Plays through each area in the width table, then checks single areas for what they load, how
 * their ends and doors behave and how their scenery scrolls. The play-through walks onward and
 * knocks out whoever enters until the last stop is released, and then makes for the exit. The
 * scenery tests need no fight: they build a stage directly, scroll it to a chosen place and read
 * the resulting draw list.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "stage/screen_main.h"
#include "stagedata/area.h"
#include "stagedata/stage_factory.h"
#include "support/arena.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

using testing::ElementsAre;

// One run per area number. Both helpers steer by the stage's own direction and door, so areas that
// run left need no case of their own.
class EveryArea : public testing::TestWithParam<int> {
 protected:
  // Walks on, and knocks out whoever has entered.
  bool FightThrough() {
    // The condition does the fighting: StepUntil asks it before each frame, so an enemy falls as
    // soon as it is in play. The survival check keeps one that is already down from being thrown
    // again.
    const auto clearTheView = [&] {
      for (Enemy* enemy : arena.GetFight().enemyList) {
        if (enemy->IsInPlay() && enemy->IsSurvival()) arena.Finish(*enemy);
      }
      return arena.Stage().IsLastStopX();
    };
    return arena.StepUntil(clearTheView, 10000, {Onward()});
  }

  bool Leave() {
    const StageManager& stage = arena.Stage();
    const auto isAtExit = [&] { return arena.IsHeroAtExit(); };
    // Doors that are not entered with Up lie in the walking direction, so it is enough to keep
    // going.
    if (stage.GetInKbn() != InKbn::Up) return arena.StepUntil(isAtExit, 1000, {Onward()});

    // The door's place counts from the start of the area and the hero's from the edge of the view,
    // hence the scroll is taken off. A positive result means that the door is to his right.
    const auto toDoor = [&] { return stage.GetInX() - stage.GetStageX() - arena.Hero().GetX(); };
    const KeyKbn way = toDoor() > 0 ? KeyKbn::Right : KeyKbn::Left;
    // The result is not needed: if the hero has not come near the door, the wait below fails too.
    arena.StepUntil([&] { return std::abs(toDoor()) < 40; }, 1000, {way});
    return arena.StepUntil(isAtExit, 100, {KeyKbn::Up});
  }

  KeyKbn Onward() { return arena.Stage().IsDirectionRight() ? KeyKbn::Right : KeyKbn::Left; }

  Arena arena;
};

TEST_P(EveryArea, EveryStopPointCanBeReleasedAndTheDoorReached) {
  const int stageKbn = GetParam();
  // GetArea answers an unknown number with another area, so the number has to be compared before
  // anything else is believed.
  ASSERT_EQ(GetArea(stageKbn).stageKbn, stageKbn);
  arena.Open(stageKbn);
  const StageManager& stage = arena.Stage();
  for (const auto& enemy : stage.GetStageEnemyList()) {
    // An enemy's image number indexes both the sheets and the faces, so it has to lie within the
    // two lists.
    ASSERT_LT(enemy->GetImageNo(), std::ssize(stage.GetEnemyTexture()));
    ASSERT_LT(enemy->GetImageNo(), std::ssize(stage.GetEnemyFaceImagePositionList()));
  }

  ASSERT_TRUE(FightThrough()) << "stuck before " << stage.GetCurrentStopX() << " with " << arena.Kills() << " kills";
  // The last stop alone does not prove that everyone came: an enemy that never entered would be
  // missing from the count.
  EXPECT_EQ(arena.Kills(), std::ssize(stage.GetStageEnemyList()));

  // Numbers within a stage are consecutive. If the next one is not in the table, GetArea gives an
  // area with a different number, and this one is the last: it names 0 as its successor and its
  // exit must stay out of reach.
  const bool isLastOfStage = GetArea(stageKbn + 1).stageKbn != stageKbn + 1;
  EXPECT_EQ(stage.GetNextStageKbn(), isLastOfStage ? 0 : stageKbn + 1);
  EXPECT_EQ(Leave(), !isLastOfStage);
}

// Taken from the table itself, so that an area added there is tested without a change here.
std::vector<int> AreaNumbers() {
  std::vector<int> numbers;
  for (const AreaWidthEntry& entry : AreaWidthList) numbers.push_back(entry.stageKbn);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EveryArea, testing::ValuesIn(AreaNumbers()), testing::PrintToStringParamName());

TEST(Areas, OnlyTheFirstOfAStageLoadsSheetsShowsStartAndPlaysTheTheme) {
  Arena arena;
  // Eight copies of a texture that is no enemy sheet: more than the five of stage 6, so a list
  // that was passed on can be told from one that was loaded.
  const std::vector<Texture> handedOn(8, arena.property.image.effect);
  const auto open = [&](int stageKbn) { return GetStageManager(arena.property, {}, stageKbn, 0, handedOn); };

  const auto first = open(601);
  EXPECT_EQ(first->GetEnemyTexture().size(), 5U);
  EXPECT_TRUE(first->GetStartStringFlg());
  const auto second = open(602);
  EXPECT_EQ(second->GetEnemyTexture(), handedOn);
  EXPECT_EQ(second->GetEnemyFaceImagePositionList().size(), handedOn.size());
  EXPECT_FALSE(second->GetStartStringFlg());
  EXPECT_EQ(arena.audio.music, "Audio/stage06");
  // Opened only for its effect on the music.
  open(605);
  EXPECT_EQ(arena.audio.music, "Audio/boss1");
  EXPECT_EQ(open(107)->GetNextStageKbn(), 102);  // An unknown number is area 101.

  // Fewer than the stage's own, as a damaged script can hand on, are not enough.
  const std::vector tooFew(handedOn.begin(), handedOn.begin() + 2);
  // Two sheets are too few for stage 9, so area 906 has to load the same list as area 901 does
  // when it is given none.
  EXPECT_EQ(GetStageManager(arena.property, {}, 906, 0, tooFew)->GetEnemyTexture(),
            GetStageManager(arena.property, {}, 901, 0, {})->GetEnemyTexture());
}

TEST(Areas, AFightInAnUnknownAreaIsOneInTheFirst) {
  MenuPlayer game;
  for (const int stageKbn : {-150, 0, 1234}) {
    game.StartAt(ScreenKbn::Main, {{.Mode = 1, .StageKbn = stageKbn}});
    EXPECT_EQ(game.CurrentScreen<ScreenMain>().GetStageKbn(), 101) << stageKbn;
  }
}

// The area runs left, so its start wall stands at the right end. Walls slant: 100 px further down,
// the right one gives way by 100 px, from 134 to 34.
TEST(Areas, EndWallsSlantAndChangeSidesWithTheDirection) {
  const StageManager stage(
      {.stageWidth = 3000, .layout = {.directionKbn = DirectionKbn::Left, .stageStartX = 100, .startWall = 124}});
  // 3000 less the start offset of 100 and the 800 of the view.
  EXPECT_EQ(stage.GetStageX(), 2100);
  // View place 900 is 2100 + 900 = 3000 in the area, its right end, and the wall is taken off from
  // there.
  EXPECT_EQ(stage.GetStageEdgeStopX(900, 380), 900 - 134);
  EXPECT_EQ(stage.GetStageEdgeStopX(900, 480), 900 - 34);
  // The left end is 0 in the area, which is -2100 in the view.
  EXPECT_EQ(stage.GetStageEdgeStopX(-2200, 430), -2100);
  EXPECT_EQ(stage.GetStageEdgeStopX(400, 430), 400);
}

TEST(Areas, TheDoorWantsItsStopsReleasedItsKeyHeldAndAHeroWithLife) {
  Arena arena;
  arena.Open(302);
  StageManager& stage = arena.Stage();
  MyCharacter& hero = arena.Hero();
  hero.SetX(stage.GetInX() - 31);
  // One press makes a key newly pressed, and a second without a release between makes it held. The
  // door answers only to the held one.
  KeyStateTable fresh;
  fresh.Press(KeyKbn::Right);
  KeyStateTable held = fresh;
  held.Press(KeyKbn::Right);

  // The stops of this area are released at 15 kills, so 14 must leave the door shut even with the
  // key held.
  EXPECT_FALSE(stage.UpdateStopX(14));
  EXPECT_FALSE(stage.ExitJudgement(hero, held));
  EXPECT_TRUE(stage.UpdateStopX(15));
  EXPECT_TRUE(stage.ExitJudgement(hero, held));
  EXPECT_FALSE(stage.ExitJudgement(hero, fresh));
  // A blow can take life below zero, so both 0 and a negative value count as dead.
  for (const int power : {0, -7}) {
    hero.SetPower(power);
    EXPECT_FALSE(stage.ExitJudgement(hero, held));
  }
}

// The scenery of one area, without figures.
class Scenic : public testing::Test {
 protected:
  void Open(int stageKbn, float stageX) {
    stage = GetStageManager(arena.property, {}, stageKbn, 0, {});
    stage->InitDraw(arena.property, arena.view);
    // ScrollBy takes a distance, so the present place is subtracted to arrive at stageX.
    stage->ScrollBy(stageX - stage->GetStageX());
    stage->Loop();
  }

  // Gives the lowest match in drawing order, and throws if there is none, so that a missing
  // picture cannot pass for one at the origin.
  DrawItem Picture(const std::string& name) {
    for (const DrawItem& item : arena.VisibleItems()) {
      if (item.texture->path == "Image/background/" + name) return item;
    }
    throw std::runtime_error(name + " is not in view");
  }

  Arena arena;
  std::unique_ptr<StageManager> stage;
};

TEST_F(Scenic, LayersLieInOrderAndScrollAtTheirOwnSpeeds) {
  Open(802, 200);
  std::vector<std::string> order;
  for (const DrawItem& item : arena.VisibleItems()) order.push_back(item.texture->path.substr(17));
  // Only neighbours are merged: a layer drawn in several pieces counts once, but one split by
  // another layer would show up twice.
  order.erase(std::unique(order.begin(), order.end()), order.end());
  EXPECT_THAT(order, ElementsAre("bgc01", "bg08022", "bg0802anime", "bg0802"));
  // At scroll 200 bgc01 has moved by 50, a quarter, bg08022 by 100, a half, and bg0802 by the full
  // 200.
  EXPECT_EQ(Picture("bgc01").position.x, -50);
  EXPECT_EQ(Picture("bg08022").source.x, 100);
  EXPECT_EQ(Picture("bg0802anime").position.x, 330);
  EXPECT_EQ(Picture("bg0802").source.x, 200);

  stage->HideBackground();
  EXPECT_TRUE(arena.VisibleItems().empty());
}

TEST_F(Scenic, AnEarthquakeAlternatesAndDiesDownAndSparesTheRear) {
  Open(903, 400);
  stage->SetEarthQuakeValue(8);
  std::vector<int> offsets;
  for (int frame = 0; frame < 5; ++frame) {
    stage->Loop();
    offsets.push_back(Picture("bg0902").source.y);
    EXPECT_EQ(Picture("bg09031").source.y, offsets.back());
    EXPECT_EQ(Picture("bgc01").position, Point());
    // The picture has to fill the height even when shifted, or a gap would open at an edge.
    EXPECT_GE(Picture("bg0902").size.y, ScreenHeight);
  }
  // From 8 the size falls by 2 a frame while the sign flips, and at 0 it stays.
  EXPECT_THAT(offsets, ElementsAre(6, -4, 2, 0, 0));
}

TEST_F(Scenic, APieceLoopsThroughItsFramesAndStaysInPlace) {
  Open(602, 600);
  std::vector<int> frames;
  for (int frame = 0; frame < 13; ++frame, stage->Loop()) frames.push_back(Picture("bg0602anime").source.x / 248);
  // Each frame lasts four loops. The first shows only three times because Open has already run one
  // loop.
  EXPECT_THAT(frames, ElementsAre(0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0));
  EXPECT_EQ(Picture("bg0602anime").position, Point(221, 44));
}

TEST_F(Scenic, OnTheCoastTheMoonRisesAndTheWavesStayInView) {
  Open(401, 2700);
  // The moon moves by a seventh of the scroll: 760 - 385.71 = 374.29.
  EXPECT_NEAR(Picture("bg04014").position.x, 760 - 2700 / 7.0, 0.01);
  EXPECT_NEAR(Picture("bg04014").position.y, 30, 0.01);
  EXPECT_EQ(Picture("bg0401waveanime").position, Point(0, 220));
  EXPECT_EQ(Picture("bg0401waveanime").source.y, 23);
  for (int frame = 0; frame < 47; ++frame) stage->Loop();
  EXPECT_EQ(Picture("bg0401waveanime").source.y, 24);
}

}  // namespace
}  // namespace dolgaran
