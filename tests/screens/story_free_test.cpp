/*
 * Plays the stage selection of the free story mode and the high score screen through a MenuPlayer.
 * Options and saves go in before StartAt, since they decide what the screens offer and record.
 * Results are read from the TransitionData given to the next screen, from the current save, and
 * from the options in the game's files.
 */
#include <gmock/gmock.h>

#include "support/menu_player.h"

namespace dolgaran {
namespace {

using enum KeyCode;
using testing::ElementsAre;

class StoryFree : public testing::Test {
 protected:
  void Play(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) game.Press(key);
  }
  // Decodes the stored bytes instead of asking the running game, so a change that was made but not
  // written fails the test.
  OptionData StoredOptions() {
    OptionData options;
    options.SetBytes(game.files.Read(GameProperty::OptionDataFile).value());
    return options;
  }

  MenuPlayer game;
};

TEST_F(StoryFree, OneStageStartsWithThatStagesHero) {
  game.PutOptions({.gameProgressKbn = GameProgressKbn::ClearCrazy});
  game.Save().item.fill(3);
  game.StartAt(ScreenKbn::StoryShikato);
  Play({RightArrow, Return, LeftArrow, Return, LeftArrow, Return, RightArrow, Return});
  Play({DownArrow, DownArrow, LeftArrow, LeftArrow, DownArrow, DownArrow, Space});  // Stages 6, 2, 1, 9, 5 and 9.

  const TransitionData& run = game.RecordFor(ScreenKbn::Main);
  EXPECT_THAT((std::array{run.Mode, run.StageKbn, run.CharacterKbn, run.LifeCount, run.Power, run.Energy}),
              ElementsAre(5, 901, 1, 2, 100, 1000));
  // Members not named here have their defaults, so the 3 of each item in the old save must not
  // survive the start.
  EXPECT_EQ(game.Save(), (SaveData{.scenarioKbn = 1800, .level = 12, .offence = 116, .defence = 133, .styleKbn = 2}));
  // The slots fit 3 * CharacterKbn + styleKbn: character 1 with style 2 counts in slot 5.
  EXPECT_THAT(StoredOptions().playCount, ElementsAre(0, 0, 0, 0, 0, 1));
}

TEST_F(StoryFree, AllStagesStartAtTheFirstWhateverWasHighlighted) {
  game.PutOptions({.playCount = {OptionData::PlayCountMax}, .gameProgressKbn = GameProgressKbn::ClearStory});
  game.StartAt(ScreenKbn::StoryShikato);
  EXPECT_FALSE(game.ShowsText("Crazy"));
  game.Choose("Stage 3");
  Play({Return, Return, LeftArrow, Return, RightArrow, Return, RightArrow});
  game.Choose("戻る");
  game.TapText("全てのステージ");

  const TransitionData& run = game.RecordFor(ScreenKbn::Main);
  EXPECT_THAT((std::array{run.Mode, run.StageKbn, run.LifeCount}), ElementsAre(3, 101, 5));
  EXPECT_EQ(game.Save(), (SaveData{.offence = 8, .defence = -7}));
  // The count was at its maximum already, so one more run must leave it there.
  EXPECT_EQ(StoredOptions().playCount[0], OptionData::PlayCountMax);
}

TEST_F(StoryFree, TheBackKeyGoesBackAStepAndThenToTheTitle) {
  game.StartAt(ScreenKbn::StoryShikato);
  Play({Return});
  game.PressBack();
  EXPECT_TRUE(game.TakesInput());
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Title);
}

TEST_F(StoryFree, OnlyABetterScoreIsRecordedAndDueAtTheServer) {
  const OptionData before{.highscore = {0, 0, 0, 0, 9000}, .registNetRankingKbn = RegistNetRankingKbn::Registered};
  game.PutOptions(before);
  const auto finishRun = [this](int score) {
    game.Save() = {.experience = score, .styleKbn = 1};
    game.StartAt(ScreenKbn::Highscore, TransitionData::ForScore(1, 1));
  };
  // The screen's own heading is the same word.
  const auto isCelebrating = [this] { return std::ranges::count(game.VisibleTexts(), "Highscore") == 2; };

  // An equal score is no improvement, so the stored options, registration included, stay as they
  // were.
  finishRun(9000);
  EXPECT_FALSE(isCelebrating());
  EXPECT_EQ(StoredOptions(), before);

  finishRun(12345);
  // Slot 4 fits 3 * 1 + 1. The registration is back at its default, which makes the new score due.
  EXPECT_EQ(StoredOptions(), (OptionData{.highscore = {0, 0, 0, 0, 12345}}));
  // Each turn checks first and then lets 50 frames pass: shown at 0, 2 and on to 14, hidden
  // between and from 15 on.
  for (int blink = 0; blink < 18; ++blink, game.Step(50)) EXPECT_EQ(isCelebrating(), blink % 2 == 0 && blink < 15);

  Play({UpArrow, UpArrow, UpArrow, Return});
  const TransitionData& board = game.RecordFor(ScreenKbn::NetRanking);
  EXPECT_THAT((std::array{board.CharacterKbn, board.Mode}), ElementsAre(1, 0));
}

}  // namespace
}  // namespace dolgaran
