/*
 * Opens the pause menu in a fight or on the map and checks what its item and gear pages do to the
 * fight, the save and the drawing. The fixture sets up the save before a screen starts, and
 * OpenItemsInFight goes as far as the item page with the hero at 50 power. From there the tests
 * choose cells and dialog buttons by position, text or key. Effects are read from the live fight
 * and save, and a cell that cannot be used shows by its dialog button not appearing.
 */
#include <gmock/gmock.h>

#include "stage/items/item_kbn.h"
#include "stage/screen_main.h"
#include "stage/status/gauge_frame.h"
#include "support/menu_player.h"

namespace dolgaran {
namespace {

class PauseMenuTest : public testing::Test {
 protected:
  PauseMenuTest() { game.Save().scenarioKbn = 102; }

  void OpenItemsInFight() {
    game.StartAt(ScreenKbn::Main, TransitionData{.StageKbn = 101, .Power = 50});
    // The stage's banner holds input back at first, and a tap on Menu before it goes would be
    // lost.
    game.WaitUntil([this] { return Screen().GetStringsManager().IsPossibleInputKey(); }, "the banner");
    game.Choose("Menu");
    game.Choose("アイテムを使用する");
  }
  ScreenMain& Screen() { return game.CurrentScreen<ScreenMain>(); }
  Fight& World() { return Screen().GetCharacterManager().GetFight(); }
  // Gives a reference into the save, so tests set a stock through it as well as read it.
  int& Stock(ItemKbn kbn) { return game.Save().item[Index(kbn)]; }

  MenuPlayer game;
};

TEST_F(PauseMenuTest, AHealLingersFortyFramesAndTheLastOneGreysItsCell) {
  OpenItemsInFight();
  game.Choose(Cell(ItemKbn::Recover01));
  game.ClickText("使用");
  // The second click falls in the time the dialog lingers and must not heal again: power goes from
  // 50 to 80, not 110, and the stock stops at 0.
  game.ClickText("使用");
  EXPECT_EQ(World().myChara.GetCurrentPower(), 80);
  EXPECT_EQ(Stock(ItemKbn::Recover01), 0);
  // The clicks have used up 6 of the 40 frames, so 34 are left to wait.
  EXPECT_EQ(game.WaitUntil([this] { return !game.ShowsText("使用"); }, "the dialog to close"), 40 - 6);

  game.Step(MenuPlayer::SettleFrames);
  // With none left, neither the key nor a tap may bring the dialog back.
  game.Choose(KeyCode::Return);
  game.Choose(Cell(ItemKbn::Recover01));
  EXPECT_FALSE(game.ShowsText("使用"));
  game.Choose("Topへ戻る");
  EXPECT_THAT(game.VisibleTexts(), testing::Contains("80"));
}

constexpr Rect DialogEnergyBar{252, 240, 288, 20};
constexpr Rect TopEnergyBar{388, 130, 288, 20};

// The top-left corners of the ticks on an energy bar: the grey panels that stand on its bottom edge, between its ends.
std::vector<Point> Ticks(const MenuPlayer& game, Rect bar) {
  std::vector<Point> ticks;
  for (const DrawItem& item : game.VisibleItems()) {
    const Box box = item.Place(item.size);
    // The bottom edge must match exactly, while the other three must lie strictly inside, which
    // keeps out panels that frame the bar.
    const bool isOnBar =
        box.left > bar.x && box.right < bar.x + bar.width && box.top > bar.y && box.bottom == bar.y + bar.height;
    if (item.kbn == NodeKbn::Panel && item.color == GaugeFrameColor && isOnBar) ticks.push_back({box.left, box.top});
  }
  return ticks;
}

// Where a moved gauge's ticks stand: one unit right of a first drawing's.
std::vector<Point> MovedTicks(Rect bar) {
  std::vector<Point> ticks;
  for (int i = 0; i < 9; ++i) {
    // The ticks stand at tenths of the width, the middle one 6 high and the others 3. In the
    // dialog the middle one is at x = 252 + 144 - 1 = 395 and y = 240 + 20 - 6 = 254.
    ticks.push_back({bar.x + (i + 1) * bar.width / 10 - 1, bar.y + bar.height - (i == 4 ? 6 : 3)});
  }
  return ticks;
}

// The dialog moves the menu's own energy gauge into itself, and the top page takes it back.
TEST_F(PauseMenuTest, AnEnergyItemShowsTheMenusGaugeMovedIntoTheDialog) {
  Stock(ItemKbn::EnergyRecover01) = 1;
  OpenItemsInFight();
  game.Choose(Cell(ItemKbn::EnergyRecover01));
  EXPECT_THAT(Ticks(game, DialogEnergyBar), testing::ElementsAreArray(MovedTicks(DialogEnergyBar)));

  game.ClickText("戻る");
  game.Step(MenuPlayer::SettleFrames);
  // The gauge must have left the dialog, not been copied: its ticks are gone from there before the
  // top page shows them.
  EXPECT_THAT(Ticks(game, DialogEnergyBar), testing::IsEmpty());
  game.Choose("Topへ戻る");
  EXPECT_THAT(Ticks(game, TopEnergyBar), testing::ElementsAreArray(MovedTicks(TopEnergyBar)));
}

TEST_F(PauseMenuTest, AnItemGoesOnTheKeyABuffStartsAndSmokeLeavesTheStage) {
  Stock(ItemKbn::OffenceUp) = 1;
  OpenItemsInFight();
  game.Choose(Cell(ItemKbn::Recover01));
  game.Choose("装備");
  EXPECT_EQ(game.Save().itemSetKbn, Index(ItemKbn::Recover01));
  // Putting an item on the key does not use it up.
  EXPECT_EQ(Stock(ItemKbn::Recover01), 1);

  game.Choose(Cell(ItemKbn::OffenceUp));
  EXPECT_FALSE(game.ShowsText("装備"));
  game.Choose("使用");
  EXPECT_EQ(World().status.GetOffenceGaugeCount(), 750) << "it waits for the fight to go on";

  game.Choose(Cell(ItemKbn::Smoke));
  game.Choose("使用");
  game.WaitForScreen(ScreenKbn::Map);
  EXPECT_EQ(game.request.fadeKbn, FadeKbn::White);
  EXPECT_EQ(Stock(ItemKbn::Smoke), 0);
}

TEST_F(PauseMenuTest, AHeldReturnActsOnce) {
  OpenItemsInFight();
  game.audio.sounds.clear();
  game.Hold({KeyCode::Return}, 60);
  game.Press(KeyCode::Return);
  // The long hold and the press after it make one sound between them.
  EXPECT_EQ(game.audio.sounds.size(), 1);
  game.Choose("戻る");

  // Moving the pointer puts the cursor on the button without choosing it, and the step lets the
  // menu take that in.
  game.input.MoveMouse(*game.FindText("Topへ戻る"));
  game.Step();
  game.Hold({KeyCode::Return}, 60);
  EXPECT_TRUE(game.ShowsText("装備を変更する"));
  // One sound from before, one for 戻る and one for the second hold. A repeat would have chosen
  // something on the top page and added a fourth.
  EXPECT_EQ(game.audio.sounds.size(), 3);
}

TEST_F(PauseMenuTest, AStrayKeyDoesNotSwallowALaterReturn) {
  game.StartAt(ScreenKbn::Map);
  game.Choose("Menu");
  game.Choose(KeyCode::Z);
  game.Choose(KeyCode::Return);
  EXPECT_FALSE(game.ShowsText("経験値"));
}

TEST_F(PauseMenuTest, OnTheMapOnlyStatItemsCanBeUsed) {
  Stock(ItemKbn::PowerMaxUp) = 1;
  game.StartAt(ScreenKbn::Map);
  game.Choose("Menu");
  game.Choose("アイテムを使用する");
  game.Choose(Cell(ItemKbn::Smoke));
  EXPECT_FALSE(game.ShowsText("使用"));
  game.Choose(Cell(ItemKbn::PowerMaxUp));
  game.Choose("使用");
  EXPECT_TRUE(game.ShowsText("最大体力　103"));
  // Waits out the 40 frames for which the dialog lingers after a use, so that the next cell can be
  // chosen.
  game.Step(40);
  game.Choose(Cell(ItemKbn::Recover01));
  EXPECT_FALSE(game.ShowsText("使用"));
}

TEST_F(PauseMenuTest, OnlyOwnedGearCanBeComparedAndWorn) {
  game.Save().equipmentGet[Index(EquipmentKbn::Offence03)] = true;
  game.StartAt(ScreenKbn::Map);
  game.Choose("Menu");
  game.Choose("装備を変更する");
  game.Choose(Cell(EquipmentKbn::Offence02));
  EXPECT_FALSE(game.ShowsText("→"));
  game.Choose(Cell(EquipmentKbn::Offence03));
  EXPECT_TRUE(game.ShowsText("攻撃力　10　→　16"));
  game.Choose("装備");
  game.Choose("Topへ戻る");
  // The stone and its 16 are the new weapon's; the shirt and the belt are worn as before.
  EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"石", "16", "Ｔシャツ", "白帯"}));
}

}  // namespace
}  // namespace dolgaran
