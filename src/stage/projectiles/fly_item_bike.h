#pragma once

#include "stage/position_kbn.h"
#include "stage/projectiles/fly_item.h"

namespace dolgaran {

// A zigzag between the edges of the floor band, which a rider and his bike follow in step.
class Weave {
 public:
  // From the far row it starts toward the near one, and the other way round; from the center it goes straight.
  Weave(BikeKbn bikeKbn, PositionKbn start) : sign(bikeKbn == BikeKbn::Bike2 ? -RowSign(start) : 0) {}

  // How far the depth moves this frame, for a rider now at that depth.
  float Step(float riderDepth);

 private:
  int sign;
};

// A biker's motorbike. It only keeps him company: it never hits, and drives on when he is knocked off.
class FlyItemBike : public FlyItem {
 public:
  FlyItemBike(BikeKbn kbn, PositionKbn position);

  void InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                Canvas shadowCanvas) override;
  void InitPosition(Point from, float stageX, DirectionKbn direction, GameProperty& gameProperty) override;
  bool Loop(float stageX, GameProperty& gameProperty) override;

 private:
  BikeKbn bikeKbn;
  Weave weave;
  int speed = 0;  // In half pixels a frame.
  int frameCount = 0;
};

}  // namespace dolgaran
