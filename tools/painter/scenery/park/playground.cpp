/*
 * Paints the playground backdrop in layers from back to front, so the order of the calls is the
 * depth of the picture. ParkPlayground lays the horizon, lawn and earth, then hands Furnishings to
 * Backlit as a function that takes just a canvas. Furnishings sets out the trees, slide, swings
 * and stall at fixed x positions along the ground. The loose specks and the slanting shafts of
 * light come last and fall over everything.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/park/park.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr double LawnTop = 262;

void Lawn(Canvas& canvas) {
  const Rect lawn = Band(canvas, LawnTop, WallFoot + 6);
  canvas.Fill(lawn, Paint::Vertical(lawn.y, lawn.Bottom(), 0xb8d080, 0x6ca450));
  Mottle(canvas, lawn, {170, 12}, Color(0x3c7850, 0.4), 0.5, 0.62);
  Grass(canvas, Band(canvas, 326, lawn.Bottom()), 13);
  Scatter(canvas, lawn, 500, 3, 0xfff8c8);
  // The bare patch runs from x 760 to 1680, so the slide at 1030 and the swings at 1440 both stand
  // on it. Moving either of them means moving the patch too.
  canvas.Soft(Lump({760, 318, 920, 50}), 0xe0c898, 2);
}

// The concrete octopus that every seaside park has for a slide.
void OctopusSlide(Canvas& canvas, Vec foot) {
  constexpr Color Skin = 0xe87868;
  ContactShadow(canvas, foot, 330);
  // Inside the block the foot is the origin and negative y is up, so the whole octopus moves with
  // that one point.
  canvas.At(foot, [&] {
    // The raised tentacle comes first and a shade darker, so that the body covers its root and it
    // seems to reach out from behind.
    Solid(canvas,
          Path::Svg("M-40 -100 C-110 -130 -150 -100 -140 -60 C-134 -40 -110 -48 -116 -64 C-120 -90 -80 -90 -50 -60 Z"),
          Skin.Shade(0.15));
    const Path body = Path::Svg(
        "M-56 -112 C-100 -170 -60 -226 0 -226 C60 -226 100 -170 56 -112 C90 -100 120 -22 190 -14 L186 0 H-176 L-178 "
        "-16 "
        "C-110 -24 -100 -80 -56 -112 Z");
    Solid(canvas, body, Skin);
    canvas.Clipped(body, [&] { Weather(canvas, body.Bounds(), 0.5); });
    canvas.Soft(Path::Ellipse({-32, -196}, 20, 11), White.Alpha(0.55), 5);
    Tube(canvas, Path::Svg("M44 -104 C84 -92 108 -16 184 -8"), 0xf8dcc8, 12);
    for (const double x : {-62, 22}) {
      canvas.Inked(Path::Svg("M-26 0 C-28 -70 28 -70 26 0 Z").Moved({x, 0}),
                   Paint::Vertical(-54, 0, 0x482844, 0x98585c), 3, Skin.Light(0.3));
    }
    // The squared term bends the row upwards along the tentacle: the four suckers land at (-150,
    // -14), (-133, -17.4), (-116, -27.6) and (-99, -44.6).
    for (int sucker = 0; sucker < 4; ++sucker)
      Solid(canvas, Path::Circle({-150 + sucker * 17, -14 - sucker * sucker * 3.4}, 5), 0xf8dcc8);
    for (const double x : {-28, 28}) {
      Solid(canvas, Path::Ellipse({x, -152}, 15, 17), Paper);
      canvas.Fill(Path::Circle({x + 3, -149}, 7), BrushInk);
    }
    Solid(canvas, Path::Circle({0, -116}, 19), Skin.Light(0.1));
    canvas.Fill(Path::Circle({0, -115}, 10), 0x582c44);
    // The relative move goes back to (70, -180), so both loose ends of the band start from the
    // same knot.
    Tube(canvas, Path::Svg("M-70 -180 Q0 -200 70 -180 l14 -14 m-14 14 l18 4"), Paper, 8);
  });
}

void Swings(Canvas& canvas, Vec foot) {
  canvas.At(foot, [&] {
    for (const double x : {-56, 52}) {
      canvas.Stroke(Path::Svg("M-20 -196 V-46 M20 -196 V-46").Moved({x, 0}), 0x74788c, 2);
      // The seat covers y -48 to -41 and the ropes stop at -46, so it has to follow them to hide
      // their ends. The frame comes after both, and its bar at -198 covers the tops of the ropes.
      Box(canvas, {x - 26, -48, 52, 7}, x < 0 ? 0xe86050 : 0xf0c040, 2);
      ContactShadow(canvas, {x, -2}, 40);
    }
    Tube(canvas, Path::Svg("M-146 0 L-120 -198 L-104 -12 M146 0 L120 -198 L104 -12 M-126 -198 H126"), 0x58a0d0, 8);
  });
}

void DumplingStall(Canvas& canvas, double x) {
  // The top is fixed at 132 and taken off the height again, which keeps the bottom at WallFoot +
  // 10.
  const Rect stall{x, 132, 250, WallFoot + 10 - 132};
  Planks(canvas, stall.Inset(8, 0), 0x6c5048, 26);
  Block(canvas, {x + 30, 258, 130, 16}, 0x484450, 9);
  for (int ball = 0; ball < 9; ++ball) Solid(canvas, Path::Circle({x + 43 + ball * 13, 251}, 5.5), 0xe0a458);
  Bottles(canvas, {x + 174, 236, 60, 38});
  Notice(canvas, {x + 160, 186, 74, 44}, {"八個300円", "たこ時々入り"});
  for (const double side : {0.02, 0.98}) Beam(canvas, Standing(stall.At(side, 1), 8, stall.height), 0xb88c58);
  // The counter starts at 280, in front of the griddle and the dumplings, so it must be painted
  // after them.
  Block(canvas, {x - 4, 280, 258, 86}, 0xb88c58);
  Noren(canvas, {x + 4, 288, 242, 64}, {"た", "こ", "焼", "き"}, 0xd05040);
  Awning(canvas, {x - 22, 108, 294, 44}, 0xe8b038, Paper);
  Mist(canvas, {x + 20, 190, 140, 60}, White.Alpha(0.3));
  Flag(canvas, {x + 290, 368}, "元祖かも", 0xd05040);
}

void Entrance(Canvas& canvas) {
  Thicket(canvas, {-30, 270, 480, 90}, DeepLeaves.Sized(8));
  Boulder(canvas, {170, 250, 270, 116}, 0xb0aca8);
  Sign(canvas, {204, 296, 200, 40}, "鼓舞市中央公園", 0x484858, 0xf0e0b0);
  Flowers(canvas, {10, 296, 150, 50}, 0xf888b0);
  Post(canvas, Standing({590, 364}, 8, 130), 0x8c6848);
  Notice(canvas, {540, 214, 100, 78}, {"球技禁止", "花火禁止", "決闘は要予約"});
}

void Furnishings(Canvas& canvas) {
  Tree(canvas, {90, 340}, {-150, -60, 500, 250}, SummerLeaves);
  Tree(canvas, {720, 352}, {490, -70, 470, 240}, SummerLeaves);
  Tree(canvas, {1730, 350}, {1480, -60, 500, 240}, DeepLeaves);
  Tree(canvas, {2440, 346}, {2200, -70, 520, 260}, SummerLeaves);
  Entrance(canvas);
  OctopusSlide(canvas, {1030, 358});
  Swings(canvas, {1440, 358});
  Bench(canvas, {1760, 368});
  // The cat's place is chosen to suit the bench at x 1760, which has to be there first.
  SleepingCat(canvas, {1790, 320}, 0xe8b070);
  DumplingStall(canvas, 1930);
  Thicket(canvas, {2300, 296, 330, 66}, SummerLeaves.Sized(8));
  Flowers(canvas, {2320, 310, 280, 36}, 0xfff0f0);
  Post(canvas, Standing({2480, 366}, 8, 150), 0x8c6848);
  Sign(canvas, {2426, 222, 112, 32}, "ひょうたん池→", 0x8c6848, Paper);
  LampPost(canvas, {480, 366});
}

}  // namespace

void ParkPlayground(Canvas& canvas) {
  // The lawn begins 6 units above the height given here and is painted afterwards, so no gap can
  // show between the two.
  ParkHorizon(canvas, LawnTop + 6, 0xdce4dc);
  Lawn(canvas);
  Earth(canvas, 0xdcc4a0, WallFoot + 6);
  Grass(canvas, Band(canvas, WallFoot + 6, WallFoot + 10), 11);
  Backlit(canvas, {0.4, 0.28}, 0.28, Furnishings);
  Scatter(canvas, Band(canvas, 370, ViewHeight), 160, 7, 0x94a850);
  for (const double x : {330, 880, 1600, 2330}) Shaft(canvas, {x, 110}, {x + 150, 440}, 30, 90, Color(0xfff0b0, 0.26));
}

}  // namespace dolgaran::painter::scenery
