#pragma once

#include "host/key_code.h"

namespace dolgaran {

// Where the four arrow keys lead from one entry of a menu.
struct ArrowTargets {
  constexpr int For(KeyCode arrow) const {
    switch (arrow) {
      case KeyCode::UpArrow: return up;
      case KeyCode::DownArrow: return down;
      case KeyCode::RightArrow: return right;
      default: return left;
    }
  }

  int up;
  int down;
  int right;
  int left;
};

}  // namespace dolgaran
