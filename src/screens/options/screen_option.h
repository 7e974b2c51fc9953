/*
 * Declares the option screen, whose rows pair a setting with the buttons that show it. Touch,
 * mouse and key handlers share the same rows and cursor location, and mouse events are passed on
 * to the touch handlers.
 */
#pragma once

#include <array>

#include "frame/screen_base.h"
#include "frame/widgets/sprite_button.h"
#include "frame/widgets/sprite_cursor.h"

namespace dolgaran {

// The three volumes and the footer's two switches. A change works at once, and the return button stores it.
class ScreenOption final : public ScreenBase {
 public:
  ScreenOption(GameProperty& property, FadeKbn fadeKbn);

 private:
  // The top level and also the number of arrows: levels run from 0 to 5, and index n in a row's
  // buttonList stands for level n + 1.
  static constexpr int MaxVolume = 5;

  struct VolumeRow {
    // Bound to the option data on construction, so writing it changes the setting itself. A
    // reference cannot be bound anew, which is why the constructor fills the rows.
    int& level;
    Point corner;
    std::array<SpriteButton, MaxVolume> buttonList = {};
  };
  struct SwitchRow {
    ViewSwitch& value;
    Point corner;
    std::array<SpriteButton, 2> buttonList = {};  // In the order of ViewSwitch.
  };

  void InitDraw() override;
  void FinishFade() override { returnButton.ButtonOff(); }
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  // A click has no separate release, so it tries both in turn.
  bool MouseClick(Point position) override { return Touch(position) || TouchRelease(position); }
  bool MouseMove(Point position) override { return TouchMove(position); }
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

  void SetLocation(int location);
  void StepSelectedRow();
  template <typename Value>
  void Change(Value& option, Value value);
  void ShowOptions();
  void ReturnLogic();

  std::array<VolumeRow, 3> volumeRowList;
  std::array<SwitchRow, 2> switchRowList;
  SpriteButton returnButton;
  SpriteCursor cursor;
  int locationKbn;
};

}  // namespace dolgaran
