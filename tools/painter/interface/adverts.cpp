// The game shows no real adverts: these are for the town's own shops.
#include "painter/common/random.h"
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

constexpr Color Coffee = 0x4c2818;

// About 60 by 44, round the origin.
void PaintCup(Canvas& canvas) {
  // Saucer, handle and cup go on in this order, so that the cup hides the inner side of the
  // handle.
  Cel(canvas, Path::Ellipse({0, 17}, 29, 6), Cream);
  // The inner circle runs the other way round, which leaves a hole and makes a ring.
  Cel(canvas, Path::Circle({20, 2}, 9) + Path::Circle({20, 2}, 5).Reversed(), Cream);
  Cel(canvas, Path::Svg("M-20 -8 H20 Q19 14 8 17 H-8 Q-19 14 -20 -8Z"), Cream,
      [&] { canvas.Stroke(Path::Svg("M-21 -2 Q0 6 21 -2"), 0x2c8c58, 3); });
  canvas.Inked(Path::Ellipse({0, -8}, 20, 5), Cream, 1.2);
  canvas.Fill(Path::Ellipse({0, -7.5}, 17, 3.4), Coffee);
  for (const double x : {-8, 0, 8})
    canvas.Fill(Path::Brush({{x, -13}, {x + 2, -18}, {x - 2, -23}, {x + 1, -29}}, 3), White.Alpha(0.85));
}

void PaintNattoToast(Canvas& canvas) {
  const Path slice = Path::Svg("M-30 -14 C-42 -34 -16 -38 0 -35 C16 -38 42 -34 30 -14 L31 28 Q0 32 -31 28Z");
  Cel(canvas, Path::Ellipse({0, 15}, 60, 24), White, [&] {
    canvas.Stroke(Path::Ellipse({0, 14}, 53, 19), 0x4878c8, 1.5);
  });
  // One transform serves crust and top, so both copies of the slice keep the same outline.
  const Transform lying = Transform{}.Scale(1.1, 0.6).Rotate(-14);
  // The brown copy lies 9 lower and is painted first. What the pale top leaves uncovered looks
  // like the thickness of the bread.
  Cel(canvas, slice.Transformed(lying).Moved({0, 9}), 0xb06c2c);
  canvas.Inked(slice.Transformed(lying), Paint::Radial({}, 40, 0xf0b050, 0xffe8b0), 1.2);
  Random random(2);
  // From back to front, so that nearer beans cover those behind them.
  for (double y = -16; y < 9; y += 0.4) {
    // Each row is as wide as an ellipse round y = -1: up to 24 to either side there, but about 8
    // at y = -16. The range of y stays within 16 of -1, as the root needs.
    const Vec bean{random.Spread(1) * 24 * std::sqrt(1 - std::pow((y + 1) / 16, 2)), y};
    canvas.Inked(Path::Ellipse(bean, 3.2, 2.3), Color(0xb87430).Light(random.Range(0, 0.2)), 0.5, Coffee);
    canvas.Fill(Path::Ellipse(bean - Vec{1, 0.8}, 1, 0.6), Cream);
  }
  for (int i = 0; i < 7; ++i) canvas.Stroke(Path::Circle(random.In({-10, -17, 20, 10}), 1.6), 0x58c040, 1.2);
}

// Slim enough to clear the highest thing that a menu draws under it, the ranking's header.
void PaintBanner(Canvas& canvas) {
  const Path plate = CutCorners(canvas.Bounds().Inset(2), 7);
  canvas.Inked(plate, Paint::Vertical(0, 29, Coffee.Light(0.12), Coffee.Shade(0.3)), 2);
  canvas.Clipped(plate, [&] {
    Halftone(canvas, canvas.Bounds(), {0, 0}, {90, 0}, 5, Brass.Alpha(0.35));
    canvas.Fill(Slash({152, 0, 200, 29}), 0x1c6848);
  });
  // Drawn after the clipped dots and slash, which would otherwise cover its inner half.
  canvas.Stroke(plate, Brass, 1.5, Corners::Sharp);
  // At this scale the cup of about 60 by 44 becomes 25 by 18 and fits the banner's height of 29.
  canvas.Transformed(Transform::At({26, 17}).Scale(0.42), [&] { PaintCup(canvas); });
  canvas.Inked(Text("喫茶ひるね", {96, 14.5}, 18, Align::Center, 1), Cream, 1.5);
  canvas.Fill(Text("マスターが起きてたら営業", {236, 14.5}, 12), White);
}

void PaintInterlude(Canvas& canvas) {
  // Background, rays, shadow, cup and toast are all placed from this point. The glints and the
  // lettering have coordinates of their own and do not move with it.
  constexpr Vec Dish{240, 246};
  canvas.Fill(canvas.Bounds(), Paint::Radial(Dish, 620, 0xffd870, 0xe86c28));
  Sunburst(canvas, Dish, 800, Cream.Alpha(0.6));
  Halftone(canvas, canvas.Bounds(), {800, 480}, {560, 200}, 14, Vermilion.Alpha(0.4));
  canvas.Soft(Path::Ellipse(Dish + Vec{10, 84}, 200, 56), Coffee.Alpha(0.5), 12);
  // Before the toast, because the plate reaches x = 438 and the cup begins near 406: the plate has
  // to lie in front.
  canvas.Transformed(Transform::At(Dish + Vec{236, 30}).Scale(2.4), [&] { PaintCup(canvas); });
  canvas.Transformed(Transform::At(Dish).Scale(3.3), [&] { PaintNattoToast(canvas); });
  for (const Vec glint : {Vec{130, 214}, Vec{350, 200}, Vec{96, 262}}) Sparkle(canvas, glint, 20);

  // Both lines share the tilt and the slant, and their positions count from this point.
  canvas.Transformed(Transform::At({400, 112}).Rotate(-4).Skew(Slant), [&] {
    canvas.Inked(Text("ケンカのあとは、ねばり勝ち。", {-110, -66}, 28), White, 4, Coffee);
    Lettering(canvas, Text("納豆トースト", {}, 92), RoseEnamel, 0.8, 8);
  });
  canvas.Inked(Burst({680, 256}, 20, 112, 76, 2), Vermilion, 3);
  canvas.Inked(Text("珈琲つき", {680, 222}, 24), Cream, 2);
  Lettering(canvas, Text("400円", {678, 266}, 48), FireEnamel, 0.7, 3);

  // Runs past the canvas on the left, right and bottom, so only the upper edge of its outline
  // shows.
  canvas.Inked(Rect{-10, 376, 820, 120}, Paint::Vertical(376, 480, Coffee, Coffee.Shade(0.5)), 4, Brass);
  canvas.Fill(Text("喫茶ひるね", {60, 403}, 38, Align::Left, 3), Cream);
  canvas.Fill(Text("鼓舞市商店街　マスターが起きていれば営業中", {296, 406}, 21, Align::Left), Brass.Light(0.3));
}

}  // namespace

void AddAdverts(Gallery& gallery) {
  // The banner's painter has the height of 29 written into its gradient and its slash, so a new
  // height must be changed there too.
  gallery.Add("Image/advert/banner", 320, 29, PaintBanner);
  gallery.Add("Image/advert/interlude", 800, 480, PaintInterlude);
}

}  // namespace dolgaran::painter
