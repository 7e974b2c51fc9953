/*
 * Supplies what the list pages share: cells, title, return button, description and marks. A page
 * adds its cells first and then calls InitDrawAround; after that UpdateCells and MarkCells can be
 * called whenever the save data changes.
 */
#include "screens/pause/menu_list_page.h"

#include <utility>

#include "frame/game_property.h"

namespace dolgaran {
namespace {

constexpr Point TitlePosition{400, 64};
constexpr int TitleTextSize = 24;
constexpr ButtonLayout ReturnButton{.label = "Topへ戻る", .position = {280, 376}};
constexpr Point ItemImageAdjust{45, 25};
constexpr Point FirstCursorAdjust{-24, 12};

constexpr Color EquipmentMarkColor{1, 1, 0};
constexpr int EquipmentMarkSize = 26;
constexpr Point EquipmentMarkAdjust{14, -32};  // From the cell's cursor point.

}  // namespace

// Button and item are added together, so one index fits both lists.
void MenuListPage::AddCell(std::unique_ptr<SpriteBaseItem> item, Point corner) {
  buttons.Add({.position = corner, .kbn = ButtonKbn::Small}, canvas, gameProperty);
  item->InitDrawIcon(corner + ItemImageAdjust, gameProperty, canvas);
  itemList.push_back(std::move(item));
}

void MenuListPage::InitDrawAround(std::string_view title, Point descriptionPosition, Point firstCell) {
  FrameText(title, TitleTextSize, TitlePosition, PivotCenter, canvas);
  // Added after the cells, the return button takes the index just past the last item.
  buttons.Add(ReturnButton, canvas, gameProperty);
  description = FrameText("", TextSize, descriptionPosition, PivotCenter, canvas);
  buttons.InitDrawCursor(0, canvas, gameProperty);
  buttons.Cursor().SetLocation(firstCell + FirstCursorAdjust);
  markCanvas = canvas.CreateCanvas();
  UpdateDescription();
}

bool MenuListPage::Hover(Point position) {
  if (!MenuPage::Hover(position)) return false;
  UpdateDescription();
  return true;
}

void MenuListPage::UpdateCells() {
  // Runs over the items and not the buttons, which leaves the return button enabled.
  for (int cell = 0; cell < std::ssize(itemList); ++cell) {
    const bool isHeld = itemList[cell]->GetItemCount(gameProperty.saveData) > 0;
    itemList[cell]->SetActive(isHeld);
    if (isHeld) {
      buttons[cell].SetEnable();
    } else {
      buttons[cell].SetDisable();
    }
  }
}

void MenuListPage::MarkCells(std::initializer_list<int> cells) {
  // Clears the former marks, so an empty list leaves none. The canvas is made in InitDrawAround.
  markCanvas.DestroyChildren();
  for (const int cell : cells) {
    const Point position = buttons[cell].GetCursorPosition() + EquipmentMarkAdjust;
    FrameText("E", EquipmentMarkSize, position, PivotTopLeft, markCanvas, EquipmentMarkColor);
  }
}

void MenuListPage::UpdateDescription() {
  // The return button has no entry in itemList, so this exit also keeps the index below in range.
  if (IsReturnSelected()) return description.SetText("");
  const SpriteBaseItem& item = *itemList[GetLocation()];
  description.SetText(item.GetItemName() + ":" + item.GetItemDescription());
}

}  // namespace dolgaran
