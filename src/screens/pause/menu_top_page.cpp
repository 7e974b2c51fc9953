/*
 * Builds the pause menu's first page in two stages. InitPageDraw places pictures and labels once,
 * together with blank texts and icons whose handles go into topParameterTextList and gearList.
 * UpdateData then fills those from the save data and the hero each time it is called, and passes
 * power and energy on to the menu's gauges. The two stages are matched by position alone, so
 * drawing has to come first and both must keep the same order.
 */
#include "screens/pause/menu_top_page.h"

#include <algorithm>
#include <string>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character.h"
#include "stage/items/item_catalogue.h"
#include "stage/items/item_cells.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

struct Parameter {
  std::string_view label;
  Point position;
  int valueRightX;
};

// UpdateNumbers lists its values in this order, so a row added or moved here needs the same change
// there. A " / " row shows the limit of the number before it.
constexpr std::array<Parameter, 9> ParameterList{{
    {"Level", {212, 72}, 308},
    {"経験値", {372, 72}, 544},
    {" / ", {552, 72}, 684},
    {"体力", {212, 108}, 308},
    {" / ", {308, 108}, 364},
    {"気合回復値", {212, 144}, 364},
    {"攻撃力", {360, 192}, 480},
    {"防御力", {360, 232}, 480},
    {"所持金", {124, 192}, 316},
}};
constexpr int ValueTextSize = 21;
constexpr int SmallTextSize = 16;

// The order follows TopSelectItemKbn, since a button's location is compared with those values. The
// way out stays last because MenuPage takes the last button for the return.
constexpr std::array<ButtonLayout, 3> TopSelectItemList{{
    {.label = "アイテムを使用する", .position = {280, 260}},
    {.label = "装備を変更する", .position = {280, 318}},
    {.label = "戻る", .position = {280, 376}},
}};

constexpr Rect TopFaceRect{72, 0, 72, 96};
constexpr Point TopFacePosition{160, 64};

}  // namespace

void MenuTopPage::InitPageDraw() {
  Utility::DrawRawImage(gameProperty.image.face, TopFacePosition, TopFaceRect, canvas);
  for (const ButtonLayout& command : TopSelectItemList) buttons.Add(command, canvas, gameProperty);
  for (const Parameter& parameter : ParameterList) {
    FrameText(parameter.label, TextSize, parameter.position, PivotMiddleLeft, canvas);
    const Point valuePosition{parameter.valueRightX, parameter.position.y};
    topParameterTextList.emplace_back("", ValueTextSize, valuePosition, PivotMiddleRight, canvas);
  }
  InitDrawGear();
  InitDrawSpecialMoves();
  buttons.InitDrawCursor(Return, canvas, gameProperty);
}

void MenuTopPage::InitDrawGear() {
  constexpr Point LabelPosition{568, 178};
  constexpr Point FirstIconPosition{548, 224};
  constexpr Point NameOffset{32, 0};
  constexpr int RowHeight = 52;

  FrameText("装備品", TextSize, LabelPosition, PivotMiddleLeft, canvas);
  Point position = FirstIconPosition;
  for (Gear& gear : gearList) {
    // The first three icons are cut from the equipment sheet and the fourth from the item sheet.
    // UpdateGear later changes the cut-out but not the sheet.
    const int sheetNo =
        &gear == &gearList.back() ? ImageLoader::ItemTextureNoItem : ImageLoader::ItemTextureNoEquipment;
    gear.icon = Utility::DrawRawImage(gameProperty.image.item[sheetNo], position, PivotCenter, {}, canvas);
    gear.name = FrameText("", SmallTextSize, position + NameOffset, PivotMiddleLeft, canvas);
    position.y += RowHeight;
  }
}

void MenuTopPage::InitDrawSpecialMoves() {
  constexpr Point LabelPosition{124, 236};
  constexpr Point StylePosition{172, 220};
  constexpr Point FirstLinePosition{96, 276};
  constexpr int LineHeight = 20;

  FrameText("型", TextSize, LabelPosition, PivotMiddleLeft, canvas);
  // Style and moves are read once, while drawing. UpdateData leaves them alone.
  const Rect styleIcon = StyleImageRect[static_cast<int>(myChara.GetStyleKbn())];
  Utility::DrawRawImage(gameProperty.image.style, StylePosition, styleIcon, canvas);
  Point position = FirstLinePosition;
  for (const std::string& line : myChara.GetStyleCommandList()) {
    FrameText(line, SmallTextSize, position, PivotMiddleLeft, canvas);
    position.y += LineHeight;
  }
}

void MenuTopPage::UpdateData() {
  UpdateNumbers();
  UpdateGear();
  powerGauge.SetPower(myChara.GetCurrentPower());
  energyGauge.SetEnergy(myChara.GetEnergy());
}

void MenuTopPage::UpdateNumbers() {
  const SaveData& save = gameProperty.saveData;
  // The level is held to the last index of NextLevelUpExp: if the table had 10 entries, level 12
  // would read entry 9 instead of running past the end.
  const std::array<int, ParameterList.size()> values{
      save.level,
      save.experience,
      NextLevelUpExp[std::min<std::size_t>(save.level, NextLevelUpExp.size() - 1)],
      myChara.GetCurrentPower(),
      myChara.GetMaxPower(),
      myChara.GetEnergyRecovery(),
      myChara.GetOffence() + FistBonus(save),
      myChara.GetDefence() + BodyBonus(save),
      save.money,
  };
  for (std::size_t no = 0; no < values.size(); ++no) topParameterTextList[no].SetText(std::to_string(values[no]));
}

void MenuTopPage::UpdateGear() {
  const SaveData& save = gameProperty.saveData;
  auto gear = gearList.begin();
  // The pieces come in gearList's order. After the loop gear points at the fourth entry, which
  // takes the item instead.
  for (const int worn : {save.offenceEquipment, save.defenceEquipment, save.beltEquipment}) {
    gear->icon.SetRawImageRect(EquipmentImageRect[worn]);
    gear->name.SetText(EquipmentCatalogue[worn].name);
    ++gear;
  }
  gear->icon.SetRawImageRect(ItemImageRect[save.itemSetKbn]);
  gear->name.SetText(ItemCatalogue[save.itemSetKbn].name);
}

}  // namespace dolgaran
