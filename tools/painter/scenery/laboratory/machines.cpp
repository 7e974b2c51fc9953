/*
 * Draws laboratory walls, doors and machines onto a Canvas, building each from kit shapes and from
 * the smaller pieces defined here. Computer and Console share the dials, lamps and screens, while
 * Incubator holds a Doll, whose face is the same Cone that a Loudspeaker repeats. Paint order is
 * depth order: what comes later covers what came before, so moving a call changes what is hidden.
 * Variation is drawn from RandomAt, seeded with a position or size, so shifting a machine can
 * change its details as well as its place.
 */
#include "painter/scenery/laboratory/machines.h"

#include <algorithm>

#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Bakelite = 0x303444;

// Corners are fractions of the inset plate, so a 109 by 74 plate at the origin gets heads at (6,
// 6) through (103, 68). The dark disc goes down first, slightly low and right, and is left showing
// as a shadow around the lighter head.
void Rivets(Canvas& canvas, const Rect& plate, Color color) {
  for (const Vec corner : {Vec{0, 0}, Vec{1, 0}, Vec{0, 1}, Vec{1, 1}}) {
    const Vec at = plate.Inset(6).At(corner.x, corner.y);
    canvas.Fill(Path::Circle(at + Vec{0.7, 0.7}, 2), color.Shade(0.45));
    canvas.Fill(Path::Circle(at, 1.5), color.Light(0.3));
  }
}

// Lamps sit on a grid of roughly 10 unit cells, with fractions cut off: 70 by 40 gives 7 columns
// and 4 rows. There is at least one row, but an area narrower than 10 has zero columns; the loop
// then doesn't run, which also keeps the division by `columns` from being reached. Colours
// repeated in the list take a larger share of the draw.
void PilotLamps(Canvas& canvas, const Rect& area) {
  Random random = RandomAt(area.Center());
  const int columns = area.width / 10, rows = std::max(1.0, area.height / 10);
  for (int i = 0; i < columns * rows; ++i) {
    const Color color = random.Pick({Phosphor, Phosphor, Warning.Light(0.3), Alarm, Bakelite, Bakelite});
    canvas.Inked(Path::Circle(Cell(area, i % columns, columns, i / columns, rows).Center(), 2.2), color, 0.8, Bakelite);
  }
}

}  // namespace

void PlatedWall(Canvas& canvas, Color plates, Color stripe) {
  Random random = RandomAt({canvas.Width(), plates.red});
  for (double x = 0; x < canvas.Width(); x += 110) {
    // Each Vec is a course's top and height, not a point. Plates are one unit smaller than their
    // pitch both ways, which leaves the seams: the middle course runs from 75 to 239 and the next
    // begins at 240.
    for (const Vec course : {Vec{0, 75}, Vec{75, 165}, Vec{240, 116}}) {
      const Rect plate{x, course.x, 109, course.y - 1};
      Box(canvas, plate, Varied(plates.Shade(course.x == 75 ? 0 : 0.18), random, 0.04));
      Rivets(canvas, plate, plates);
      // The course test comes first, so Chance is drawn for the bottom course alone. Drawing it
      // elsewhere would shift the random sequence and with it the tint of later plates.
      if (course.x == 240 && random.Chance(0.25))
        Blinds(canvas, plate.Inset(26, 42).Moved({0, 14}), plates.Shade(0.55));
    }
  }
  canvas.Fill(Band(canvas, 246, 260), stripe);
  canvas.Fill(Band(canvas, 264, 268), stripe);
  // Weathering goes over plates and stripes but before the skirting, ceiling band and pipes, which
  // therefore stay unmarked. The brackets come last because they must cross all three pipes, the
  // lowest of which ends at 41.
  Weather(canvas, Band(canvas, 0, WallFoot), 0.5);
  Box(canvas, Band(canvas, WallFoot - 10, WallFoot), plates.Shade(0.5));
  canvas.Fill(Band(canvas, 0, 40), plates.Shade(0.75));
  ShadeBelow(canvas, Band(canvas, 40, 70), 0.5);
  Rail(canvas, Band(canvas, 2, 22), Gunmetal.Light(0.2));
  Rail(canvas, Band(canvas, 25, 33), stripe);
  Rail(canvas, Band(canvas, 36, 41), 0xb87858);
  for (double x = 60; x < canvas.Width(); x += 220) Box(canvas, {x, 0, 9, 44}, Gunmetal);
}

void HazardStripes(Canvas& canvas, const Rect& area) {
  Box(canvas, area, Warning);
  canvas.Clipped(area, [&] {
    // Each stripe falls at 45 degrees, crossing the top edge at `x` and the bottom edge at `x`
    // minus the height. The loop must therefore run a full height past the right side, or the
    // lower right corner would stay plain. The extra 20 at both ends keeps the line caps outside
    // the clip.
    for (double x = area.x - 20; x < area.Right() + area.height + 20; x += 28) {
      canvas.Stroke(Path::Line({x + 20, area.y - 20}, {x - area.height - 20, area.Bottom() + 20}), Bakelite, 10);
    }
    Mottle(canvas, area, {12, 6}, Gunmetal.Alpha(0.5), 0.55);
  });
}

void Girder(Canvas& canvas, double x, Color color) {
  const Rect body = Standing({x, WallFoot + 8}, 38, WallFoot + 10);
  Block(canvas, body, color, 0);
  canvas.Fill(body.Inset(7, 0), color.Shade(0.4));
  std::vector<Vec> lattice;
  // Even points lie left and odd ones right, 30 apart, so the eleven points zigzag from 0 down to
  // 300.
  for (int i = 0; i < 11; ++i) lattice.push_back({x + (i % 2 == 0 ? -10 : 10), i * 30});
  Tube(canvas, Path::Polyline(lattice), color, 4);
  HazardStripes(canvas, Standing({x, WallFoot + 8}, 44, 64));
}

void BlastDoor(Canvas& canvas, double x, std::string_view label) {
  const Rect doors = DoorAt(x, 150);
  const Rect frame = Standing({x, WallFoot}, doors.width + 32, doors.height + 16);
  Mounted(canvas, frame, Gunmetal);
  // The stripes fill nearly the whole frame; the two leaves painted next cover the middle and
  // leave them as a border.
  HazardStripes(canvas, frame.Inset(4));
  for (int i = 0; i < 2; ++i) {
    const Rect leaf = Cell(doors, i, 2);
    Box(canvas, leaf, Gunmetal.Light(0.3));
    Box(canvas, Cell(leaf, 0, 1, 1, 2).Inset(12), Gunmetal.Light(0.15), 4);
    Rivets(canvas, leaf, Gunmetal);
    canvas.Inked(Path::RoundRect({leaf.x + 24, leaf.y + 26, 27, 62}, 12),
                 Paint::Vertical(leaf.y, leaf.y + 90, 0x205050, Phosphor), 3, Bakelite);
  }
  Recess(canvas, doors);
  LightBox(canvas, Rect::Around({x, frame.y - 20}, 130, 26), label, 0x185040, Phosphor);
}

void Cables(Canvas& canvas, Vec from, Vec to, double sag) {
  for (const Color color : {Bakelite, Color(0xa84848), Color(0x486898)}) {
    // A quadratic curve passes halfway between its chord and its control point, so the control
    // point is dropped by twice `sag` to make the cable hang by exactly `sag`. Shrinking the value
    // each time fans the cables out: 6 gives 6, 4.68 and about 3.65.
    Tube(canvas, Path().MoveTo(from).QuadTo(Lerp(from, to, 0.5) + Vec{0, sag * 2}, to), color, 3);
    sag *= 0.78;
  }
}

void Cone(Canvas& canvas, Vec center, double radius) {
  canvas.Inked(Path::Circle(center, radius), Bakelite.Shade(0.3), 1 + radius / 12, Gunmetal.Light(0.3));
  // The dish is dark at the upper left and lighter at the lower right, while the cap has its
  // highlight at the upper left. That opposition makes one look hollow and the other bulge.
  const Vec across{radius * 0.6, radius * 0.6};
  canvas.Fill(Path::Circle(center, radius * 0.84),
              Paint::Linear(center - across, center + across, Bakelite.Shade(0.4), Gunmetal));
  canvas.Stroke(Path::Circle(center, radius * 0.66) + Path::Circle(center, radius * 0.5), Bakelite.Alpha(0.6),
                radius / 24);
  canvas.Fill(Path::Circle(center, radius * 0.3),
              Paint::Radial(center - across * 0.2, radius * 0.45, Gunmetal.Light(0.4), Bakelite));
}

void Loudspeaker(Canvas& canvas, const Rect& cabinet) {
  Random random = RandomAt(cabinet.Center());
  Mounted(canvas, cabinet, random.Pick({Bakelite.Light(0.1), Color(0x6c5048), Gunmetal.Shade(0.3)}), 3);
  Rivets(canvas, cabinet, Gunmetal);
  const double size = std::min(cabinet.width, cabinet.height);
  // The short side sets the cone size, and adding 0.15 before truncation lets a nearly complete
  // extra cone count. A 100 by 190 cabinet has 1.15 columns and 2.05 rows, hence one column of two
  // cones. Both sides must be above zero, since they are divided by the shorter.
  const int columns = cabinet.width / size + 0.15, rows = cabinet.height / size + 0.15;
  for (int i = 0; i < columns * rows; ++i)
    Cone(canvas, Cell(cabinet, i % columns, columns, i / columns, rows).Center(), size * 0.38);
}

void Oscilloscope(Canvas& canvas, const Rect& screen, Color trace) {
  Mounted(canvas, screen.Inset(-5), Gunmetal, 5);
  canvas.Fill(Path::RoundRect(screen, 5),
              Paint::Radial(screen.Center(), screen.width * 0.6, trace.Shade(0.68), trace.Shade(0.92)));
  canvas.Stroke(Grid(screen, screen.width / 12, screen.height / 12), trace.Alpha(0.2), 0.7);
  const double pitch = RandomAt(screen.Center()).Range(14, 44);
  std::vector<Vec> wave;
  for (double t = 0.04; t < 0.97; t += 0.008)
    wave.push_back(screen.At(t, 0.5 + 0.42 * std::sin(t * pitch) * std::sin(t * std::numbers::pi) * std::cos(t * 4)));
  canvas.Stroke(Path::Polyline(wave), trace.Alpha(0.3), 4);
  canvas.Stroke(Path::Polyline(wave), trace.Light(0.5), 1.3);
}

void Dial(Canvas& canvas, Vec center, double radius) {
  canvas.Inked(Path::Circle(center, radius), Paper, 2, Bakelite);
  canvas.Stroke(Path::Arc(center, radius * 0.7, radius * 0.7, 160, 320), Gunmetal, 1.5);
  canvas.Stroke(Path::Arc(center, radius * 0.7, radius * 0.7, 320, 380), Alarm, 2);
  // Angles run clockwise from the right, so 270 points straight up. The needle's range of 220 to
  // 370 lies inside the drawn scale of 160 to 380, and it enters the red part beyond 320.
  canvas.Stroke(Path::Line(center, center + Vec::Polar(RandomAt(center).Range(220, 370), radius * 0.8)), Bakelite, 1.3);
}

void Computer(Canvas& canvas, double x) {
  const Rect body = Standing({x, WallFoot + 12}, 92, 236);
  Block(canvas, body, 0xb8bcb4, 4);
  const Rect top{body.x + 12, body.y + 14, 68, 52};
  // The position alone decides between a screen and a pair of reels. The offsets below are fixed
  // for the 92 by 236 body and won't follow a change of its size.
  if (RandomAt({x, 0}).Chance(0.5)) {
    Oscilloscope(canvas, top);
  } else {
    Box(canvas, top.Inset(-5), Bakelite, 3);
    for (int reel = 0; reel < 2; ++reel) {
      const Vec hub = Cell(top, reel, 2).Center();
      Solid(canvas, Path::Circle(hub, 16), Aluminium);
      canvas.Fill(Path::Star(hub, 3, 13, 3), 0x684838);
    }
  }
  for (int i = 0; i < 3; ++i) Dial(canvas, {x - 26 + i * 26, body.y + 92}, 9);
  Box(canvas, {body.x + 8, body.y + 112, 76, 46}, Gunmetal.Shade(0.2));
  PilotLamps(canvas, {body.x + 11, body.y + 115, 70, 40});
  Blinds(canvas, {body.x + 10, body.y + 172, 72, 50}, Gunmetal);
}

void Console(Canvas& canvas, double x, double width) {
  const Rect desk = Standing({x, WallFoot + 14}, width, 76);
  Block(canvas, desk, Gunmetal.Light(0.2), 26);
  PilotLamps(canvas, {desk.x + 14, desk.y - 23, width - 28, 20});
  // Bays are at least 64 wide and share the desk evenly: 200 gives three of about 67. Below 64
  // there are none, leaving just the desk and its lamps. Screens start 32 above the desk, clear of
  // the lamp strip.
  const int bays = width / 64;
  for (int i = 0; i < bays; ++i) {
    const Rect bay = Cell(desk, i, bays);
    Box(canvas, bay.Inset(6, 10), Gunmetal);
    Dial(canvas, bay.At(0.5, 0.4), 9);
    Oscilloscope(canvas, Standing(bay.At(0.5, 0) - Vec{0, 32}, bay.width - 18, 40), i % 3 == 1 ? Warning : Phosphor);
  }
}

void DollHead(Canvas& canvas, Vec center, double degrees) {
  canvas.Transformed(Transform::At(center).Rotate(degrees), [&] {
    Tube(canvas, Path::Svg("M4 -14 L8 -25"), Gunmetal, 2);
    Solid(canvas, Path::RoundRect({-16, -17, 32, 34}, 14), 0xe4f0e8);
    Cone(canvas, {1, 1}, 10);
  });
}

void Doll(Canvas& canvas, Vec neck, int limbs) {
  constexpr const char* Limbs[] = {"M-19 10 L-26 38 L-23 62", "M8 62 L11 96 L8 128 L14 134", "M19 10 L26 38 L24 62",
                                   "M-8 62 L-11 96 L-9 128 L-14 134"};
  canvas.At(neck, [&] {
    // Limbs are fitted in table order: left arm, right leg, right arm, left leg, as seen by the
    // viewer. Odd entries are legs and get the thicker tube, 13 against 10. A path's second point
    // is its elbow or knee, so each entry needs at least two points. Unfitted limbs show loose
    // wires at their first point instead.
    for (int i = 0; i < 4; ++i) {
      const Path limb = Path::Svg(Limbs[i]);
      if (i < limbs) {
        Tube(canvas, limb, DollMint, 10 + i % 2 * 3);
        Solid(canvas, Path::Circle(limb.Steps()[1].to, 5.5), Gunmetal);
      } else {
        canvas.Stroke(Path::Svg("M0 0 q-5 12 1 22 M2 0 q6 10 2 16").Moved(limb.Steps()[0].to), 0xc85848, 1.5);
      }
    }
    Post(canvas, {-7, -4, 14, 56}, Gunmetal);
    Solid(canvas, Path::Svg("M-20 3 H20 Q20 26 11 38 H-11 Q-20 26 -20 3Z"), 0xe4f0e8);
    Solid(canvas, Path::Svg("M-13 48 H13 L15 60 L0 70 L-15 60Z"), DollMint);
    DollHead(canvas, {0, -17}, RandomAt(neck).Spread(16));
  });
}

void Incubator(Canvas& canvas, double x, int limbs) {
  const Rect glass{x - 46, 104, 92, 214};
  Tube(canvas, Path::Line({x - 14, 30}, {x - 14, 90}) + Path::Line({x + 14, 30}, {x + 14, 90}), Gunmetal, 9);
  canvas.Fill(glass, Paint::Vertical(glass.y, glass.Bottom(), 0x208078, Phosphor));
  Cables(canvas, glass.At(0.3, 0), {x, 170}, 6);
  Doll(canvas, {x, 166}, limbs);
  // The translucent front of the glass must follow the doll and cables to make them appear inside.
  // The metal collars come later still, hiding the glass ends at 104 and 318.
  canvas.Fill(glass, Paint::Horizontal(glass.x, glass.Right(),
                                       {{0, Color(0x104848, 0.6)},
                                        {0.14, White.Alpha(0.5)},
                                        {0.26, Phosphor.Alpha(0.22)},
                                        {0.75, Phosphor.Alpha(0.22)},
                                        {1, Color(0x104848, 0.7)}}));
  Random random = RandomAt(glass.Center());
  for (int bubble = 0; bubble < 16; ++bubble)
    canvas.Stroke(Path::Circle(random.In(glass.Inset(8)), random.Range(1, 3.5)), White.Alpha(0.6), 0.9);
  ContactShadow(canvas, {x, WallFoot + 12}, 108);
  Post(canvas, {x - 52, 80, 104, 26}, Gunmetal.Light(0.2), 6);
  Post(canvas, {x - 54, 316, 108, 52}, Gunmetal.Light(0.2), 6);
  PilotLamps(canvas, {x - 30, 330, 60, 20});
}

void CupDiagram(Canvas& canvas, const Rect& sheet, Color paper, Color line) {
  Mounted(canvas, sheet.Inset(-4), Aluminium);
  canvas.Fill(sheet, paper);
  canvas.Stroke(Grid(sheet, sheet.width / 12, sheet.height / 12), line.Alpha(0.13), 0.8);
  // The drawing is laid out for a sheet 120 high around its centre, so a height of 180 scales it
  // by 1.5. Width isn't considered: marks are placed up to 62 units sideways, so the sheet should
  // be wider than it is high.
  canvas.Transformed(Transform::At(sheet.Center()).Scale(sheet.height / 120), [&] {
    canvas.Stroke(Path::Svg("M-32 -28 C-22 -12 -28 22 0 24 C28 22 22 -12 32 -28 M8 -22 l-4 10 6 6 -3 9") +
                      Path::Ellipse({0, -28}, 32, 6) + Path::Circle({0, 30}, 6),
                  line, 1.8);
    canvas.Stroke(Path::Svg("M0 -46 V46 M-44 -28 V36 M-48 -28 h8 M-48 36 h8 M8 32 L36 40 M12 -8 L44 -12"),
                  line.Alpha(0.6), 0.8);
    canvas.Fill(Text("なぜ立たん", {46, 48}, 10) + Text("杯型音響兵器", {-36, -49}, 11), line);
    for (const Vec mark : {Vec{52, -14}, Vec{62, -38}, Vec{-62, 4}, Vec{-58, 38}, Vec{54, 20}}) {
      canvas.Fill(Text("？", {}, 22).Transformed(Transform::At(mark).Rotate(mark.y / 2)), 0xf87060);
    }
  });
}

}  // namespace dolgaran::painter::scenery
