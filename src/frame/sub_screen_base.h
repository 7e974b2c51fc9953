#pragma once

#include "frame/widgets/key_sleep.h"
#include "frame/widgets/pop_up_frame.h"
#include "host/object.h"

namespace dolgaran {

class GameProperty;

// A large panel that pops up over a screen: the pause menu, a shop, load and save. Its owner routes input to it and
// calls CommonDialogLoop for as long as it is open.
class SubScreenBase : protected KeySleep {
 public:
  explicit SubScreenBase(GameProperty& property) : KeySleep(KeySleepCountMax), gameProperty(property) {}
  virtual ~SubScreenBase() = default;

  // Draws it hidden.
  void InitDraw(Canvas canvas);

  void OpenDialog();
  void CloseDialog();
  // False once it is closed.
  bool CommonDialogLoop();
  // Growing, open or shrinking.
  bool IsDialogOpen() const { return frame.IsShown(); }
  bool IsFullSize() const { return frame.IsOpen(); }

  virtual void KeyNotPressed() { ClearKeySleep(); }

 protected:
  static constexpr int TextSize = 20;

  // Draws the contents, on a canvas that shows only while the frame is at full size.
  virtual void InitSubDraw(Canvas /*canvas*/) {}
  // Every frame, also while the frame grows and shrinks.
  virtual void Loop() {}
  virtual void OpenLogic() {}
  virtual void CloseLogic() {}
  // The contents have just appeared.
  virtual void ViewObject() {}

  GameProperty& gameProperty;

 private:
  static constexpr int KeySleepCountMax = 10;

  PopUpFrame frame;
  Canvas contentCanvas;
};

}  // namespace dolgaran
