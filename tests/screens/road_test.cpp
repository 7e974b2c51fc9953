/*
 * Plays long stretches of the game from the title screen on, and checks the save and the scores at
 * the stops between. MenuPlayer makes the gestures, while TakeBlowsUntil and LoseTheFight get the
 * hero beaten by leaving him undefended. The first journey buys gear, earns money, loses a fight,
 * saves, restarts and loads. The second makes a free run in one stage and looks for its score in
 * the table.
 */
#include <gmock/gmock.h>

#include <string>

#include "stage/items/item_kbn.h"
#include "stage/screen_main.h"
#include "support/menu_player.h"

// Whole journeys through the game, by input alone.

namespace dolgaran {
namespace {

// Strolls into the fight and puts up no defence. Walking on without a pause would grab whoever came near.
void TakeBlowsUntil(MenuPlayer& game, const std::function<bool()>& isDone) {
  // Twenty minutes at 60 steps a second, or 72,000 steps, before the fight counts as stuck.
  constexpr int Patience = 60 * 60 * 20;
  for (int frame = 0; !isDone(); ++frame) {
    if (frame == Patience) game.Fail("the hero is still standing");
    // Walks for 30 steps out of every 300.
    if (frame % 300 == 0) game.input.PressKey(KeyCode::RightArrow);
    if (frame % 300 == 30) game.input.ReleaseKey(KeyCode::RightArrow);
    game.Step();
  }
  // The condition may come true in mid-walk, and the key would then stay down for whatever the
  // test does next.
  game.input.ReleaseKey(KeyCode::RightArrow);
}

void LoseTheFight(MenuPlayer& game, ScreenKbn nextScreenKbn) {
  TakeBlowsUntil(game, [&] { return game.CurrentScreenKbn() == nextScreenKbn; });
}

// Looked up through the current screen on each call, so use it only during a fight and do not keep
// the reference past its end.
Fight& World(MenuPlayer& game) { return game.CurrentScreen<ScreenMain>().GetCharacterManager().GetFight(); }

TEST(Road, FromANewGameToAFightAndBackToTheSameSave) {
  MenuPlayer game;
  game.OpenTitleMenu();
  game.TapText("ゲーム　スタート");
  game.ReadUntil(ScreenKbn::Map);

  game.Choose("ジャンク屋");
  game.Choose(BuyButton(0));
  game.ChooseInTurn({"OK", "戻る", "Menu", "装備を変更する"});
  game.Choose(Cell(EquipmentKbn::Offence02));
  game.ChooseInTurn({"装備", "Topへ戻る", "戻る"});
  EXPECT_EQ(game.Save().offenceEquipment, Index(EquipmentKbn::Offence02));
  EXPECT_EQ(game.Save().money, 500);

  game.Choose("動画視聴");
  game.WaitForText("900 円をGetしました");
  game.ChooseInTurn({"OK", "動画視聴"});
  game.Step(60);
  game.Choose("スキップ");
  game.WaitForText("動画がSkipされました");
  EXPECT_FALSE(game.ShowsText("所持金　"));
  game.Choose("OK");
  // 500 left from the shop and 900 for the video watched to its end; the skipped one adds nothing.
  EXPECT_EQ(game.Save().money, 1400);

  game.Choose("聖真面目高校へ");
  game.Choose(KeyCode::LeftArrow);
  game.Press(KeyCode::Return);
  game.ReadUntil(ScreenKbn::Main);
  EXPECT_EQ(World(game).myChara.GetStyleKbn(), StyleKbn::Tai);

  TakeBlowsUntil(game, [&game] { return World(game).myChara.GetCurrentPower() < 70; });
  game.ChooseInTurn({"Menu", "アイテムを使用する"});
  // Read once the menu has stopped the fight, since more blows may land between the wait above and
  // the menu's opening.
  const int hurt = World(game).myChara.GetCurrentPower();
  game.Choose(Cell(ItemKbn::Recover01));
  game.Choose("使用");
  game.Step(40);
  EXPECT_EQ(World(game).myChara.GetCurrentPower(), hurt + 30);
  game.ChooseInTurn({"Topへ戻る", "戻る"});

  LoseTheFight(game, ScreenKbn::Event);
  EXPECT_EQ(game.request.data->Mode, 97);
  game.ReadUntil(ScreenKbn::Map);
  game.Choose("喫茶店");
  game.ReadUntil([&game] { return game.ShowsText("セーブするデータ"); });
  game.ChooseInTurn({"データ２", "OK", "戻る"});
  // A copy, because Save() gives the live record, which the restart below sets back to a new
  // game's.
  const SaveData saved = game.Save();
  EXPECT_EQ(saved.scenarioKbn, 102);
  EXPECT_EQ(saved.item[Index(ItemKbn::Recover01)], 0);

  game.OpenTitleMenu();
  // With the live record blank again, the match at the end can come only from the loaded data.
  EXPECT_EQ(game.Save(), SaveData{});
  game.ChooseInTurn({"ゲーム　ロード", "LV 1  STAGE 1", "OK"});
  game.ReadUntil(ScreenKbn::Map);
  EXPECT_EQ(game.Save(), saved);
}

TEST(Road, AStoryFreeRunEndsAmongTheHighScores) {
  MenuPlayer game;
  // Put in place before the title opens, as the free mode is offered once the story is cleared.
  game.PutOptions({.gameProgressKbn = GameProgressKbn::ClearStory});
  game.OpenTitleMenu();
  game.TapText("Story Shikato Mode");
  game.WaitForScreen(ScreenKbn::StoryShikato);
  game.Choose(Point{285, 80});  // The second hero,
  game.Choose(Point{545, 80});  // in the second style.
  game.ChooseInTurn({"Normal", "個別のステージのみ", "Stage 1"});
  game.WaitForScreen(ScreenKbn::Main);

  // Flails about until somebody has gone down.
  for (int round = 0; game.Save().experience == 0; ++round) {
    // Bounds the loop: without it a run in which nobody goes down would not end.
    ASSERT_LT(round, 200);
    // Three rounds to the right for one to the left, so the hero moves on but also strikes behind
    // him.
    game.Hold({round % 4 < 3 ? KeyCode::RightArrow : KeyCode::LeftArrow}, 10);
    for (int blow = 0; blow < 12; ++blow) game.Press(KeyCode::Z);
    game.Press(KeyCode::A);
  }
  LoseTheFight(game, ScreenKbn::Highscore);
  // Read before the return to the title, where the save starts afresh.
  const int score = game.Save().experience;
  game.WaitForText("プレイ結果");
  game.TapText("タイトルへ戻る");
  game.WaitForScreen(ScreenKbn::Title);

  game.OpenTitleMenu();
  game.TapText("ハイスコア");
  game.WaitForScreen(ScreenKbn::Highscore);
  EXPECT_THAT(game.VisibleTexts(), testing::Contains(std::to_string(score)));
  // The second hero in the second style has index 1 * 3 + 1 = 4.
  EXPECT_THAT(game.Property().optionData.highscore, testing::ElementsAre(0, 0, 0, 0, score, 0));
}

}  // namespace
}  // namespace dolgaran
