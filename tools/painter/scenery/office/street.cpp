/*
 * Paints the street before the office in the rain. Three plots adjoin: the pawn shop up to 480,
 * the car park up to 1040 and the headquarters from there to the right edge. OfficeStreet draws
 * the solid things first, tints them with Illuminate, adds the lit signs, and only then slips the
 * clouds in behind everything. Reflect follows, so that the wet road can mirror the finished
 * scene, and the rings of the raindrops lie on top.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/office/office.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color RainHaze = 0x8c9cac;

// Lies over the fair sky behind the picture, and leaves a few gaps in it.
void RainClouds(Canvas& canvas) {
  // The wash never becomes opaque: its alpha falls from 0.86 to 0.7 at y = 260, so the sky behind
  // still tints it.
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 260, Color(0x384460, 0.86), RainHaze.Alpha(0.7)));
  Cirrus(canvas, Band(canvas, -60, 170), Color(0x2c344c, 0.7));
  Skyline(canvas, {300, 60, 800, 250}, 0x586884, RainHaze, 0.1);
}

void Limousine(Canvas& canvas, Vec foot) {
  constexpr Color Lacquer = 0x3c3c50;
  ContactShadow(canvas, foot - Vec{0, 3}, 430);
  // From here the origin is the point on the road below the middle of the car, and negative y is
  // up.
  canvas.At(foot, [&] {
    const Path body = Path::Svg(
        "M-222 -26 V-70 Q-220 -82 -200 -84 L-146 -88 L-112 -134 Q-106 -140 -92 -140 H46 Q58 -140 66 -132 L108 -90 L208 "
        "-82 Q222 -80 222 -68 V-26 Z");
    // The gradient covers the body from -140 to -26. The bright stop at 0.5 falls at y = -83,
    // along the shoulder where the cabin meets the bonnet.
    canvas.Inked(body,
                 Paint::Vertical(-140, -26,
                                 {{0, Lacquer.Light(0.35)},
                                  {0.1, Lacquer},
                                  {0.45, Lacquer},
                                  {0.5, 0x8890ac},
                                  {0.62, Lacquer},
                                  {1, Lacquer.Shade(0.4)}}),
                 1.2, Lacquer.Shade(0.7));
    const Path panes = Path::Svg("M-128 -90 L-102 -130 H-32 V-90 Z M-24 -90 V-130 H52 L90 -90 Z");
    canvas.Inked(panes, Paint::Vertical(-130, -90, 0x7888a8, 0x282c44), 1.6, Aluminium);
    // The clip keeps the gleam on the glass, since the bounds of the panes also take in the
    // pillars.
    canvas.Clipped(panes, [&] { Gleam(canvas, panes.Bounds()); });
    canvas.Stroke(Path::Svg("M-28 -88 V-28 M92 -86 L88 -28 M-128 -86 Q-96 -70 -92 -28"), Lacquer.Shade(0.7), 1.2);
    for (const double x : {-112, -14}) Rail(canvas, {x, -76, 20, 4}, Aluminium, 2);
    Rail(canvas, {-228, -40, 456, 8}, Aluminium, 3);
    Box(canvas, {208, -74, 14, 18}, 0xfff0c0, 3);
    Box(canvas, {-222, -72, 9, 20}, 0xd84040, 2);
    for (const double x : {-140, 142}) {
      // The dark arch comes before the wheel, which has a radius of 30 around y = -30 and so just
      // touches the road at 0.
      canvas.Fill(Path::Arc({x, -28}, 39, 39, 180, 360), 0x181420);
      Solid(canvas, Path::Circle({x, -30}, 30), 0x34303c);
      Solid(canvas, Path::Circle({x, -30}, 19), GoldLeaf);
      canvas.Stroke(Path::Star({x, -30}, 10, 16, 4), GoldLeaf.Shade(0.45), 1);
    }
    // A beginner's badge.
    canvas.Inked(Path::Svg("M176 -76 l7 5 v13 l-7 -5 Z"), 0xf0d040, 0.6, White);
    // The second half of the badge mirrors the first about x = 183, where they meet.
    canvas.Inked(Path::Svg("M190 -76 l-7 5 v13 l7 -5 Z"), 0x40b070, 0.6, White);
  });
}

void PawnShop(Canvas& canvas) {
  Bricks(canvas, {0, 0, 480, WallFoot}, 0x9c8c80, {24, 10});
  Shutter(canvas, {24, 140, 210, WallFoot - 140}, 0x98a4a8);
  Notice(canvas, {84, 210, 90, 50}, {"夜逃げに", "つき休業"});
  Door(canvas, DoorAt(360), 0x786050, 0xe8c890);
  Noren(canvas, {306, 130, 108, 60}, {"質", "屋"}, 0x384878);
  for (const double x : {40, 180, 320}) Window(canvas, {x, -10, 110, 76}, 0x586c8c);
  Downpipe(canvas, {470, 0});
  RubbishBags(canvas, {240, 368});
}

void CarPark(Canvas& canvas) {
  Bricks(canvas, {480, 246, 560, WallFoot - 246}, 0xa8a8a4, {46, 22});
  ChainLink(canvas, {484, 176, 552, 70}, 0x788088);
  Sign(canvas, {660, 184, 190, 36}, "無断駐車は海に沈めます", Paper, 0xb83030);
  // Follows the wall, fence and sign because it stands before them. The roof reaches up to 228 and
  // clears the sign, which ends at 220.
  Limousine(canvas, {756, 368});
  TrafficCone(canvas, {1004, 370});
}

void Headquarters(Canvas& canvas) {
  const Rect front{1040, 0, canvas.Width() - 1040, WallFoot};
  // The door is placed from the right edge, while the windows, the pine and the camera have fixed
  // positions. A change of width moves the door, its steps and the crest away from them.
  const Rect door = DoorAt(canvas.Width() - 220, 150);
  Bricks(canvas, front, 0x6c6870, {70, 44}, 0);
  Post(canvas, {front.x - 4, -2, 20, WallFoot + 4}, 0x747078);
  for (const double y : {10, 160}) {
    Window(canvas, {1090, y, 130, 84}, 0xd8b878, 0x484450);
    Railing(canvas, {1084, y - 2, 142, 96}, 0x484450, 16);
  }
  // The surround adds 20 at the top and sides but nothing below, because the door stands on the
  // ground.
  Mounted(canvas, {door.x - 20, door.y - 20, door.width + 40, door.height + 20}, 0x48404c);
  for (int leaf = 0; leaf < 2; ++leaf) {
    const Rect panel = Cell(door, leaf, 2);
    Beam(canvas, panel, 0x784c38);
    // Three columns of five: stud 7 gives column 1 and row 2, the middle of the leaf.
    for (int stud = 0; stud < 15; ++stud)
      Solid(canvas, Path::Circle(Cell(panel, stud % 3, 3, stud / 3, 5).Center(), 3), GoldLeaf);
  }
  Steps(canvas, {door.x - 34, WallFoot - 2, door.width + 68, 15}, 2, 0x98949c, 12);
  KaidoCrest(canvas, {door.Center().x, 62}, 38);
  Sign(canvas, {door.x - 72, 196, 44, 140}, "海堂組", 0xd8bc88);
  Notice(canvas, {1096, 272, 104, 50}, {"組員募集", "アットホームな職場"});
  Pine(canvas, {1540, 344}, 140);
  // The pot starts at 342 and the pine ends at 344, so the pot has to follow the pine to hide its
  // foot.
  Block(canvas, Standing({1540, 368}, 64, 26), 0x587088);
  Tube(canvas, Path::Svg("M1538 70 V90 H1560"), Aluminium, 4);
  canvas.Transformed(Transform::At({1530, 70}).Rotate(-20), [&] {
    Mounted(canvas, {-26, -9, 46, 18}, 0xd0d0cc, 3);
    canvas.Fill(Rect{-29, -6, 5, 12}, BrushInk);
    canvas.Glow({-16, 0}, 7, 0xff3030);
  });
}

}  // namespace

void OfficeStreet(Canvas& canvas) {
  Asphalt(canvas, 0x80848c);
  RoadPaint(canvas, Band(canvas, 388, 392));
  WallFootShadow(canvas);
  Manhole(canvas, {560, 446});
  // The car park goes first, so that the downpipe at 470 and the corner post at 1036 overlap the
  // ends of its wall.
  CarPark(canvas);
  PawnShop(canvas);
  Headquarters(canvas);
  Wires(canvas, {-100, 10}, {500, 18});
  Wires(canvas, {500, 18}, {1040, 30});
  UtilityPole(canvas, {504, 368}, "すぐ貸します");
  // The first pool of light is centred on 1380, midway between the lanterns hung below at 1270 and
  // 1490; keep them in step.
  Illuminate(canvas, 0x94a4b8, {{{1380, 170}, 280, 0xffc070}, {{340, 150}, 200, 0xe8b880}});
  LightBox(canvas, {30, 86, 200, 40}, "ニコニコ金融", 0xf0d860, 0xc03838);
  for (const double x : {1270, 1490}) PaperLantern(canvas, {x, 104}, 62, "海堂", 0xf8dca8);
  // Behind fills only what the picture has left open, so the clouds can come after Illuminate,
  // untouched by its tint, and still lie at the back.
  canvas.Layer(Blend::Behind, 1, [&] { RainClouds(canvas); });
  Reflect(canvas, 0.5, 9, 368);
  Random random = RandomAt({});
  for (int ring = 0; ring < 40; ++ring) {
    const double radius = random.Range(5, 16);
    // The height is a quarter of the width, as for a circle seen at a low angle: a radius of 12
    // gives 3.
    canvas.Stroke(Path::Ellipse(random.In(Band(canvas, 384, 476)), radius, radius / 4), White.Alpha(0.12), 1);
  }
}

}  // namespace dolgaran::painter::scenery
