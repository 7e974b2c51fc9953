/*
 * Plays the title menu, its load panel and the save panel of the story's save event through a
 * MenuPlayer. Progress is planted first, as filled slots, options or the current save, because it
 * decides which entries and summaries appear. Each test then works the menu by key, click or touch
 * and checks the texts shown, the screen that follows and its record, or the slot contents.
 */
#include <gmock/gmock.h>

#include "events/screen_event.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

using enum KeyCode;

// On the third slot, where the question's OK will appear.
constexpr Point ThirdSlotUnderOk{470, 300};

// The panels sum this up as "LV 12  STAGE 3", just as a save with 505 and level 20 reads "LV 20
// STAGE 5".
SaveData SavedGame() { return {.scenarioKbn = 303, .level = 12, .money = 4321}; }

TEST(Title, OffersMoreAsTheGameGoesOn) {
  MenuPlayer game;
  game.OpenTitleMenu();
  EXPECT_TRUE(game.ShowsText("ゲーム　スタート"));
  EXPECT_FALSE(game.ShowsText("ゲーム　ロード"));

  game.PutSlot(2, SavedGame());
  game.OpenTitleMenu();
  EXPECT_TRUE(game.ShowsText("ゲーム　ロード"));
  EXPECT_FALSE(game.ShowsText("ハイスコア"));

  // A save that has just cleared the story makes the title announce the new mode first. The touch
  // prompt comes only after its OK, and the high scores are on the menu from then on.
  game.Save().scenarioKbn = SaveData::ScenarioKbnClearStory;
  game.StartAt(ScreenKbn::Title);
  EXPECT_TRUE(game.ShowsText("STORY SHIKATO MODE"));
  game.Choose("OK");
  EXPECT_TRUE(game.ShowsText("please touch screen"));

  game.OpenTitleMenu();
  game.ClickText("ハイスコア");
  game.WaitForScreen(ScreenKbn::Highscore);
}

TEST(Title, ArrowsFollowTheLayoutAndFallBackFromMissingEntries) {
  struct Case {
    bool isStoryCleared;
    std::vector<KeyCode> keys;
    ScreenKbn screenKbn;
  };
  // Right of the Finish entry lies the free story mode. Until the story is cleared that entry is
  // missing, and the same three keys land on the one that opens Event.
  for (const auto& [isStoryCleared, keys, screenKbn] : {
           Case{false, {DownArrow}, ScreenKbn::Event},
           Case{false, {LeftArrow}, ScreenKbn::Option},
           Case{false, {LeftArrow, UpArrow}, ScreenKbn::KeyConfig},
           Case{false, {LeftArrow, UpArrow, UpArrow}, ScreenKbn::NameInput},
           Case{false, {LeftArrow, DownArrow}, ScreenKbn::Finish},
           Case{false, {LeftArrow, DownArrow, DownArrow}, ScreenKbn::Help},
           Case{false, {LeftArrow, DownArrow, RightArrow}, ScreenKbn::Event},
           Case{true, {LeftArrow, DownArrow, RightArrow}, ScreenKbn::StoryShikato},
       }) {
    // A new game for each row, so that the arrows set out from the same entry.
    MenuPlayer game;
    if (isStoryCleared) game.PutOptions({.gameProgressKbn = GameProgressKbn::ClearStory});
    game.Start();
    game.Choose(Z);
    for (const KeyCode key : keys) game.Press(key);
    game.Press(Space);
    game.WaitForScreen(screenKbn);
  }
}

TEST(Title, AButtonFiresOnlyWhenLetGoOfOnItself) {
  MenuPlayer game;
  game.OpenTitleMenu();
  game.input.BeginTouch(0, *game.FindText("Help"));
  game.Step();
  // The finger leaves the button before it lifts. The steps between let the menu see the press,
  // the move and the release in separate frames.
  game.input.MoveTouch(0, {700, 400});
  game.Step();
  game.input.EndTouch(0);
  game.Step(2);
  EXPECT_TRUE(game.TakesInput());

  game.PressBack();
  game.WaitForScreen(ScreenKbn::Finish);
}

TEST(LoadPanel, ResumesASavedGameAndStartsAnEmptySlotAfresh) {
  MenuPlayer game;
  // Slots count from 0, so slot 2 is the one labelled データ３.
  game.PutSlot(2, SavedGame());
  game.OpenTitleMenu();
  game.Choose("ゲーム　ロード");
  EXPECT_TRUE(game.ShowsText("LV 12  STAGE 3"));
  game.Rest(ThirdSlotUnderOk);
  EXPECT_TRUE(game.ShowsText("データ３をロードします。")) << "a resting finger must not answer the question";
  game.ClickText("OK");
  EXPECT_EQ(game.RecordFor(ScreenKbn::Event).Mode, ResumeEvent.script);
  EXPECT_EQ(game.Save(), SavedGame());

  game.StartAt(ScreenKbn::Title);
  for (const char* text : {"please touch screen", "ゲーム　ロード", "データ１", "OK"}) game.Choose(text);
  EXPECT_EQ(game.RecordFor(ScreenKbn::Event).Mode, OpeningEvent.script);
  // The save loaded above is still in the game at this point, so an empty slot has to reset it,
  // not merely start the opening.
  EXPECT_EQ(game.Save(), SaveData{});
}

// Opens the save panel with an old save in slot 2 and a different one in play, so that the two can
// be told apart by level and stage whether a save succeeds or fails.
class SavePanelTest : public testing::Test {
 protected:
  SavePanelTest() {
    game.PutSlot(2, SavedGame());
    game.Save() = {.scenarioKbn = 505, .level = 20};
    game.StartAt(ScreenKbn::Event, TransitionData::ForEvent(SaveEvent.script, SaveEvent.eventKbn));
    game.ReadUntil([this] { return game.ShowsText("セーブするデータ"); });
  }

  MenuPlayer game;
};

TEST_F(SavePanelTest, OverwritesASlotOnlyWhenToldTo) {
  // The finger rests where OK comes up. Had it answered the question, the slot would be
  // overwritten before CANCEL is chosen.
  game.Rest(ThirdSlotUnderOk);
  game.Choose("CANCEL");
  EXPECT_EQ(game.Property().GetSaveData(2), SavedGame());

  game.Choose("データ３");
  game.Choose("OK");
  EXPECT_EQ(game.Property().GetSaveData(2), game.Save());
  EXPECT_TRUE(game.ShowsText("LV 20  STAGE 5"));

  game.Choose("戻る");
  EXPECT_EQ(game.CurrentScreen<ScreenEvent>().GetStoryEvent().script, ResumeEvent.script);
}

TEST_F(SavePanelTest, AFailedSaveIsToldAndKeepsTheOldSummary) {
  game.files.failWrites = true;
  game.Choose("データ３");
  game.Choose("OK");
  game.WaitForText("保存できませんでした。");
  game.Choose("OK");
  EXPECT_FALSE(game.ShowsText("保存できませんでした。"));
  EXPECT_TRUE(game.ShowsText("LV 12  STAGE 3"));
  // The copy in memory must keep the old save too, or the panel would offer data that is not in
  // the files.
  EXPECT_EQ(game.Property().GetSaveData(2), SavedGame());
}

}  // namespace
}  // namespace dolgaran
