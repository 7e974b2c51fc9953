#pragma once

#include "frame/sub_screen_base.h"

namespace dolgaran {

// What the event screen needs of the panel that saves the game. It writes the slot and closes by itself, and takes
// no keys.
class SavePanel : public SubScreenBase {
 public:
  using SubScreenBase::SubScreenBase;

  // Both say whether the point met anything.
  virtual bool CursorMoveLogic(Point position) = 0;
  virtual bool CursorSelectLogic(Point position) = 0;
};

}  // namespace dolgaran
