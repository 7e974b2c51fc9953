/*
 * Paints the shopping street from lots 290 wide. Shop paints what the six shops have in common and
 * returns the open front, and each shop's own function then fills that front with coordinates
 * mostly taken from it. After the shops come the bunting, the reflection in the ground, the
 * sunlight and a veil of haze, each working on what is there by then. What must stay bright is
 * painted after the haze.
 */
#include <string_view>

#include "painter/scenery/kit/kit.h"
#include "painter/scenery/town/town.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr double ShopWidth = 290;
constexpr Color Timber = 0x94684c;

// Paints the wall and signboard of the shop in lot number `lot`, and returns its open front.
Rect Shop(Canvas& canvas, int lot, Color wall, std::string_view name, Color board, Color letters) {
  const Rect facade{lot * ShopWidth, 0, ShopWidth, WallFoot};
  const Rect front{facade.x + 18, 138, ShopWidth - 36, WallFoot - 138};
  if (lot % 2 == 0) {
    Plaster(canvas, facade, wall, 0.8);
  } else {
    Bricks(canvas, facade, wall, {22, 10});
  }
  for (const double x : {30, 160}) Window(canvas, {facade.x + x, -30, 96, 64}, 0x6888ac);
  Sign(canvas, {facade.x + 20, 52, ShopWidth - 40, 58}, name, board, letters);
  canvas.Fill(front, Paint::Radial(front.At(0.5, 0.3), 200, 0xd0a474, 0x584050));
  Downpipe(canvas, facade.At(1, 0) - Vec{6, 0});
  return front;
}

void PriceTag(Canvas& canvas, Vec at, std::string_view price) {
  Notice(canvas, Rect::Around(at, 36, 19), {price}, 0xf8e878, 0xc83030);
}

void Greengrocer(Canvas& canvas) {
  const Rect front = Shop(canvas, 0, 0xe4d4b0, "八百長青果", 0x4c8858, Paper);
  Shelves(canvas, {front.x + 10, 176, 234, 84}, 2, Timber, Bottles);
  // Shades and prices come from one sequence, so an added draw changes those that follow it.
  Random random = RandomAt(front.Center());
  for (int tier = 0; tier < 2; ++tier) {
    for (int i = 0; i < 4; ++i) {
      const Rect box{front.x + 2 + i * 63, 284 + tier * 46, 60, 38};
      constexpr Color Produce[] = {0xe04c40, 0x90c458, 0xf4a030, 0x7c4c98, 0xf0d858, 0xd85848, 0x58a050, 0xc89868};
      for (int fruit = 0; fruit < 12; ++fruit) {
        // Twelve fruits make rows of 3, 4 and 5, the top row first so that the lower ones overlap
        // it. Fruit 3 opens row 1 at column 0, 6 to the right of and 8 above the start of the
        // bottom row, which fruit 7 opens.
        const int row = fruit < 3 ? 2 : fruit < 7 ? 1 : 0;
        const int column = fruit - (row == 2 ? 0 : row == 1 ? 3 : 7);
        Solid(canvas, Path::Circle({box.x + 7 + column * 11.5 + row * 6, box.y - 2 - row * 8}, 6.2),
              Varied(Produce[tier * 4 + i], random, 0.12));
      }
      Beam(canvas, box, 0xc8a068);
      PriceTag(canvas, box.At(0.5, 0.36), random.Pick({"98円", "150円", "特価", "時価"}));
    }
  }
  Awning(canvas, {4, 116, ShopWidth - 8, 40}, 0x58a068, Paper);
}

void Fishmonger(Canvas& canvas) {
  const Rect front = Shop(canvas, 1, 0xb0c4d0, "鮮魚 だるま丸", Paper, 0x305890);
  Bricks(canvas, front, 0xa8c0c8, {18, 18}, 0);
  Recess(canvas, front, 20);
  int slip = 0;
  for (const char* fish : {"まぐろ", "あじ", "さば", "たぶん鯛", "いか"})
    Notice(canvas, {front.x + 36 + slip++ * 38, 196, 26, 62}, {fish});
  Block(canvas, {front.x, 310, front.width, 58}, 0x5888b8, 0);
  const Rect ice{front.x + 2, 270, front.width - 4, 40};
  Box(canvas, ice, 0xe4f0f4);
  for (int i = 0; i < 12; ++i) {
    // Twelve fish in six columns and two rows. The eye goes through the same transform as the
    // body, so it stays in the head when the place or angle changes.
    const Transform place = Transform::At(Cell(ice, i % 6, 6, i / 6, 2).Center()).Rotate(-18);
    Solid(canvas, Path::Svg("M-19 0 Q-6 -11 11 -2 L19 -7 L17 0 L19 7 L11 2 Q-6 10 -19 0 Z").Transformed(place),
          i % 6 < 2 ? 0xe88078 : 0x7c9cbc);
    canvas.Fill(Path::Circle(place({-13, -1}), 1.3), BrushInk);
  }
  canvas.Fill(Text("大　漁", {front.Center().x, 340}, 30), Paper);
  Noren(canvas, {front.x, 134, front.width, 44}, {"朝", "ど", "れ", "地", "魚"}, 0x345488);
  SittingCat(canvas, {front.Right() + 14, 372}, 0xe0a060);
}

// The bikers have been here.
void WreckedShop(Canvas& canvas) {
  const Rect front = Shop(canvas, 2, 0xd8b8a8, "おもちゃのポン太", 0xe8b840, 0xb83838);
  Shutter(canvas, front, 0xb0b4b8);
  Graffiti(canvas, front.At(0.5, 0.36), 64, "海坊主", 0x30a0b8);
  Graffiti(canvas, front.At(0.66, 0.66), 34, "参上!!", 0xe04868);
  Notice(canvas, {front.x + 20, 262, 44, 66}, {"本日", "ふて寝"});
  Carton(canvas, {front.x + 180, 328, 62, 40}, "こわれもの");
}

void NoodleShop(Canvas& canvas) {
  const Rect front = Shop(canvas, 3, 0xa86858, "中華そば 満腹", 0xc84038, 0xffe8a0);
  for (int leaf = 0; leaf < 3; ++leaf) Shoji(canvas, Cell(front, leaf, 3), 0xf8dca0, Timber);
  ShadeBelow(canvas, {front.x, 136, front.width, 30});
  Noren(canvas, {front.x + 44, 146, 166, 66}, {"ら", "ー", "め", "ん"}, 0xc04038);
  TiledRoof(canvas, {front.x - 16, 116, front.width + 32, 22}, 0x68708c, 8);
  Flag(canvas, {front.x - 58, 370}, "冷し中華未定", 0x4888c8);
  BottleCrate(canvas, {front.Right() - 30, 368}, 0xe0b038);
  BottleCrate(canvas, {front.Right() - 32, 333}, 0xd05040);
}

void Bookshop(Canvas& canvas) {
  const Rect front = Shop(canvas, 4, 0xc8ccb4, "古書 つんどく堂", 0x584038, 0xf0dca0);
  Shelves(canvas, {front.x + 4, 160, 150, 196}, 5, Timber, Books);
  WindowFrame(canvas, {front.x, 150, 158, 204}, 0x584038);
  Door(canvas, {front.x + 168, 146, 82, 210}, Timber, 0xe8c890);
  Shelves(canvas, {front.x + 14, 314, 126, 54}, 1, 0xb89060, Books);
  PriceTag(canvas, {front.x + 40, 310}, "10円");
  Awning(canvas, {front.x - 14, 116, ShopWidth - 8, 36}, 0x9c5060, 0xe8d0b0);
}

void Chemist(Canvas& canvas) {
  const Rect front = Shop(canvas, 5, 0xd8c090, "くすりの万年堂", 0xe88840, Paper);
  Bricks(canvas, front, 0x90b8a8, {14, 14}, 0);
  Poster(canvas, {front.x + 14, 160, 62, 88}, "打ち身に", 0x58a0c8);
  Poster(canvas, {front.x + 82, 166, 50, 72}, "納豆", 0xc88848);
  // A round pillar box.
  const Vec foot{front.x + 56, 370};
  // The parts are measured up from the foot, so changing that alone moves the whole box: bands at
  // 0 and 106, the slot at 88, the sign at 62.
  ContactShadow(canvas, foot, 46);
  Post(canvas, Standing(foot, 44, 128), 0xd84838, 14);
  for (const double up : {0, 106}) Post(canvas, Standing(foot - Vec{0, up}, 52, 10), 0xd84838, 4);
  Box(canvas, Standing(foot - Vec{0, 88}, 26, 6), 0x482838, 2);
  canvas.Fill(Text("〒", foot - Vec{0, 62}, 22), Paper);
}

// The way on: a gap between two buildings.
void AlleyMouth(Canvas& canvas) {
  const Rect gap = Standing({canvas.Width() - 64, WallFoot}, 104, WallFoot);
  // Lots 0 to 5 end at 6 * 290 = 1740; this wall takes whatever width remains.
  Bricks(canvas, {6 * ShopWidth, 0, canvas.Width() - 6 * ShopWidth, WallFoot}, 0x9c8880, {30, 13});
  canvas.Fill(gap, Paint::Vertical(0, WallFoot, {{0, 0x8c94c0}, {0.4, 0x383860}, {0.8, 0x302c50}, {1, 0x686078}}));
  for (const double side : {0.0, 1.0}) {
    // The side walls reach to 0.34 and 0.66 of the gap, leaving the middle open. Their inner edges
    // stop at 0.82 of the height while the outer ones go down to the foot, and that slant gives
    // the depth.
    const double inner = Lerp(0.34, 0.66, side);
    canvas.Fill(Path::Polygon({gap.At(side, 0), gap.At(inner, 0), gap.At(inner, 0.82), gap.At(side, 1)}),
                side > 0 ? 0x5c5068 : 0x3c3450);
  }
  PaperLantern(canvas, gap.At(0.42, 0.55), 20, "");
  Sign(canvas, {gap.x - 6, 92, gap.width + 12, 30}, "のんべえ横丁", 0x484060, 0xf8d890);
}

void Bunting(Canvas& canvas) {
  constexpr Color Colors[] = {0xe86058, 0xf4c848, 0x58a8d8, 0x70b868, 0xf8f0e0};
  constexpr int Span = 435, Flags = 15;
  for (int i = 0; i * Span / Flags < canvas.Width(); ++i) {
    const auto cord = [](double flag) {
      // The cord hangs from y 4 at flags 0, 15 and 30 and sags to 34 halfway, at 7.5. Without
      // std::abs every second span would arch upwards.
      return Vec{flag * Span / Flags, 4 + 30 * std::abs(std::sin(flag * std::numbers::pi / Flags))};
    };
    canvas.Stroke(Path::Line(cord(i), cord(i + 1)), BrushInk, 1);
    Solid(canvas, Path::Polygon({cord(i + 0.1), cord(i + 0.9), cord(i + 0.5) + Vec{1, 24}}), Colors[i % 5]);
  }
}

}  // namespace

void ShoppingStreet(Canvas& canvas) {
  Paving(canvas, {.color = 0xd8c4ac, .width = 58, .rows = 7, .stagger = 0.5});
  Paving(canvas, {.color = 0xc08c78, .width = 29, .rows = 1, .top = 412, .bottom = 429});
  WallFootShadow(canvas);
  Manhole(canvas, {1010, 452});
  // Not from left to right: a shop that reaches over its neighbour has to come later. The noodle
  // shop's flag stands at x 830, in lot 2, and the fishmonger's cat at 576, next to lot 2's edge
  // at 580, so both follow WreckedShop.
  for (const auto shop : {Greengrocer, WreckedShop, Fishmonger, Bookshop, NoodleShop, AlleyMouth, Chemist})
    shop(canvas);
  Scatter(canvas, {560, 368, 340, 50}, 26, 11, 0xe0d0b8);
  Bunting(canvas);
  Reflect(canvas, 0.16);
  // The sun comes over the roofs across the street.
  Relight(canvas, 0xb8b0cc, [](Canvas& light) {
    for (const double x : {-60, 560, 1170}) {
      // The beam bends at y 356, the foot of the bookshop's door: its left edge drifts 120 to the
      // left over 376 down the wall, and another 120 over only 144 along the ground.
      light.Soft(Path::Svg("M120 -20 H600 L470 356 L340 500 H-120 L0 356 Z").Moved({x, 0}), 0xf0e0c4, 5);
    }
  });
  // Dusty air, which keeps the shops' colours behind the fighters'.
  canvas.Fill(
      canvas.Bounds(),
      Paint::Vertical(0, 400, {{0, Color(0x9c88a8, 0.24)}, {0.8, Color(0xc0a8a8, 0.14)}, {1, Color(0xc0a8a8, 0.08)}}));
  // Painted after light and haze to keep full colour. The lanterns belong to the noodle shop, 109
  // either side of its middle at 1015, so they must move with lot 3.
  VendingMachine(canvas, {1666, 368}, 0x4878c0);
  for (const double x : {906, 1124}) PaperLantern(canvas, {x, 140}, 50, x < 1000 ? "餃子" : "大盛");
}

}  // namespace dolgaran::painter::scenery
