#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "screens/pause/menu_page.h"
#include "stage/items/sprite_base_item.h"

namespace dolgaran {

// A page of the pause menu that lays a catalogue out in a grid of buttons, a cell for each kind in the catalogue's
// order. A line below describes the selected one, and an "E" marks those in use.
class MenuListPage : public MenuPage {
 public:
  using MenuPage::MenuPage;

  bool Hover(Point position) override;

 protected:
  void AddCell(std::unique_ptr<SpriteBaseItem> item, Point corner);
  // Draws the rest of the page, over the cells.
  void InitDrawAround(std::string_view title, Point descriptionPosition, Point firstCell);
  // What the hero has none of is greyed and shows no icon.
  void UpdateCells();
  void MarkCells(std::initializer_list<int> cells);

 private:
  void UpdateDescription();

  std::vector<std::unique_ptr<SpriteBaseItem>> itemList;
  FrameText description;
  Canvas markCanvas;
};

}  // namespace dolgaran
