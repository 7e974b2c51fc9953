#pragma once

#include "frame/screen_base.h"

namespace dolgaran {

// A screen on which the mouse is just another finger: it presses, drags and lets go.
class TouchScreen : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

 private:
  bool MouseClick(Point position) final { return Touch(position); }
  bool MouseMove(Point position) final { return TouchMove(position); }
  bool MouseRelease(Point position) final { return TouchRelease(position); }
};

}  // namespace dolgaran
