// What enemies throw and shoot, on the item sheet.
#include "painter/common/random.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "stage/projectiles/fly_item_cells.h"

namespace dolgaran::painter {
namespace {

// The cells before it hold the stone, the bullet and the bomb. The eight phases take 3 to 10, and
// the knives start at 11.
constexpr int FirstExplosionCell = 3;

void Bullet(Canvas& canvas) {
  canvas.Soft(Path::Ellipse({2, 0}, 11, 5), 0xff9020, 2.5);
  // Three streaks behind the bullet. The middle one starts at -16 and the outer two at -12, so the
  // tail tapers.
  for (const double y : {-4, 0, 4}) canvas.Fill(Path::Brush({{-16 + std::abs(y), y}, {6, y}}, 2.5), Cream);
  Cel(canvas, Path::Svg("M-2 -4 H6 Q12 -3 14 0 Q12 3 6 4 H-2Z"), 0xffd448);
}

void Bomb(Canvas& canvas) {
  // The cord is stroked twice, and the wider ink shows as an edge 1 wide on both sides of the
  // lighter colour.
  canvas.Stroke(Path::Svg("M4 -10 Q8 -20 15 -15"), Ink, 4);
  canvas.Stroke(Path::Svg("M4 -10 Q8 -20 15 -15"), 0xe0c090, 2);
  Cel(canvas, Path::Svg("M0 -14 L9 -10 L6 -3 L-3 -7Z"), Steel);
  Cel(canvas, Path::Circle({-3, 6}, 15.5), 0x444060,
      [&] { canvas.Stroke(Path::Svg("M-20 4 Q-4 18 14 12"), Vermilion, 4); });
  canvas.Fill(Path::Brush({{-13, 3}, {-10, -2}, {-4, -5}}, 3.5), White.Alpha(0.85));
  canvas.Inked(Burst({15, -15}, 8, 8, 3, 1), 0xfff080, 0.8, Vermilion);
}

// Points to the right.
void Knife(Canvas& canvas) {
  Cel(canvas, Path::RoundRect({-29, -3, 20, 6}, 2.5), 0x404890);
  canvas.Inked(Path::Svg("M-9 -4 L12 -5 L30 0 L12 5 L-9 4Z"), White, 1.4);
  // Shades the half of the blade below its middle line. The guard comes last and covers the joint
  // between grip and blade at x -9.
  canvas.Fill(Path::Svg("M-9 0 H30 L12 5 L-9 4Z"), 0x94acd0);
  Cel(canvas, Path::RoundRect({-12, -6, 4, 12}, 1.5), Brass);
}

// A ball of billows that fills `size`. `heat` runs from 1 (a fireball) to 0 (smoke), and `body` from 1 (solid) to 0.
void Billows(Canvas& canvas, Vec size, double heat, double body) {
  const auto cloud = [&](double scale, Vec shift) {
    // Seeded anew on each call, so every cloud gets the same nine puffs at its own scale. The
    // inner layers therefore follow the outer one, and the shape holds from one phase to the next.
    Random random(4);
    // Below a body of 1 the core is left out. The puffs also shrink while their centres stay put,
    // so the smoke opens in the middle and breaks apart.
    Path puffs = body >= 1 ? Path::Ellipse(shift, size.x * 0.3 * scale, size.y * 0.3 * scale) : Path();
    for (int i = 0; i < 9; ++i) {
      const Vec course = Vec::Polar(i * 40 + random.Spread(10), random.Range(0.25, 0.3) * scale);
      puffs += Path::Circle(shift + Vec{course.x * size.x, course.y * size.y},
                            std::min(size.x, size.y) * random.Range(0.13, 0.19) * scale * body);
    }
    return puffs;
  };
  const Color smoke = 0x8c849c;
  // Above a heat of 0.5 the rim is plain red. Below that it goes from brown to smoke: 0.3 gives a
  // mix of 0.6, and 0 gives pure smoke.
  Cel(canvas, cloud(1, {}), heat > 0.5 ? Color(0xe8401c) : smoke.Mix(0x583848, heat * 2));
  if (heat <= 0) return;
  // The hot layers shrink as the heat falls, the white one fastest because its heat is squared. At
  // 1 their scales are 0.85, 0.7 and 0.45; at 0.3 they are 0.57, 0.21 and 0.04.
  canvas.Fill(cloud(0.45 + 0.4 * heat, {-1, 1}), 0xff8c20);
  canvas.Fill(cloud(0.7 * heat, {-1, 2}), 0xffe048);
  canvas.Fill(cloud(0.45 * heat * heat, {0, 3}), White);
}

void PaintExplosion(Canvas& canvas) {
  constexpr struct {
    double heat;
    double body;
    double opacity;
  } Phases[] = {{1, 1, 1},   {1, 1, 1},      {0.9, 1, 1},    {0.65, 1, 1},
                {0.3, 1, 1}, {0, 0.95, 0.9}, {0, 0.75, 0.7}, {0, 0.55, 0.45}};
  int cellNo = FirstExplosionCell;
  for (const auto& phase : Phases) {
    // The number is stepped here, before the burst below reads it, so the phase in cell 3 passes
    // 4. Each burst gets a number of its own.
    const Rect cell = Box(FlyItemCells[cellNo++]);
    InCell(canvas, cell, [&] {
      // True for the first three phases. Their billows are painted at 0.82 of the cell, so that
      // the spikes show around them.
      const bool blast = phase.heat > 0.8;
      if (blast)
        canvas.Inked(Stretched(Burst({}, 14, 50, 26, cellNo), Rect::Around({}, cell.width - 3, cell.height - 3)),
                     0xffe860, 1, Vermilion);
      // The opacity applies to the finished ball as a whole, so overlapping puffs do not show
      // through each other.
      canvas.Layer(phase.opacity, [&] {
        Billows(canvas, Vec{cell.width, cell.height} * (blast ? 0.82 : 1), phase.heat, phase.body);
      });
    });
  }
}

}  // namespace

void PaintStone(Canvas& canvas) {
  constexpr Color Granite = 0x9c98a4;
  Cel(canvas, Path::Svg("M-14 1 L-9 -9 L2 -12 L12 -6 L14 5 L7 12 L-8 11Z"), Granite, [&] {
    canvas.Fill(Path::Svg("M-9 -9 L2 -12 L12 -6 L3 -1 L-7 -2Z"), Granite.Light(0.45));
    canvas.Stroke(Path::Svg("M3 -1 L5 6 L2 11 M-7 -2 L-9 4"), Granite.Shade(0.5), 1);
  });
}

void PaintProjectiles(Canvas& itemSheet) {
  InCell(itemSheet, Box(FlyItemCells[0]), [&] { PaintStone(itemSheet); });
  InCell(itemSheet, Box(FlyItemCells[1]), [&] { Bullet(itemSheet); });
  InCell(itemSheet, Box(FlyItemCells[2]), [&] { Bomb(itemSheet); });
  PaintExplosion(itemSheet);
  // The cells are listed one by one because their numbers are not continuous: 14 is not among
  // them. The angles turn the one knife, which points right at 0.
  constexpr struct {
    int cellNo;
    double degrees;
  } Knives[] = {{11, 0}, {12, 90}, {13, 40}, {15, -48}, {16, -90}, {17, -140}, {18, 180}, {19, 130}};
  for (const auto& knife : Knives) {
    InCell(itemSheet, Box(FlyItemCells[knife.cellNo]),
           [&] { itemSheet.Transformed(Transform{}.Rotate(knife.degrees), [&] { Knife(itemSheet); }); });
  }
}

}  // namespace dolgaran::painter
