#pragma once

#include <functional>

#include "painter/common/canvas.h"
#include "painter/common/random.h"

// The strokes that every prop is made of. Light comes from the upper left, and outlines are a dark tone of the shape's
// own colour, so that scenery stays softer than the inked fighters. A metre at the back wall is about 115 pixels.
namespace dolgaran::painter::scenery {

inline constexpr int ViewWidth = 800;
inline constexpr int ViewHeight = 480;
// Where the back wall meets the floor. Props stand between here and y 374; the fighters' feet are at 380 to 480.
inline constexpr int WallFoot = 356;
inline constexpr Color ShadowTone = 0x241a48;

using Painter = std::function<void(Canvas&)>;

// Scatter that depends only on where a prop is, so that moving one prop does not reshuffle the others.
Random RandomAt(Vec place);
// A little darker or paler, by up to `amount`.
Color Varied(Color color, Random& random, double amount);
// The rectangle that stands on `foot`.
constexpr Rect Standing(Vec foot, double width, double height) {
  return {foot.x - width / 2, foot.y - height, width, height};
}
// The full width of the canvas between two heights.
Rect Band(const Canvas& canvas, double top, double bottom);
// One of the equal cells that `area` divides into.
constexpr Rect Cell(const Rect& area, int column, int columns, int row = 0, int rows = 1) {
  return {area.x + area.width * column / columns, area.y + area.height * row / rows, area.width / columns,
          area.height / rows};
}
// The lines between those cells.
Path Grid(const Rect& area, int columns, int rows);
// A rough round outline that fills `area`: a stone, a puddle, a sack.
Path Lump(const Rect& area, double roughness = 0.15);

// A rounded body with outline, lit rim and shaded side.
void Solid(Canvas& canvas, const Path& shape, Color color);
// A flat face with bevelled edges.
void Box(Canvas& canvas, const Rect& face, Color color, double radius = 0);
// A box that hangs on a wall and shades it.
void Mounted(Canvas& canvas, const Rect& face, Color color, double radius = 0);
// A box that stands on the floor, with its top showing `depth` high above the face.
void Block(Canvas& canvas, const Rect& face, Color color, double depth = 8);
// Cylinders, upright and lying.
void Post(Canvas& canvas, const Rect& body, Color color, double radius = 0);
void Rail(Canvas& canvas, const Rect& body, Color color, double radius = 0);
// A bent pipe or rope along `line`.
void Tube(Canvas& canvas, const Path& line, Color color, double width);
// Shades the inner edges of an opening.
void Recess(Canvas& canvas, const Rect& opening, double depth = 8);
// The shadow under an eave or a shelf: dark at the top of `area`, gone at its bottom.
void ShadeBelow(Canvas& canvas, const Rect& area, double strength = 0.4);
void ContactShadow(Canvas& canvas, Vec foot, double width);

// Cloudy patches of `color`, about `cell` in size. They join up sideways across the area.
void Mottle(Canvas& canvas, const Rect& area, Vec cell, Color color, double from = 0.45, double to = 0.8);
// The same, thickest halfway down `area` and gone at its top and bottom: wisps of mist or cloud.
void Wisps(Canvas& canvas, const Rect& area, Vec cell, Color color, double from, double to);
// Stains, rain streaks and rising damp; `age` runs from 0 to about 1.
void Weather(Canvas& canvas, const Rect& area, double age);
// Loose flakes: petals, leaves, gravel, litter.
void Scatter(Canvas& canvas, const Rect& area, int count, double size, Color color);

}  // namespace dolgaran::painter::scenery
