/*
 * Leafs through the help screen and checks that it names the default buttons and draws item
 * pictures level with the words that explain them.
 */
#include <gmock/gmock.h>

#include "stage/items/item_cells.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

TEST(HelpPages, TellTheDefaultButtonsAndPutEachMarkBesideItsMeaning) {
  MenuPlayer game;
  game.StartAt(ScreenKbn::Help);
  game.Choose(KeyCode::RightArrow, 2);
  EXPECT_TRUE(game.ShowsText("C ボタン　　　　必殺技"));
  EXPECT_TRUE(game.ShowsText("D ボタン　　　　装備アイテム使用"));

  game.Choose(KeyCode::RightArrow, 8);
  const std::vector<DrawItem> items = game.VisibleItems();
  for (const auto& [kbn, meaning] : {std::pair{ItemKbn::GoRight, "先へ進む"}, std::pair{ItemKbn::BattleMark, "殲滅"}}) {
    // The mark is known by the part of the image it is cut from, and must be drawn within 30 of
    // its text's height.
    const auto mark = std::ranges::find(items, GetItemImageRect(kbn), &DrawItem::source);
    ASSERT_NE(mark, items.end());
    EXPECT_NEAR(mark->position.y, game.FindText(meaning).value().y, 30);
  }
}

}  // namespace
}  // namespace dolgaran
