/*
 * Paints indoor props straight onto the canvas by layering shapes from back to front, so a later
 * call covers an earlier one and the order of the calls is part of each drawing. Free-standing
 * props take the point where they meet the floor and build upward from it, since y grows downward;
 * wall-mounted and cased ones divide the rectangle they are given. Props that vary draw from a
 * random source made from the centre of their own rectangle, so adding or reordering draws changes
 * the look of what follows. Shelves leaves its contents to a callback, for which Books and Bottles
 * have a fitting signature once a canvas and a space are passed.
 */
#include "painter/scenery/kit/furniture.h"

#include "painter/scenery/kit/openings.h"
#include "painter/scenery/kit/signs.h"
#include "painter/scenery/kit/walls.h"

namespace dolgaran::painter::scenery {

void Cornice(Canvas& canvas, Color color, double height) {
  canvas.Fill(Band(canvas, 0, height), Paint::Vertical(0, height, color.Shade(0.4), color.Shade(0.2)));
  ShadeBelow(canvas, Band(canvas, height, height + 46), 0.35);
  // The negative inset widens the lip by 2 at both sides, which puts the box's end edges outside
  // the picture.
  Box(canvas, Band(canvas, height - 6, height).Inset(-2, 0), color);
}

void StripLight(Canvas& canvas, Vec center, Color color) {
  Box(canvas, Rect::Around(center - Vec{0, 5}, 136, 7), Aluminium, 2);
  // Screen can only brighten, so the haze lightens the ceiling and the fitting already there. The
  // tube comes after it and keeps its crisp outline.
  canvas.Blended(Blend::Screen, [&] { canvas.Soft(Rect::Around(center, 140, 24), color.Alpha(0.5), 16); });
  canvas.Inked(Path::RoundRect(Rect::Around(center + Vec{0, 1}, 124, 4), 2), White, 1, color);
}

void PendantLamp(Canvas& canvas, Vec bulb, Color shade) {
  canvas.Stroke(Path::Line({bulb.x, 0}, bulb), BrushInk, 1.5);
  // From here the bulb is the origin. The dome's scalloped rim lies at y 0 and is painted over the
  // bulb, so only the lower half of the bulb shows beneath the shade.
  canvas.At(bulb, [&] {
    canvas.Fill(Path::Circle({}, 8), 0xfffce0);
    const Path dome = Path::Svg("M-28 0 Q-26 -24 0 -26 Q26 -24 28 0 Q21 4 14 0 Q7 4 0 0 Q-7 4 -14 0 Q-21 4 -28 0 Z");
    canvas.Inked(dome, Paint::Radial({}, 30, shade.Light(0.75), shade), 1, shade.Shade(0.55));
    canvas.Stroke(Path::Svg("M0 -26 V0 M-3 -26 Q-14 -18 -14 0 M3 -26 Q14 -18 14 0 M-24 -11 Q0 -15 24 -11"),
                  shade.Shade(0.4).Alpha(0.6), 1);
    Post(canvas, {-5, -33, 10, 8}, 0xa88440, 2);
    canvas.Glow({0, 2}, 80, Color(0xffc070, 0.5));
  });
}

void WallClock(Canvas& canvas, Vec center, double radius, double hour, Color rim) {
  canvas.Soft(Path::Circle(center + Vec{2, 3}, radius), ShadowTone.Alpha(0.4), 3);
  Solid(canvas, Path::Circle(center, radius), rim);
  canvas.Inked(Path::Circle(center, radius * 0.84), Paper, 0.6, rim.Shade(0.5));
  // Angles run clockwise from twelve, hence the 90 taken off, and `from` and `to` are fractions of
  // the radius.
  const auto ray = [&](double degrees, double from, double to) {
    return Path::Line(center + Vec::Polar(degrees - 90, radius * from), center + Vec::Polar(degrees - 90, radius * to));
  };
  for (int mark = 0; mark < 12; ++mark) canvas.Stroke(ray(mark * 30, 0.66, 0.76), BrushInk, radius * 0.05);
  // The whole hours in `hour * 360` are full turns, so the fraction alone sets the minute hand. At
  // 3.5 the short hand stands at 105 degrees and the long one at 1260, which is 180: half past
  // three.
  canvas.Stroke(ray(hour * 30, 0, 0.42) + ray(hour * 360, 0, 0.64), BrushInk, radius * 0.08);
}

void Lockers(Canvas& canvas, const Rect& face, int columns, int rows, Color color) {
  Random random = RandomAt(face.Center());
  Block(canvas, face, color.Shade(0.15), face.y > 200 ? 7 : 0);
  // Goes row by row: with 4 columns, i = 6 is column 2 of row 1.
  for (int i = 0; i < columns * rows; ++i) {
    const Rect door = Cell(face.Inset(3), i % columns, columns, i / columns, rows).Inset(2);
    // With more than two rows, some compartments are open and hold a pale object instead of a
    // door. `continue` skips the label, handle and slits, which belong to a door.
    if (rows > 2 && random.Chance(0.14)) {
      canvas.Fill(door, color.Shade(0.65));
      Solid(canvas, Path::RoundRect(Standing(door.At(0.5, 1), door.width * 0.66, 9), 4), Paper);
      continue;
    }
    Box(canvas, door, Varied(color, random, 0.06));
    canvas.Fill(Rect::Around(door.At(0.5, 0.28), 14, 5), Paper);
    canvas.Fill(Rect::Around(door.At(0.85, 0.6), 2.5, 9), color.Shade(0.55));
    // Low doors have no room for ventilation slits under the handle.
    if (door.height > 60) canvas.Stroke(Grid(Rect::Around(door.At(0.5, 0.86), 22, 18), 1, 5), color.Shade(0.4), 1.4);
  }
  Weather(canvas, face, 0.5);
}

void Shelves(Canvas& canvas, const Rect& face, int count, Color wood,
             const std::function<void(Canvas&, const Rect&)>& fill) {
  Beam(canvas, face, wood);
  for (int shelf = 0; shelf < count; ++shelf) {
    const Rect space = Cell(face.Inset(6, 3), 0, 1, shelf, count).Inset(0, 3);
    canvas.Fill(space, wood.Shade(0.45));
    Recess(canvas, space);
    // Called after the back and its shadow are painted, so that the contents stand in front of
    // them. `fill` must hold a function, because calling an empty std::function throws. Things
    // should stand on the bottom of `space`, where the lit shelf edge begins.
    fill(canvas, space);
    canvas.Fill(Rect{space.x, space.Bottom(), space.width, 1.5}, wood.Light(0.3));
  }
}

void Books(Canvas& canvas, const Rect& space) {
  Random random = RandomAt(space.Center());
  // One pass lays a set of volumes that share a height and a colour. The step is in the inner
  // loop, which also repeats the width test, so a set breaks off at the end of the shelf. In a
  // space 100 wide without gaps, spines start at 2, 10 and so on up to 82, and the last ends at
  // 89.
  for (double x = space.x + 2; x < space.Right() - 10;) {
    const double height = space.height * random.Range(0.6, 0.88);
    const Color color = random.Pick<Color>({0x9c4844, 0x48648c, 0x54785c, 0xc8b488, 0x6c5068, 0xb88448});
    for (int volume = random.Int(1, 4); volume > 0 && x < space.Right() - 10; --volume, x += 8) {
      const Rect spine{x, space.Bottom() - height, 7, height};
      Post(canvas, spine, color);
      canvas.Fill(Cell(spine, 0, 1, 1, 6).Inset(1, 0), Paper.Alpha(0.55));
    }
    if (random.Chance(0.15)) x += 10;
  }
}

void Bottles(Canvas& canvas, const Rect& space) {
  Random random = RandomAt(space.Center());
  for (double x = space.x + 10; x < space.Right() - 7; x += random.Range(14, 19)) {
    // The body takes 0.48 to 0.6 of the space and the neck adds 0.3, less the tenth of the body it
    // sinks into. A bottle thus reaches at most 0.54 + 0.3 = 0.84 of the height and stays clear of
    // the shelf above.
    const Rect body = Standing({x, space.Bottom()}, 11, space.height * random.Range(0.48, 0.6));
    const Color glass = random.Pick<Color>({0x3c7050, 0x84502c, 0xc08838, 0x7098b0, 0x702c38});
    // The neck goes first so that the body covers its lower end.
    Post(canvas, Standing(body.At(0.5, 0.1), 4, space.height * 0.3), glass);
    Post(canvas, body, glass, 3);
    canvas.Fill(body.Inset(1, body.height * 0.28), Paper.Alpha(0.8));
  }
}

void Table(Canvas& canvas, const Rect& face, Color top, Color legs) {
  ContactShadow(canvas, face.At(0.5, 1) - Vec{0, 3}, face.width * 0.85);
  // The far legs stand nearer the middle, end a tenth higher and are darker, which gives the table
  // depth. They must precede the near legs and the apron.
  for (const double across : {0.16, 0.84})
    Post(canvas, Standing(face.At(across, 0.9), 4, face.height * 0.9), legs.Shade(0.3));
  for (const double across : {0.07, 0.93}) Post(canvas, Standing(face.At(across, 1), 5, face.height), legs);
  Box(canvas, {face.x + 5, face.y + 4, face.width - 10, 13}, legs.Shade(0.2));
  // The top seen at a slant rises 8 above `face`, so the table takes more room than its rectangle.
  canvas.Inked(Path::Polygon({face.At(0, 0) + Vec{7, -8}, face.At(1, 0) - Vec{7, 8}, face.At(1, 0), face.At(0, 0)}),
               top.Light(0.22), 1, top.Shade(0.55));
  Box(canvas, {face.x, face.y, face.width, 5}, top, 1);
}

void Chair(Canvas& canvas, Vec foot, Color wood, Color legs, double facing) {
  // The chair is drawn around its foot as origin, so scaling x by -1 turns it about that point
  // without moving it.
  canvas.Transformed(Transform::At(foot).Scale(facing, 1), [&] {
    Tube(canvas, Path::Svg("M-20 0 L-17 -46 L-22 -90 M-17 -44 H15 L19 0 M-18 -18 H17"), legs, 3.5);
    Box(canvas, {-19, -51, 40, 6}, wood, 2);
    Solid(canvas, Path::Svg("M-23 -94 H-16 L-13 -68 H-20 Z"), wood);
  });
}

void Sofa(Canvas& canvas, Vec foot, int seats, Color color) {
  // Each seat is 66 wide, and 20 at either side goes to the arms: three seats make 238. The body
  // is raised by 6 to leave room for the feet.
  const Rect body = Standing(foot - Vec{0, 6}, seats * 66 + 40, 96);
  const Rect inside = body.Inset(20, 0);
  ContactShadow(canvas, foot, body.width);
  canvas.Soft(body.Moved({8, 4}), ShadowTone.Alpha(0.35), 7);
  for (int seat = 0; seat < seats; ++seat) {
    const Rect cushion = Cell(inside, seat, seats);
    Solid(canvas, Path::RoundRect(cushion, 13), color);
    canvas.Soft(Path::Ellipse(cushion.At(0.4, 0.14), 17, 4), color.Light(0.5).Alpha(0.5), 3);
    for (int button = 0; button < 4; ++button) {
      // Integer division and remainder set the buttons two by two: 0 and 1 in the upper row, 2 and
      // 3 in the lower.
      canvas.Fill(Path::Star(cushion.At(0.32 + button % 2 * 0.36, 0.24 + button / 2 * 0.2), 4, 5, 1.5),
                  color.Shade(0.45));
    }
    Solid(canvas, Path::RoundRect({cushion.x, body.y + 54, cushion.width, 22}, 8), color.Light(0.12));
  }
  Solid(canvas, Path::RoundRect({inside.x, body.y + 75, inside.width, 21}, 3), color.Shade(0.15));
  // The arms come last and are 24 wide, so they overlap the outer cushions by 4 and hide their
  // edges.
  for (const double x : {body.x, body.Right() - 24}) {
    Box(canvas, {x + 6, body.Bottom(), 12, 6}, 0x4c3428);
    Solid(canvas, Path::RoundRect({x, body.y + 34, 24, 62}, 10), color);
  }
}

void Vase(Canvas& canvas, Vec foot, double height, Color glaze, Color pattern) {
  // The outline is 100 units high with its foot at the origin, then scaled: a height of 250
  // enlarges it 2.5 times.
  const Path shape = Path::Svg(
                         "M-14 0 C-18 -24 -36 -48 -28 -68 C-22 -80 -9 -78 -10 -90 L-15 -100 H15 L10 -90 C9 -78 22 -80 "
                         "28 -68 C36 -48 18 -24 14 0 Z")
                         .Transformed(Transform::At(foot).Scale(height / 100));
  Solid(canvas, shape, glaze);
  canvas.Clipped(shape, [&] {
    Mottle(canvas, Standing(foot - Vec{0, height * 0.22}, height, height * 0.48), Vec{1, 1} * (height / 9), pattern,
           0.52, 0.55);
    // Only the two inner lines of this grid fall on the vase. A third of 1.72 heights is about
    // 0.57, and the grid starts 0.4 below the foot, so the bands lie at about 0.17 and 0.75 of the
    // height. The clip cuts off whatever falls outside.
    canvas.Stroke(Grid(Standing(foot + Vec{0, height * 0.4}, height, height * 1.72), 1, 3), pattern, height / 30);
    canvas.Soft(Path::Ellipse(foot - Vec{0.15, 0.62} * height, height * 0.04, height * 0.09), White.Alpha(0.8), 1.5);
  });
}

void Extinguisher(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 16);
  Post(canvas, Standing(foot, 18, 48), 0xd04438, 6);
  canvas.Fill(Standing(foot - Vec{0, 14}, 14, 15), Paper.Alpha(0.85));
  // Valve, nozzle and hose are given relative to the foot. They start at -48, the top of the
  // cylinder, and must follow it because the hose hangs in front.
  canvas.Stroke(Path::Svg("M0 -48 V-55 L-10 -59 M0 -53 H-10 M1 -53 Q16 -52 12 -22").Moved(foot), BrushInk, 2.5);
}

}  // namespace dolgaran::painter::scenery
