/*
 * Paints single pieces of street furniture onto a Canvas from shared primitives such as Post,
 * Rail, Box, Solid and Tube; the functions do not call one another and keep no state between
 * calls. Many take a `foot` point where the object meets the ground and build upwards from it,
 * with y growing downwards, while the fences and the carton take a rectangle. Everything is
 * painted back to front, so the order of calls decides what hides what. Where colours vary, the
 * random stream is taken from the foot point.
 */
#include "painter/scenery/kit/street.h"

#include "painter/scenery/kit/light.h"
#include "painter/scenery/kit/openings.h"
#include "painter/scenery/kit/signs.h"

namespace dolgaran::painter::scenery {

void Railing(Canvas& canvas, const Rect& area, Color color, double pitch) {
  // The width is cut into a whole number of gaps, so the bars are spread to fit and not set
  // exactly `pitch` apart: 100 wide at pitch 14 gives 7 gaps of about 14.3 and 8 bars.
  const int bars = area.width / pitch;
  for (int i = 0; i <= bars; ++i) {
    // The first, every tenth and the last bar become posts, which rise 6 above `area`.
    const bool post = i % 10 == 0 || i == bars;
    Post(canvas, Standing(Cell(area, i, bars).At(0, 1), post ? 7 : 2.5, area.height + (post ? 6 : 0)), color, 2);
  }
  Rail(canvas, {area.x, area.y, area.width, 5}, color);
  Rail(canvas, {area.x, area.Bottom() - 14, area.width, 4}, color);
}

void ChainLink(Canvas& canvas, const Rect& area, Color color, double postPitch) {
  Path mesh;
  // Both diagonals run at 45 degrees, so the loop starts a full height left of `area`; starting at
  // its edge would leave the left-hand corners half meshed. The clip trims the overhang.
  for (double x = area.x - area.height; x < area.Right(); x += 13) {
    mesh += Path::Line({x, area.y}, {x + area.height, area.Bottom()});
    mesh += Path::Line({x + area.height, area.y}, {x, area.Bottom()});
  }
  canvas.Clipped(area, [&] { canvas.Stroke(mesh, color.Alpha(0.6), 0.9); });
  // Rounded down but never below one bay, so a short fence still has a post at both ends: 400 wide
  // at 150 gives 2 bays of 200 and 3 posts.
  const int bays = std::max(1.0, area.width / postPitch);
  for (int i = 0; i <= bays; ++i) Post(canvas, Standing(Cell(area, i, bays).At(0, 1), 6, area.height + 6), color, 2);
  for (const double down : {0.0, 0.55, 0.97}) Rail(canvas, {area.x, area.At(0, down).y, area.width, 3}, color);
}

void GuardRail(Canvas& canvas, double left, double right, double foot) {
  constexpr Color Enamel = 0xe0e0dc;
  // The beam spans 72 to 40 above `foot`; the posts are 78 tall and so show 6 above it.
  const Rect beam{left, foot - 72, right - left, 32};
  for (double x = left + 80; x < right; x += 160) {
    ContactShadow(canvas, {x, foot}, 10);
    Post(canvas, Standing({x, foot}, 12, 78), Enamel, 4);
  }
  for (int half = 0; half < 2; ++half) Rail(canvas, Cell(beam, 0, 1, half, 2).Inset(-1, 0), Enamel);
  Mottle(canvas, beam, {16, 26}, Color(0x94583c, 0.4), 0.58);
  // These bolts repeat the x steps of the post loop above and must change with it. They come after
  // the beam and its rust, which would otherwise cover them.
  for (double x = left + 80; x < right; x += 160) Solid(canvas, Path::Circle({x, beam.Center().y}, 4.5), 0xf0a040);
}

void UtilityPole(Canvas& canvas, Vec foot, std::string_view advert) {
  constexpr Color Concrete = 0xaca49c;
  // The height is the depth of the foot in the picture plus 4, so the pole always runs off the top
  // edge.
  const Rect pole = Standing(foot, 22, foot.y + 4);
  ContactShadow(canvas, foot, 22);
  Post(canvas, pole, Concrete);
  Weather(canvas, pole, 0.6);
  const Rect guard = Standing(foot - Vec{0, 24}, 24, 70);
  Post(canvas, guard, 0xe0b838);
  canvas.Clipped(guard, [&] {
    // Each stripe climbs 16 from left to right, so the loop runs 14 past the bottom to fill the
    // lower right corner.
    for (double y = guard.y; y < guard.Bottom() + 14; y += 20) {
      canvas.Stroke(Path::Line({guard.x - 4, y}, {guard.Right() + 4, y - 16}), BrushInk.Alpha(0.85), 8);
    }
  });
  Sign(canvas, Standing(foot - Vec{0, 116}, 26, 96), advert, 0x4870a8, Paper);
  // Crossarms and transformer sit at fixed heights below the top of the picture, not above `foot`,
  // so they stay level on poles that stand at different depths.
  for (const double y : {22, 50}) {
    Rail(canvas, Rect::Around({foot.x, y}, 96, 5), 0x70707c);
    for (const double dx : {-42, -22, 22, 42}) Post(canvas, Standing({foot.x + dx, y - 2}, 6, 10), Paper, 3);
  }
  Post(canvas, {foot.x + 12, 60, 32, 48}, 0x98a0a8, 5);
}

void Wires(Canvas& canvas, Vec from, Vec to, int count) {
  for (int i = 0; i < count; ++i) {
    const Vec lower{0, i * 13};
    Path wire;
    // A quadratic curve dips half as far as its control point, so even wires sag 20 and odd ones
    // 33. With 13 more for each wire, the middles of three wires hang 20, 46 and 46 below the line
    // from `from` to `to`: the second and third meet there.
    wire.MoveTo(from + lower).QuadTo(Lerp(from, to, 0.5) + lower + Vec{0, 40 + i % 2 * 26}, to + lower);
    canvas.Stroke(wire, BrushInk.Alpha(0.75), 1 + i % 2 * 0.6);
  }
}

// The lantern is drawn about `head` and reaches 18 below it, so the shaft can stop 16 short and
// have its end hidden. Returning `head` lets the caller place a light there without repeating the
// sum.
Vec LampPost(Canvas& canvas, Vec foot, double height) {
  constexpr Color Iron = 0x3c5054;
  const Vec head = foot - Vec{0, height};
  ContactShadow(canvas, foot, 22);
  Post(canvas, Standing(foot, 7, height - 16), Iron);
  Post(canvas, Standing(foot, 14, 64), Iron, 5);
  for (const double up : {0.0, 62.0, height - 34}) Post(canvas, Standing(foot - Vec{0, up}, 19, 6), Iron, 2);
  canvas.At(head, [&] {
    canvas.Inked(Path::Svg("M-16 -16 H16 L10 18 H-10 Z"), Paint::Radial({}, 22, 0xfffce8, 0xf8d088), 1.5, Iron);
    canvas.Stroke(Path::Svg("M-6 -16 L-4 18 M6 -16 L4 18"), Iron, 1);
    Solid(canvas, Path::Svg("M-22 -15 Q-8 -22 -3 -31 L0 -38 L3 -31 Q8 -22 22 -15 Z"), Iron);
  });
  return head;
}

// The can colours are picked row by row from one stream, so an extra pick changes the ones after
// it. The glow and the pool of light come after Weather, which would otherwise dull them.
void VendingMachine(Canvas& canvas, Vec foot, Color color) {
  Random random = RandomAt(foot);
  const Rect body = Standing(foot, 108, 196);
  const Rect display{body.x + 8, body.y + 10, 92, 96};
  Block(canvas, body, color, 0);
  canvas.Fill(display, 0xdcecf0);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 7; ++column) {
      const Rect slot = Cell(display, column, 7, row, 3);
      // A slot is 32 high and the can's base lies 0.76 down, at about 24, which leaves room for
      // the 21 of the top row's tall cans above and the button strip below.
      const Rect can = Standing(slot.At(0.5, 0.76), 8, row == 0 ? 21 : 16);
      Post(canvas, can, random.Pick<Color>({0xe05848, 0x4888d0, 0x68b058, 0xf0b040, 0x785038}), 2);
      canvas.Fill(can.Inset(0, 6), White.Alpha(0.7));
      canvas.Fill(Standing(slot.At(0.5, 0.96), 10, 3), row == 2 ? 0xe05040 : 0x4080d8);
    }
  }
  WindowFrame(canvas, display, color.Shade(0.2), 1);
  Sign(canvas, {body.x + 8, body.y + 116, 62, 30}, "つめた〜い", 0xe8f0f0, 0x3c70c0);
  Box(canvas, {body.x + 78, body.y + 116, 22, 32}, 0x585c6c, 2);
  canvas.Fill(Rect{body.x + 82, body.y + 120, 14, 5}, 0x80f0a0);
  Box(canvas, {body.x + 14, body.y + 160, 80, 20}, 0x383848, 3);
  Weather(canvas, body, 0.35);
  canvas.Glow(display.Center(), 100, Color(0xb8e0ff, 0.22));
  Pool(canvas, foot + Vec{0, 16}, 110, Color(0xb8e0ff, 0.25));
}

// The legs go first so that the slats cover them. The seat is two boxes that share y -44, a paler
// top and a front edge slightly wider than it; move them together.
void Bench(Canvas& canvas, Vec foot, Color wood) {
  ContactShadow(canvas, foot - Vec{0, 2}, 160);
  canvas.At(foot, [&] {
    for (const double x : {-66, 66})
      Tube(canvas, Path::Svg("M0 -92 V-44 Q-7 -20 -3 0 M0 -44 Q8 -26 5 -8").Moved({x, 0}), 0x44484c, 5);
    for (const double y : {-94, -80, -66}) Box(canvas, {-82, y, 164, 10}, wood, 2);
    Box(canvas, {-84, -50, 168, 6}, wood.Light(0.2), 2);
    Box(canvas, {-87, -44, 174, 8}, wood, 2);
  });
}

void Bicycle(Canvas& canvas, Vec foot, Color color) {
  ContactShadow(canvas, foot, 140);
  canvas.At(foot, [&] {
    // The tyre's radius of 31 plus half its 4-wide stroke makes 33, the height of the hubs, so the
    // wheels just touch `foot`. The frame paths below start from the same hub points and have to
    // move with them.
    for (const Vec hub : {Vec{-52, -33}, Vec{54, -33}}) {
      canvas.Stroke(Path::Star(hub, 12, 30, 1), Aluminium.Alpha(0.6), 0.6);
      canvas.Stroke(Path::Circle(hub, 31), 0x383440, 4);
      canvas.Stroke(Path::Circle(hub, 28) + Path::Arc(hub, 36, 36, 180, 320), Aluminium, 1.6);
    }
    Tube(canvas, Path::Svg("M-52 -33 L-10 -30 L-26 -80 M-52 -33 L-23 -70 M-10 -30 Q20 -40 38 -78 M54 -33 L35 -88"),
         color, 4);
    Tube(canvas, Path::Svg("M35 -88 L32 -102 Q24 -108 12 -100 M-30 -73 H-72 M-10 -30 L-2 -16 H6"), Aluminium, 2.5);
    Solid(canvas, Path::Svg("M-40 -88 Q-26 -90 -13 -84 Q-26 -78 -38 -80 Z"), 0x5c4038);
    const Rect basket{42, -98, 32, 26};
    canvas.Stroke(Grid(basket, 6, 4) + basket, 0x70747c, 1.2);
  });
}

void AirConditioner(Canvas& canvas, Vec foot) {
  const Rect body = Standing(foot, 80, 56);
  Mounted(canvas, body, 0xd0ccc0, 3);
  const Vec hub = body.At(0.36, 0.5);
  canvas.Fill(Path::Circle(hub, 22), 0x4c4858);
  canvas.Fill(Path::Star(hub, 4, 20, 6), 0x747080);
  // The rings fall at 4, 8.5, 13, 17.5 and 22, the last on the rim of the fan disc.
  for (double radius = 4; radius < 23; radius += 4.5) canvas.Stroke(Path::Circle(hub, radius), 0xb8b4ac, 1);
  canvas.Stroke(Grid({body.x + 58, body.y + 8, 16, 40}, 1, 9), 0x88848c, 1.2);
  Weather(canvas, body, 0.7);
}

void Downpipe(Canvas& canvas, Vec top, Color color) {
  // `top` is the middle of the pipe's upper end. It has to lie above WallFoot, since the length is
  // the difference.
  const Rect pipe{top.x - 4, top.y, 8, WallFoot - top.y};
  canvas.Fill(pipe.Moved({6, 0}), ShadowTone.Alpha(0.25));
  Post(canvas, pipe, color);
  for (double y = top.y + 40; y < WallFoot; y += 90) Post(canvas, Rect::Around({top.x, y}, 12, 5), color.Shade(0.15));
}

void BottleCrate(Canvas& canvas, Vec foot, Color color) {
  const Rect body = Standing(foot, 52, 34);
  Mounted(canvas, body, color, 2);
  // Ten openings in two rows of five: i = 7 lands in column 2 of row 1, counting from 0.
  for (int i = 0; i < 10; ++i)
    canvas.Fill(Cell(body.Inset(3, 4), i % 5, 5, i / 5, 2).Inset(1.5, 2.5), color.Shade(0.55));
}

void Carton(Canvas& canvas, const Rect& face, std::string_view label) {
  Block(canvas, face, 0xc49c6c, 6);
  // The tape starts 6 above the face, matching the 6 given to Block, so it seems to fold over the
  // top and runs 9 down the front.
  canvas.Fill(Rect{face.Center().x - 4, face.y - 6, 8, 15}, 0xe0c898);
  canvas.Fill(Lettering(label, Rect::Around(face.At(0.5, 0.62), face.width * 0.76, face.height * 0.38)), 0x8c4434);
}

void Dustbin(Canvas& canvas, Vec foot, Color color) {
  ContactShadow(canvas, foot, 42);
  canvas.At(foot, [&] {
    Solid(canvas, Path::Svg("M-26 -62 H26 L21 -2 Q0 3 -21 -2 Z"), color);
    canvas.Stroke(Path::Svg("M-14 -52 L-12 -8 M0 -52 V-7 M14 -52 L12 -8"), color.Shade(0.25), 2);
    Solid(canvas, Path::Svg("M-29 -58 V-65 Q-20 -72 -7 -72 V-77 H7 V-72 Q20 -72 29 -65 V-58 Z"), color.Light(0.1));
  });
}

void RubbishBags(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 100);
  Random random = RandomAt(foot);
  // The back bag comes first: it stands 20 higher, and the two front ones overlap it.
  for (const Vec offset : {Vec{2, -20}, Vec{-28, 0}, Vec{26, 2}}) {
    const Rect bag = Standing(foot + offset, 56, 46);
    const Color color = random.Pick<Color>({0x585c74, 0xb8c4c8, 0x7c9cb4});
    Solid(canvas, Lump(bag, 0.2) + Path::Svg("M0 6 L-9 -8 L0 -4 L8 -10 Z").Moved(bag.At(0.5, 0)), color);
    canvas.Stroke(Path::Svg("M-2 5 Q-12 12 -14 24 M3 5 Q10 14 8 22").Moved(bag.At(0.5, 0)), color.Shade(0.3), 1);
  }
}

void TrafficCone(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 36);
  canvas.At(foot, [&] {
    Solid(canvas, Path::Svg("M-3 -64 H3 L15 -4 H-15 Z"), 0xe86038);
    // The band follows the cone, whose half width grows by 0.2 for each pixel down: about 6.6 at
    // -46 and 9 at -34.
    canvas.Fill(Path::Svg("M-6.5 -46 H6.5 L9 -34 H-9 Z"), Paper);
    Box(canvas, {-20, -5, 40, 5}, 0xc84c30);
  });
}

void StoneLantern(Canvas& canvas, Vec foot, double height) {
  constexpr Color Granite = 0xa8a49c;
  ContactShadow(canvas, foot, height * 0.36);
  // The stones are drawn for a height of 140, so `height` 70 halves all measures in here. The
  // contact shadow lies outside the transform and is scaled by `height` on its own.
  canvas.Transformed(Transform::At(foot).Scale(height / 140), [&] {
    // Listed in painting order, as later stones hide the joints of earlier ones: the fourth covers
    // the top of the shaft and the foot of the light box, and the roof covers the top of the box
    // and the foot of the finial.
    const std::vector<Path> stones{
        Path::Svg("M-11 -70 H11 Q7 -40 13 -12 H-13 Q-7 -40 -11 -70 Z"),
        Path::Svg("M-20 -14 H20 L26 0 H-26 Z"),
        Rect{-16, -106, 32, 28},
        Path::Svg("M-26 -80 H26 V-74 L14 -66 H-14 L-26 -74 Z"),
        Path::Svg("M0 -142 Q12 -130 5 -124 H-5 Q-12 -130 0 -142 Z"),
        Path::Svg("M-7 -125 H7 Q20 -110 38 -113 L33 -103 H-33 L-38 -113 Q-20 -110 -7 -125 Z")};
    for (const Path& stone : stones) {
      Solid(canvas, stone, Granite);
      canvas.Clipped(stone, [&] { Mottle(canvas, stone.Bounds(), {12, 9}, Color(0x587848, 0.6), 0.5, 0.7); });
    }
    canvas.Inked(Rect{-8, -99, 16, 15}, 0xffdc94, 1, Granite.Shade(0.6));
    canvas.Glow({0, -92}, 44, Color(0xffb050, 0.5));
  });
}

// The tail is painted before the body and hangs 16 below `foot`, so the cat suits an edge with
// free space under it.
void SittingCat(Canvas& canvas, Vec foot, Color fur) {
  canvas.At(foot, [&] {
    Tube(canvas, Path::Svg("M10 -3 Q26 0 22 16"), fur, 4);
    Solid(canvas,
          Path::Svg(
              "M-11 0 Q-13 -14 -9 -25 Q-15 -30 -13 -36 L-13 -46 L-6 -40 H0 L6 -46 L7 -36 Q8 -30 5 -26 Q18 -16 14 0 Z"),
          fur);
    canvas.Fill(Path::Svg("M-8 -24 Q-2 -20 1 -24 Q1 -10 -4 -4 Q-10 -12 -8 -24 Z"), Paper.Alpha(0.8));
    canvas.Fill(Path::Ellipse({-7.5, -34}, 2, 1.4) + Path::Ellipse({1, -34}, 2, 1.4), 0xe8e060);
  });
}

// Body, tail and head are painted in that order so that the paler head lies in front. The stripes
// start above the back and rely on the clip to end at its outline.
void SleepingCat(Canvas& canvas, Vec foot, Color fur) {
  canvas.At(foot, [&] {
    const Path body = Path::Svg("M-18 0 Q-22 -22 4 -25 Q32 -26 30 -6 Q29 0 22 0 Z");
    Solid(canvas, body, fur);
    canvas.Clipped(body, [&] {
      canvas.Stroke(Path::Svg("M2 -27 q4 6 2 11 M11 -27 q4 6 2 12 M20 -25 q3 6 1 10"), fur.Shade(0.3), 3);
    });
    Tube(canvas, Path::Svg("M27 -5 Q34 4 26 16"), fur, 5);
    Solid(canvas,
          Path::Svg("M-30 -6 Q-33 -12 -30 -16 L-31 -26 L-23 -20 H-16 L-9 -26 L-8 -16 Q-4 0 -19 0 Q-27 0 -30 -6 Z"),
          fur.Light(0.25));
    canvas.Stroke(Path::Svg("M-27 -11 q2.5 3 5 0 M-17 -11 q2.5 3 5 0 M-20.5 -6.5 h2"), fur.Shade(0.7), 1.1);
  });
}

}  // namespace dolgaran::painter::scenery
