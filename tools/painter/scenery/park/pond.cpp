/*
 * Paints the pond in three depths: a far shore with cherry trees and a bridge, the water, and a
 * near bank with its fence, shed and arbour. The order in ParkPond matters because Water copies
 * what is already on the canvas to make the reflection. Boats and lily pads painted after it
 * therefore have none. NearBank goes through Backlit once the paving is down, and Relight at the
 * end tints the finished picture.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/park/park.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr int Shore = 244;

void SwanBoat(Canvas& canvas, Vec waterline, double scale) {
  // A negative scale mirrors the boat from side to side, and the absolute value keeps it upright.
  // The beak tip at x 86 lands at 440 + 60.2 for a scale of 0.7, but at 1270 - 73.1 for -0.85.
  canvas.Transformed(Transform::At(waterline).Scale(scale, std::abs(scale)), [&] {
    canvas.Soft(Path::Ellipse({0, 10}, 60, 12), White.Alpha(0.4), 4);
    canvas.Stroke(Path::Arc({}, 82, 7, -20, 200), White.Alpha(0.6), 1.2);
    Tube(canvas, Path::Svg("M-38 -26 V-62 H22 V-26 M-8 -62 V-26"), Paper, 3);
    Solid(canvas, Path::Svg("M-46 -60 Q-8 -76 30 -60 Z"), 0xf090a0);
    Solid(canvas, Path::Svg("M66 -92 L86 -84 L64 -80 Z"), 0xf0a038);
    Solid(canvas,
          Path::Svg("M-74 -46 Q-50 -26 30 -28 C52 -36 30 -70 42 -92 C52 -106 74 -98 66 -80 C48 -80 76 -40 66 -16 Q60 0 "
                    "44 0 H-48 Q-70 -12 -74 -46 Z"),
          0xfcf8f0);
    canvas.Stroke(Path::Svg("M-48 -22 Q-20 -4 22 -16 M-34 -24 Q-14 -14 8 -20"), 0xb8b8d0, 1.5);
    canvas.Fill(Path::Circle({58, -90}, 2), BrushInk);
  });
}

// Mirrors the far shore in the pond.
void Water(Canvas& canvas) {
  const Rect pond = Band(canvas, Shore, WallFoot);
  Canvas image(pond.width, pond.height);
  // Moving the picture up by Shore puts the waterline at y 0, and the negative scale then folds
  // what stood above it downwards, squeezed to three quarters. A treetop at y 136 is 108 above the
  // shore, so its reflection ends 81 below it, at 325.
  image.Transformed(Transform{}.Scale(1, -0.75), [&] { image.Draw(canvas, {0, -Shore}); });
  image.Warp({16, 2}, {50, 3}, 1);
  Sea(canvas, pond, 0xb4d0c8, 0x4c94a4, Paper);
  // The image goes over the sea at half strength, so the colour of the water still shows through.
  canvas.Draw(image, {0, Shore}, 0.5);
  Mottle(canvas, pond, {90, 3}, Color(0xe8f4e8, 0.5), 0.62, 0.68);
  Glitter(canvas, {260, Shore + 14, 420, 90}, 0xfff8d8);
  Glitter(canvas, {2000, Shore + 14, 420, 90}, 0xfff8d8);
}

void ArchedBridge(Canvas& canvas, Vec foot) {
  constexpr Color Lacquer = 0xdc5840;
  const Path arch = Path::Svg("M-170 -6 Q0 -86 170 -6");
  canvas.At(foot, [&] {
    for (double x = -160; x <= 160; x += 32) {
      // This is the same parabola as the arch path, so the posts stand exactly on the deck: -46 in
      // the middle and about -10.6 at x 160. Change the path and this formula together.
      const double deck = -6 - 40 * (1 - x * x / (170 * 170));
      // The posts at x 64 and 96 on either side go on down to y 0 as the legs of the bridge, and
      // the others stop at the deck. At x 64 the deck is about -40.3, so the post starts at -68.3
      // and is 68.3 tall.
      Post(canvas, {x - 2, deck - 28, 4, std::abs(std::abs(x) - 80) < 20 ? 28 - deck : 28}, Lacquer);
    }
    Tube(canvas, arch, Lacquer, 8);
    Tube(canvas, arch.Moved({0, -22}), Lacquer, 3.5);
  });
}

void LilyPads(Canvas& canvas, const Rect& area) {
  Random random = RandomAt(area.Center());
  for (int pad = 0; pad < 26; ++pad) {
    const Vec at = random.In(area);
    // The arc stops 30 degrees short of a full turn, and the line to the centre makes that gap the
    // notch of the leaf.
    Solid(canvas, Path::Arc(at, 13, 4, 20, 350).LineTo(at).Close(), Varied(0x68a858, random, 0.2));
    // Pads 0, 7, 14 and 21 carry a flower.
    if (pad % 7 == 0) Solid(canvas, Path::Svg("M-5 0 L-9 -8 L-3 -5 L0 -12 L3 -5 L9 -8 L5 0 Z").Moved(at), 0xffc0d4);
  }
}

void WisteriaArbour(Canvas& canvas, double x) {
  constexpr Leaves Wisteria{0x5c4898, 0x9c84d8, 0xe8d8ff, 7};
  for (const double dx : {20, 250, 480}) Beam(canvas, {x + dx - 7, 90, 14, WallFoot + 8 - 90}, 0x8c6c54);
  Tube(canvas, Path::Svg("M238 362 Q270 310 244 270 T252 190 T240 90").Moved({x, 0}), 0x68504c, 8);
  Beam(canvas, {x - 20, 86, 540, 12}, 0x8c6c54);
  Thicket(canvas, {x - 30, 40, 560, 56}, SummerLeaves);
  // Seven curtains 74 wide hang 78 apart; the last starts at 448 and ends at 522, just past the
  // end of the beam at 520.
  for (double dx = -20; dx < 460; dx += 78) Ivy(canvas, {x + dx, 84, 74, 96}, Wisteria);
  // The benches sit in the middle of the two bays between the posts.
  Bench(canvas, {x + 134, 368});
  Bench(canvas, {x + 366, 368});
}

void Willow(Canvas& canvas, double x) {
  constexpr Leaves Fresh{0x3c6848, 0x84b458, 0xdce888};
  Tree(canvas, {x, 362}, {x - 190, -50, 380, 180}, Fresh);
  for (const double dx : {-190, -110, 30, 100})
    Ivy(canvas, {x + dx, 70 - std::abs(dx + 45) / 3, 96, 190}, Fresh.Sized(7));
}

void BoatShed(Canvas& canvas, double x) {
  const Rect wall{x, 140, 300, WallFoot + 6 - 140};
  Clapboards(canvas, wall, 0x88b8c0, 14);
  ShadeBelow(canvas, {x, 140, 300, 46}, 0.5);
  TiledRoof(canvas, {x - 28, 80, 356, 62}, 0xb86450, 46);
  Window(canvas, {x + 24, 196, 130, 76}, 0x485878, Paper);
  Sign(canvas, {x + 24, 154, 130, 32}, "貸ボート", Paper, 0x3868a0);
  Notice(canvas, {x + 174, 176, 104, 56}, {"乗ると別れる", "という噂はデマ"});
  const Vec ring{x + 226, 288};
  Tube(canvas, Path::Circle(ring, 25), Paper, 13);
  for (int quarter = 0; quarter < 4; ++quarter) {
    // Each band spans 40 degrees and begins 90 after the last, on the same radius and width as the
    // white ring beneath.
    canvas.Stroke(Path::Arc(ring, 25, 25, quarter * 90 + 25, quarter * 90 + 65), 0xd85840, 13, Corners::Sharp);
  }
}

void NearBank(Canvas& canvas) {
  constexpr Color Log = 0x94704c;
  Grass(canvas, Band(canvas, 352, 356), 34);
  for (const double y : {294, 324}) Rail(canvas, Band(canvas, y, y + 8).Inset(-2, 0), Log);
  // The fence follows the width of the canvas, unlike the pieces below, which have fixed places.
  for (double x = 30; x < canvas.Width(); x += 118) Post(canvas, Standing({x, 360}, 15, 80), Log, 4);
  Kerb(canvas, 356, 0xc0b8ac);
  Willow(canvas, 130);
  BoatShed(canvas, 740);
  WisteriaArbour(canvas, 1680);
  Willow(canvas, 2560);
  Tree(canvas, {3040, 362}, {2800, -70, 480, 250}, DeepLeaves);
  for (const double x : {600, 1560, 2330}) LampPost(canvas, {x, 368});
  Sign(canvas, {1300, 286, 130, 36}, "鯉に説教禁止", Paper, 0xb83838);
  Thicket(canvas, {2760, 290, 370, 76}, DeepLeaves.Sized(8));
  Flowers(canvas, {2780, 304, 320, 44}, 0xf06890);
  Post(canvas, Standing({2900, 368}, 8, 150), Log);
  Sign(canvas, {2846, 222, 112, 32}, "噴水広場→", Log, Paper);
}

}  // namespace

void ParkPond(Canvas& canvas) {
  ParkHorizon(canvas, Shore, 0xecdcc8);
  Distant(canvas, Color(0xecdcc8, 0.2), [](Canvas& far) {
    for (const double x : {480, 1120, 1590, 2760})
      Tree(far, {x, Shore}, {x - 80, 136, 160, 92}, CherryBlossom.Sized(5));
    ArchedBridge(far, {1350, Shore + 2});
  });
  Water(canvas);
  SwanBoat(canvas, {440, 290}, 0.7);
  SwanBoat(canvas, {1270, 300}, -0.85);
  SwanBoat(canvas, {2400, 272}, -0.5);
  LilyPads(canvas, {1400, 290, 300, 50});
  LilyPads(canvas, {2160, 300, 300, 40});
  Paving(canvas, {.color = 0xd0a890, .width = 54, .rows = 8, .stagger = 0.5});
  Backlit(canvas, {0.55, 0.34}, 0.28, NearBank);
  // The fallen petals start at the x of the arbour, 1680, and have to move with it.
  Scatter(canvas, {1680, 368, 620, 90}, 200, 5, 0xc0a8e8);
  VendingMachine(canvas, {1110, 368}, 0xd85048);
  Relight(canvas, 0xe4d4c0);
}

}  // namespace dolgaran::painter::scenery
