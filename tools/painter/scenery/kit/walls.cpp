/*
 * Paints wall and roof surfaces in layers: a base colour, then bricks, boards, panels or stones,
 * then mottling and often weathering over the whole. The randomised surfaces take their stream
 * from the centre of `area`, so a pattern depends on where the wall stands. Some build on others,
 * as Shutter does on Clapboards and Panelling on Beam. EndWall works differently: it has a Painter
 * fill a separate flat canvas, then redraws that column by column as a slanted side wall, outward
 * from the x that EndWallCorner gives.
 */
#include "painter/scenery/kit/walls.h"

#include <algorithm>

namespace dolgaran::painter::scenery {

void Plaster(Canvas& canvas, const Rect& area, Color color, double age) {
  canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), color.Light(0.06), color.Shade(0.06)));
  Mottle(canvas, area, {5, 4}, color.Shade(0.5).Alpha(0.09));
  Weather(canvas, area, age);
}

void Bricks(Canvas& canvas, const Rect& area, Color color, Vec brick, double stagger) {
  Random random = RandomAt(area.Center());
  canvas.Fill(area, color.Shade(0.3));
  canvas.Clipped(area, [&] {
    double shift = 0;
    // `shift` is the part of a brick by which a row starts left of `area`; fmod keeps it below 1.
    // Stagger 0.5 gives 0, 0.5, 0, so with bricks 30 wide every other row starts 15 to the left.
    // Both sides of `brick` have to be positive, as they are the loop steps.
    for (double y = area.y; y < area.Bottom(); y += brick.y, shift = std::fmod(shift + stagger, 1)) {
      for (double x = area.x - shift * brick.x; x < area.Right(); x += brick.x) {
        const Color tone = Varied(color, random, random.Chance(0.12) ? 0.18 : 0.07);
        // The second fill starts one pixel further in, which leaves a light edge at the top and
        // left. Both stop a pixel short of the next brick, where the dark base shows as mortar.
        canvas.Fill(Rect{x, y, brick.x - 1, brick.y - 1}, tone.Light(0.2));
        canvas.Fill(Rect{x + 1, y + 1, brick.x - 2, brick.y - 2}, tone);
      }
    }
  });
  Mottle(canvas, area, {6, 4}, color.Shade(0.6).Alpha(0.13));
  Weather(canvas, area, 0.55);
}

void Planks(Canvas& canvas, const Rect& area, Color color, double boardWidth) {
  Random random = RandomAt(area.Center());
  canvas.Fill(area, color.Shade(0.5));
  for (double x = area.x; x < area.Right(); x += boardWidth) {
    const Color tone = Varied(color, random, 0.09);
    // One pixel less than the pitch lets the dark base show between boards, and the last board is
    // cut to fit: 100 wide with boards of 30 gives 29, 29, 29 and 10.
    const Rect board{x, area.y, std::min(boardWidth - 1, area.Right() - x), area.height};
    canvas.Fill(board, Paint::Horizontal(x, x + 3, tone.Light(0.2), tone));
    if (random.Chance(0.3)) canvas.Stroke(Path::Ellipse(random.In(board.Inset(4, 8)), 1.5, 4), tone.Shade(0.25), 1);
  }
  Mottle(canvas, area, {3, 90}, color.Shade(0.6).Alpha(0.3));
}

void Clapboards(Canvas& canvas, const Rect& area, Color color, double boardHeight) {
  Random random = RandomAt(area.Center());
  for (double y = area.y; y < area.Bottom(); y += boardHeight) {
    const Color tone = Varied(color, random, 0.07);
    // The gradient spans a full board even where the last one is cut short, so its shading is
    // cropped and not squeezed. The dark top quarter reads as the shadow of the board above.
    canvas.Fill(Rect{area.x, y, area.width, std::min(boardHeight, area.Bottom() - y)},
                Paint::Vertical(y, y + boardHeight, {{0, tone.Shade(0.5)}, {0.25, tone}, {1, tone.Light(0.1)}}));
  }
  Mottle(canvas, area, {90, 3}, color.Shade(0.6).Alpha(0.25));
  Weather(canvas, area, 0.5);
}

void Beam(Canvas& canvas, const Rect& body, Color color) {
  Mounted(canvas, body, color);
  // The grain follows the longer side; a square piece counts as upright.
  Mottle(canvas, body, body.width > body.height ? Vec{110, 3} : Vec{3, 110}, color.Shade(0.6).Alpha(0.4));
}

void Panelling(Canvas& canvas, const Rect& area, Color color, double panelWidth) {
  canvas.Fill(area, color);
  const int count = std::max(1, static_cast<int>(area.width / panelWidth));
  for (int i = 0; i < count; ++i) {
    const Rect panel = Cell(area, i, count).Inset(8, 17);
    // The light copy, one pixel down and to the right, shows only along those two edges of the
    // dark one and makes the panel look sunken. The inset of 17 keeps panels clear of the rail and
    // the skirting.
    canvas.Fill(panel.Moved({1, 1}), color.Light(0.22));
    canvas.Fill(panel, color.Shade(0.3));
    Box(canvas, panel.Inset(5), color.Shade(0.05));
  }
  Mottle(canvas, area, {3, 80}, color.Shade(0.6).Alpha(0.3));
  Beam(canvas, {area.x, area.y, area.width, 8}, color.Light(0.1));
  Box(canvas, {area.x, area.Bottom() - 10, area.width, 10}, color.Shade(0.2));
}

void Rubble(Canvas& canvas, const Rect& area, Color color, double stoneSize) {
  Random random = RandomAt(area.Center());
  canvas.Fill(area, color.Shade(0.6));
  canvas.Clipped(area, [&] {
    const double course = stoneSize * 0.62;
    for (double y = area.y; y < area.Bottom(); y += course) {
      // The random start keeps joints from lining up between rows. `x` then moves on by the width
      // just drawn, so no gaps open: `stoneSize` 40 gives stones 28 to 60 wide in courses of 24.8.
      for (double x = area.x - random.Range(0, stoneSize); x < area.Right();) {
        const Rect stone{x, y + random.Spread(3), stoneSize * random.Range(0.7, 1.5), course};
        Solid(canvas, Lump(stone.Inset(-2), 0.22), Varied(color, random, 0.16));
        x = stone.Right();
      }
    }
  });
  Mottle(canvas, area, {5, 4}, color.Shade(0.6).Alpha(0.25));
  Mottle(canvas, area, {40, 22}, Color(0x5f8440, 0.55), 0.55, 0.7);
}

void Boulder(Canvas& canvas, const Rect& area, Color color) {
  Random random = RandomAt(area.Center());
  const auto corner = [&](double across, double down) {
    return area.At(across + random.Spread(0.07), down + random.Spread(0.07));
  };
  const Vec left = corner(0.06, 0.42), top = corner(0.3, 0.04), peak = corner(0.66, 0.06), right = corner(0.94, 0.45);
  // Shared by the lit and the shaded face, so that both meet in one ridge running up to `peak`.
  const Vec front = corner(0.55, 0.38);
  const Path shape = Path::Polygon({area.At(0, 0.96), left, top, peak, right, area.At(1, 0.96), area.At(0.6, 1)});
  Solid(canvas, shape, color);
  canvas.Clipped(shape, [&] {
    canvas.Fill(Path::Polygon({left, top, peak, front, corner(0.25, 0.4)}), color.Light(0.24));
    canvas.Fill(Path::Polygon({front, peak, right, area.At(1, 1), corner(0.62, 1.1)}), color.Shade(0.28));
    canvas.Stroke(Path::Polyline({corner(0.3, 0.45), corner(0.27, 0.65), corner(0.36, 0.9)}), color.Shade(0.4), 1);
    Mottle(canvas, area, {8, 5}, color.Shade(0.6).Alpha(0.3));
    Mottle(canvas, area, {30, 16}, Color(0x6f9444, 0.7), 0.56, 0.66);
  });
}

void Shutter(Canvas& canvas, const Rect& area, Color color) {
  Clapboards(canvas, area, color, 7);
  Mottle(canvas, area, {14, 60}, Color(0x8a4a28, 0.4), 0.6);
  Recess(canvas, area);
  Box(canvas, {area.x, area.Bottom() - 7, area.width, 7}, color.Shade(0.2));
}

void TiledRoof(Canvas& canvas, const Rect& area, Color color, double hip) {
  constexpr double TileWidth = 15;
  // It has no height; Inset(-4) at the end gives it the 8 that the ridge tiles need.
  const Rect ridge{area.x + hip, area.y, area.width - 2 * hip, 0};
  Path shape;
  shape.MoveTo(ridge.At(0, 0)).LineTo(ridge.At(1, 0));
  shape.QuadTo(area.At(1, 0.75) - Vec{hip * 0.7, 0}, area.At(1, 1)).LineTo(area.At(0, 1));
  shape.QuadTo(area.At(0, 0.75) + Vec{hip * 0.7, 0}, ridge.At(0, 0)).Close();
  canvas.Inked(shape, Paint::Vertical(area.y, area.Bottom(), color.Light(0.1), color.Shade(0.25)), 1, color.Shade(0.6));
  const int rolls = area.width / TileWidth;
  canvas.Clipped(shape, [&] {
    canvas.Stroke(Grid(area, 1, area.height / 7), color.Shade(0.45), 1);
    for (double i = 0.5; i < rolls; ++i) {
      // The rolls lean outward towards the eaves. With width 150, hip 30 and 10 rolls, the first
      // runs from x 18.3, which is 60% of the way from 34.5 to 7.5, down to 7.5; the clip trims
      // what falls outside the roof.
      Tube(canvas, Path::Line(Lerp(ridge.At(i / rolls, 0), area.At(i / rolls, 0), 0.6), area.At(i / rolls, 1)), color,
           5);
    }
    Mottle(canvas, area, {50, 18}, color.Shade(0.6).Alpha(0.35));
  });
  Box(canvas, {area.x, area.Bottom() - 1, area.width, 4}, color.Shade(0.3));
  for (double i = 0.5; i < rolls; ++i) Solid(canvas, Path::Circle(area.At(i / rolls, 1), 3.5), color.Light(0.08));
  Rail(canvas, ridge.Inset(-4), color, 3);
}

double EndWallCorner(const Canvas& canvas, Side side, int inset) {
  // The game stops a fighter's middle at inset + 10 on the back row (y 380); the wall leaves room for his body.
  const double distance = inset + 16;
  return side == Side::Left ? distance : canvas.Width() - distance;
}

void EndWall(Canvas& canvas, Side side, int inset, const Painter& face) {
  constexpr double EyeLevel = 120;
  // Has to equal the distance in EndWallCorner, or the columns would not end exactly at the
  // picture's edge.
  const int columns = inset + 16;
  // Flat pixels per column. Inset 124 has 140 columns of 320 / 140, about 2.29, and uses the whole
  // flat picture; inset 64 has 80, capped at 2.4, and uses the 192 pixels next to the corner.
  const double foreshortening = std::min(2.4, static_cast<double>(EndWallLength) / columns);
  Canvas flat(EndWallLength, WallFoot);
  face(flat);
  const bool left = side == Side::Left;
  const double cornerX = left ? EndWallLength : 0;
  // Atop tints only what `face` has painted, so parts it left clear stay clear. The shade is
  // deepest at the corner, which is the right end of a left wall's picture and the left end of a
  // right wall's.
  flat.Blended(Blend::Atop, [&] {
    flat.Fill(flat.Bounds(), Paint::Horizontal(cornerX, cornerX + (left ? -70 : 70), ShadowTone.Alpha(0.45),
                                               ShadowTone.Alpha(left ? 0.26 : 0.12)));
  });
  const double corner = EndWallCorner(canvas, side, inset);
  const double outward = left ? -1 : 1;
  canvas.Soft(Path::Brush({{corner, WallFoot - 4}, {corner + outward * 150, WallFoot + 150}}, 16),
              ShadowTone.Alpha(0.5), 8);
  // Column by column, each a pixel nearer and so a little taller.
  for (int step = 0; step < columns; ++step) {
    const double along = step * foreshortening;
    // Scaling about EyeLevel keeps that height still while the foot sinks one pixel per column: at
    // step 50 it lies at WallFoot + 50.
    const double scale = 1 + step / (WallFoot - EyeLevel);
    canvas.Draw(flat, {left ? EndWallLength - along - foreshortening : along, 0, foreshortening, WallFoot},
                {left ? corner - step - 1 : corner + step, EyeLevel * (1 - scale), 1, WallFoot * scale});
  }
}

}  // namespace dolgaran::painter::scenery
