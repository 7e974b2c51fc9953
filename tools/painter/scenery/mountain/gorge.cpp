/*
 * Paints the gorge as three pictures: the bridge in front, the cliffs behind it and the frames of
 * falling water. GorgeBridge lays earth, deck and planks, then passes Banks to Backlit for the
 * trees, posts and ropes, and relights the result last. GorgeCliffs and Waterfall meet only in
 * WaterfallPlace: the first shades the rock there, the second fills a picture of that size with
 * coordinates of its own.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/mountain/mountain.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Spray = 0xe4f4f8;
constexpr Color Rope = 0xc8ac7c;
// RopeRail, Banks and GorgeBridge all measure from these two. The span of 900 divides evenly by
// the hanger step of 45 and the plank width of 36; with an uneven span the last hanger would miss
// the right post and the last plank would overrun the deck.
constexpr double BridgeLeft = 250;
constexpr double BridgeRight = 1150;

// Boulders heaped from the top down, so that the lower ones stand in front.
void Crag(Canvas& canvas, const Rect& area, double size, Color color) {
  Random random = RandomAt(area.Center());
  // A dark ground goes down first, so that chinks between the boulders show shadow and not the
  // scene behind.
  canvas.Fill(area.Inset(size * 0.3, 0), color.Shade(0.5));
  for (double y = area.y; y < area.Bottom(); y += size * 0.6) {
    // A step is at most 0.9 of `size` and a boulder at least 0.9 wide, so neighbours in a row
    // leave no gap. The last one may reach 0.8 of `size` past the right edge.
    for (double x = area.x; x < area.Right() - size * 0.5; x += size * random.Range(0.5, 0.9)) {
      Boulder(canvas, {x, y - size * random.Range(0.3, 0.7), size * random.Range(0.9, 1.3), size * 1.4},
              Varied(color, random, 0.14));
    }
  }
}

void RopeRail(Canvas& canvas) {
  const auto cable = [](double x) {
    const double t = (x - BridgeLeft) / (BridgeRight - BridgeLeft) * 2 - 1;
    // A parabola: t runs from -1 to 1, so the cable drops from 140 at the posts to 280 at x = 700.
    // At x = 475, t is -0.5 and y is 245.
    return Vec{x, 280 - 140 * t * t};
  };
  std::vector<Vec> points;
  for (double x = BridgeLeft; x <= BridgeRight; x += 45) {
    points.push_back(cable(x));
    Tube(canvas, Path::Line(cable(x), {x, WallFoot}), Rope, 2);
  }
  Tube(canvas, Path::Line({BridgeLeft, 322}, {BridgeRight, 322}), Rope, 3);
  Tube(canvas, Path::Curve(points), Rope, 7);
  Rail(canvas, {BridgeLeft, WallFoot - 6, BridgeRight - BridgeLeft, 12}, 0x84644c);
  for (const double x : {BridgeLeft, BridgeRight}) {
    Post(canvas, Standing({x, 368}, 30, 250), 0x84644c, 5);
    for (const double y : {134, 141, 148}) Rail(canvas, Rect::Around({x, y}, 35, 6), Rope, 3);
  }
}

void Banks(Canvas& canvas) {
  Tree(canvas, {90, 330}, {-130, -50, 440, 220}, MapleLeaves);
  Tree(canvas, {1310, 330}, {1080, -50, 440, 220}, GinkgoLeaves);
  // The -30.0 must be a double, because a braced list takes a single element type. Each thicket is
  // 280 wide, so the left one ends at BridgeLeft and the right one starts at BridgeRight.
  for (const double x : {-30.0, BridgeRight}) {
    Thicket(canvas, {x, 260, 280, 96}, DeepLeaves);
    Boulder(canvas, {x + 60, 300, 130, 66}, 0x989c9c);
    Fronds(canvas, {x + 210, 364}, 56, SummerLeaves);
  }
  RopeRail(canvas);
  Sign(canvas, {BridgeLeft - 17, 180, 34, 130}, "定員二名くらい", 0xd8c090);
}

}  // namespace

void GorgeBridge(Canvas& canvas) {
  constexpr double PlankWidth = 36;
  Earth(canvas, 0xb09c84);
  Random random = RandomAt({});
  const Path deck = GroundPatch(canvas, {BridgeLeft, WallFoot, BridgeRight - BridgeLeft, ViewHeight - WallFoot});
  canvas.Inked(deck, 0x383848, 2, ShadowTone.Alpha(0.5));
  for (double x = BridgeLeft; x < BridgeRight; x += PlankWidth) {
    // One pixel is left free on each side, so the dark deck shows as a 2-pixel gap between planks.
    const Path plank = GroundPatch(canvas, {x + 1, WallFoot, PlankWidth - 2, ViewHeight - WallFoot + 4});
    const Color tone = Varied(0xb08c68, random, 0.12);
    canvas.Fill(plank, tone.Light(0.25));
    // The same shape moved 1.5 to the right leaves a thin light edge on the plank's left side.
    canvas.Clipped(plank, [&] { canvas.Fill(plank.Moved({1.5, 0}), tone); });
    for (const double y : {372, 466})
      canvas.Fill(Path::Ellipse(OnGround(canvas, x + PlankWidth / 2, y), 2, 1.2), 0x585058);
  }
  canvas.Clipped(deck, [&] {
    Mottle(canvas, deck.Bounds(), {4, 40}, Color(0x584038, 0.25));
    Mottle(canvas, deck.Bounds(), {130, 30}, Color(0x405868, 0.3));
  });
  Backlit(canvas, {0.4, 0.4}, 0.22, Banks);
  Scatter(canvas, {0, 366, 420, 112}, 130, 8, 0xd86838);
  Scatter(canvas, {1020, 366, 380, 112}, 130, 8, 0xe8c048);
  Relight(canvas, 0xc8d0d4);
}

void GorgeCliffs(Canvas& canvas) {
  const Rect& fall = WaterfallPlace;
  Hills(canvas, Band(canvas, 150, 380), 0x6c94a0, Spray, 5);
  Distant(canvas, Paint::Vertical(0, 360, Color(0xa8c4d4, 0.3), Color(0xc8e0e8, 0.6)), [&](Canvas& far) {
    Crag(far, {150, 110, 200, 280}, 84, 0x788088);
    Crag(far, {700, 90, 230, 300}, 84, 0x788088);
    Crag(far, {300, 0, 450, 390}, 96, 0x707884);
    far.Soft(fall.Inset(14, -20), ShadowTone.Alpha(0.6), 16);
    for (const Rect bush :
         {Rect{110, 40, 220, 90}, Rect{720, 20, 240, 100}, Rect{250, -30, 190, 90}, Rect{630, 170, 130, 60}}) {
      Canopy(far, bush, SummerLeaves.Sized(6));
    }
    for (const Rect bush : {Rect{300, 130, 130, 64}, Rect{620, -10, 160, 80}}) Canopy(far, bush, MapleLeaves.Sized(6));
    // The remainder varies the sizes without a random source: x = 60 gives 280, x = 1070 gives
    // 240.
    for (const double x : {60, 110, 950, 1010, 1070}) Conifer(far, {x, 380}, 220 + std::fmod(x, 70), DeepLeaves);
  });
  Mist(canvas, Band(canvas, 270, 430), Spray.Alpha(0.95));
}

void Waterfall(Canvas& canvas, int frame) {
  // The streaks repeat every Period pixels and drop by a third of that from one frame to the next. The game plays the
  // frames from last to first.
  constexpr int Period = 126;
  const Rect& fall = WaterfallPlace;
  const Canvas streaks = Canvas::Noise(Period, fall.width, {Period / 2, 6}, White, 0.42, 0.66, 1);
  const Path sheet = Path::Svg("M46 -10 H154 Q168 160 176 380 H24 Q32 160 46 -10 Z");

  canvas.Soft(sheet, Paint::Horizontal(24, 176, {{0, 0x78b0d0}, {0.4, 0xb0dcec}, {1, 0x689cc4}}), 3);
  // Atop paints only where the picture already has colour, so the streaks keep to the sheet's
  // outline. The sheet must therefore come first.
  canvas.Blended(Blend::Atop, [&] {
    // Starts at 0, -42 or -84, so the top stays covered. A fourth frame would start at -126, a
    // whole Period, and match the first, which is what closes the loop.
    for (double y = -frame * Period / WaterfallFrames; y < fall.height; y += Period) {
      canvas.Transformed(Transform::At({fall.width, y}).Rotate(90), [&] { canvas.Draw(streaks); });
    }
  });
  Random random(frame);
  for (int puff = 0; puff < 16; ++puff)
    canvas.Soft(Path::Circle(random.In({44, 322, 112, 50}), 24), Spray.Alpha(0.6), 9);
  Scatter(canvas, {12, 250 + frame, 176, 110}, 70, 3, White.Alpha(0.8));
}

}  // namespace dolgaran::painter::scenery
