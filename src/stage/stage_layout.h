#pragma once

#include "stage/direction.h"

namespace dolgaran {

// The ground of an area, and the way through it.
struct StageLayout {
  DirectionKbn directionKbn = DirectionKbn::Right;
  int stageStartX = 0;  // How far from the starting end the view starts.
  bool isPossibleBack = false;
  int maxEnemy = 0;  // On screen at once.
  // How far the slanted end walls stand in from the two ends; 0 for a straight edge.
  int startWall = 0;
  int farWall = 0;
};

// The hero cannot pass `x` until the area's kills, counted from its start, have reached `killCount`.
struct StopPoint {
  int x = 0;
  int killCount = 0;
};

// The key that takes the hero through a door.
enum class InKbn { Up, Down, Right, Left };

struct ExitDoor {
  int nextStageKbn = 0;  // 0 in the last area of a stage, which has no door.
  int inAdjustX = 160;   // From the far end.
  InKbn inKbn = InKbn::Right;
};

}  // namespace dolgaran
