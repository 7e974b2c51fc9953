/*
 * Draws a table of actions against three devices and rebinds the row that the cursor is on. A
 * press reaches Assign through KeyDown or through the on-screen pad's callbacks, together with the
 * column of its device, while arrows and the cross key end in MoveCursor. Edits go straight into
 * the option data that keys refers to, and the table's texts are then refreshed from there.
 * ReturnLogic is the step that saves them.
 */
#include "screens/options/screen_key_config.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "frame/utility.h"
#include "screens/common/menu_look.h"

namespace dolgaran {
namespace {

// Indexed by row, so the labels must stand in the same order as the bindings within a column.
constexpr std::array<std::string_view, BindingCount> RowLabelList{
    "攻撃", "ジャンプ", "必殺技", "アイテム使用", "メニュー", "タイトルへ戻る",
};
constexpr int LabelTextSize = 18;
constexpr int LabelX = 160;
constexpr int HeaderY = 108;
constexpr int VirtualButtonX = 320;
constexpr int GamepadX = 440;
constexpr int KeyboardX = 570;
constexpr int FirstRowY = 144;
constexpr int RowHeight = 40;
constexpr Point CursorOffset{-32, 16};  // From a row's label.
constexpr ButtonLayout DefaultButton{
    .label = "デフォルトに戻す", .textSize = 16, .position = {32, 88}, .kbn = ButtonKbn::Middle};

// Row 2 lies at 144 + 2 * 40 = 224, which puts its cursor at {160 - 32, 224 + 16} = {128, 240}.
constexpr int GetRowY(int row) { return FirstRowY + RowHeight * row; }
constexpr Point GetRowCursorPosition(int row) { return Point{LabelX, GetRowY(row)} + CursorOffset; }

// The enum's value is the index here, so the strings have to keep the enum's order.
std::string_view GetVirtualButtonName(VirtualButtonKbn button) {
  constexpr std::array<std::string_view, 5> VirtualButtonStringList{"A", "B", "C", "D", "---"};
  return VirtualButtonStringList[static_cast<int>(button)];
}

// A number without a case of its own is taken as a letter counted from A: 0 gives "A" and 2 gives
// "C". A further named key needs its own case, or it would go through that sum too.
std::string GetKeyboardKeyName(int keyboardKbn) {
  switch (keyboardKbn) {
    case KeyboardKbnEnter: return "Enter";
    case KeyboardKbnEscape: return "Escape";
    case KeyboardKbnSpace: return "Space";
    default: return {static_cast<char>('A' + keyboardKbn)};
  }
}

// Which of a device's bindable keys, numbered from 0, has that code.
std::optional<int> FindBindable(KeyCode keyCode, int count, KeyCode (*codeOf)(int)) {
  for (int no = 0; no < count; ++no) {
    if (codeOf(no) == keyCode) return no;
  }
  return std::nullopt;
}

}  // namespace

ScreenKeyConfig::ScreenKeyConfig(GameProperty& property, FadeKbn fadeKbn)
    : TouchScreen(property, fadeKbn), keys(property.optionData.keys) {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenKeyConfig::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  Utility::DrawText("仮想キー", LabelTextSize, {VirtualButtonX, HeaderY}, mainCanvas);
  Utility::DrawText("ゲームパッド", LabelTextSize, {GamepadX, HeaderY}, mainCanvas);
  Utility::DrawText("キーボード", LabelTextSize, {KeyboardX, HeaderY}, mainCanvas);
  // LocationKbnReturn equals the number of bindings, so this covers the table's rows and stops
  // short of the two buttons. The cells start empty and are kept in rowList, to be refilled
  // whenever a binding changes.
  for (int row = 0; row < LocationKbnReturn; ++row) {
    const auto drawCell = [&](int x) { return Utility::DrawText("", TextSize, {x, GetRowY(row)}, mainCanvas); };
    Utility::DrawTextLeft(RowLabelList[row], LabelTextSize, {LabelX, GetRowY(row)}, mainCanvas);
    rowList[row] = {drawCell(VirtualButtonX), drawCell(GamepadX), drawCell(KeyboardX)};
  }
  UpdateAllActionKbnText();

  pad.InitDraw(mainCanvas, gameProperty);
  pad.AllTranslucentKeyColor();
  defaultButton = SpriteButton(DefaultButton, mainCanvas, gameProperty);
  returnButton = SpriteButton(TitleReturnButton, mainCanvas, gameProperty);
  Utility::DrawText("Key Config", TextSizeTitle, TitlePosition, mainCanvas);
  cursor = SpriteCursor(GetRowCursorPosition(locationKbn), gameProperty, mainCanvas);
}

bool ScreenKeyConfig::Touch(Point position) {
  // Both halves of the pad answer to touches as far in as the return button's ends, and the button comes first.
  for (SpriteButton* button : {&returnButton, &defaultButton}) {
    if (!button->IsWithinRange(position)) continue;
    button->ButtonOn();
    return true;
  }
  // Just the start of a touch reaches the pad, so a finger held down does not assign again from
  // here.
  if (gameProperty.input.isTouchBegin) {
    pad.TouchPressCrossKey(position);
    pad.TouchPressActionButton(position);
  }
  return true;
}

bool ScreenKeyConfig::TouchMove(Point position) {
  defaultButton.ShowPressed(defaultButton.IsWithinRange(position));
  returnButton.ShowPressed(returnButton.IsWithinRange(position));
  return true;
}

bool ScreenKeyConfig::TouchRelease(Point position) {
  // The pad is let go wherever the finger lifts, as it may have slid off the key that it pressed.
  pad.AllButtonOff();
  if (defaultButton.ButtonRelease(position)) {
    gameProperty.audio.PlaySound(SeKbn::CursorMove);
    DefaultLogic();
  } else if (returnButton.ButtonRelease(position)) {
    ReturnLogic();
  }
  return true;
}

bool ScreenKeyConfig::KeyDown(KeyCode keyCode) {
  if (IsKeySleep()) return true;
  // Space has the highest number of the bindable keys, hence the count. With the cursor on one of
  // the two buttons a bindable key still comes this way, but Assign then changes nothing, and
  // KeyUp does the button's work.
  if (const std::optional<int> key = FindBindable(keyCode, KeyboardKbnSpace + 1, KeyboardKeyCode)) {
    Assign(keys.keyboard, *key);
  } else if (const std::optional<int> button = FindBindable(keyCode, JoystickButtonCount, JoystickButton)) {
    Assign(keys.gamepadButton, *button);
  } else if (keyCode == KeyCode::UpArrow || keyCode == KeyCode::DownArrow) {
    MoveCursor(keyCode == KeyCode::UpArrow ? -1 : 1);
  } else {
    return false;
  }
  InvalidKeyBarrage();
  return true;
}

// The buttons act on release. On a binding row the press has already been dealt with, so the
// release of a decide key is taken and nothing more happens.
bool ScreenKeyConfig::KeyUp(KeyCode keyCode) {
  if (!IsDecideKey(keyCode)) return false;
  if (locationKbn == LocationKbnReturn) ReturnLogic();
  if (locationKbn == LocationKbnDefault) DefaultLogic();
  return true;
}

void ScreenKeyConfig::CrossKeyPress(CrossKeyDirection direction) {
  // Sideways presses are dropped, and y serves as the step itself, so -1 means the row above.
  if (direction.x == 0) MoveCursor(direction.y);
}

void ScreenKeyConfig::ActionButtonKeyPress(VirtualButtonKbn button) { Assign(keys.virtualButton, button); }

void ScreenKeyConfig::MoveCursor(int step) {
  // LocationCount is added so that the remainder cannot turn negative: a step of -1 from row 0
  // gives LocationCount - 1, the default button, and +1 from there leads back to row 0.
  locationKbn = (locationKbn + step + LocationCount) % LocationCount;
  switch (locationKbn) {
    case LocationKbnReturn: return cursor.SetLocation(returnButton.GetCursorPosition());
    case LocationKbnDefault: return cursor.SetLocation(defaultButton.GetCursorPosition());
    default: return cursor.SetLocation(GetRowCursorPosition(locationKbn));
  }
}

// Swaps rather than overwrites, so a column without duplicates stays without them. With {A, B, C}
// and the cursor on row 0, pressing C gives {C, B, A}. A key that no row holds simply replaces the
// old one, and the key that the row already has changes nothing.
template <typename Column>
void ScreenKeyConfig::Assign(Column& column, typename Column::value_type pressed) {
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
  // Stops the two button locations, and also the rows past the end of the virtual button column,
  // which is shorter than the table. The sound has been played by then.
  if (locationKbn >= std::ssize(column)) return;
  // A row that had the key takes this row's in exchange.
  if (const auto holder = std::ranges::find(column, pressed); holder != column.end()) *holder = column[locationKbn];
  column[locationKbn] = pressed;
  UpdateAllActionKbnText();
}

void ScreenKeyConfig::UpdateAllActionKbnText() {
  for (std::size_t row = 0; row < BindingCount; ++row) {
    // The virtual buttons cover just the first FightBindingCount rows, so later rows must not
    // index that column.
    const VirtualButtonKbn button = row < FightBindingCount ? keys.virtualButton[row] : VirtualButtonKbn::Invalid;
    rowList[row].virtualButton.SetText(GetVirtualButtonName(button));
    rowList[row].gamepad.SetText(std::to_string(keys.gamepadButton[row]));
    rowList[row].keyboard.SetText(GetKeyboardKeyName(keys.keyboard[row]));
  }
}

void ScreenKeyConfig::DefaultLogic() {
  // The defaults overwrite the bindings in the option data at once, but are not saved before
  // ReturnLogic.
  keys.DefaultKeySetting();
  UpdateAllActionKbnText();
}

void ScreenKeyConfig::ReturnLogic() {
  gameProperty.SaveOptionData();
  ReturnToTitle();
}

}  // namespace dolgaran
