#pragma once

#include "frame/widgets/sprite_dialog.h"
#include "screens/common/button_list.h"

namespace dolgaran {

class ISelectStyle {
 public:
  // The dialog stays open: the owner is expected to leave the screen.
  virtual void TouchOkButton(int styleKbn) = 0;

 protected:
  ~ISelectStyle() = default;
};

// The dialog that asks for the fighting style before a stage.
class SubScreenSelectStyle final : public SpriteDialog {
 public:
  SubScreenSelectStyle(GameProperty& property, ISelectStyle& owner) : SpriteDialog(property), iSelectStyle(owner) {}

  void InitDraw(Canvas canvas);
  void CloseDialog() override;
  void Loop() override;

  bool CursorMove(Point touchPosition) override;
  bool CursorSelect(Point touchPosition) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

 private:
  void MoveByArrow(KeyCode arrow);
  void SetLocation(int location);
  void SelectLogic();

  ISelectStyle& iSelectStyle;
  ButtonList buttons;  // The styles, then the return button.
  FrameText explanationText;
  int lastSelectLocationKbn = 0;  // The style that Up and Down come back to.
};

}  // namespace dolgaran
