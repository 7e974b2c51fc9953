/*
 * Paints floors as flat colour under layers of grain, with perspective added by moving points
 * sideways. OnGround holds that perspective, and GroundPatch applies it to the corners of a
 * rectangle, so Paving, Rug and other callers can lay things out in plain rows and columns.
 * Floorboards builds on Paving, while Asphalt and Earth start with Matting, which repaints the
 * whole floor and so has to come before any detail.
 */
#include "painter/scenery/kit/ground.h"

namespace dolgaran::painter::scenery {

Vec OnGround(const Canvas& canvas, double x, double y) {
  const double middle = canvas.Width() / 2.0;
  // The shift grows with the distance from the middle and with the depth below WallFoot. In a
  // picture 960 wide, x = 720 at 100 below WallFoot moves by 240 * 100 / 480 = 50 to 770. The
  // middle stays put, and x = 0 moves out one pixel for each pixel down.
  return {x + (x - middle) * (y - WallFoot) / middle, y};
}

Path GroundPatch(const Canvas& canvas, const Rect& area) {
  return Path::Polygon({OnGround(canvas, area.x, area.y), OnGround(canvas, area.Right(), area.y),
                        OnGround(canvas, area.Right(), area.Bottom()), OnGround(canvas, area.x, area.Bottom())});
}

void Paving(Canvas& canvas, const Tiling& tiling) {
  const Rect area = Band(canvas, tiling.top, tiling.bottom);
  Random random = RandomAt(area.Center());
  // Rows grow toward the viewer. With 5 rows the edges lie at 0, 0.136, 0.304, 0.504, 0.736 and 1
  // of the depth. Rounding keeps the joints on whole pixels.
  const auto rowTop = [&](double row) {
    const double t = row / tiling.rows;
    return std::round(Lerp(tiling.top, tiling.bottom, t * (0.6 + 0.4 * t)));
  };
  // This darker tone is the joints: tiles are 1.2 narrower and 1 lower than their cells and let it
  // show.
  canvas.Fill(area, tiling.color.Shade(0.26));
  for (int row = 0; row < tiling.rows; ++row) {
    // Only the fraction of the stagger counts, and the added 1 starts a row one to two tiles left
    // of the picture, so no stagger bares its edge. At 0.37, row 3 gives 1.11, or 0.11 + 1.
    const double shift = std::fmod(row * tiling.stagger, 1) + 1;
    for (int column = 0; (column - shift - 1) * tiling.width < area.width; ++column) {
      const Rect tile{(column - shift) * tiling.width, rowTop(row), tiling.width - 1.2,
                      rowTop(row + 1) - rowTop(row) - 1};
      const Color tone = Varied(tiling.color, random, 0.06);
      const Path shape = GroundPatch(canvas, tile);
      canvas.Fill(shape, Paint::Vertical(tile.y, tile.y + 2.5, tone.Light(0.2), tone));
      if ((row + column) % 2 == 1) canvas.Fill(shape, tiling.second);
    }
  }
  Mottle(canvas, area, {130, 26}, tiling.color.Shade(0.6).Alpha(0.22));
  Mottle(canvas, area, {6, 2}, tiling.color.Shade(0.6).Alpha(0.12));
}

void Floorboards(Canvas& canvas, Color color) {
  Paving(canvas, {.color = color, .width = 260, .rows = 11, .stagger = 0.37});
  // Streaks far wider than high read as grain along the boards.
  Mottle(canvas, Band(canvas, WallFoot, ViewHeight), {140, 2.5}, color.Shade(0.55).Alpha(0.35));
}

void Matting(Canvas& canvas, Color color, double top) {
  const Rect area = Band(canvas, top, ViewHeight);
  canvas.Fill(area, Paint::Vertical(top, ViewHeight, color.Light(0.06), color.Shade(0.08)));
  // Grain of three sizes: broad dark stains, smaller pale ones, then fine specks. All are
  // translucent, so the gradient shows through.
  Mottle(canvas, area, {150, 24}, color.Shade(0.5).Alpha(0.3));
  Mottle(canvas, area, {90, 14}, color.Light(0.5).Alpha(0.18));
  Mottle(canvas, area, {3, 2}, color.Shade(0.7).Alpha(0.25));
}

void Asphalt(Canvas& canvas, Color color, double top) {
  Matting(canvas, color, top);
  const Rect area = Band(canvas, top + 10, ViewHeight).Inset(4, 0);
  Scatter(canvas, area, area.width, 2, color.Light(0.25));
  Random random = RandomAt(area.Center());
  // The count follows the width: 1040 gives three cracks, 260 or less none.
  for (int crack = 0; crack < area.width / 260 - 1; ++crack) {
    // A crack runs rightward in seven steps of at most 16, 112 in all. Starting at least 110 from
    // the ends keeps it about within the area.
    std::vector<Vec> points{random.In(area.Inset(110, 0))};
    while (points.size() < 8) points.push_back(points.back() + Vec{random.Range(2, 16), random.Spread(4)});
    canvas.Stroke(Path::Polyline(points), color.Shade(0.35), 1);
  }
}

void Earth(Canvas& canvas, Color color, double top) {
  Matting(canvas, color, top);
  const Rect area = Band(canvas, top + 4, ViewHeight);
  Mottle(canvas, area, {60, 7}, color.Shade(0.3).Alpha(0.4), 0.55, 0.6);
  Random random = RandomAt(area.Center());
  for (int pebble = 0; pebble < area.width / 5; ++pebble) {
    const Vec at = random.In(area);
    // One pebble in ten may grow to 5; the rest stop at 2.2.
    const double size = random.Range(1, random.Chance(0.1) ? 5 : 2.2);
    canvas.Fill(Path::Ellipse(at + Vec{1, 1}, size, size * 0.55), color.Shade(0.3));
    canvas.Fill(Path::Ellipse(at, size, size * 0.55), color.Light(random.Range(0.05, 0.3)));
  }
}

void Kerb(Canvas& canvas, double y, Color color) {
  Random random = RandomAt({0, y});
  ShadeBelow(canvas, Band(canvas, y + 10, y + 18), 0.35);
  // Stones are 79 wide in steps of 80, which leaves a joint of one pixel.
  for (int x = 0; x < canvas.Width(); x += 80) {
    const Color tone = Varied(color, random, 0.08);
    Box(canvas, {x, y, 79, 10}, tone.Shade(0.2));
    canvas.Fill(Rect{x, y, 79, 4}, tone.Light(0.15));
  }
}

void RoadPaint(Canvas& canvas, const Path& shape, Color color) {
  // There is no solid fill under the mottling, so the road shows through wherever the paint has
  // worn away.
  canvas.Clipped(shape, [&] { Mottle(canvas, shape.Bounds(), {12, 4}, color.Alpha(0.65), 0.22, 0.45); });
}

void Manhole(Canvas& canvas, Vec center) {
  constexpr Color Iron = 0x6a6470;
  Solid(canvas, Path::Ellipse(center, 44, 12), Iron);
  // The pattern is drawn round and then squashed by 0.27, which is about the 12 to 44 of the lid,
  // so the two match. Change them together.
  canvas.Transformed(Transform::At(center).Scale(1, 0.27), [&] {
    canvas.Stroke(Path::Circle({}, 36) + Path::Star({}, 10, 33, 20) + Path::Circle({}, 11), Iron.Shade(0.4), 2.5);
  });
}

void Rug(Canvas& canvas, const Rect& area, Color color, Color border) {
  const Path shape = GroundPatch(canvas, area);
  canvas.Inked(shape, color, 1, color.Shade(0.5));
  canvas.Stroke(GroundPatch(canvas, area.Inset(14, 5)), border, 3);
  canvas.Stroke(GroundPatch(canvas, area.Inset(28, 11)), border.Alpha(0.6), 1);
  // `shift` flips between 0 and 26, half the spacing of 52, so the stars of one row stand between
  // those of the next.
  for (double y = area.y + 22, shift = 0; y < area.Bottom() - 18; y += 14, shift = 26 - shift) {
    for (double x = area.x + 56 + shift; x < area.Right() - 50; x += 52) {
      // Only the star's centre follows the perspective; its shape is just flattened.
      const Transform flat = Transform::At(OnGround(canvas, x, y)).Scale(1, 0.36);
      canvas.Fill(Path::Star({}, 4, 14, 6).Transformed(flat), border.Alpha(0.35));
    }
  }
  canvas.Clipped(shape, [&] { Mottle(canvas, shape.Bounds(), {4, 2}, color.Shade(0.7).Alpha(0.3)); });
}

void WallFootShadow(Canvas& canvas) { ShadeBelow(canvas, Band(canvas, WallFoot, WallFoot + 26), 0.38); }

}  // namespace dolgaran::painter::scenery
