/*
 * Lays out the consumables in a grid, with a stock count on each cell, and refreshes both from the
 * save data. The cell number is the ItemKbn and indexes the stocks, the texts and the buttons
 * alike.
 */
#include "screens/pause/menu_item_page.h"

#include <fmt/format.h>

#include "frame/game_property.h"
#include "stage/items/sprite_item.h"

namespace dolgaran {
namespace {

constexpr Point ItemImagePosition{205, 108};
constexpr int ItemImageWidth = 120;
constexpr int ItemImageHeight = 58;
constexpr int ItemRowCount = 4;
constexpr Point ItemDescriptionPosition{400, 352};

constexpr Point CountOffset{90, 50};
constexpr int CountTextSize = 24;

}  // namespace

void MenuItemPage::InitPageDraw() {
  for (int cell = 0; cell < ConsumableCount; ++cell) {
    // ItemRowCount is the number of cells in a row: cell 5 falls in column 1 of row 1, at {205 +
    // 120, 108 + 58} = {325, 166}.
    const Point corner =
        ItemImagePosition + Point{cell % ItemRowCount * ItemImageWidth, cell / ItemRowCount * ItemImageHeight};
    AddCell(std::make_unique<SpriteItem>(0, 0, static_cast<ItemKbn>(cell)), corner);
    itemCountText.emplace_back("", CountTextSize, corner + CountOffset, PivotBottomRight, canvas);
  }
  InitDrawAround("アイテム一覧", ItemDescriptionPosition, ItemImagePosition);
}

void MenuItemPage::UpdateData() {
  const SaveData& save = gameProperty.saveData;
  UpdateCells();
  for (int cell = 0; cell < ConsumableCount; ++cell) {
    itemCountText[cell].SetText(fmt::format("x{}", save.item[cell]));
    itemCountText[cell].SetActive(save.item[cell] > 0);
    // Must follow UpdateCells, which enables each cell whose item is held and would undo this.
    if (isMapScreen && !IsStatUpItem(static_cast<ItemKbn>(cell))) buttons[cell].SetDisable();
  }
  MarkCells({save.itemSetKbn});
}

}  // namespace dolgaran
