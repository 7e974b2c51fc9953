#pragma once

#include <string_view>

#include "frame/widgets/button_cells.h"
#include "frame/widgets/frame_text.h"
#include "host/object.h"

namespace dolgaran {

class GameProperty;

// How far a button's touch area reaches beyond its usual box; a negative margin narrows it.
struct TouchMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A button as a table row: SpriteButton({.label = "OK", .position = {355, 300}, .kbn = ButtonKbn::Small}, ...).
struct ButtonLayout {
  std::string_view label = {};
  int textSize = 20;
  Point position;  // The picture's top-left corner.
  ButtonKbn kbn = ButtonKbn::Large;
  TouchMargins margins = {};
};

// The game's one kind of button: a picture that is normal, pressed or disabled, with a touch area and perhaps a label.
// Its owner feeds it touches. A default-made button is hidden for good.
class SpriteButton {
 public:
  static constexpr int ButtonHeight = 50;
  static constexpr int DefaultTextSize = 20;
  static constexpr int ButtonLargeX = 280;  // Centres a large button in the view.

  SpriteButton() = default;
  SpriteButton(const ButtonLayout& layout, Canvas canvas, const GameProperty& gameProperty);

  // Presses the button if it is normal and under the point.
  bool ButtonTouch(Point touchPosition);
  // Lets go of a pressed button; true, to fire it, if the point is still on it.
  bool ButtonRelease(Point touchPosition);
  // Shown pressed or normal, unless it is disabled.
  void ShowPressed(bool pressed);
  void ButtonOn() { ShowPressed(true); }
  void ButtonOff() { ShowPressed(false); }

  bool IsOn() const { return switchKbn == SwitchKbn::On; }
  bool IsDisable() const { return switchKbn == SwitchKbn::Disable; }
  // Shown and not disabled: only then does it react.
  bool GetActive() const { return buttonImage.IsActive() && !IsDisable(); }
  // With adjustY, for a button on a scrolled list, the touch area counts as that much lower.
  bool IsWithinRange(Point position, int adjustY = 0) const;

  void SetDisable();
  void SetEnable();
  void SetActive(bool active);
  void SetButtonString(std::string_view text, int textSize = DefaultTextSize);
  // Tints the picture only.
  void SetColor(Color color) { buttonImage.SetColor(color); }
  void SetTrance(float trance);

  // Centres the button on the point that was its corner.
  void MoveCenterPosition();
  void MovePosition(int addX, int addY);
  void ChangePositionX(int x);
  // Where a selection cursor just touches the button's left side.
  Point GetCursorPosition() const;

 private:
  enum class SwitchKbn { On, Off, Disable };

  void SetSwitch(SwitchKbn kbn);

  Canvas buttonCanvas;
  Image buttonImage;
  FrameText buttonLabel;
  ButtonKbn buttonKbn = ButtonKbn::Large;
  SwitchKbn switchKbn = SwitchKbn::Off;
  Rect touchArea;
};

}  // namespace dolgaran
