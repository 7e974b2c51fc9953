/*
 * Paints the school roof and, separately, the town seen from above. SchoolRoof lays the floor,
 * draws fence, parapet and furniture in one Backlit pass, then adds the stair wall and tints the
 * result as a whole. TownView fills no background, so the canvas above its hills is left as it
 * was.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/school/school.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Concrete = 0xd0c4b4;

void WaterTank(Canvas& canvas, double x) {
  const Rect tank{x, 108, 170, 140};
  const Rect stand{x + 10, tank.Bottom(), 150, WallFoot + 8 - tank.Bottom()};
  // The corners are visited crosswise, so one closed path gives both upright legs and the two
  // diagonal braces.
  Tube(canvas, Path::Polygon({stand.At(0, 0), stand.At(1, 1), stand.At(1, 0), stand.At(0, 1)}), 0x88706c, 5);
  // The pipe is written for a tank at x 0 and then moved. It starts 10 pixels inside the tank,
  // which is painted later and hides that end.
  Tube(canvas, Path::Svg("M160 210 H186 V360").Moved({x, 0}), 0x9ca0a4, 8);
  Post(canvas, tank, 0xe4d8b4, 20);
  canvas.Stroke(Grid(tank, 1, 4), 0xb0a088, 2);
  Weather(canvas, tank.Inset(6, 8), 0.8);
  Graffiti(canvas, tank.Center(), 38, "天下一", 0xd04848);
  Box(canvas, {x - 4, tank.Bottom() - 4, 178, 9}, 0x88706c);
}

// The boss's seat: a sofa on a dais of vaulting boxes, under his flag.
void Throne(Canvas& canvas, double x) {
  Notice(canvas, {x - 110, 176, 220, 64}, {"番長在中"}, 0x6c4898, Paper);
  Block(canvas, {x - 108, 346, 216, 24}, 0xc09860);
  Sofa(canvas, {x, 344}, 2, 0xa84848);
  Carton(canvas, {x + 124, 326, 64, 44}, "宿題");
  Books(canvas, {x + 128, 290, 58, 32});
}

void StairHead(Canvas& canvas) {
  EndWall(canvas, Side::Left, 124, [](Canvas& face) {
    Plaster(face, Band(face, 84, WallFoot), Concrete.Light(0.3), 0.9);
    Mounted(face, Band(face, 74, 92), Concrete);
    Door(face, DoorAt(170, 130), 0x6c94a0, 0xd8e0d8);
  });
}

}  // namespace

void SchoolRoof(Canvas& canvas) {
  Paving(canvas, {.color = 0xc4bcb0, .width = 130, .rows = 4});
  Mottle(canvas, Band(canvas, WallFoot, ViewHeight), {110, 22}, Color(0x6c8470, 0.25), 0.58);
  Backlit(canvas, {0.6, 0.42}, 0.3, [](Canvas& near) {
    ChainLink(near, Band(near, 150, 322), 0x5c9080);
    Plaster(near, Band(near, 320, WallFoot + 2), Concrete, 0.9);
    // Covers the seam at 320 to 322 where fence and parapet overlap; the negative inset pushes the
    // side edges off the canvas. The cat at y 315 sits on this ledge.
    Mounted(near, Band(near, 314, 323).Inset(-2, 0), Concrete.Light(0.2));
    Sign(near, {250, 214, 96, 36}, "立入禁止", Paper, 0xc03838);
    AirConditioner(near, {220, 366});
    Throne(near, 690);
    WaterTank(near, 980);
    SittingCat(near, {440, 315}, 0x585060);
    Grass(near, {300, 360, 240, 2}, 14);
  });
  StairHead(canvas);
  // Has to stay last, so that the stair wall takes the same tint as the rest.
  Relight(canvas, Paint::Horizontal(0, canvas.Width(), 0xf4d8b4, 0xdcc4c0));
}

void TownView(Canvas& canvas) {
  constexpr Color Haze = 0xf0dcc0;
  Sea(canvas, Band(canvas, 236, 290), 0xc8d4d4, 0x70a4c4, Paper);
  Glitter(canvas, {380, 238, 260, 34}, 0xfff8d8);
  Hills(canvas, {-10, 170, 420, 100}, 0x8c9cc0, Haze.Alpha(0.9));
  Hills(canvas, {700, 150, 320, 120}, 0x84a0ac, Haze.Alpha(0.9), 3);
  Skyline(canvas, {60, 216, 330, 62}, 0x8c94b8, 0xd0c8d0);
  Rooftops(canvas, Band(canvas, 270, 380), 40, 0xc8c4cc);
}

}  // namespace dolgaran::painter::scenery
