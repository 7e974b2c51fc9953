#pragma once

#include "painter/scenery/kit/shading.h"

namespace dolgaran::painter::scenery {

enum class Side { Left, Right };

void Plaster(Canvas& canvas, const Rect& area, Color color, double age = 0.4);
// Bricks, blocks or wall tiles of the size `brick`; each row is shifted by `stagger` of a brick.
void Bricks(Canvas& canvas, const Rect& area, Color color, Vec brick, double stagger = 0.5);
// Upright boards, and lapped boards lying down.
void Planks(Canvas& canvas, const Rect& area, Color color, double boardWidth);
void Clapboards(Canvas& canvas, const Rect& area, Color color, double boardHeight);
// One piece of timber, grained along its length.
void Beam(Canvas& canvas, const Rect& body, Color color);
// Wainscot: a row of sunken panels under a rail.
void Panelling(Canvas& canvas, const Rect& area, Color color, double panelWidth);
// Mossy dry stone walling.
void Rubble(Canvas& canvas, const Rect& area, Color color, double stoneSize);
void Boulder(Canvas& canvas, const Rect& area, Color color);
// A roll-down shutter.
void Shutter(Canvas& canvas, const Rect& area, Color color);
// A tiled roof seen from the front, narrower at the ridge by `hip` on each side.
void TiledRoof(Canvas& canvas, const Rect& area, Color color, double hip);

// The length of an end wall's flat picture.
inline constexpr int EndWallLength = 320;
// The x at which an end wall of the game's `inset` meets the back wall.
double EndWallCorner(const Canvas& canvas, Side side, int inset);
// A slanted end wall. `face` paints it flat, as a piece of back wall EndWallLength wide with its foot at WallFoot; a
// wall of inset 124 shows nearly all of that, and a smaller one only the part next to the corner.
void EndWall(Canvas& canvas, Side side, int inset, const Painter& face);

}  // namespace dolgaran::painter::scenery
