/*
 * Shows three volumes and two switches and applies changes as they are made. Touches pick a value
 * directly, while keys move the cursor through LocationList and step the selected row; both ways
 * end in Change, which writes the option, updates the sound and redraws the rows. The rows hold
 * references into the option data, so ReturnLogic has only to save.
 */
#include "screens/options/screen_option.h"

#include <string_view>

#include "frame/utility.h"
#include "screens/common/arrow_targets.h"
#include "screens/common/menu_look.h"

namespace dolgaran {
namespace {

// These values index LocationList. The volumes come first, then the switches and then Return, and
// StepSelectedRow relies on that grouping to find a row.
enum LocationKbn { MasterVolume, BgmVolume, SeVolume, CurrentTime, Battery, Return };

struct Location {
  std::string_view label;
  Point position;
  ArrowTargets arrows;
};
// The arrow targets are up, down and the two sideways ones. Sideways leads to the other column,
// and up and down run round through the return button.
constexpr std::array<Location, 6> LocationList{{
    {"マスター音量", {100, 102}, {Return, BgmVolume, CurrentTime, CurrentTime}},
    {"BGM音量", {100, 196}, {MasterVolume, SeVolume, Battery, Battery}},
    {"SE音量", {100, 290}, {BgmVolume, Return, Battery, Battery}},
    {"現在時刻表示", {450, 102}, {Return, Battery, MasterVolume, MasterVolume}},
    {"バッテリー残量表示", {450, 196}, {CurrentTime, Return, BgmVolume, BgmVolume}},
    {TitleReturnButton.label, TitleReturnButton.position, {SeVolume, MasterVolume, Return, Return}},
}};

// From a row's label.
constexpr Point CursorOffset{-SpriteCursor::GetCursorWidth() / 2, 12};
constexpr Point VolumeOffset{22, 32};
constexpr Point SwitchOffset{64, 32};

// The boxes that TouchMove tests start at a row's cursor point. Labels stand 94 apart down the
// screen and 350 across, so neighbouring boxes meet without a gap or an overlap.
constexpr int RowWidth = 350;
constexpr int RowHeight = 94;
constexpr int LvBtnSize = 42;
constexpr int ButtonOnOffSpaceWidth = 120;

constexpr Point GetRowCursorPosition(int row) { return LocationList[row].position + CursorOffset; }

constexpr Rect BoxAt(Point corner, int width, int height) {
  return {static_cast<int>(corner.x), static_cast<int>(corner.y), width, height};
}

}  // namespace

ScreenOption::ScreenOption(GameProperty& property, FadeKbn fadeKbn)
    : ScreenBase(property, fadeKbn),
      volumeRowList{{{property.optionData.volumeLevel, LocationList[MasterVolume].position + VolumeOffset},
                     {property.optionData.volumeBGM, LocationList[BgmVolume].position + VolumeOffset},
                     {property.optionData.volumeSE, LocationList[SeVolume].position + VolumeOffset}}},
      switchRowList{{{property.optionData.timeView, LocationList[CurrentTime].position + SwitchOffset},
                     {property.optionData.batteryView, LocationList[Battery].position + SwitchOffset}}},
      locationKbn(Return) {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenOption::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  const auto draw = [this](const ButtonLayout& layout) { return SpriteButton(layout, mainCanvas, gameProperty); };
  for (SwitchRow& row : switchRowList) {
    row.buttonList = {draw({"ON", TextSize, row.corner, ButtonKbn::Small}),
                      draw({"OFF", TextSize, row.corner + Point{ButtonOnOffSpaceWidth, 0}, ButtonKbn::Small})};
  }
  returnButton = draw(TitleReturnButton);
  for (VolumeRow& row : volumeRowList) {
    // From the right, so that each arrow's tip lies over its neighbour.
    for (int level = MaxVolume; level > 0; --level) {
      row.buttonList[level - 1] = draw({.position = row.corner + Point{level * LvBtnSize, 0}, .kbn = ButtonKbn::Right});
    }
  }
  // Needs all the buttons above, and gives them their first pressed states.
  ShowOptions();

  Utility::DrawText("Option", TextSizeTitle, TitlePosition, mainCanvas);
  for (int row = 0; row < Return; ++row) {
    Utility::DrawTextLeft(LocationList[row].label, TextSize, LocationList[row].position, mainCanvas);
  }
  cursor = SpriteCursor(returnButton.GetCursorPosition(), gameProperty, mainCanvas);
}

bool ScreenOption::Touch(Point position) {
  for (VolumeRow& row : volumeRowList) {
    // Level 0 is the gap left of the first arrow, and the top level reaches beyond the last.
    for (int level = 0; level <= MaxVolume; ++level) {
      // The first row's corner is {100 + 22, 102 + 32} = {122, 134}, so level 3 answers from x =
      // 122 + 3 * 42 = 248 over 42 pixels, and level 5 from 332 over 84.
      const int width = level == MaxVolume ? 2 * LvBtnSize : LvBtnSize;
      if (!Utility::CheckTouch(position, BoxAt(row.corner + Point{level * LvBtnSize, 0}, width, LvBtnSize))) continue;
      Change(row.level, level);
      return true;
    }
  }
  for (SwitchRow& row : switchRowList) {
    for (const ViewSwitch value : {ViewSwitch::On, ViewSwitch::Off}) {
      // The switch's value is used as the index, so On has to be 0 and Off 1, as the buttons were
      // drawn.
      if (!row.buttonList[static_cast<int>(value)].IsWithinRange(position)) continue;
      Change(row.value, value);
      return true;
    }
  }
  returnButton.ButtonTouch(position);
  // Returns false even when the return button was hit, so that MouseClick goes on to TouchRelease,
  // where that button does its work.
  return false;
}

bool ScreenOption::TouchMove(Point position) {
  if (returnButton.IsWithinRange(position)) {
    // SetLocation switches the return button off, so ButtonOn has to come after it.
    SetLocation(Return);
    returnButton.ButtonOn();
    return true;
  }
  for (int row = 0; row < Return; ++row) {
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
  if (!IsArrowKey(keyCode)) return false;
  // The table gives a target for each location, so no range check is needed here.
  SetLocation(LocationList[locationKbn].arrows.For(keyCode));
  SetKeySleep();
  return true;
}

bool ScreenOption::KeyUp(KeyCode keyCode) {
  if (!IsDecideKey(keyCode)) return false;
  // The other rows have already been stepped by KeyDown, so the release matters for the return
  // button alone.
  if (locationKbn == Return) ReturnLogic();
  return true;
}

void ScreenOption::SetLocation(int location) {
  locationKbn = location;
  returnButton.ButtonOff();
  cursor.SetLocation(location == Return ? returnButton.GetCursorPosition() : GetRowCursorPosition(location));
}

void ScreenOption::StepSelectedRow() {
  if (locationKbn <= SeVolume) {
    int& level = volumeRowList[locationKbn].level;
    // The modulus is the number of levels, 6, so level 5 steps on to (5 + 1) % 6 = 0, which is
    // silence's end of the row.
    Change(level, (level + 1) % (MaxVolume + 1));
  } else if (locationKbn < Return) {
    ViewSwitch& value = switchRowList[locationKbn - CurrentTime].value;
    Change(value, value == ViewSwitch::On ? ViewSwitch::Off : ViewSwitch::On);
  } else {
    // Only shows the press; leaving waits for KeyUp.
    returnButton.ButtonOn();
  }
}

// Serves both the int levels and the switches. The option is written before the audio and the
// drawing are refreshed, and the sound comes last, so it is heard after the volume has been set
// again. Choosing the value already set does nothing, not even a sound.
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
    // Level n lights the first n arrows: 3 lights indexes 0 to 2, and 0 lights none.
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
