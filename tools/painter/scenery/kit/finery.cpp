/*
 * Paints rich fittings out of a few layered shapes, from back to front: shadow, body, then trim,
 * so later calls hide the joins of earlier ones. Larger pieces borrow smaller ones: Candle tops
 * the chandelier, sconce and candelabrum, Arched shapes the chair back, Marble faces the pedestal
 * and GoldStar fills the banner. Positions given as a foot mark the bottom middle of a piece, and
 * heights are measured up from there.
 */
#include "painter/scenery/kit/finery.h"

#include "painter/scenery/kit/walls.h"

namespace dolgaran::painter::scenery {
namespace {

void Candle(Canvas& canvas, Vec foot) {
  Post(canvas, Standing(foot, 3.5, 13), 0xf8f0dc);
  Solid(canvas, Path::Ellipse(foot, 5, 2), Gilt);
  canvas.Glow(foot - Vec{0, 18}, 20, CandleLight.Alpha(0.8));
  // The flame starts 12 above the foot, one pixel inside the 13-pixel wax, so no gap shows between
  // them.
  canvas.Fill(Path::Brush({foot - Vec{0, 12}, foot - Vec{0, 24}}, 4.5), 0xfffce0);
}

}  // namespace

// The arc runs over the top from the left side to the right, and the lines then go round the
// bottom. The area must be at least half as high as it is wide: a 48 by 98 chair back gets a
// radius of 24 and straight sides of 74.
Path Arched(const Rect& area) {
  const double radius = area.width / 2;
  return Path::Arc({area.Center().x, area.y + radius}, radius, radius, 180, 360)
      .LineTo(area.At(1, 1))
      .LineTo(area.At(0, 1))
      .Close();
}

void Marble(Canvas& canvas, const Rect& area, Color color) {
  canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), color.Light(0.05), color.Shade(0.08)));
  Mottle(canvas, area, {60, 80}, color.Shade(0.4).Alpha(0.3));
  // The generator is made anew from the slab's centre, so the veins do not depend on what was
  // painted before.
  Random random = RandomAt(area.Center());
  canvas.Clipped(area, [&] {
    // One vein for about 2600 square pixels: a slab of 130 by 200 gets 10.
    for (int vein = 0; vein < area.width * area.height / 2600; ++vein) {
      // A vein may start up to 20 pixels outside the slab, so that some come in over the edge. Its
      // six points step down and mostly to the right, and the clip cuts off the rest.
      std::vector<Vec> points{random.In(area.Inset(-20))};
      while (points.size() < 6) points.push_back(points.back() + Vec{random.Range(-4, 16), random.Range(3, 18)});
      // Green stands in for brightness here: pale stone gets dark veins and dark stone gets pale
      // ones.
      canvas.Fill(Path::Brush(points, 1.6), (color.green > 0.5 ? color.Shade(0.5) : color.Light(0.6)).Alpha(0.3));
    }
  });
}

void Column(Canvas& canvas, double x, double top, double width, Color stone, Color trim) {
  constexpr double Foot = WallFoot + 10;
  const Rect shaft = Standing({x, Foot}, width, Foot - top);
  canvas.Soft(shaft.Moved({12, -4}), ShadowTone.Alpha(0.35), 8);
  Post(canvas, shaft, stone);
  canvas.Stroke(Grid(shaft, 6, 1), stone.Shade(0.45).Alpha(0.45), 1.6);
  Block(canvas, Standing({x, Foot}, width + 20, 24), stone.Shade(0.1), 3);
  Rail(canvas, Standing({x, Foot - 25}, width + 12, 9), trim, 4);
  // The capital narrows from 9 pixels beyond the shaft on either side to the shaft's own width.
  // The scrolls go over its corners, and the slab painted last covers the top of it all.
  Solid(canvas,
        Path::Polygon({{x - width / 2 - 9, top + 8},
                       {x + width / 2 + 9, top + 8},
                       {x + width / 2, top + 30},
                       {x - width / 2, top + 30}}),
        trim);
  for (const double side : {-1, 1}) {
    const Vec scroll{x + side * (width / 2 + 4), top + 16};
    Solid(canvas, Path::Circle(scroll, 8), trim);
    canvas.Stroke(Path::Arc(scroll, 4, 4, 0, 290), trim.Shade(0.5), 1.3);
  }
  Box(canvas, {x - width / 2 - 13, top, width + 26, 8}, stone);
}

void Moulding(Canvas& canvas, const Rect& area, Color color) {
  ShadeBelow(canvas, {area.x, area.Bottom(), area.width, 22});
  Box(canvas, area, color);
  canvas.Fill(Rect{area.x, area.Bottom() - 15, area.width, 9}, color.Shade(0.4));
  // Teeth of 8 leave gaps of 6 that show the dark strip behind. The limit keeps the last tooth
  // inside the area: a width of 100 gives 7 teeth, the last from 86 to 94.
  for (double x = area.x + 2; x < area.Right() - 8; x += 14)
    canvas.Fill(Rect{x, area.Bottom() - 15, 8, 8}, color.Light(0.1));
  Rail(canvas, {area.x, area.Bottom() - 4, area.width, 4}, Gilt);
}

void Balustrade(Canvas& canvas, const Rect& area, Color stone) {
  // The outline is one unit high but has its real width in pixels, so the scaling below stretches
  // only the height. The area must be higher than 16; the balusters then reach one pixel under the
  // rail at either end.
  const Path baluster =
      Path::Svg("M-4 0 H4 L2.5 .12 C2 .4 9 .6 6 .8 L3 .9 L5 1 H-5 L-3 .9 L-6 .8 C-9 .6 -2 .4 -2.5 .12Z");
  for (double x = area.x + 10; x < area.Right() - 6; x += 20)
    Solid(canvas, baluster.Transformed(Transform::At({x, area.y + 8}).Scale(1, area.height - 16)), stone);
  Box(canvas, {area.x, area.y, area.width, 9}, stone.Light(0.1));
  Box(canvas, {area.x, area.Bottom() - 9, area.width, 9}, stone);
}

void Drapes(Canvas& canvas, const Rect& area, Color cloth) {
  const double tie = area.height * 0.66;
  for (const double side : {0, 1}) {
    // For side 1 the scale is -1, which mirrors the same curtain at the right edge. The move sets
    // its outer edge 20 pixels outside the window.
    canvas.Transformed(Transform::At(area.At(side, 0)).Scale(1 - 2 * side, 1).Move({-20, 0}), [&] {
      // The line of a fold, from the outer edge at t = 0 to the inner edge at t = 1. The inner
      // edge goes from 62 at the top to 22 at the tie and 34 at the hem.
      const auto fold = [&](double t) {
        return Path()
            .MoveTo({62 * t, 0})
            .QuadTo({62 * t, tie * 0.7}, {4 + 18 * t, tie})
            .QuadTo({34 * t, tie + 30}, {34 * t, area.height});
      };
      Solid(canvas, fold(1).LineTo({0, area.height}).LineTo({0, 0}).Close(), cloth);
      for (const double t : {0.2, 0.48, 0.76}) {
        canvas.Stroke(fold(t), cloth.Shade(0.45).Alpha(0.8), 3);
        canvas.Stroke(fold(t + 0.11), cloth.Light(0.25).Alpha(0.6), 2);
      }
      Tube(canvas, Path::Svg("M0 -5 Q12 5 24 0 M3 0 V20").Moved({0, tie}), Gilt, 3.5);
    });
  }
  for (int i = 0; i < 3; ++i) {
    const Rect swag = Cell({area.x - 20, area.y, area.width + 40, 30}, i, 3);
    // The half width of 0.55 makes neighbouring swags overlap: a third that is 50 wide carries a
    // swag of 55.
    const auto hem = [&](double depth) { return Path::Arc(swag.At(0.5, 0), swag.width * 0.55, depth, 0, 180); };
    Solid(canvas, hem(30).Close(), cloth);
    canvas.Stroke(hem(11) + hem(20), cloth.Shade(0.4), 2);
    canvas.Stroke(hem(30), Gilt, 2.5);
  }
  Rail(canvas, {area.x - 28, area.y - 5, area.width + 56, 8}, Gilt, 4);
}

void GrandDoor(Canvas& canvas, double x, Color wood, Color surround) {
  const Rect doors = Standing({x, WallFoot}, 170, 240);
  Mounted(canvas, {doors.x - 16, doors.y - 16, doors.width + 32, doors.height + 16}, surround);
  Solid(canvas,
        Path::Polygon({doors.At(0, 0) - Vec{28, 16}, doors.At(0.5, 0) - Vec{0, 52}, doors.At(1, 0) + Vec{28, -16}}),
        surround);
  Solid(canvas, Path::Circle(doors.At(0.5, 0) - Vec{0, 30}, 8), Gilt);
  for (int i = 0; i < 2; ++i) {
    const Rect leaf = Cell(doors, i, 2);
    Beam(canvas, leaf, wood);
    // The panels are placed from the leaf's corner. A leaf is 85 wide, so 13 + 59 + 13 leaves
    // equal margins; a change to the door's width needs new numbers here.
    for (const Rect panel : {Rect{13, 14, 59, 120}, Rect{13, 156, 59, 68}}) {
      Box(canvas, panel.Moved(leaf.At(0, 0)), wood.Shade(0.2));
      canvas.Stroke(panel.Moved(leaf.At(0, 0)).Inset(6), Gilt, 1.8);
    }
    Post(canvas, Rect::Around({x - 7 + i * 14, doors.y + 140}, 6, 40), Gilt, 3);
  }
  // The recess shades both leaves together, so it has to follow them.
  Recess(canvas, doors, 6);
}

void Chandelier(Canvas& canvas, Vec center, double width) {
  canvas.Glow(center, width, CandleLight.Alpha(0.4));
  Tube(canvas, Path::Line({center.x, 0}, center + Vec{0, 24}), Gilt, 3);
  for (double arm = -3; arm <= 3; ++arm) {
    // The arms rise towards the ends: the middle cup hangs 4 below the centre, while the outermost
    // are half the width away and 6.8 above it.
    const Vec cup = center + Vec{arm * width / 6, 4 - arm * arm * 1.2};
    Tube(canvas, Path().MoveTo(center + Vec{0, 12}).QuadTo({cup.x, center.y + 34}, cup), Gilt, 2.5);
    for (double t = 0.1; t < 1; t += 0.11) {
      // The half sine is zero at both ends, so the string of beads stays tied to the cup and to
      // the point below the centre, and sags by 14 halfway.
      const Vec bead = Lerp(cup, center + Vec{0, 46}, t) + Vec{0, std::sin(t * std::numbers::pi) * 14};
      canvas.Fill(Path::Star(bead, 2, 3.2, 1.8), Color(0xfff4e0, 0.85));
    }
    Candle(canvas, cup);
  }
  Solid(canvas, Path::Ellipse(center + Vec{0, 20}, 8, 10), Gilt);
}

void Sconce(Canvas& canvas, Vec at) {
  Solid(canvas, Path::Ellipse(at + Vec{0, 14}, 5, 13), Gilt);
  Tube(canvas, Path::Svg("M-14 0 Q-12 20 0 14 Q12 20 14 0").Moved(at), Gilt, 2.5);
  for (const double side : {-14, 14}) Candle(canvas, at + Vec{side, 0});
}

void GoldStar(Canvas& canvas, Vec center, double radius) {
  Tube(canvas, Path::Circle(center, radius * 0.74), Gilt.Shade(0.15), radius / 14);
  canvas.Inked(Path::Star(center, 5, radius, radius * 0.42), Gilt.Light(0.35), 1, Gilt.Shade(0.6));
  // Darkens one half of each of the five points, from the tip to the notch 36 degrees on. The 0.42
  // has to match the star above, or the facets would leave its outline.
  for (double angle = -90; angle < 270; angle += 72) {
    canvas.Fill(
        Path::Polygon({center, center + Vec::Polar(angle, radius), center + Vec::Polar(angle + 36, radius * 0.42)}),
        Gilt.Shade(0.2));
  }
}

void StarBanner(Canvas& canvas, const Rect& area) {
  const auto swallowtail = [](const Rect& box) {
    return Path::Polygon({box.At(0, 0), box.At(1, 0), box.At(1, 1), box.At(0.5, 0.88), box.At(0, 1)});
  };
  canvas.Soft(swallowtail(area.Moved({5, 5})), ShadowTone.Alpha(0.4), 5);
  Solid(canvas, swallowtail(area), 0x28306c);
  canvas.Stroke(swallowtail(area.Inset(6, 9)), 0x9cd0ec, 1.5);
  GoldStar(canvas, area.At(0.5, 0.45), area.width * 0.34);
  Rail(canvas, {area.x - 8, area.y - 3, area.width + 16, 6}, Gilt, 3);
}

void HighBackedChair(Canvas& canvas, Vec foot, Color upholstery) {
  ContactShadow(canvas, foot, 50);
  for (const double side : {-21, 21}) Post(canvas, Standing(foot + Vec{side, 0}, 6, 52), Gilt.Shade(0.2));
  const Rect back = Standing(foot - Vec{0, 52}, 48, 98);
  Solid(canvas, Path::Star(back.At(0.5, 0), 4, 11, 5) + Arched(back), Gilt.Shade(0.1));
  Solid(canvas, Arched(back.Inset(5)), upholstery);
  for (int button = 0; button < 8; ++button)
    canvas.Fill(Path::Circle(Cell(back.Inset(8, 18), button % 2, 2, button / 2, 4).Center(), 1.5),
                upholstery.Shade(0.6));
  // The seat spans 44 to 58 above the foot and so hides the line at 52 where legs and back meet.
  Solid(canvas, Path::RoundRect(Standing(foot - Vec{0, 44}, 56, 14), 6), upholstery);
}

void BanquetTable(Canvas& canvas, const Rect& front, Color cloth) {
  ContactShadow(canvas, front.At(0.5, 1), front.width);
  // The fraction is cut off, so a front of 300 gets 4 legs. There are at least two, which keeps
  // the division by legs - 1 below from dividing by zero.
  const int legs = front.width / 130 + 2;
  for (double leg = 0; leg < legs; ++leg)
    Post(canvas, Standing(front.Inset(18, 0).At(leg / (legs - 1), 1), 12, front.height), Gilt.Shade(0.3), 4);
  const Rect skirt{front.x, front.y, front.width, front.height * 0.6};
  Solid(canvas,
        Path::Polygon({skirt.At(0, 0) + Vec{12, -14}, skirt.At(1, 0) - Vec{12, 14}, skirt.At(1, 0), skirt.At(0, 0)}),
        cloth.Light(0.3));
  Box(canvas, skirt, cloth);
  for (double x = skirt.x + 14; x < skirt.Right() - 10; x += 27)
    canvas.Fill(Path::Polygon({{x, skirt.y + 4}, {x + 6, skirt.Bottom()}, {x - 4, skirt.Bottom()}}), cloth.Shade(0.22));
  canvas.Fill(Rect{skirt.x, skirt.Bottom() - 5, skirt.width, 3}, Gilt);
}

void Candelabrum(Canvas& canvas, Vec foot) {
  Solid(canvas, Path::Ellipse(foot, 10, 3), Gilt);
  Tube(canvas, Path::Svg("M0 0 V-34 M-14 -27 Q-14 -14 0 -16 Q14 -14 14 -27").Moved(foot), Gilt, 2.5);
  // These cups repeat the ends of the three branches in the path above; move them together.
  for (const Vec cup : {Vec{-14, -27}, Vec{0, -34}, Vec{14, -27}}) Candle(canvas, foot + cup);
}

void Pedestal(Canvas& canvas, Vec foot, double width, double height, Color stone) {
  const Rect body = Standing(foot, width, height);
  Block(canvas, body, stone, 0);
  Marble(canvas, body.Inset(2), stone);
  canvas.Stroke(body.Inset(8, 18), stone.Shade(0.35), 1.2);
  Box(canvas, Standing(foot, width + 12, 11), stone.Shade(0.08));
  // The shade falls where the cap ends, and is painted before the cap so that the cap stays
  // bright.
  ShadeBelow(canvas, {body.x, body.y + 8, width, 12});
  Box(canvas, {body.x - 6, body.y, width + 12, 8}, stone.Light(0.1));
}

void Urn(Canvas& canvas, Vec foot, double height, Color color) {
  // The urn is drawn 70 high and scaled from its foot, so a height of 35 halves it.
  canvas.Transformed(Transform::At(foot).Scale(height / 70), [&] {
    Tube(canvas, Path::Svg("M-9 -60 C-30 -68 -30 -46 -20 -42 M9 -60 C30 -68 30 -46 20 -42"), Gilt, 2.5);
    const Path body = Path::Svg(
        "M-14 -70 H14 Q5 -60 11 -54 C34 -44 18 -16 6 -8 L14 0 H-14 L-6 -8 C-18 -16 -34 -44 -11 -54 Q-5 -60 -14 -70Z");
    Solid(canvas, body, color);
    // The gilt bands run wider than the body, and the clip trims them to its outline.
    canvas.Clipped(body, [&] {
      canvas.Stroke(Path::Svg("M-30 -49 Q0 -43 30 -49 M-30 -20 Q0 -14 30 -20 M-24 -34 q6 -12 12 0 t12 0 t12 0 t12 0"),
                    Gilt, 2);
    });
  });
}

}  // namespace dolgaran::painter::scenery
