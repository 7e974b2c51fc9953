/*
 * Drives a motorbike that starts beside its rider, stands for a moment, then speeds off and, for
 * the second kind, weaves in depth. It replaces the launch, drawing setup and frame step of
 * FlyItem, because those read traits and a bike has none. Weave holds the heading between frames,
 * so Step must be called just once a frame.
 */
#include "stage/projectiles/fly_item_bike.h"

#include <algorithm>
#include <array>

#include "frame/game_property.h"
#include "stage/projectiles/fly_item_cells.h"

namespace dolgaran {
namespace {

// The record has no hit, so the inherited HitLogic returns at its first test, before it would read
// the null traits.
constexpr std::array BikeRecords{Cell(0)};

// By BikeKbn.
constexpr std::array TextureNo{3, 4};
// In half pixels a frame, like TopSpeed.
constexpr std::array StartSpeed{10, 2};

constexpr int TopSpeed = 26;
constexpr int StartStopCount = 19;  // The first frame on which it moves.
constexpr int AheadOfRider = 48;
constexpr int BehindRider = 4;  // In depth, so that the rider is drawn over it.

}  // namespace

float Weave::Step(float riderDepth) {
  constexpr int Pace = 2;
  constexpr int FarTurn = StageActionRangeOver + 6;
  constexpr int NearTurn = StageActionRangeUnder - 2;

  const float step = Pace * sign;
  // The turn takes effect on the next frame, so this step may still pass the limit by up to 2. If
  // FarTurn were 306, a rider at 307 would move to 305 and then come back. A sign of 0 matches
  // neither side and goes straight.
  if ((sign < 0 && riderDepth + step < FarTurn) || (sign > 0 && riderDepth + step > NearTurn)) sign = -sign;
  return step;
}

FlyItemBike::FlyItemBike(BikeKbn kbn, PositionKbn position) : bikeKbn(kbn), weave(kbn, position) {
  imageRange = BikeCells;
  imageData = BikeRecords;
  StartPattern(LoopingPattern<0>);
}

void FlyItemBike::InitDraw(std::span<const Texture> enemyTexture, GameProperty&, Canvas charaCanvas,
                           Canvas shadowCanvas) {
  InitPictures(enemyTexture[TextureNo[static_cast<std::size_t>(bikeKbn)]], charaCanvas, shadowCanvas);
}

void FlyItemBike::InitPosition(Point from, float stageX, DirectionKbn direction, GameProperty& gameProperty) {
  directionKbn = direction;
  cX = from.x + AheadOfRider * DirectionScale(direction);
  cY = from.y - BehindRider;
  speed = StartSpeed[static_cast<std::size_t>(bikeKbn)];
  frameCount = 0;
  DrawAt(cX - stageX, 0);
  SetImageActive(true);
  gameProperty.audio.SetPlaySound(SeKbn::Bike);
}

bool FlyItemBike::Loop(float stageX, GameProperty&) {
  // Tested before the count goes up, so the depth starts to change one frame after the sideways
  // movement. The rider's depth is passed in, not the bike's own, to turn on the same frame as he
  // does.
  if (frameCount >= StartStopCount) cY += weave.Step(cY + BehindRider);
  if (++frameCount >= StartStopCount) cX += speed / 2 * DirectionScale(directionKbn);
  // Speed builds up even while the bike stands. Bike2 starts at 2 and has 20 on the 19th call, so
  // its first move is 10 pixels; Bike1 has reached 26 by then and moves 13.
  speed = std::min(speed + 1, TopSpeed);

  // It starts outside the view, so only the edge ahead of it counts.
  const int halfLength = CurrentCell().axisX;
  const bool isGone =
      directionKbn == DirectionKbn::Left ? cX - stageX + halfLength < 0 : cX - stageX - halfLength > ScreenWidth;
  if (isGone) return false;
  DrawAt(cX - stageX, 0);
  return true;
}

}  // namespace dolgaran
