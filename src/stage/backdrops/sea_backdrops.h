#pragma once

#include "stage/backdrops/backdrop.h"
#include "stage/backdrops/layer_drawing.h"

namespace dolgaran {

// The strip of wave crests that rolls toward the shore.
class WaveStrip {
 public:
  WaveStrip() = default;
  WaveStrip(int top, float alpha, Resources& resources, Canvas canvas);

  void Loop(float x, int eq);

 private:
  void Show(int eq);

  Texture texture;
  Image image;
  int waveY = 0;
};

// From the rear: the sky with its moon, the sea at half speed, the road.
class NightCoastBackdrop : public Backdrop {
 public:
  NightCoastBackdrop(float stageX, Resources& resources, Canvas canvas);

  void DrawLoop(float stageX, int eq) override;

 private:
  void DrawSea(Resources& resources);
  void DrawRoad(Resources& resources);
  void Place(float stageX, int eq);

  Image moonImage;
  Canvas seaCanvas;
  WaveStrip wave;
  Canvas roadCanvas;
};

// A plaza that scrolls before a sea that does not.
class SeaPlazaBackdrop : public Backdrop {
 public:
  SeaPlazaBackdrop(const SeaPlaza& scenery, float stageX, Resources& resources, Canvas canvas);

  void DrawLoop(float stageX, int eq) override;

 private:
  PictureWindow sea;
  WaveStrip wave;
  PictureWindow front;
};

}  // namespace dolgaran
