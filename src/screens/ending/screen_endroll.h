#pragma once

#include <vector>

#include "frame/screen_base.h"

namespace dolgaran {

// The staff roll, between the story's ending and its closing scene.
class ScreenEndroll final : public ScreenBase {
 public:
  ScreenEndroll(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data);

 private:
  void InitDraw() override;
  void Loop() override;

  std::vector<Texture> charaTextures;  // The ending's actors, who play the closing scene too.
  Canvas scrollCanvas;
  int scrollY = 0;
  int rollHeight = 0;
};

}  // namespace dolgaran
