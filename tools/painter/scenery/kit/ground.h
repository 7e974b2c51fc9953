#pragma once

#include "painter/scenery/kit/shading.h"

// Floors. Depth lines fan out from the middle of the picture, and reach the slant of the end walls at its two ends.
namespace dolgaran::painter::scenery {

// The point at height `y` on the depth line that leaves the back wall at `x`.
Vec OnGround(const Canvas& canvas, double x, double y);
// The piece of floor that would be `area` without perspective.
Path GroundPatch(const Canvas& canvas, const Rect& area);

struct Tiling {
  Color color;
  double width = 90;
  int rows = 5;
  double stagger = 0;
  // Laid over every other tile, for a chequer.
  Color second = Black.Alpha(0);
  double top = WallFoot;
  double bottom = ViewHeight;
};
void Paving(Canvas& canvas, const Tiling& tiling);
void Floorboards(Canvas& canvas, Color color);
// A plain grainy floor: carpet, concrete, or the ground under Asphalt and Earth.
void Matting(Canvas& canvas, Color color, double top = WallFoot);
void Asphalt(Canvas& canvas, Color color, double top = WallFoot);
void Earth(Canvas& canvas, Color color, double top = WallFoot);
// Kerbstones along the whole picture, with their top at `y`.
void Kerb(Canvas& canvas, double y, Color color);
// Worn road paint.
void RoadPaint(Canvas& canvas, const Path& shape, Color color = 0xe8e4dc);
void Manhole(Canvas& canvas, Vec center);
// A bordered carpet on `area` of the floor.
void Rug(Canvas& canvas, const Rect& area, Color color, Color border);
// Darkens the floor where it meets the back wall.
void WallFootShadow(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
