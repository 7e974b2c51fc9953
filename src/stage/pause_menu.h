#pragma once

#include "frame/sub_screen_base.h"
#include "host/key_code.h"

namespace dolgaran {

// The owner of a pause menu.
class IScreenMenu {
 public:
  // The smoke bomb was used: the hero is to leave the stage.
  virtual void UseItemSmoke() = 0;
  virtual void NotifyClose() = 0;

 protected:
  ~IScreenMenu() = default;
};

// What the action screen needs of the pause menu. While it is open it gets all input, and CommonDialogLoop runs in
// place of the fight.
class PauseMenu : public SubScreenBase {
 public:
  using SubScreenBase::SubScreenBase;

  // Reads the hero's numbers afresh, before opening.
  virtual void UpdateData() = 0;

  virtual void CursorMoveLogic(Point position) = 0;
  virtual void CursorSelectLogic(Point position) = 0;
  virtual bool KeyDown(KeyCode keyCode) = 0;
  virtual bool KeyUp(KeyCode keyCode) = 0;
};

}  // namespace dolgaran
