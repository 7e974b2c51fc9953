// The title picture and the application's icon.
#include <algorithm>

#include "painter/common/random.h"
#include "painter/figures/cast/cast.h"
#include "painter/interface/cut_out.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

// Shared by the sky, town and sea. The sea is painted last of the three and covers whatever hangs
// below this height, such as the bottom 58 of the sun, which reaches down to 326.
constexpr double Horizon = 268;
constexpr Vec Sun{400, 176};

void PaintSky(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(),
              Paint::Vertical(0, Horizon, {{0, 0x140c38}, {0.35, 0x581c68}, {0.7, 0xd03c54}, {1, 0xffa048}}));
  Sunburst(canvas, Sun, 520, Color(0xffb070, 0.3));
  canvas.Glow(Sun, 330, Color(0xff7030, 0.8));
  canvas.Fill(Path::Circle(Sun, 150),
              Paint::Vertical(Sun.y - 150, Horizon, {{0, 0xe8283c}, {0.6, 0xff6c30}, {1, 0xffe088}}));
  Random random(8);
  for (int i = 0; i < 26; ++i) {
    // The clouds' heights run from 70 to 250, so the mix below goes from about 0.26 to 0.93: the
    // lower a cloud, the redder it is.
    const Vec at = random.In({-40, 70, 880, 180});
    const double half = random.Range(40, 120);
    const Path cloud =
        Path::Brush({at - Vec{half, 0}, at + Vec{random.Spread(20), -3}, at + Vec{half, 0}}, random.Range(5, 13));
    // The pale copy lies 2 lower and is painted first, so only its lower edge shows, as if lit
    // from beneath.
    canvas.Fill(cloud.Moved({0, 2}), Color(0xffb878, 0.5));
    canvas.Fill(cloud, Color(0x60205c).Mix(0xc84460, at.y / Horizon));
  }
}

// The town on both sides of the bay, sinking toward the middle, with the tower over it.
void PaintTown(Canvas& canvas) {
  canvas.Fill(Path::Svg("M520 270 Q620 236 690 206 Q740 180 800 196 V270Z M0 214 Q90 216 230 270 H0Z"), 0x8c3060);
  canvas.Fill(Path::Svg("M28 270 L34 120 H38 L40 92 H45 L47 52 L49 92 H54 L56 120 H60 L66 270Z"), 0x481c58);
  canvas.Glow({47, 54}, 14, 0xff5040);
  Random random(3);
  // Two rows of houses, the darker one painted second and so standing in front.
  for (const Color tone : {Color(0x58205c), Color(0x2c1444)}) {
    for (double x = -10; x < 800; x += random.Range(12, 24)) {
      // Nothing rises within 170 of x 390, which keeps the bay open from 220 to 560. Beyond that
      // the height grows with the distance: at x -10 it is 230 / 4.2, about 55, times the random
      // factor, so 19 to 60.
      const double rise = (std::abs(x - 390) - 170) / 4.2 * random.Range(0.35, 1.1);
      if (rise < 2) continue;
      // The extra 2 puts the foot below the horizon, where the sea hides it.
      const Rect house{x, Horizon - rise, random.Range(14, 26), rise + 2};
      canvas.Fill(house, tone);
      for (double y = house.y + 4; y < Horizon - 3; y += 6) {
        for (double wx = house.x + 3; wx < house.Right() - 3; wx += 5) {
          if (random.Chance(0.25)) canvas.Fill(Rect{wx, y, 2, 2.5}, 0xffd078);
        }
      }
    }
  }
}

// Dark enough for the prompt and the credit line to be read on it.
void PaintSea(Canvas& canvas) {
  canvas.Fill(Rect{0, Horizon, 800, 160},
              Paint::Vertical(Horizon, 400, {{0, 0xa03458}, {0.25, 0x40205c}, {1, 0x0c0820}}));
  Random random(12);
  for (int i = 0; i < 340; ++i) {
    // The power crowds the glints toward the horizon: a draw of 0.5 becomes a depth of about 0.29.
    const double depth = std::pow(random.Range(0, 1), 1.8);
    // The product of two random numbers favours small values, so the glitter is densest under the
    // sun and thins out to the sides.
    const double aside = random.Spread(1) * random.Range(60, 460);
    const Vec at{Sun.x + aside, Horizon + 2 + depth * 110};
    // Glints grow as they come nearer, up to 2.5 times as long at a depth of 1, while their
    // opacity falls to nothing there.
    const Vec half{random.Range(6, 20) * (1 + depth * 1.5), 0};
    const Color glitter = Color(0xffd880).Mix(0xe04868, std::min(1.0, depth * 1.6 + std::abs(aside) / 260));
    canvas.Fill(Path::Brush({at - half, at + half}, 1.4 + depth * 2), glitter.Alpha(0.85 * (1 - depth) * (1 - depth)));
  }
}

// Brother and sister, in the corner that the menu leaves free. They fade out above the clock.
void PaintHeroes(Canvas& canvas) {
  // Needs at least two sheets, each with a picture. The second sheet is painted first, so the
  // first one's figure stands in front where they overlap.
  const std::vector<figures::Sheet> heroes = figures::HeroSheets();
  canvas.Masked(Paint::Vertical(336, 392, Black, Black.Alpha(0)), [&] {
    PaintCutOut(canvas, heroes[1].pictures.at(0).draw({1, 1}), {738, 496}, 1.4, Facing::Left);
    PaintCutOut(canvas, heroes[0].pictures.at(0).draw({1, 1}), {662, 530}, 1.5, Facing::Left);
  });
}

// It reaches the bottom of the view, and melts into the black above it.
void PaintTitle(Canvas& canvas) {
  // On this height of 420 the scene is at full strength from about 101 to 357 and gone at 420. The
  // logo and the heroes are painted outside the mask, so its fading does not touch them.
  canvas.Masked(
      Paint::Vertical(
          0, 420, {{0, Black.Alpha(0)}, {0.07, Black.Alpha(0.3)}, {0.24, Black}, {0.85, Black}, {1, Black.Alpha(0)}}),
      [&] {
        PaintSky(canvas);
        PaintTown(canvas);
        PaintSea(canvas);
      });
  canvas.Transformed(Transform::At({396, 136}).Scale(0.9), [&] { PaintLogo(canvas); });
  PaintHeroes(canvas);
}

void PaintIcon(Canvas& canvas) {
  const Vec center = canvas.Bounds().Center();
  const Path tile = Path::RoundRect(canvas.Bounds().Inset(12), 48);
  canvas.Inked(tile, Paint::Vertical(0, 256, Navy.Light(0.08), Night), 5);
  canvas.Clipped(tile, [&] {
    Sunburst(canvas, center, 260, Color(0x6c8cf8, 0.6));
    canvas.Inked(Burst(center, 16, 132, 84, 5),
                 Paint::Radial(center, 130, {{0.4, 0xfff8b0}, {0.7, 0xffd028}, {1, 0xff8420}}), 4);
  });
  // Stroked after the clip has ended, so the rays and the burst cannot cover the rim. The glove is
  // not clipped either and lies over everything.
  canvas.Stroke(tile, Brass, 4);
  canvas.Transformed(Transform::At(center).Rotate(12).Scale(3.5).Move({-1, 0}),
                     [&] { PaintGlove(canvas, 0xe02c2c, Cream); });
}

}  // namespace

void AddTitle(Gallery& gallery) {
  // The painter's coordinates are fixed numbers for this size, so a new size means changing them
  // as well.
  gallery.Add("Image/title", 800, 420, PaintTitle);
  gallery.Add("Image/icon", 256, 256, PaintIcon);
}

}  // namespace dolgaran::painter
