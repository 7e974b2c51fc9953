/*
 * Covers four small screens: the help pages, the exit screen, the staff roll and the clear
 * picture. Each test starts its screen directly through GameDriver, sends a few gestures, and
 * reads the result from the visible texts, the recorded device calls or the next screen.
 */
#include <gmock/gmock.h>

#include "events/screen_event.h"
#include "support/game_driver.h"

namespace dolgaran {
namespace {

using testing::Contains;

TEST(HelpViewer, TurnsPagesByKeyArrowAndALongEnoughDrag) {
  GameDriver game;
  // The finger covers the whole distance in one step, and the 15 steps after it give the page time
  // to turn.
  const auto drag = [&game](float distance) {
    game.input.BeginTouch(0, {400, 240});
    game.Step();
    game.input.MoveTouch(0, {400 + distance, 240});
    game.Step();
    game.input.EndTouch(0);
    game.Step(15);
  };
  const auto expectPage = [&game](const char* page) { EXPECT_EQ(game.VisibleTexts().at(1), page); };

  game.StartAt(ScreenKbn::Help);
  // There is no page before the first, so this drag changes nothing, and the next one is too short
  // by a single unit.
  drag(300);
  drag(-100);
  expectPage("1");
  drag(-101);
  expectPage("2");
  // Held for 32 steps, the key turns two pages: one at the press and one by repeating.
  game.Hold({KeyCode::RightArrow}, 32);
  game.Step(15);
  expectPage("4");
  game.Tap({170, 380});
  game.Step(15);
  drag(100);
  expectPage("2");
  // Long enough for about twenty turns, yet the viewer stops at page 13, its last.
  game.Hold({KeyCode::RightArrow}, 31 * 20);
  expectPage("13");
}

TEST(ExitScreen, OpensLinksSharesAndQuits) {
  GameDriver game;
  game.settings.siteUrl = "https://site.test/";
  game.settings.androidStoreUrl = "https://store.test/";
  game.StartAt(ScreenKbn::Finish);
  // Down and Return three times reach the site, the store and the share button in turn.
  for (int button = 0; button < 3; ++button) {
    game.Press(KeyCode::DownArrow);
    game.Press(KeyCode::Return);
  }
  EXPECT_THAT(game.device.openedLinks, testing::ElementsAre("https://site.test/", "https://store.test/"));
  ASSERT_EQ(game.device.shares.size(), 1);
  EXPECT_THAT(game.device.shares[0].text,
              testing::HasSubstr("Android版ダウンロードページ:\r\nhttps://store.test/\r\n"));
  EXPECT_EQ(game.device.shares[0].pictureFile, "") << "there is no such picture";

  EXPECT_FALSE(game.device.hasQuit);
  game.ClickText("OK");
  EXPECT_TRUE(game.device.hasQuit);

  // A fresh game, since the first has already quit.
  GameDriver again;
  again.StartAt(ScreenKbn::Finish);
  again.PressBack();
  EXPECT_TRUE(again.device.hasQuit) << "the back key asks nothing more";
}

TEST(StaffRoll, ScrollsOutAndHandsOverToTheClosingScene) {
  GameDriver game;
  game.Property().saveData.scenarioKbn = 1005;
  const std::vector endingSheets(5, game.data.LoadTexture("Image/npc/npccharactor05"));
  game.StartAt(ScreenKbn::Endroll, TransitionData{.EnemyTextureList = endingSheets});
  game.Step(700);
  EXPECT_THAT(game.VisibleTexts(), Contains("© Corvellan"));
  // The roll thus lasts 700 + 93 = 793 steps before it stops taking input.
  EXPECT_EQ(game.WaitUntil([&game] { return !game.TakesInput(); }, "the roll's end"), 93);
  game.WaitForScreen(ScreenKbn::Event);
  EXPECT_TRUE(game.ShowsPicture("Image/background/bg0803"));
  // The sheets handed to the roll must reach the closing scene unchanged.
  EXPECT_EQ(game.CurrentScreen<ScreenEvent>().GetEventManager().GetEnemyTexture(), endingSheets);
}

TEST(ClearPicture, EvenTheBackKeyRecordsTheRun) {
  GameDriver game;
  game.Property().saveData.experience = 777;
  game.Property().saveData.styleKbn = 2;
  game.StartAt(ScreenKbn::Clear, TransitionData::ForScore(1, 2));
  game.PressBack();
  game.WaitForScreen(ScreenKbn::Highscore);
  // ForScore(1, 2) refers to index 1 * 3 + 2 = 5.
  EXPECT_EQ(game.Property().optionData.highscore[5], 777);
}

}  // namespace
}  // namespace dolgaran
