/*
 * Paints the dojo's gate at dusk on two layers. The sky goes straight onto the canvas, while
 * ground, walls, gate and plants go onto a second one, so that Illuminate changes these without
 * touching the sky. Once that layer is laid over the sky, the two paper lanterns are hung on top
 * and keep their own colours.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/town/town.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Timber = 0x7c5844;
constexpr Color Tiles = 0x68708c;
constexpr double GateX = 500;

void Dusk(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 200, {{0, 0x383c84}, {0.6, 0x9c68a4}, {1, 0xf8a088}}));
  Stars(canvas, Band(canvas, 0, 90), 60);
  Cirrus(canvas, Band(canvas, 10, 150), Color(0xf8a0a0, 0.6));
  Hills(canvas, Band(canvas, 70, 260), 0x504c84, 0x9c78a4, 5);
}

void Wall(Canvas& canvas, double left, double right) {
  Plaster(canvas, {left, 206, right - left, 90}, 0xf0e4d0, 0.7);
  Rubble(canvas, {left, 292, right - left, WallFoot + 4 - 292}, 0xa09c98, 36);
  // From -10 to 340 this gives beams at 40, 150 and 260; the next would start at 370, past the
  // end.
  for (double x = left + 50; x < right; x += 110) Beam(canvas, {x, 206, 9, 86}, Timber);
  ShadeBelow(canvas, {left, 206, right - left, 30}, 0.5);
  // Painted last, as its lower edge at 208 laps over the top of the plaster at 206.
  TiledRoof(canvas, {left, 180, right - left, 28}, Tiles, 0);
}

void Gate(Canvas& canvas) {
  const Rect way = Standing({GateX, WallFoot}, 210, 236);
  canvas.Clipped(way, [&] {
    // The thicket is 60 wider than the way on both sides, and the clip cuts that off. The veil
    // over thicket and steps is densest at the top, so the stair fades into the dark as it climbs.
    Thicket(canvas, way.Inset(-60, 0), DeepLeaves);
    Steps(canvas, way.Inset(14, 0), 17, 0xb0a8a0, 62);
    canvas.Fill(way, Paint::Vertical(way.y, way.Bottom(), Color(0x383870, 0.8), ShadowTone.Alpha(0.1)));
  });
  for (const double side : {-1, 1}) {
    Planks(canvas, Standing({GateX + side * 134, WallFoot + 2}, 56, 238), Timber, 14);
    for (const double dx : {106, 164})
      Beam(canvas, Standing({GateX + side * dx, WallFoot + 8}, 20, 250), Timber.Light(0.08));
  }
  Beam(canvas, {GateX - 196, 108, 392, 22}, Timber);
  ShadeBelow(canvas, {GateX - 176, 100, 352, 60}, 0.5);
  TiledRoof(canvas, {GateX - 236, 36, 472, 68}, Tiles, 70);
  Sign(canvas, {GateX + 116, 176, 38, 156}, "ヴェルモ道場", 0xd8bc88);
  Notice(canvas, {GateX - 156, 212, 44, 92}, {"道場破りは", "夕飯前に"});
}

}  // namespace

void DojoGate(Canvas& canvas) {
  Dusk(canvas);
  Canvas near(canvas.Width(), canvas.Height());
  Paving(near, {.color = 0xb0a8a4, .width = 112, .stagger = 0.43});
  Mottle(near, Band(near, WallFoot, ViewHeight), {90, 18}, Color(0x688850, 0.35), 0.56);
  WallFootShadow(near);
  BambooGrove(near, {730, -20, 290, 240}, 22);
  Pine(near, {140, 290}, 270);
  // The walls stop 160 from the gate's middle, where the outer posts at 164 cover their ends, so
  // Gate comes after them.
  Wall(near, -10, GateX - 160);
  Wall(near, GateX + 160, near.Width() + 10);
  Gate(near);
  for (const double x : {250, 760}) StoneLantern(near, {x, 370}, 140);
  for (const double x : {60, 880}) Fronds(near, {x, 364}, 58, SummerLeaves);
  Scatter(near, Band(near, 364, 470), 70, 8, 0xa8a058);
  Illuminate(near, 0x8c84b0,
             {{{GateX - 80, 170}, 210, 0xffb868},
              {{GateX + 80, 170}, 210, 0xffb868},
              {{250, 280}, 130, 0xffb060},
              {{760, 280}, 130, 0xffb060}});
  canvas.Draw(near);
  for (const double side : {-1, 1})
    PaperLantern(canvas, {GateX + side * 76, 126}, 52, side < 0 ? "心" : "飯", 0xf8c880);
}

}  // namespace dolgaran::painter::scenery
