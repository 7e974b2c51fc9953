/*
 * Plays the map screen through taps and keys and checks what it shows, what it writes to the
 * record and where it leads. Each test that uses the fixture opens the map on a record of its own,
 * works through panels, shops or the stage choice, and then looks at the visible texts, the record
 * or the data passed to the next screen. The shops' stock is also checked by itself, without a
 * screen.
 */
#include <gmock/gmock.h>

#include "screens/map/shop_stock.h"
#include "stage/items/item_kbn.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

using enum KeyCode;
using testing::Contains;
using testing::ElementsAre;

class Map : public testing::Test {
 protected:
  // Replaces the whole record, so a test can open the map again for another case without leftovers
  // from the last.
  void Open(const SaveData& save) {
    game.Save() = save;
    game.StartAt(ScreenKbn::Map);
  }

  MenuPlayer game;
};

TEST_F(Map, ShowsTheChaptersPlacesAndClampsAnImpossibleOne) {
  struct Case {
    int scenarioKbn;
    const char* next;
    const char* reward;
    bool showsBeach;
  };
  // No chapter belongs to 1000, which has to show the place and reward of the tower instead of
  // reading past the end.
  for (const auto& [scenarioKbn, next, reward, showsBeach] : {
           Case{0, "聖真面目高校へ", "+ 900 円", false},
           Case{303, "商店街へ", "+ 1800 円", false},
           Case{403, "海岸へ", "+ 3000 円", true},
           Case{1000, "天帝タワーへ", "+ 27000 円", true},
       }) {
    Open({.scenarioKbn = scenarioKbn});
    EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({next, reward}));
    EXPECT_THAT(game.VisibleTexts(), Contains("海岸").Times(showsBeach ? 1 : 0));
    EXPECT_THAT(game.VisibleTexts(), Contains("商店街").Times(1));
  }
}

TEST_F(Map, AStageStartsWithItsSceneOnlyTheFirstTime) {
  Open({.scenarioKbn = 101, .level = 4, .maxPower = 120});
  game.Choose(Return);
  game.Choose(Return);
  EXPECT_FALSE(game.ShowsText("型を選択してください")) << "the cursor starts on the return button";
  for (const KeyCode key : {Return, LeftArrow, LeftArrow, DownArrow, DownArrow}) game.Choose(key);
  EXPECT_TRUE(game.ShowsText("型「技」")) << "each tap of an arrow counts";
  game.Press(Return);
  const TransitionData& scene = game.RecordFor(ScreenKbn::Event);
  // The record travels on in the scene's data: LifeCount carries the level of 4, and Power the
  // maximum of 120.
  EXPECT_THAT((std::array{scene.Mode, scene.StageKbn, scene.LifeCount, scene.Power, scene.Energy}),
              ElementsAre(101, 10102, 4, 120, 1000));
  EXPECT_EQ(game.Save().styleKbn, 1);

  Open({.scenarioKbn = 203});
  for (const KeyCode key : {Return, RightArrow, Return}) game.Choose(key);
  // In the midst of a chapter no scene is played: 203 goes straight to the fight, which starts
  // over at 201.
  EXPECT_EQ(game.RecordFor(ScreenKbn::Main).StageKbn, 201);
}

TEST_F(Map, OnlyTheTitleButtonLeadsBackAndItAsksFirst) {
  Open({.scenarioKbn = 101});
  game.PressBack();
  EXPECT_TRUE(game.TakesInput());
  game.Choose("Title");
  game.TapText("OK");
  game.WaitForScreen(ScreenKbn::Title);
}

TEST_F(Map, TheRewardStopsAtTheMoneyLimit) {
  // Even the smallest reward listed above, 900, would bring this to 1,000,400.
  Open({.scenarioKbn = 101, .money = 999'500});
  game.TapText("動画視聴");
  game.WaitForText("所持金　999999 円");
  EXPECT_EQ(game.Save().money, 999'999);
}

TEST_F(Map, ThePressThatClosesAPanelDoesNotReachThePlacesUnderIt) {
  Open({.scenarioKbn = 101});
  game.Choose("ジャンク屋");
  game.Rest({400, 385});
  EXPECT_FALSE(game.ShowsText("名称"));

  game.Choose("Menu");
  // Return closes the menu and stays down long after. Had the held key reached the button
  // underneath, the menu would be open again and its way back on show.
  game.Hold({Return}, 30);
  game.Step(MenuPlayer::SettleFrames);
  EXPECT_FALSE(game.ShowsText("戻る"));
}

TEST(ShopStock, GrowsWithTheChapter) {
  const auto prices = [](const ShopStock& stock) {
    std::vector<int> list;
    for (const auto& good : stock.goods) list.push_back(good->GetItemPrice());
    return list;
  };
  const std::vector<std::vector<int>> junkByChapter{
      {1500, 4000, 1000, 3000},
      {1500, 4000, 1000, 3000},
      {1500, 4000, 8500, 1000, 3000, 9000},
      {1500, 4000, 8500, 1000, 3000, 9000},
      {4000, 8500, 16000, 3000, 9000, 20000, 10000},
      {8500, 16000, 34000, 3000, 9000, 20000, 10000},
      {16000, 34000, 55000, 9000, 20000, 50000, 10000},
      {34000, 55000, 100000, 20000, 50000, 100000, 30000},
      {34000, 55000, 100000, 20000, 50000, 100000, 30000},
  };
  // Chapters count from 1 and the table from 0, so it needs a row for each chapter up to
  // StageCount.
  for (int chapter = 1; chapter <= StageCount; ++chapter) {
    EXPECT_EQ(prices(JunkShopStock(chapter)), junkByChapter[chapter - 1]);
    EXPECT_EQ(DrugStoreStock(chapter).goods.size(), chapter < 4 ? 8 : chapter < 8 ? 10 : 16);
  }
}

TEST_F(Map, AShopRefusesForMoneyFirstAndThenForRoom) {
  // Two of the first good are held, so one more fills the room for three and the next is refused
  // while there is still money. The two drinks then use up the 1200, and the same good, still
  // full, is now refused for money: that check comes first.
  Open({.scenarioKbn = 101, .money = 1200, .item = {2}});
  game.Choose("ドラッグストア");
  const auto buy = [this](int row, const char* answer) {
    game.Choose(BuyButton(row));
    EXPECT_TRUE(game.ShowsText(answer)) << answer;
    game.Choose("OK");
  };
  buy(0, "絆創膏を購入します。");
  buy(0, "絆創膏はこれ以上");
  buy(2, "スポーツドリンクを購入します。");
  buy(2, "スポーツドリンクを購入します。");
  buy(0, "お金が足りません");
  EXPECT_EQ(game.Save().money, 0);
  EXPECT_EQ(game.Save().item, (std::array<int, 16>{3, 0, 0, 0, 2}));
}

TEST_F(Map, AShopScrollsByArrowAndByKey) {
  Open({.scenarioKbn = 101});
  game.Choose("ドラッグストア");
  game.Choose(ShopDownArrow);
  EXPECT_TRUE(game.ShowsText("体力中回復")) << "the selection stays in view";
  // Buttons count the rows in view from 0. The list has moved by one, so button 3 belongs to the
  // fifth row.
  game.Choose(BuyButton(3));
  EXPECT_TRUE(game.ShowsText("お金が足りません")) << "the fifth row costs 10000";
  game.Choose(Return);

  game.Choose(DownArrow, 9);
  game.Choose(ShopUpArrow);
  for (const KeyCode key : {Return, RightArrow, LeftArrow, Return}) game.Choose(key);
  EXPECT_EQ(game.Save().money, 2000) << "to OK and back to CANCEL: each tap counts";
  // Up is pressed while the question is open; Right must still reach OK from there, and the
  // purchase takes all 2000.
  for (const KeyCode key : {Return, UpArrow, RightArrow, Return}) game.Choose(key);
  EXPECT_EQ(game.Save().item[Index(ItemKbn::QuickUp)], 1);
  EXPECT_EQ(game.Save().money, 0);
}

TEST_F(Map, AShopSellsTheRowThatItAskedAbout) {
  Open({.scenarioKbn = 101, .money = 1500});
  game.Choose("ジャンク屋");
  // One finger holds the arrow, which would move the selection to a dearer row, while another asks to buy.
  game.input.BeginTouch(5, ShopDownArrow);
  game.Step();
  game.Choose(BuyButton(0));
  game.input.EndTouch(5);
  game.Step();
  game.Choose("OK");
  EXPECT_TRUE(game.ShowsText("攻撃力= 8"));
  // The money is just enough for the first row at 1500, so an empty purse and Offence02 together
  // show which row was sold.
  EXPECT_EQ(game.Save().money, 0);
  EXPECT_TRUE(game.Save().equipmentGet[Index(EquipmentKbn::Offence02)]);
  EXPECT_FALSE(game.Save().equipmentGet[Index(EquipmentKbn::Offence04)]);
}

TEST_F(Map, AShopCountsTheStockAfreshAtEachVisit) {
  SaveData save{.scenarioKbn = 801};
  save.item[Index(ItemKbn::PowerMaxUp)] = 3;
  Open(save);
  game.ChooseInTurn({"Menu", "アイテムを使用する"});
  game.Choose(Cell(ItemKbn::PowerMaxUp));
  game.Choose("使用");
  game.Step(40);
  game.ChooseInTurn({"Topへ戻る", "戻る", "ドラッグストア"});
  game.Choose(DownArrow, 12);
  EXPECT_TRUE(game.ShowsText("白納豆"));
  // One of the three was used through the menu, so 2 must be on show; a count kept from before
  // would still say 3.
  EXPECT_THAT(game.VisibleTexts(), Contains("2"));
  EXPECT_THAT(game.VisibleTexts(), testing::Not(Contains("3")));
}

}  // namespace
}  // namespace dolgaran
