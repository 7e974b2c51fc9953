/*
 * Runs a button made of a sheet cut-out, an optional outlined label and a touch area that is kept
 * apart from the picture. Touch and release drive the switch state, and SetSwitch turns that state
 * into the matching cell. The picture, label and area do not follow each other by themselves, so
 * moving the button has to shift all three.
 */
#include "frame/widgets/sprite_button.h"

#include "frame/game_property.h"
#include "frame/utility.h"
#include "frame/widgets/sprite_cursor.h"

namespace dolgaran {

SpriteButton::SpriteButton(const ButtonLayout& layout, Canvas canvas, const GameProperty& gameProperty)
    : buttonCanvas(canvas), buttonKbn(layout.kbn) {
  const ButtonCells& cells = GetButtonCells(buttonKbn);
  const TouchMargins& margins = layout.margins;
  // The margins widen the area on each side: a Small button at x 100 with 10 left and 5 right is
  // touchable from x 90 over a width of 105.
  touchArea = {static_cast<int>(layout.position.x) - margins.left, static_cast<int>(layout.position.y) - margins.top,
               margins.left + cells.width + margins.right, margins.top + ButtonHeight + margins.bottom};
  buttonImage = Utility::DrawRawImageLeft(gameProperty.image.button, layout.position, cells.normal, canvas);
  if (!layout.label.empty()) SetButtonString(layout.label, layout.textSize);
}

bool SpriteButton::ButtonTouch(Point touchPosition) {
  // A button that is already down reports no second touch, so holding a finger on it counts once.
  if (IsOn() || !IsWithinRange(touchPosition)) return false;
  ButtonOn();
  return true;
}

bool SpriteButton::ButtonRelease(Point touchPosition) {
  if (!IsOn() || !GetActive()) return false;
  // The button comes up wherever the finger is lifted, but only a release within its range counts
  // as a press.
  ButtonOff();
  return IsWithinRange(touchPosition);
}

void SpriteButton::ShowPressed(bool pressed) {
  // A disabled button keeps its look, whatever is asked for here.
  if (!IsDisable()) SetSwitch(pressed ? SwitchKbn::On : SwitchKbn::Off);
}

bool SpriteButton::IsWithinRange(Point position, int adjustY) const {
  // A hidden button is never hit. adjustY shifts the area for this test alone and leaves the
  // stored one as it is.
  return GetActive() &&
         Utility::CheckTouch(position, {touchArea.x, touchArea.y + adjustY, touchArea.width, touchArea.height});
}

void SpriteButton::SetDisable() {
  SetSwitch(SwitchKbn::Disable);
  buttonLabel.SetColor(Colors::Gray);
}

void SpriteButton::SetEnable() {
  // Also ends a press, since the state becomes Off whatever it was.
  SetSwitch(SwitchKbn::Off);
  buttonLabel.SetColor(Colors::White);
}

void SpriteButton::SetActive(bool active) {
  buttonImage.SetActive(active);
  buttonLabel.SetActive(active);
}

void SpriteButton::SetButtonString(std::string_view text, int textSize) {
  // The label is made on the first call and reused later, so repeated calls add no further text
  // objects.
  if (buttonLabel) {
    buttonLabel.SetText(text);
    buttonLabel.SetTextSize(textSize);
    return;
  }
  // Based on where the picture is now, so a label added after a move still lands on the button.
  // The centre comes from the table's width, not the picture's.
  const Point center = buttonImage.GetPosition() + Point{GetButtonCells(buttonKbn).width / 2, ButtonHeight / 2};
  buttonLabel = FrameText(text, textSize, center, PivotCenter, buttonCanvas);
}

void SpriteButton::SetTrance(float trance) {
  buttonImage.SetAlpha(trance);
  buttonLabel.SetTrance(trance);
}

// Makes the position given as the top left corner the centre instead: a Middle button, 150 wide,
// moves 75 to the left.
void SpriteButton::MoveCenterPosition() { MovePosition(-GetButtonCells(buttonKbn).width / 2, -ButtonHeight / 2); }

void SpriteButton::MovePosition(int addX, int addY) {
  touchArea.x += addX;
  touchArea.y += addY;
  buttonImage.AddPosition({addX, addY});
  buttonLabel.AddPosition({addX, addY});
}

void SpriteButton::ChangePositionX(int x) {
  MovePosition(x - touchArea.x, 0);
  buttonImage.ChangePositionX(static_cast<float>(x));
}

Point SpriteButton::GetCursorPosition() const {
  return {touchArea.x - SpriteCursor::GetCursorWidth() / 2, touchArea.y + ButtonHeight / 2};
}

void SpriteButton::SetSwitch(SwitchKbn kbn) {
  // Stored first, because IsOn and IsDisable choose the cell below from the new state.
  switchKbn = kbn;
  const ButtonCells& cells = GetButtonCells(buttonKbn);
  buttonImage.SetRawImageRect(IsOn() ? cells.pressed : IsDisable() ? cells.disabled : cells.normal);
}

}  // namespace dolgaran
