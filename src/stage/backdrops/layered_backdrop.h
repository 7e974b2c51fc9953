#pragma once

#include "stage/backdrops/backdrop.h"
#include "stage/backdrops/layer_drawing.h"

namespace dolgaran {

// The backdrop of most areas: up to five pictures that scroll at their own speeds, and one animated piece.
class LayeredBackdrop : public Backdrop {
 public:
  LayeredBackdrop(const Layers& scenery, float stageX, Resources& resources, Canvas canvas);

  void DrawLoop(float stageX, int eq) override;

 private:
  void DrawPiece(Resources& resources, Canvas canvas);
  void Place(float stageX, int eq);
  void PlacePiece(float stageX, int eq);

  Layers layers;
  Canvas farCanvas;
  PictureWindow back;
  PictureWindow front;
  PictureWindow overlay;
  Texture pieceSheet;
  Image pieceImage;
  int animeCount = 0;
};

}  // namespace dolgaran
