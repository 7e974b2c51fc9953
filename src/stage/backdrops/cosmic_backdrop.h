#pragma once

#include <vector>

#include "stage/backdrops/layered_backdrop.h"

namespace dolgaran {

// The room at the top of the tower, behind its drifting veil of stars.
class CosmicBackdrop : public LayeredBackdrop {
 public:
  CosmicBackdrop(const CosmicRoom& scenery, float stageX, Resources& resources, Canvas canvas);

  void DrawLoop(float stageX, int eq) override;
  void Fade() override;

 private:
  void ShowFade();

  CosmicRoom cosmic;
  Texture veil;
  Canvas veilCanvas;
  std::vector<Image> veilImages;
  int backLoopCount = 0;  // How far the veil has drifted.
  int alphaCount = 0;     // 0 until the fade starts.
};

}  // namespace dolgaran
