/*
 * Paints the wide main road at sunset. The sky goes onto the canvas and the street onto a second
 * one, so that the backlight and relighting of the street leave the sky alone. The street's layer
 * is then drawn over the sky, and a last glow round the sun spills over both. The x of 1060 is
 * shared by the sun, the light on the street and that glow, so these three move together.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/town/town.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Haze = 0xf8b090;
constexpr double Pavement = 346;

void Sunset(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(),
              Paint::Vertical(0, 260, {{0, 0x585ca4}, {0.45, 0xd884a0}, {0.8, 0xffac78}, {1, 0xffd890}}));
  Cirrus(canvas, Band(canvas, -20, 170), Color(0xffc0a0, 0.8));
  for (const Rect cloud : {Rect{360, 60, 420, 150}, Rect{1380, 90, 380, 120}, Rect{1950, 40, 460, 160}})
    Cumulus(canvas, cloud, {0xffcca0, 0x9c6ca0});
  Sun(canvas, {1060, 176}, 30, 0xffb060);
  Birds(canvas, {820, 80, 200, 60}, 7, 0x583c64);
  Hills(canvas, Band(canvas, 180, 280), 0xa0789c, Haze);
  Hills(canvas, {1750, 90, 800, 210}, 0x64647c, Haze.Alpha(0.6), 5);
  Rooftops(canvas, Band(canvas, 250, Pavement), 58, 0xc88890);
}

void House(Canvas& canvas, double x, Color wall, Color roof) {
  const Rect body{x, 96, 270, Pavement - 96};
  Clapboards(canvas, body, wall, 10);
  ShadeBelow(canvas, {x, body.y, body.width, 34}, 0.5);
  TiledRoof(canvas, {x - 24, 48, body.width + 48, 50}, roof, 60);
  Window(canvas, {x + 26, 118, 90, 56}, 0xffdca0);
  // The pane's gradient has to span the window itself, y 118 to 118 + 56 = 174. The railing comes
  // after the window because it crosses its lower part.
  Window(canvas, {x + 154, 118, 90, 56}, Paint::Vertical(118, 174, 0x7868a0, 0xf8b898));
  Railing(canvas, {x + 142, 154, 114, 34}, Aluminium, 9);
  ShadeBelow(canvas, {x, 220, body.width, 30}, 0.5);
  TiledRoof(canvas, {x - 16, 198, body.width + 32, 24}, roof, 14);
}

void BlockWall(Canvas& canvas, double left, double right) {
  Bricks(canvas, {left, 256, right - left, Pavement + 2 - 256}, 0xb8b0a8, {46, 23});
  Mounted(canvas, {left - 2, 250, right - left + 4, 7}, 0xc0b8b0);
}

void BusStop(Canvas& canvas, double x) {
  Planks(canvas, {x, 140, 230, Pavement + 4 - 140}, 0x9c8068, 22);
  Recess(canvas, {x, 140, 230, 200}, 30);
  Poster(canvas, {x + 24, 168, 60, 82}, "交通安全", 0x58a078);
  Sign(canvas, {x + 104, 184, 104, 44}, "ひるね珈琲", 0xc85040, Paper);
  TiledRoof(canvas, {x - 20, 112, 270, 30}, 0x5c8088, 12);
  Bench(canvas, {x + 115, Pavement + 12}, 0x68a0c8);
  // The whole sign is placed from its foot: for x 1420 that is {1694, 360}, with the disc's centre
  // at y 164. The disc hides the top of the post, which ends at 170.
  const Vec foot{x + 274, Pavement + 14};
  Post(canvas, Standing(foot, 5, 190), Aluminium);
  Solid(canvas, Path::Svg("M-22 0 L-15 -20 H15 L22 0 Z").Moved(foot), 0xb0a8a0);
  Solid(canvas, Path::Circle(foot - Vec{0, 196}, 27), 0xe88848);
  Sign(canvas, Rect::Around(foot - Vec{0, 196}, 52, 20), "道場下", Paper);
  Notice(canvas, Rect::Around(foot - Vec{0, 124}, 36, 62), {"一日", "二本"});
}

void TrafficMirror(Canvas& canvas, double x) {
  constexpr Color Orange = 0xe88038;
  Post(canvas, Standing({x, Pavement + 14}, 7, 230), Orange);
  Solid(canvas, Path::Circle({x, 126}, 32), Orange);
  // Radius 26 inside 32 leaves an orange rim of 6. The gradient spans the glass, 126 - 26 to 126 +
  // 26, and its stops at 0.55 and 0.6 put a hard horizon between y 128.6 and 131.2.
  canvas.Inked(Path::Circle({x, 126}, 26),
               Paint::Vertical(100, 152, {{0, 0x8c88d0}, {0.55, 0xffd0a0}, {0.6, 0x786888}, {1, 0x988898}}), 1);
  canvas.Stroke(Path::Arc({x, 126}, 20, 20, 195, 255), White.Alpha(0.7), 3);
  Sign(canvas, {x - 13, 180, 26, 84}, "暴走注意", 0xf0d050);
}

void Roadside(Canvas& canvas) {
  House(canvas, -30, 0xe0d0b8, 0x687090);
  Tree(canvas, {340, 330}, {230, 110, 220, 150}, DeepLeaves.Sized(7));
  House(canvas, 440, 0xc0c8c8, 0xa86050);
  // The wall must follow the houses and the tree, whose feet it hides. Its capping starts at y
  // 250, which is where the cat at 251 sits.
  BlockWall(canvas, -4, 740);
  Ivy(canvas, {280, 248, 130, 76});
  Notice(canvas, {540, 272, 110, 44}, {"猛犬注意", "（募集中）"}, Paper, 0xb83838);
  SittingCat(canvas, {660, 251}, 0xd8d0c8);
  Grass(canvas, {740, Pavement, 1760, 2}, 40);
  GuardRail(canvas, 740, 1380, Pavement + 12);
  BusStop(canvas, 1420);
  TrafficMirror(canvas, 1950);
  Tree(canvas, {2380, 270}, {2170, -40, 420, 220}, DeepLeaves);
  Thicket(canvas, {2020, 186, 500, 76}, DeepLeaves);
  Rubble(canvas, {2030, 250, 470, Pavement + 4 - 250}, 0xa09890, 38);
  Sign(canvas, {2210, 268, 170, 40}, "ヴェルモ道場→", 0xc8a470);
  // Stands for a pole beyond the left edge, so that the first wires come in from outside.
  double previous = -420;
  for (const double x : {190, 790, 1370, 2060, 2660}) {
    Wires(canvas, {previous, 16}, {x, 16});
    UtilityPole(canvas, {x, Pavement + 16}, x < 1000 ? "鼓舞三丁目" : "骨つぎ近し");
    previous = x;
  }
}

}  // namespace

void MainRoad(Canvas& canvas) {
  Sunset(canvas);
  Canvas street(canvas.Width(), canvas.Height());
  Asphalt(street, 0x908c94, Pavement);
  Paving(street, {.color = 0xb8b0a8, .width = 60, .rows = 2, .top = Pavement, .bottom = 364});
  Kerb(street, 364, 0xc0b8b0);
  RoadPaint(street, Band(street, 384, 388));
  for (double x = 20; x < street.Width(); x += 240) RoadPaint(street, GroundPatch(street, {x, 440, 130, 6}));
  for (double y = 393; y < ViewHeight; y += 22) RoadPaint(street, GroundPatch(street, {1790, y, 150, 11}));
  street.Stroke(Path::Svg("M820 420 Q1000 470 1120 430 T1330 440 M830 412 Q1000 460 1116 422 T1340 432"),
                ShadowTone.Alpha(0.16), 5);
  // Roadside is handed over as a function, so Backlit decides when and where it is painted.
  Backlit(street, {0.25, 0.5}, 0.26, Roadside, Pavement + 10);
  Relight(street, 0xb898b4, [](Canvas& light) { light.Glow({1060, 300}, 900, 0xffb870); });
  // After Relight, so that the machine keeps its full brightness.
  VendingMachine(street, {1790, Pavement + 14}, 0xe0dcd8);
  canvas.Draw(street);
  canvas.Glow({1060, 190}, 320, Color(0xff9850, 0.3));
}

}  // namespace dolgaran::painter::scenery
