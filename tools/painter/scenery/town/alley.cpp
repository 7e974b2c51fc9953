/*
 * Paints a back alley at evening as one fixed order of layers on a single canvas. The ground comes
 * first, then the walls, what hangs on them and what stands before them. Illuminate then tints all
 * of that, so lamps and signs that must keep their full colour are painted after it. The
 * reflections come last, since they can only mirror what is already there.
 */
#include <string_view>

#include "painter/scenery/kit/kit.h"
#include "painter/scenery/town/town.h"

namespace dolgaran::painter::scenery {
namespace {

void Walls(Canvas& canvas) {
  Bricks(canvas, {0, 0, 430, WallFoot}, 0xa87868, {30, 12});
  // A slit between the houses, with the evening beyond.
  const Rect slit{430, 0, 130, WallFoot};
  canvas.Clipped(slit, [&] {
    canvas.Fill(slit, Paint::Vertical(0, 240, 0xa0b8f0, 0xffd8b0));
    Skyline(canvas, {400, 90, 200, 170}, 0x8c88b8, 0xf8c8b0, 0.2);
    Wires(canvas, {400, 30}, {600, 10});
  });
  Planks(canvas, {430, 214, 130, WallFoot - 214}, 0x8c7868, 18);
  Plaster(canvas, {560, 0, 450, WallFoot}, 0xb8b4ac, 1.2);
  Bricks(canvas, {560, 276, 450, 80}, 0x6c9090, {20, 20}, 0);
  Clapboards(canvas, {1010, 0, 390, WallFoot}, 0x8c7460, 16);
  for (const double x : {424, 568, 1010}) Downpipe(canvas, {x, 0});
}

void Plumbing(Canvas& canvas) {
  Tube(canvas, Path::Svg("M0 62 H300 Q312 62 312 74 V300 M0 78 H284 Q294 78 294 88 V200"), 0x8c949c, 6);
  // The boxes cover x 280 to 308 and 316 to 344. The first pipe runs down through the gap, at 312,
  // and the second, at 294, ends at y 200 under the first box, so the pipes must come first.
  for (const double x : {280, 316}) {
    Mounted(canvas, {x, 190, 28, 40}, 0xb0b4ac, 4);
    WallClock(canvas, {x + 14, 204}, 9, x);
  }
  Post(canvas, {900, -4, 50, 170}, 0xa0a4ac);
  canvas.Stroke(Grid({900, -4, 50, 170}, 1, 5), 0x686878, 2);
  Mounted(canvas, {888, 160, 74, 54}, 0x909098, 4);
  Blinds(canvas, {896, 168, 58, 34}, 0x585464);
  Weather(canvas, {884, 214, 84, 140}, 1.4);
  for (const Vec foot : {Vec{640, 84}, Vec{730, 84}, Vec{370, 366}}) AirConditioner(canvas, foot);
  Wires(canvas, {0, 0}, {430, 20}, 2);
  Wires(canvas, {560, -6}, {1400, 4}, 3);
}

void Clutter(Canvas& canvas) {
  Door(canvas, DoorAt(130), 0x587088);
  Notice(canvas, {100, 170, 60, 44}, {"猫の集会", "午後六時"});
  Door(canvas, DoorAt(770), 0x804860, 0xd890b0);
  Poster(canvas, {596, 150, 56, 80}, "尋ね鍵", 0xc8a050);
  Poster(canvas, {640, 176, 54, 76}, "演歌の夜", 0x9060b0);
  Graffiti(canvas, {496, 286}, 30, "海坊主", 0x48c8d8);
  // The door, the curtain, the roof and the two lanterns in BackAlley are centred on x 1200 by
  // hand, so they move together.
  for (int leaf = 0; leaf < 2; ++leaf) Shoji(canvas, Cell(DoorAt(1200, 180), leaf, 2), 0xffe0a0, 0x6c4c3c);
  Noren(canvas, {1112, 132, 176, 58}, {"や", "き", "と", "り"}, 0x38487c);
  TiledRoof(canvas, {1070, 96, 260, 28}, 0x606880, 10);
  Dustbin(canvas, {236, 368}, 0x6090c0);
  RubbishBags(canvas, {620, 368});
  // Sits on the fence, whose top Walls puts at y 214.
  SittingCat(canvas, {506, 214}, 0x484050);
  SleepingCat(canvas, {372, 310}, 0xe8e0d8);
  // Integer division picks the column and the remainder the height: crates 0 to 2 stack at x 1000
  // on y 368, 333 and 298, crates 3 and 4 at x 1055 on 368 and 333.
  for (int i = 0; i < 5; ++i)
    BottleCrate(canvas, {1000 + i / 3 * 55, 368 - i % 3 * 35}, i % 2 == 0 ? 0xd8a838 : 0xc85040);
  PottedPlant(canvas, {1356, 368}, 100);
  Grass(canvas, {420, 360, 150, 2}, 22);
}

// Puddles mirror the lights much more sharply than the damp ground round them.
void Puddles(Canvas& canvas) {
  Path puddles;
  for (const Rect place :
       {Rect{70, 392, 250, 34}, Rect{430, 420, 220, 44}, Rect{690, 384, 270, 40}, Rect{1060, 410, 280, 48}}) {
    puddles += Lump(place, 0.4);
  }
  canvas.Stroke(puddles, ShadowTone.Alpha(0.22), 6);
  canvas.Clipped(puddles, [&] {
    canvas.Fill(puddles, Color(0x7c84c0, 0.4));
    Reflect(canvas, 0.9, 5);
  });
  canvas.Stroke(puddles.Moved({0, 1}), Color(0xb8c0f0, 0.2), 1);
}

}  // namespace

void BackAlley(Canvas& canvas) {
  Asphalt(canvas, 0x8c8890);
  Paving(canvas, {.color = 0x9c9898, .width = 60, .rows = 1, .bottom = 376});
  WallFootShadow(canvas);
  Walls(canvas);
  Plumbing(canvas);
  Clutter(canvas);
  Scatter(canvas, Band(canvas, 370, 470), 30, 9, 0xc8c0b0);
  // Each light has a place, a size and a colour, matched by hand to its source: the one at {130,
  // 130} to the pendant lamp, the pink one to the neon sign. {495, 110} lies in the middle of the
  // slit.
  Illuminate(canvas, 0x74749c,
             {{{130, 130}, 230, 0xe8c890},
              {{495, 110}, 210, 0xf0d8c0},
              {{780, 130}, 240, 0xd868a8},
              {{1200, 200}, 250, 0xffb060}});
  PendantLamp(canvas, {130, 104}, 0x68987c);
  Neon(canvas, {690, 92, 164, 26}, "スナック 未練", 0xff58b0);
  LightBox(canvas, {846, 250, 60, 112}, "営業中", 0x78d0e0, 0x284878);
  PaperLantern(canvas, {1086, 128}, 64, "酒");
  PaperLantern(canvas, {1314, 128}, 64, "串");
  canvas.Soft(Path::Svg("M900 180 Q850 130 880 70 Q940 30 910 110 Q960 140 940 180 Z"), White.Alpha(0.16), 12);
  Reflect(canvas, 0.16, 8);
  Puddles(canvas);
}

}  // namespace dolgaran::painter::scenery
