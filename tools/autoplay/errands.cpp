/*
 * Shops, changes gear, saves and takes medicine by choosing menu entries as a player would. The
 * save data decides what to do beforehand and proves afterwards that it happened, and a mismatch
 * ends in Playthrough::Fail. The shop visits share one pattern: the constructor enters, TryToBuy
 * moves the cursor and buys, and Leave returns to where the next shop can be chosen.
 */
#include "autoplay/errands.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>

#include "screens/map/shop_stock.h"
#include "stage/items/item_catalogue.h"
#include "stage/story_flow.h"

namespace dolgaran::autoplay {
namespace {

using enum EquipmentKbn;
using enum ItemKbn;

// Within a group, a later piece is a better one.
struct GearGroup {
  EquipmentKbn first;
  EquipmentKbn last;
  int SaveData::*worn;
};
constexpr std::array<GearGroup, 3> GearGroups{{{Offence01, Offence10, &SaveData::offenceEquipment},
                                               {Defence01, Defence08, &SaveData::defenceEquipment},
                                               {Belt01, Belt03, &SaveData::beltEquipment}}};

// ChooseMedicine stops at the first that suffices, so the order must run from the weakest to the
// strongest.
constexpr std::array Medicines{Recover01, Recover02, Recover03, Recover04};

// Counts down from the group's last piece, so at least one piece of the group must be owned for
// the result to lie within it.
EquipmentKbn FindBestOwned(const GearGroup& group, const SaveData& save) {
  int piece = Index(group.last);
  while (!save.equipmentGet[piece]) --piece;
  return static_cast<EquipmentKbn>(piece);
}

// One stay in a shop, from its door to its return button.
class ShopVisit {
 public:
  ShopVisit(Playthrough& playthrough, ShopStock shopStock) : game(playthrough), stock(std::move(shopStock)) {
    game.Choose(stock.title);
  }

  // False when it is not on sale, too dear, or there is no room for it.
  bool TryToBuy(std::string_view name) {
    const auto found = std::ranges::find(stock.goods, name, &SpriteBaseItem::GetItemName);
    if (found == stock.goods.end()) return false;
    const SpriteBaseItem& good = **found;
    // A copy, since the purchase changes the save and the check below needs the old money and
    // count.
    const SaveData before = game.Save();
    if (!good.IsPriceOk(before.money) || !good.IsQuantityOk(before)) return false;

    const int target = static_cast<int>(found - stock.goods.begin());
    // Going from row 1 to row 4 takes three presses down; the row already selected takes none.
    game.Choose(target < row ? KeyCode::UpArrow : KeyCode::DownArrow, std::abs(target - row));
    row = target;
    game.Choose(KeyCode::Return);
    game.Choose("OK");
    if (game.Save().money != before.money - good.GetItemPrice() ||
        good.GetItemCount(game.Save()) != good.GetItemCount(before) + 1) {
      game.Fail(fmt::format("the shop did not sell {}", name));
    }
    game.Count("purchases");
    return true;
  }

  void Leave() { game.Choose("戻る"); }

 private:
  Playthrough& game;
  ShopStock stock;
  // Mirrors the shop's own cursor, which starts on the first row. It has to change with every
  // move, or the next purchase would land on the wrong good.
  int row = 0;
};

// The smallest that heals nearly all that is missing, or else the largest.
std::optional<ItemKbn> ChooseMedicine(const SaveData& save, int missing) {
  std::optional<ItemKbn> choice;
  for (const ItemKbn medicine : Medicines) {
    if (save.item[Index(medicine)] == 0) continue;
    // Set before the test, so that the strongest one in stock remains when none is enough.
    choice = medicine;
    // With 100 missing, the first in stock that heals at least 75 is taken.
    if (ItemRow(medicine).value >= missing * 3 / 4) break;
  }
  return choice;
}

}  // namespace

void GoShopping(Playthrough& game) {
  const int chapter = game.Save().scenarioKbn / StepsPerChapter;

  ShopVisit junkShop(game, JunkShopStock(chapter));
  for (const GearGroup& group : GearGroups) {
    // Tries the best piece first and stops above what is already owned. The bound is worked out
    // anew on each pass, so once a bought piece counts as owned, the cheaper ones below it are not
    // tried.
    for (int piece = Index(group.last); piece > Index(FindBestOwned(group, game.Save())); --piece) {
      junkShop.TryToBuy(EquipmentCatalogue[piece].name);
    }
  }
  junkShop.Leave();

  ShopVisit drugStore(game, DrugStoreStock(chapter));
  // The order is also the order of spending: earlier items are filled up before later ones get any
  // money.
  for (const ItemKbn item : {Recover01, Recover02, EnergyRecover01, Recover03, Recover04}) {
    // A refused purchase presses no key, so the tries left over after the stock is full or the
    // money is gone do nothing.
    for (int count = 0; count < SaveData::ItemStockLimit; ++count) drugStore.TryToBuy(ItemRow(item).name);
  }
  drugStore.Leave();
}

void WearBestGear(Playthrough& game) {
  for (const GearGroup& group : GearGroups) {
    const EquipmentKbn best = FindBestOwned(group, game.Save());
    // Compared before any menu opens, so a group that already wears its best costs no input.
    if (game.Save().*group.worn == Index(best)) continue;
    game.ChooseInTurn({"Menu", "装備を変更する"});
    game.Choose(Cell(best));
    game.ChooseInTurn({"装備", "Topへ戻る", "戻る"});
    if (game.Save().*group.worn != Index(best)) game.Fail(fmt::format("{} was not put on", EquipmentRow(best).name));
  }
}

void SaveGame(Playthrough& game, int slot) {
  constexpr std::array SlotNames{"データ１", "データ２", "データ３"};
  // Slots count from 0 to 2, and at() throws for any other.
  game.ChooseInTurn({SlotNames.at(slot), "OK", "戻る"});
  if (game.Property().GetSaveData(slot) != game.Save()) game.Fail("the slot does not hold the game");
  game.Count("saves");
}

void TendWounds(Playthrough& game, ScreenMain& screen) {
  const MyCharacter& hero = screen.GetCharacterManager().GetFight().myChara;
  // Kept as a number because hero is a reference and will show the healed value later.
  const int life = hero.GetCurrentPower();
  // With a maximum of 100, nothing happens until life is down to 33.
  if (life > hero.GetMaxPower() / 3 || !hero.IsSurvival() || !screen.GetStringsManager().IsPossibleInputKey()) return;
  const std::optional<ItemKbn> medicine = ChooseMedicine(game.Save(), hero.GetMaxPower() - life);
  if (!medicine) return;

  // Lets go of the keys still held from the fight, so that they do not reach the menu.
  game.SetKeys({});
  game.ChooseInTurn({"Menu", "アイテムを使用する"});
  game.Choose(Cell(*medicine));
  game.Choose("使用");
  if (hero.GetCurrentPower() <= life) game.Fail("the medicine did not heal");
  game.WaitUntil([&] { return !game.ShowsText("使用"); }, "the item's dialog to close");
  game.Step(MenuPlayer::SettleFrames);
  game.Choose("Topへ戻る");
  game.TapText("戻る");
  game.WaitUntil([&] { return !screen.IsMenuOpen(); }, "the menu to close");
  game.Count("medicines");
}

}  // namespace dolgaran::autoplay
