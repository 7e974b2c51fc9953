/*
 * Lays out the equipment cells in rows of uneven length and marks the pieces being worn. A cell's
 * number is also its EquipmentKbn, and this link between grid, buttons and save data runs through
 * both methods.
 */
#include "screens/pause/menu_equipment_page.h"

#include <array>

#include "frame/game_property.h"
#include "stage/items/sprite_equipment.h"

namespace dolgaran {
namespace {

constexpr std::array EquipmentRowCount{5, 5, 4, 4, 3};
constexpr Point EquipmentImagePosition{192, 88};
constexpr int EquipmentImageWidth = 100;
constexpr int EquipmentImageHeight = 50;
constexpr Point EquipmentDescriptionPosition{400, 356};

struct GroupLabel {
  std::string_view text;
  Point position;
};
// Each label is centred on its group: the two fist rows span y = 88 to 188, so theirs is at 138.
constexpr std::array<GroupLabel, 3> GroupLabelList{
    {{"拳装備", {96, 138}}, {"胴装備", {96, 238}}, {"帯装備", {96, 313}}}};

}  // namespace

void MenuEquipmentPage::InitPageDraw() {
  for (const GroupLabel& label : GroupLabelList) {
    FrameText(label.text, TextSize, label.position, PivotMiddleLeft, canvas);
  }
  for (int row = 0; row < std::ssize(EquipmentRowCount); ++row) {
    for (int column = 0; column < EquipmentRowCount[row]; ++column) {
      // The button count before adding is the next cell's number: the third row starts at 5 + 5 =
      // 10. InitDrawAround adds the return button, so it must wait until the cells are done.
      const auto kbn = static_cast<EquipmentKbn>(buttons.GetCount());
      const Point offset{column * EquipmentImageWidth, row * EquipmentImageHeight};
      AddCell(std::make_unique<SpriteEquipment>(0, 0, kbn), EquipmentImagePosition + offset);
    }
  }
  InitDrawAround("装備一覧", EquipmentDescriptionPosition, EquipmentImagePosition);
}

void MenuEquipmentPage::UpdateData() {
  const SaveData& save = gameProperty.saveData;
  UpdateCells();
  MarkCells({save.offenceEquipment, save.defenceEquipment, save.beltEquipment});
}

}  // namespace dolgaran
