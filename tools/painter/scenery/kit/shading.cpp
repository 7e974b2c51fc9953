/*
 * Builds props from stacked fills, strokes and blurred shadows, with each tone derived from one
 * base colour, so a caller supplies little more than a shape and a colour. Layer order does the
 * modelling: shadows go down first, then dark tones, then paler ones that leave a dark edge
 * showing. Small pieces feed larger ones, as Box does Mounted and Block, and Mottle does Wisps and
 * Weather. Nothing is kept between calls; irregular shapes and textures draw their randomness from
 * position through RandomAt.
 */
#include "painter/scenery/kit/shading.h"

#include <algorithm>

namespace dolgaran::painter::scenery {
namespace {

Color OutlineOf(Color color) { return color.Shade(0.66).Alpha(0.8); }

// The darkest tone sits at 0.85 and not at the very end: the slight lift after it reads as light
// reflected onto the far side.
Paint::Stops RoundTones(Color color) {
  return {{0, color}, {0.25, color.Light(0.28)}, {0.5, color}, {0.85, color.Shade(0.36)}, {1, color.Shade(0.24)}};
}

}  // namespace

Random RandomAt(Vec place) { return Random(static_cast<std::uint64_t>(std::llround(place.x * 7919 + place.y * 31))); }

Color Varied(Color color, Random& random, double amount) {
  const double change = random.Spread(amount);
  return change > 0 ? color.Light(change) : color.Shade(-change);
}

Rect Band(const Canvas& canvas, double top, double bottom) { return {0, top, canvas.Width(), bottom - top}; }

Path Grid(const Rect& area, int columns, int rows) {
  Path lines;
  for (double i = 1; i < columns; ++i) lines += Path::Line(area.At(i / columns, 0), area.At(i / columns, 1));
  for (double i = 1; i < rows; ++i) lines += Path::Line(area.At(0, i / rows), area.At(1, i / rows));
  return lines;
}

Path Lump(const Rect& area, double roughness) {
  Random random = RandomAt(area.Center());
  std::vector<Vec> points;
  // Nine points, one per 40 degrees. A roughness of 0.15 puts them 0.425 to 0.575 of the area's
  // size from its centre, so a bump can reach slightly past the area.
  for (int degrees = 0; degrees < 360; degrees += 40) {
    const Vec out = Vec::Polar(degrees, 0.5 + random.Spread(roughness / 2));
    points.push_back(area.At(0.5 + out.x, 0.5 + out.y));
  }
  return Path::Blob(points);
}

void Solid(Canvas& canvas, const Path& shape, Color color) {
  const Rect box = shape.Bounds();
  const double side = std::clamp(std::min(box.width, box.height) * 0.14, 1.0, 8.0);
  canvas.Inked(shape, color.Shade(0.26), 1, OutlineOf(color));
  canvas.Clipped(shape, [&] {
    // Shifted up and left inside the clip, the paler copy leaves a dark strip at the right and
    // bottom, 4.2 wide on a 30 by 50 shape. The light stroke is shifted the other way, so the clip
    // keeps just its upper left part.
    canvas.Fill(shape.Moved({-side, -side * 0.7}),
                Paint::Vertical(box.y, box.Bottom(), color.Light(0.12), color.Shade(0.08)));
    canvas.Stroke(shape.Moved({1, 1.2}), color.Light(0.5).Alpha(0.5), 1.2);
  });
}

void Box(Canvas& canvas, const Rect& face, Color color, double radius) {
  const auto shape = [&](const Rect& rect) { return radius > 0 ? Path::RoundRect(rect, radius) : Path(rect); };
  canvas.Fill(shape(face.Inset(-1)), OutlineOf(color));
  canvas.Fill(shape(face), color.Shade(0.25));
  // Stops one pixel short at the right and bottom, where the dark fill beneath stays visible. The
  // last fill is inset by one and leaves this tone as the top and left bevel.
  canvas.Fill(shape({face.x, face.y, face.width - 1, face.height - 1}), color.Light(0.3));
  canvas.Fill(shape(face.Inset(1)), Paint::Vertical(face.y, face.Bottom(), color.Light(0.05), color.Shade(0.1)));
}

void Mounted(Canvas& canvas, const Rect& face, Color color, double radius) {
  canvas.Soft(Path::RoundRect(face.Moved({3, 4}), radius), ShadowTone.Alpha(0.4), 3);
  Box(canvas, face, color, radius);
}

void Block(Canvas& canvas, const Rect& face, Color color, double depth) {
  canvas.Soft(Rect{face.x + 4, face.y, face.width + 8, face.height}, ShadowTone.Alpha(0.32), 6);
  ContactShadow(canvas, face.At(0.5, 1), face.width);
  const Vec left = face.At(0, 0), right = face.At(1, 0);
  canvas.Inked(Path::Polygon({left + Vec{depth / 2, -depth}, right - Vec{depth / 2, depth}, right, left}),
               Paint::Vertical(face.y - depth, face.y, color.Light(0.08), color.Light(0.28)), 1, OutlineOf(color));
  Box(canvas, face, color);
}

void Post(Canvas& canvas, const Rect& body, Color color, double radius) {
  canvas.Inked(Path::RoundRect(body, radius), Paint::Horizontal(body.x, body.Right(), RoundTones(color)), 0.8,
               OutlineOf(color));
}

void Rail(Canvas& canvas, const Rect& body, Color color, double radius) {
  canvas.Inked(Path::RoundRect(body, radius), Paint::Vertical(body.y, body.Bottom(), RoundTones(color)), 0.8,
               OutlineOf(color));
}

void Tube(Canvas& canvas, const Path& line, Color color, double width) {
  canvas.Stroke(line, OutlineOf(color), width + 1.5);
  canvas.Stroke(line, color.Shade(0.25), width);
  // The inner strokes get narrower as they move toward the light, so they stay on the tube without
  // a clip: at width 10 they are 6.5 and 2.2 wide, moved by 1.2 and 2.2 on each axis.
  canvas.Stroke(line.Moved(Vec{-0.12, -0.12} * width), color, width * 0.65);
  canvas.Stroke(line.Moved(Vec{-0.22, -0.22} * width), color.Light(0.35), width * 0.22);
}

void Recess(Canvas& canvas, const Rect& opening, double depth) {
  // Only the top and left edges are shaded, being the ones that block the light. The shade lies
  // over the contents of the opening, so those have to be painted first.
  ShadeBelow(canvas, {opening.x, opening.y, opening.width, std::min(depth * 2, opening.height)}, 0.45);
  canvas.Fill(Rect{opening.x, opening.y, depth, opening.height},
              Paint::Horizontal(opening.x, opening.x + depth, ShadowTone.Alpha(0.35), ShadowTone.Alpha(0)));
}

void ShadeBelow(Canvas& canvas, const Rect& area, double strength) {
  canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), ShadowTone.Alpha(strength), ShadowTone.Alpha(0)));
}

void ContactShadow(Canvas& canvas, Vec foot, double width) {
  canvas.Soft(Path::RoundRect(Rect::Around(foot + Vec{4, 0}, width + 12, 9), 4), ShadowTone.Alpha(0.5), 4);
}

void Mottle(Canvas& canvas, const Rect& area, Vec cell, Color color, double from, double to) {
  // Cell size and the colour's red take part in the seed, so that the two layers Weather puts over
  // one area do not repeat the same pattern.
  const int seed = RandomAt(area.Center() + cell * color.red).Int(0, 1 << 30);
  const Canvas noise =
      Canvas::Noise(std::max(1.0, area.width), std::max(1.0, area.height), cell, color, from, to, seed);
  canvas.Draw(noise, noise.Bounds(), area);
}

void Wisps(Canvas& canvas, const Rect& area, Vec cell, Color color, double from, double to) {
  canvas.Clipped(area, [&] {
    canvas.Masked(Paint::Vertical(area.y, area.Bottom(), {{0, Black.Alpha(0)}, {0.5, Black}, {1, Black.Alpha(0)}}),
                  [&] { Mottle(canvas, area, cell, color, from, to); });
  });
}

void Weather(Canvas& canvas, const Rect& area, double age) {
  constexpr Color Grime = 0x40384c;
  Mottle(canvas, area, {70, 50}, Grime.Alpha(0.26 * age));
  canvas.Clipped(area, [&] {
    canvas.Masked(Paint::Vertical(area.y, area.y + area.height * 0.7, Black, Black.Alpha(0)), [&] {
      Mottle(canvas, area, {9, 130}, Grime.Alpha(0.5 * age), 0.5);
    });
  });
  // Damp climbs 50 pixels at most, and no more than half of a low wall: 30 on one 60 high.
  const double damp = std::min(50.0, area.height / 2);
  canvas.Fill(Rect{area.x, area.Bottom() - damp, area.width, damp},
              Paint::Vertical(area.Bottom() - damp, area.Bottom(), Grime.Alpha(0), Grime.Alpha(0.4 * age)));
}

void Scatter(Canvas& canvas, const Rect& area, int count, double size, Color color) {
  Random random = RandomAt(area.Center() + Vec{count, size});
  for (int i = 0; i < count; ++i) {
    const Vec at = random.In(area);
    const Vec half = Vec::Polar(random.Spread(35), size * random.Range(0.3, 0.7));
    canvas.Fill(Path::Brush({at - half, at, at + half}, half.Length() * 0.9), Varied(color, random, 0.15));
  }
}

}  // namespace dolgaran::painter::scenery
