/*
 * Paints the plaza at daybreak in three layers: the front with its furniture, the sea and the sky.
 * SunX ties them together, since the warm light on the floor, the glitter on the water and the sun
 * itself have to line up. The sea's rows count from the horizon, while those of the sky and the
 * front count from the top of the view.
 */
#include "painter/scenery/coast/coast.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

// Where the sun is about to rise; the ending's sky has it risen in the same place.
constexpr double SunX = 290;
constexpr Color Iron = 0x586878;

void Palm(Canvas& canvas, Vec foot, Vec head) {
  constexpr int Rings = 26;
  for (double ring = 0; ring < Rings; ++ring) {
    const double t = ring / Rings;
    // Squaring t bends the trunk: halfway up it has made only a quarter of its sideways lean.
    const Vec at{Lerp(foot.x, head.x, t * t), Lerp(foot.y, head.y, t)};
    // A ring is 2 pixels taller than the spacing, so neighbours overlap and leave no gaps.
    Post(canvas, Standing(at, Lerp(26, 15, t), (foot.y - head.y) / Rings + 2), 0x947860, 4);
  }
  canvas.Transformed(Transform::At(head).Scale(1, 0.5), [&] { Fronds(canvas, {0, 20}, 150, DeepLeaves); });
  Fronds(canvas, head + Vec{0, 6}, 120, SummerLeaves);
}

void AnchorMonument(Canvas& canvas, Vec foot) {
  Block(canvas, Standing(foot, 150, 54), 0xb0aca8);
  Sign(canvas, Standing(foot - Vec{0, 12}, 120, 28), "錨を下ろして一休み", 0x505868, Paper);
  canvas.Transformed(Transform::At(foot - Vec{0, 62}).Rotate(8), [&] {
    Tube(canvas, Path::Circle({0, -146}, 12), Iron, 6);
    Tube(canvas, Path::Svg("M0 -132 V-4 M-34 -112 H34 M-52 -44 Q-40 -2 0 -2 Q40 -2 52 -44"), Iron, 12);
    Solid(canvas, Path::Svg("M-66 -34 L-58 -68 L-36 -42 Z M66 -34 L36 -42 L58 -68 Z"), Iron);
    // The rope goes last so that it lies over the shank.
    Tube(canvas, Path::Svg("M8 -138 Q36 -96 0 -84 Q-26 -66 6 -52 Q36 -34 -30 4"), 0xc8ac7c, 4);
  });
}

void Telescope(Canvas& canvas, Vec foot) {
  Post(canvas, Standing(foot, 12, 116), 0x5890a8);
  Post(canvas, Standing(foot, 34, 8), 0x5890a8, 3);
  canvas.Transformed(Transform::At(foot - Vec{0, 126}).Rotate(10), [&] {
    Rail(canvas, {-26, -12, 46, 24}, 0x68a8c0, 7);
    Rail(canvas, {-32, -14, 9, 28}, Aluminium, 2);
    Rail(canvas, {20, -5, 10, 10}, Iron, 2);
  });
}

void Furnishings(Canvas& canvas) {
  Railing(canvas, {-20, 274, 1040, 76}, 0xe8e8e4, 20);
  Plaster(canvas, Band(canvas, 344, WallFoot + 4), 0xc0b8b0, 0.6);
  Palm(canvas, {40, 366}, {80, 90});
  Palm(canvas, {780, 366}, {744, 76});
  Telescope(canvas, {170, 366});
  Bench(canvas, {640, 368}, 0xd8d0c0);
  AnchorMonument(canvas, {900, 368});
  Sign(canvas, {372, 290, 128, 32}, "海に叫ぶのは一人三回", Paper, 0x3860a0);
}

}  // namespace

void SeasidePlaza(Canvas& canvas) {
  Floorboards(canvas, 0xbca490);
  Scatter(canvas, Band(canvas, 362, 400), 260, 3, 0xe8d8b8);
  // Furnishings goes in as a function so that its pieces are backlit together, apart from the
  // floor painted before.
  Backlit(canvas, {0.3, 0.62}, 0.24, Furnishings);
  Relight(canvas, 0x9c98c0, [](Canvas& light) {
    light.Glow({SunX, 300}, 600, Color(0xffb080, 0.85));
    Pool(light, {SunX + 30, 410}, 300, Color(0xffc898, 0.6));
  });
}

void DawnSea(Canvas& canvas) {
  Sea(canvas, {0, 0, canvas.Width(), 150}, 0xd09ca8, 0x385890, 0xffd8c8);
  // Below row 150 the water goes on in the second colour given to Sea.
  canvas.Fill(Band(canvas, 150, canvas.Height()), 0x385890);
  Pool(canvas, {SunX, 0}, 330, Color(0xffb070, 0.7));
  Glitter(canvas, {SunX - 110, 1, 220, 116}, 0xffe4b8);
}

void DawnSky(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(),
              Paint::Vertical(0, PlazaHorizon, {{0, 0x202c6c}, {0.45, 0x5860a4}, {0.8, 0xc888a8}, {1, 0xffb890}}));
  Stars(canvas, Band(canvas, 0, 130), 160);
  Cirrus(canvas, Band(canvas, 50, 190), Color(0xe8a0b8, 0.6));
  Cumulus(canvas, {420, 100, 360, 122}, {0xf8b8a8, 0x6c68a4});
  Cumulus(canvas, {-50, 160, 230, 64}, {0xf8b8a8, 0x8874a8});
  // The centre lies 14 pixels below the horizon, so less than half of the disc can rise above the
  // sea.
  Sun(canvas, {SunX, PlazaHorizon + 14}, 24, 0xffa860);
  Hills(canvas, {560, 176, 260, 54}, 0x484c84, 0x8874a0, 3);
  Birds(canvas, {330, 110, 160, 60}, 5, Paper.Alpha(0.8));
}

}  // namespace dolgaran::painter::scenery
