#pragma once

#include "frame/screen_base.h"
#include "screens/common/button_list.h"

namespace dolgaran {

// A screen that is worked through one list of buttons. A button lights up under the pointer and fires when let go of;
// Return and Space do the same for the selected one, and the arrows move the selection.
class ButtonScreen : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

 protected:
  // The selected button has fired.
  virtual void SelectLogic() = 0;
  // Where an arrow key takes the selection, if anywhere. By default Up and Down go round the list.
  virtual std::optional<int> GetArrowTarget(KeyCode arrow);
  // While this is false the buttons hear nothing.
  virtual bool IsMenuActive() const { return true; }

  bool Touch(Point touchPosition) override { return CursorMove(touchPosition); }
  bool TouchMove(Point touchPosition) override { return CursorMove(touchPosition); }
  bool MouseMove(Point touchPosition) override { return CursorMove(touchPosition); }
  bool TouchRelease(Point touchPosition) override;
  bool MouseClick(Point touchPosition) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

  ButtonList buttons;

 private:
  bool CursorMove(Point position) { return IsMenuActive() && buttons.Hover(position); }
  bool FireIf(bool isFired);
};

}  // namespace dolgaran
