#include "screens/options/screen_option.h"

#include <string_view>

#include "frame/utility.h"

namespace dolgaran {
namespace {

// A row, and the rows that the arrow keys lead to from it. The last is the return button's.
struct Location {
  std::string_view label;
  Point position;
  int up;
  int down;
  int sideways;
};
constexpr std::array<Location, 6> LocationList{{
    {"マスター音量", {100, 102}, 5, 1, 3},
    {"BGM音量", {100, 196}, 0, 2, 4},
    {"SE音量", {100, 290}, 1, 5, 4},
    {"現在時刻表示", {450, 102}, 5, 4, 0},
    {"バッテリー残量表示", {450, 196}, 3, 5, 1},
    {"タイトルへ戻る", ScreenBase::ReturnPosition, 2, 0, 5},
}};

constexpr int RowWidth = 350;
constexpr int RowHeight = 94;
constexpr int LvBtnSize = 42;
constexpr int ButtonOnOffSpaceWidth = 120;

constexpr Point GetRowCursorPosition(int row) {
  return LocationList[row].position + Point{-SpriteCursor::GetCursorWidth() / 2, 12};
}

constexpr Rect BoxAt(Point corner, int width, int height) {
  return {static_cast<int>(corner.x), static_cast<int>(corner.y), width, height};
}

}  // namespace

ScreenOption::ScreenOption(GameProperty& property, FadeKbn fadeKbn)
    : ScreenBase(property, fadeKbn),
      volumeRowList{{{property.optionData.volumeLevel, {122, 134}},
                     {property.optionData.volumeBGM, {122, 228}},
                     {property.optionData.volumeSE, {122, 322}}}},
      switchRowList{{{property.optionData.timeView, {514, 134}}, {property.optionData.batteryView, {514, 228}}}} {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenOption::InitDraw() {
  const auto draw = [this](const ButtonLayout& layout) { return SpriteButton(layout, mainCanvas, gameProperty); };
  for (SwitchRow& row : switchRowList) {
    row.buttonList = {draw({"ON", TextSize, row.corner, ButtonKbn::Small}),
                      draw({"OFF", TextSize, row.corner + Point{ButtonOnOffSpaceWidth, 0}, ButtonKbn::Small})};
  }
  returnButton = draw({.label = LocationList.back().label, .position = ReturnPosition});
  for (VolumeRow& row : volumeRowList) {
    // From the right, so that each arrow's tip lies over its neighbour.
    for (int level = MaxVolume; level > 0; --level) {
      row.buttonList[level - 1] = draw({.position = row.corner + Point{level * LvBtnSize, 0}, .kbn = ButtonKbn::Right});
    }
  }
  ShowOptions();

  Utility::DrawText("Option", TextSizeTitle, TitlePosition, mainCanvas);
  for (int row = 0; row < LocationKbnReturn; ++row) {
    Utility::DrawTextLeft(LocationList[row].label, TextSize, LocationList[row].position, mainCanvas);
  }
  cursor = SpriteCursor(returnButton.GetCursorPosition(), gameProperty, mainCanvas);
}

bool ScreenOption::Touch(Point position) {
  for (VolumeRow& row : volumeRowList) {
    // Level 0 is the gap left of the first arrow, and the top level reaches beyond the last.
    for (int level = 0; level <= MaxVolume; ++level) {
      const int width = level == MaxVolume ? 2 * LvBtnSize : LvBtnSize;
      if (!Utility::CheckTouch(position, BoxAt(row.corner + Point{level * LvBtnSize, 0}, width, LvBtnSize))) continue;
      Change(row.level, level);
      return true;
    }
  }
  for (SwitchRow& row : switchRowList) {
    for (const ViewSwitch value : {ViewSwitch::On, ViewSwitch::Off}) {
      if (!row.buttonList[static_cast<int>(value)].IsWithinRange(position)) continue;
      Change(row.value, value);
      return true;
    }
  }
  returnButton.ButtonTouch(position);
  return false;
}

bool ScreenOption::TouchMove(Point position) {
  if (returnButton.IsWithinRange(position)) {
    SetLocation(LocationKbnReturn);
    returnButton.ButtonOn();
    return true;
  }
  for (int row = 0; row < LocationKbnReturn; ++row) {
    if (!Utility::CheckTouch(position, BoxAt(GetRowCursorPosition(row), RowWidth, RowHeight))) continue;
    SetLocation(row);
    return true;
  }
  return false;
}

bool ScreenOption::TouchRelease(Point position) {
  if (!returnButton.ButtonRelease(position)) return false;
  ReturnLogic();
  return true;
}

bool ScreenOption::KeyDown(KeyCode keyCode) {
  if (IsKeySleep()) return true;
  if (IsDecideKey(keyCode)) {
    InvalidKeyBarrage();
    StepSelectedRow();
    return true;
  }
  const Location& location = LocationList[locationKbn];
  switch (keyCode) {
    case KeyCode::UpArrow: SetLocation(location.up); break;
    case KeyCode::DownArrow: SetLocation(location.down); break;
    case KeyCode::RightArrow:
    case KeyCode::LeftArrow: SetLocation(location.sideways); break;
    default: return false;
  }
  SetKeySleep();
  return true;
}

bool ScreenOption::KeyUp(KeyCode keyCode) {
  if (!IsDecideKey(keyCode)) return false;
  if (locationKbn == LocationKbnReturn) ReturnLogic();
  return true;
}

void ScreenOption::SetLocation(int location) {
  locationKbn = location;
  returnButton.ButtonOff();
  cursor.SetLocation(location == LocationKbnReturn ? returnButton.GetCursorPosition() : GetRowCursorPosition(location));
}

void ScreenOption::StepSelectedRow() {
  const int volumeRowCount = static_cast<int>(volumeRowList.size());
  if (locationKbn < volumeRowCount) {
    int& level = volumeRowList[locationKbn].level;
    Change(level, (level + 1) % (MaxVolume + 1));
  } else if (locationKbn < LocationKbnReturn) {
    ViewSwitch& value = switchRowList[locationKbn - volumeRowCount].value;
    Change(value, value == ViewSwitch::On ? ViewSwitch::Off : ViewSwitch::On);
  } else {
    returnButton.ButtonOn();
  }
}

template <typename Value>
void ScreenOption::Change(Value& option, Value value) {
  if (option == value) return;
  option = value;
  gameProperty.audio.SetVolumeLevel();
  DrawingLoop();
  ShowOptions();
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
}

void ScreenOption::ShowOptions() {
  for (VolumeRow& row : volumeRowList) {
    for (int no = 0; no < MaxVolume; ++no) row.buttonList[no].ShowPressed(no < row.level);
  }
  for (SwitchRow& row : switchRowList) {
    auto& [on, off] = row.buttonList;
    on.ShowPressed(row.value == ViewSwitch::On);
    off.ShowPressed(row.value == ViewSwitch::Off);
  }
}

void ScreenOption::ReturnLogic() {
  gameProperty.SaveOptionData();
  ReturnToTitle();
}

}  // namespace dolgaran
