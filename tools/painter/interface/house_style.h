#pragma once

#include <functional>

#include "host/geometry.h"
#include "painter/common/canvas.h"
#include "stage/character_image_range.h"

// What makes the interface one family: night-blue plates with cut corners, brass trim, vermilion slashes, printer's
// dots, and lettering like a comic's sound effects.
namespace dolgaran::painter {

inline constexpr Color Night = 0x141838;
inline constexpr Color Navy = 0x2c3a7c;
inline constexpr Color Brass = 0xf0b848;
inline constexpr Color Vermilion = 0xe8402c;
inline constexpr Color Cream = 0xfff4d8;
inline constexpr Color Steel = 0xb4c0d4;

// How far everything leans, as the argument of Transform::Skew.
inline constexpr double Slant = -0.2;

constexpr Rect Box(dolgaran::Rect cell) { return {cell.x, cell.y, cell.width, cell.height}; }
constexpr Rect Box(CharacterImageRange cell) { return {cell.imageX, cell.imageY, cell.width, cell.height}; }

// Runs `painting` inside one cell of a sheet, with the origin at the cell's centre.
void InCell(Canvas& canvas, const Rect& cell, const Canvas::Painting& painting);

// A rectangle with its top left and bottom right corners cut deeply, and the other two slightly.
Path CutCorners(const Rect& rect, double cut);
// Runs `painting` at those two corners of `rect`: with the origin at its top left, then turned half round at its
// bottom right, so that x runs along the edge from the corner and y into the rectangle.
void AtDeepCorners(Canvas& canvas, const Rect& rect, const Canvas::Painting& painting);
// A leaning bar that is `rect` at half its height.
Path Slash(const Rect& rect);
// An uneven star, as of an impact.
Path Burst(Vec center, int spikes, double outerRadius, double innerRadius, int seed);
// `path` stretched to fill `box` exactly.
Path Stretched(const Path& path, const Rect& box);

// Printer's dots over `area`, largest at `dense` and gone at `clear`.
void Halftone(Canvas& canvas, const Rect& area, Vec dense, Vec clear, double pitch, Color color);

// An inked shape lit from the top left. `detail` is painted on it, under the light and shade.
void Cel(Canvas& canvas, const Path& shape, Color color, const Canvas::Painting& detail = {});

// The colours of a piece of lettering, from its top to its bottom, and of its sides.
struct Enamel {
  Color top;
  Color middle;
  Color bottom;
  Color side;
};
inline constexpr Enamel FireEnamel{0xfffbd0, 0xffd028, 0xff6a1c, 0x9c1830};
inline constexpr Enamel IceEnamel{0xffffff, 0xa8ecff, 0x3c94f4, 0x24308c};
inline constexpr Enamel LimeEnamel{0xfcffd8, 0xc0f450, 0x30b858, 0x14584c};
inline constexpr Enamel RoseEnamel{0xfff0f0, 0xff9cb0, 0xf03c6c, 0x701850};
inline constexpr Enamel SilverEnamel{0xffffff, 0xffffff, 0xb8c8f0, 0x3c4490};

// Raised, inked letters. They grow by `weight` all round, and stand `depth` out of the page.
void Lettering(Canvas& canvas, const Path& letters, const Enamel& enamel, double weight, double depth);

// Rays from `center` that fade out toward `radius`.
void Sunburst(Canvas& canvas, Vec center, double radius, Color color);

// A four-pointed glint.
void Sparkle(Canvas& canvas, Vec center, double radius, Color color = White);

}  // namespace dolgaran::painter
