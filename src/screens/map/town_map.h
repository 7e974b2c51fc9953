#pragma once

#include <string_view>

#include "host/object.h"

namespace dolgaran {

class GameProperty;

// The picture of the town, with the places that the story has reached: a check mark on each cleared stage, and a
// blinking battle mark on the next.
class TownMap {
 public:
  // Where that chapter's stage is fought.
  static std::string_view GetStageName(int chapter);

  void InitDraw(int chapter, const GameProperty& gameProperty, Canvas canvas);
  void Loop();

 private:
  Image battleMarkImage;
  int battleMarkDrawCount = 0;
};

}  // namespace dolgaran
