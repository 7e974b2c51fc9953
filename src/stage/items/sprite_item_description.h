#pragma once

#include <string_view>

#include "frame/widgets/frame_text.h"

namespace dolgaran {

// A short text that jumps up at the hero, falls back and vanishes. It keeps its place in the area while the view moves.
class SpriteItemDescription {
 public:
  SpriteItemDescription(std::string_view text, Color color, Point viewPosition, float stageX, Canvas canvas);

  // False once the text has ended and is gone.
  bool Loop(float stageX);

 private:
  int descriptionX;
  FrameText descriptionText;
  int viewCount = 0;
};

}  // namespace dolgaran
