/*
 * Supplies the shapes and paint effects that the interface pictures are built from. Some functions
 * return a path and touch no canvas, so that a caller can fill, stroke or clip with the same
 * outline; others paint straight onto the canvas they are given, from back to front. InCell and
 * AtDeepCorners set up an origin and run the caller's painting there, once or twice. Nothing is
 * kept between calls: even Burst's unevenness starts from the seed passed in.
 */
#include "painter/interface/house_style.h"

#include <algorithm>

#include "painter/common/random.h"

namespace dolgaran::painter {

void InCell(Canvas& canvas, const Rect& cell, const Canvas::Painting& painting) {
  canvas.Clipped(cell, [&] { canvas.At(cell.Center(), painting); });
}

Path CutCorners(const Rect& rect, double cut) {
  // The sides must be at least 1.25 times `cut`, or the points on them would pass each other. A
  // cut of 18 gives nicks of 4.5.
  const double nick = cut / 4;
  return Path::Polygon({{rect.x + cut, rect.y},
                        {rect.Right() - nick, rect.y},
                        {rect.Right(), rect.y + nick},
                        {rect.Right(), rect.Bottom() - cut},
                        {rect.Right() - cut, rect.Bottom()},
                        {rect.x + nick, rect.Bottom()},
                        {rect.x, rect.Bottom() - nick},
                        {rect.x, rect.y + cut}});
}

void AtDeepCorners(Canvas& canvas, const Rect& rect, const Canvas::Painting& painting) {
  for (const double turn : {0, 180}) {
    canvas.Transformed(Transform::At(rect.Center()).Rotate(turn).Move({-rect.width / 2, -rect.height / 2}), painting);
  }
}

Path Slash(const Rect& rect) {
  return Path(rect.Moved(-rect.Center())).Transformed(Transform::At(rect.Center()).Skew(Slant * 2));
}

Path Burst(Vec center, int spikes, double outerRadius, double innerRadius, int seed) {
  Random random(seed);
  const double pitch = 360.0 / spikes;
  Path path;
  path.MoveTo(center + Vec::Polar(-pitch / 2, innerRadius));
  for (int i = 0; i < spikes; ++i) {
    const double angle = pitch * (i + random.Spread(0.2));
    // Even spikes reach 85 to 100% of the way out and odd ones 40 to 65%: with radii of 23 and 34,
    // about 32.4 to 34 and 27.4 to 30.2. An odd number of spikes would put two long ones side by
    // side.
    const double reach = Lerp(innerRadius, outerRadius, i % 2 == 0 ? random.Range(0.85, 1) : random.Range(0.4, 0.65));
    const double waist = Lerp(innerRadius, reach, 0.2);
    path.QuadTo(center + Vec::Polar(angle - pitch * 0.18, waist), center + Vec::Polar(angle, reach));
    path.QuadTo(center + Vec::Polar(angle + pitch * 0.18, waist), center + Vec::Polar(pitch * (i + 0.5), innerRadius));
  }
  return path.Close();
}

Path Stretched(const Path& path, const Rect& box) {
  const Rect bounds = path.Bounds();
  return path.Transformed(
      Transform::At(box.Center()).Scale(box.width / bounds.width, box.height / bounds.height).Move(-bounds.Center()));
}

void Halftone(Canvas& canvas, const Rect& area, Vec dense, Vec clear, double pitch, Color color) {
  const Vec fade = clear - dense;
  Path dots;
  for (int row = 0; row * pitch / 2 <= area.height; ++row) {
    for (double x = area.x + row % 2 * pitch / 2; x <= area.Right(); x += pitch) {
      const Vec at{x, area.y + row * pitch / 2};
      // Falls with the distance along the line from `dense` to `clear`: halfway gives 0.5, behind
      // `dense` it is held at 1, and past `clear` it goes negative and the dot is skipped. The two
      // points must differ, as their squared distance is the divisor.
      const double size = std::min(1.0, 1 - (at - dense).Dot(fade) / fade.Dot(fade));
      if (size > 0.1) dots += Path::Circle(at, size * pitch * 0.34);
    }
  }
  canvas.Fill(dots, color);
}

void Cel(Canvas& canvas, const Path& shape, Color color, const Canvas::Painting& detail) {
  const Rect bounds = shape.Bounds();
  const double shift = std::clamp(std::min(bounds.width, bounds.height) / 7, 1.0, 4.5);
  // Paints the sliver that the shape uncovers when it is moved.
  const auto crescent = [&](Vec moved, Color tone) {
    // The layer keeps the erasing away from what is already painted. Its fill is made solid, hence
    // 1 / alpha, because the layer itself applies the tone's alpha. That alpha must not be 0.
    canvas.Layer(tone.alpha, [&] {
      canvas.Fill(bounds, tone.Alpha(1 / tone.alpha));
      canvas.Blended(Blend::Erase, [&] { canvas.Fill(shape.Moved(moved), Black); });
    });
  };
  canvas.Inked(shape, Paint::Vertical(bounds.y, bounds.Bottom(), color.Light(0.12), color.Shade(0.08)), 1.4);
  canvas.Clipped(shape, [&] {
    if (detail) detail();
    // Moving the shape up and left uncovers a shadow at the lower right; moving it the other way
    // uncovers a light at the upper left.
    crescent({-shift, -shift * 0.7}, Color(0x301860, 0.32));
    crescent({1.2, 1.2}, Cream.Alpha(0.6));
  });
}

void Lettering(Canvas& canvas, const Path& letters, const Enamel& enamel, double weight, double depth) {
  const Rect bounds = letters.Bounds();
  const double ink = std::clamp(bounds.height / 14, 1.6, 5.0);
  const auto extrude = [&](Color color, double grow) {
    // Goes from the far end to the near one, so that nearer copies cover farther ones: a depth of
    // 2 makes four, at 2, 1.5, 1 and 0.5.
    for (double step = depth; step > 0; step -= 0.5) {
      canvas.Inked(letters.Moved({step * 0.6, step}), color, grow, color);
    }
  };
  extrude(Ink, weight + ink);
  canvas.Inked(letters, Ink, weight + ink);
  extrude(enamel.side, weight);
  canvas.Inked(letters, Ink, weight + ink / 3);
  canvas.Inked(letters, White, weight, White);
  const Paint face = Paint::Vertical(
      bounds.y, bounds.Bottom(),
      {{0, enamel.top}, {0.48, enamel.middle}, {0.52, enamel.middle.Mix(enamel.bottom, 0.45)}, {1, enamel.bottom}});
  canvas.Inked(letters.Moved({0.4, 0.6}), face, std::max(0.0, weight - 0.5), face);
}

void Sunburst(Canvas& canvas, Vec center, double radius, Color color) {
  Path rays;
  // Makes 24 rays, the last from 349 degrees, each 7 wide with 8 between them.
  for (double angle = 4; angle < 360; angle += 15) {
    rays += Path::Polygon({center, center + Vec::Polar(angle, radius), center + Vec::Polar(angle + 7, radius)});
  }
  canvas.Fill(rays, Paint::Radial(center, radius, color, color.Alpha(0)));
}

void Sparkle(Canvas& canvas, Vec center, double radius, Color color) {
  const Path glint = Path::Svg("M0 -1 Q.1 -.1 1 0 Q.1 .1 0 1 Q-.1 .1 -1 0 Q-.1 -.1 0 -1Z");
  canvas.Fill(glint.Transformed(Transform::At(center).Scale(radius)), color);
}

}  // namespace dolgaran::painter
