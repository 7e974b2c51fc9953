#pragma once

#include <string_view>

#include "painter/scenery/kit/shading.h"

// Windows, doors and stairs.
namespace dolgaran::painter::scenery {

inline constexpr Color Aluminium = 0xb4b8c0;

// A doorway of the usual height, centred on `x` in the back wall.
constexpr Rect DoorAt(double x, double width = 104) { return Standing({x, WallFoot}, width, 228); }

// Slanting gleams over whatever has been painted behind a pane.
void Gleam(Canvas& canvas, const Rect& pane);
// A frame with glazing bars and a gleam, over a view that is already there.
void WindowFrame(Canvas& canvas, const Rect& opening, Color frame, int columns = 2, int rows = 1);
// A whole window seen from outside, with a sill and sometimes a drawn curtain.
void Window(Canvas& canvas, const Rect& opening, const Paint& glass, Color frame = Aluminium, int columns = 2);
// Hanging folds.
void Curtain(Canvas& canvas, const Rect& area, Color color);
// Slats with gaps between them.
void Blinds(Canvas& canvas, const Rect& area, Color color);
// A paper screen in a wooden lattice.
void Shoji(Canvas& canvas, const Rect& area, const Paint& paper, Color wood);
// A panelled door. With `glass` its upper panel is a pane.
void Door(Canvas& canvas, const Rect& opening, Color color, Color glass = Black.Alpha(0));
// An opening with a flight of stairs that climbs away into `light`.
void Stairway(Canvas& canvas, const Rect& opening, Color wall, Color treads, Color light);
// Steps seen from the front, narrower at the top by `taper` on each side.
void Steps(Canvas& canvas, const Rect& area, int count, Color color, double taper = 0);

}  // namespace dolgaran::painter::scenery
