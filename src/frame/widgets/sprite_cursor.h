#pragma once

#include "frame/widgets/button_cells.h"
#include "host/object.h"

namespace dolgaran {

class GameProperty;

// The arrow beside the chosen entry of a menu, centred on its point. It blinks if its owner calls Loop.
class SpriteCursor {
 public:
  static constexpr int GetCursorWidth() { return CursorImageRect.front().width; }

  SpriteCursor() = default;
  SpriteCursor(Point position, const GameProperty& gameProperty, Canvas canvas, CursorKbn kbn = CursorKbn::Right);

  void Loop();
  void SetLocation(Point position) { cursorImage.ChangePosition(position); }
  void SetActive(bool active) { cursorImage.SetActive(active); }

 private:
  static constexpr int CursorDrawCountMax = 30;

  Image cursorImage;
  int cursorDrawCount = CursorDrawCountMax;
  bool isFadingIn = false;
};

}  // namespace dolgaran
