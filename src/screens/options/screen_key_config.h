/*
 * Declares the key binding screen, which is at once a touch screen and the listener of its own
 * on-screen pad. Real keys come in through the screen's overrides and pad presses through the
 * IVirtualCrossKey ones, and both act on the row in locationKbn.
 */
#pragma once

#include <array>

#include "frame/widgets/sprite_button.h"
#include "frame/widgets/sprite_cursor.h"
#include "frame/widgets/virtual_cross_key_manager.h"
#include "screens/common/touch_screen.h"

namespace dolgaran {

// Binds the actions, one to a row: whatever is pressed goes to the selected row, in the column of its own device.
class ScreenKeyConfig final : public TouchScreen, private IVirtualCrossKey {
 public:
  ScreenKeyConfig(GameProperty& property, FadeKbn fadeKbn);

 private:
  // Cursor locations 0 to BindingCount - 1 are the table's rows, and the two buttons follow them.
  // Code that indexes a column must therefore check the location first.
  static constexpr int LocationKbnReturn = BindingCount;
  static constexpr int LocationKbnDefault = BindingCount + 1;
  static constexpr int LocationCount = BindingCount + 2;

  struct RowTexts {
    Text virtualButton;
    Text gamepad;
    Text keyboard;
  };

  void InitDraw() override;
  void FinishFade() override { pad.AllButtonOff(); }
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

  void CrossKeyPress(CrossKeyDirection direction) override;
  void CrossKeyRelease(CrossKeyDirection /*direction*/) override {}
  void ActionButtonKeyPress(VirtualButtonKbn button) override;
  void ActionButtonKeyRelease(VirtualButtonKbn /*button*/) override {}

  void MoveCursor(int step);
  template <typename Column>
  void Assign(Column& column, typename Column::value_type pressed);
  void UpdateAllActionKbnText();
  void DefaultLogic();
  void ReturnLogic();

  // Refers to the bindings inside the game's option data, not to a copy, so there is nothing to
  // hand back on leaving.
  KeyBindings& keys;
  VirtualCrossKeyManager pad{*this};
  std::array<RowTexts, BindingCount> rowList;
  SpriteButton defaultButton;
  SpriteButton returnButton;
  SpriteCursor cursor;
  int locationKbn = 0;
};

}  // namespace dolgaran
