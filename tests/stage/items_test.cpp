/*
 * Checks when a pickup can be taken, what taking it does in the story and outside it, and the text
 * that announces it. The pickups are laid at the hero's feet in a Dojo and offered through
 * GetItem, whose result says whether the hero took them; effects are then read from the save, the
 * hero and the status. The floating text is tested alone on a HeadlessHost.
 */
#include <gmock/gmock.h>

#include "stage/items/sprite_item.h"
#include "stage/items/sprite_item_description.h"
#include "stage/status/status_manager.h"
#include "support/dojo.h"

namespace dolgaran {
namespace {

// Lays a pickup at the hero's feet, and says whether the hero takes it.
bool Take(Dojo& game, SpriteItem item, GameModeKbn mode) {
  item.SetLocation(game.Hero().GetX(), game.Hero().GetY());
  // A pickup still in its opening jump is refused, so without this Take would return false even at
  // the hero's feet.
  item.CancelJump();
  return item.GetItem(game.Hero(), 0, mode, game.World().status, game.Property());
}

SpriteItem Item(ItemKbn kbn) { return {0, 0, kbn}; }

// The pickup lands on the 25th Loop, and the hero reaches 68 to the side but not 69. GetItem does
// not use the pickup up, so the same one can be offered again and again.
TEST(Pickups, CanBeTakenOnlyOnceLandedAndFromTheGroundNearby) {
  Dojo game(DojoSetup{});
  const auto isTaken = [&game](SpriteItem& item) {
    return item.GetItem(game.Hero(), 0, GameModeKbn::Story, game.World().status, game.Property());
  };
  SpriteItem money(0, 0, 250, ItemKbn::Money);
  money.SetLocation(game.Hero().GetX(), game.Hero().GetY());
  for (int frame = 0; frame < 24; ++frame) money.Loop(0);
  EXPECT_FALSE(isTaken(money));
  money.Loop(0);
  EXPECT_TRUE(isTaken(money));

  money.SetLocation(game.Hero().GetX() + 69, game.Hero().GetY());
  EXPECT_FALSE(isTaken(money));
  money.SetLocation(game.Hero().GetX() + 68, game.Hero().GetY());
  EXPECT_TRUE(isTaken(money));

  game.Hit({JumpKey});
  // The hero does not leave the ground with the key press itself, so the test waits for some
  // height. The pickup still lies at 68, where it was taken a moment ago.
  game.WaitUntil([&game] { return game.Hero().GetJumpHeight() > 0; }, "the jump");
  EXPECT_FALSE(isTaken(money));
}

TEST(Pickups, TheStoryStocksThemUntilThereIsNoRoom) {
  Dojo game(DojoSetup{.power = 10});
  SaveData& save = game.Save();
  // The stock starts at 1 and holds 3, so two fit and the next is refused without healing the
  // hero.
  for (const bool hasRoom : {true, true, false})
    EXPECT_EQ(Take(game, Item(ItemKbn::Recover01), GameModeKbn::Story), hasRoom);
  EXPECT_EQ(save.item[Index(ItemKbn::Recover01)], 3);
  EXPECT_EQ(game.Hero().GetCurrentPower(), 10);

  for (const bool isNew : {true, false}) EXPECT_EQ(Take(game, Item(ItemKbn::EqpBelt03), GameModeKbn::Story), isNew);
  EXPECT_TRUE(save.equipmentGet[Index(EquipmentKbn::Belt03)]);
  // In the story new equipment is only added to the collection; the belt being worn does not
  // change.
  EXPECT_EQ(save.beltEquipment, Index(EquipmentKbn::Belt01));

  save.money = 999'900;
  Take(game, {0, 0, 250, ItemKbn::Money}, GameModeKbn::Story);
  EXPECT_EQ(save.money, 999'999);
  // The money in hand stops at 999,999, but the stage's own total still counts the full 250.
  EXPECT_EQ(game.World().status.GetStageSaveMoney(), 250);
}

TEST(Pickups, OutsideTheStoryAllButDrinksWorkAtOnce) {
  constexpr GameModeKbn Mode = GameModeKbn::Normal;
  Dojo game(DojoSetup{.mode = Mode, .power = 10});
  SaveData& save = game.Save();
  // With 3 of each in stock there is no room. That turns away the drink, which is stocked here
  // too, but not the items that work at once.
  save.item.fill(3);
  // Each figure starts at its ceiling or one below it: 998 ends at 999 and 255 at 256, while 99
  // and 256 stay. A pickup that can add nothing more is taken all the same.
  save.maxPower = 998;
  save.energyRecovery = 99;
  save.offence = 255;
  save.defence = 256;

  EXPECT_FALSE(Take(game, Item(ItemKbn::EnergyRecover02), Mode));
  using enum ItemKbn;
  for (const ItemKbn kbn :
       {Recover02, DefenceUp, PowerMaxUp, EnergyRecoverMaxUp, OffenceMaxUp, DefenceMaxUp, EqpBelt03, EqpBelt02}) {
    EXPECT_TRUE(Take(game, Item(kbn), Mode));
  }
  Take(game, {0, 0, 250, Money}, Mode);

  const MyCharacter& hero = game.Hero();
  EXPECT_THAT((std::array{hero.GetCurrentPower(), hero.GetMaxPower(), hero.GetEnergyRecovery(), hero.GetOffence(),
                          hero.GetDefence()}),
              testing::ElementsAre(60, 999, 99, 256, 256));
  EXPECT_TRUE(game.World().status.IsDefence());
  EXPECT_FALSE(game.World().status.IsOffence());
  EXPECT_EQ(save.beltEquipment, Index(EquipmentKbn::Belt03)) << "a brown belt does not replace a black one";
  // Outside the story money is paid as experience, and the purse is left alone.
  EXPECT_EQ(save.experience, 250);
  EXPECT_EQ(save.money, SaveData::InitMoney);
}

// 入手 is added only where something is kept: money and equipment in the story, and a drink even in
// Hard. Equipment is announced by name, without its 5000.
TEST(Pickups, AnnounceThemselvesByNameWhereTheyAreStocked) {
  struct Case {
    SpriteItem item;
    GameModeKbn mode;
    const char* text;
  };
  for (const auto& [item, mode, text] : {
           Case{{0, 0, 250, ItemKbn::Money}, GameModeKbn::Story, "金 250 円 入手"},
           Case{{0, 0, 250, ItemKbn::Money}, GameModeKbn::Hard, "金 250 円"},
           Case{{0, 0, 5000, ItemKbn::EqpOffence10}, GameModeKbn::Story, "ヴェルモグローブ 入手"},
           Case{Item(ItemKbn::Recover01), GameModeKbn::Hard, "体力小回復"},
           Case{Item(ItemKbn::EnergyRecover01), GameModeKbn::Hard, "スポーツドリンク 入手"},
       }) {
    EXPECT_EQ(item.GetItemDescription(mode), text);
  }
}

TEST(PickupText, JumpsAndKeepsItsPlaceInTheArea) {
  HeadlessHost host;
  SpriteItemDescription text("入手", Colors::White, {300, 200}, 100, host.view);
  for (int frame = 0; frame < 11; ++frame) text.Loop(140);
  // The text was made with the view at 100, which is now at 140, so it has shifted left by 40: 300
  // becomes 260. After 11 frames it is 43 above its starting height.
  EXPECT_EQ(host.VisibleItems().back().position, Point(260, 157));
  for (int frame = 11; frame < 31; ++frame) EXPECT_TRUE(text.Loop(140));
  EXPECT_EQ(host.VisibleItems().back().position, Point(260, 200));
  // It lasts 31 frames. The 32nd call returns false, and by then the text is no longer drawn.
  EXPECT_FALSE(text.Loop(140));
  EXPECT_TRUE(host.VisibleItems().empty());
}

}  // namespace
}  // namespace dolgaran
