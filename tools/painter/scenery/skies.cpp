/*
 * Paints three skies and registers them as backdrops. Each painter fills the canvas with a
 * vertical gradient and then adds clouds and lights from back to front, so the order of calls
 * decides what veils what. Two skies share a fixed width, while the third takes its width from
 * area 203.
 */
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

// Wide enough that no area sees the same cloud twice.
constexpr int SkyWidth = 1400;

void AfternoonSky(Canvas& canvas) {
  constexpr CloudTones Tones{0xfff6e0, 0xb0a8cc};
  canvas.Fill(canvas.Bounds(),
              Paint::Vertical(0, 330, {{0, 0x4c88cc}, {0.4, 0x8cbce0}, {0.72, 0xe4dcd0}, {1, 0xffd8a4}}));
  Cirrus(canvas, Band(canvas, -30, 150), Color(0xfff4e8, 0.6));
  for (const Rect cloud : {Rect{30, 130, 330, 130}, Rect{400, 50, 460, 220}, Rect{880, 160, 240, 90},
                           Rect{1060, 90, 310, 160}, Rect{170, 50, 170, 56}, Rect{880, 40, 150, 48}}) {
    Cumulus(canvas, cloud, Tones);
  }
  // This second veil comes after the heaped clouds and drifts across their lower parts, which end
  // between y 250 and 270.
  Cirrus(canvas, Band(canvas, 190, 300), Color(0xffecc8, 0.9));
  Birds(canvas, {760, 90, 150, 50}, 5, Color(0x4c5880, 0.7));
}

void NightSky(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 260, {{0, 0x0c1034}, {0.55, 0x1c2c64}, {1, 0x485c94}}));
  Mist(canvas, Band(canvas, -20, 170), Color(0x6058b0, 0.3));
  // Stars go over the mist, which would dull them, and under the clouds, which must hide them.
  Stars(canvas, Band(canvas, 0, 250), 900);
  for (const Rect cloud : {Rect{40, 150, 330, 70}, Rect{470, 130, 380, 92}, Rect{960, 140, 360, 80}}) {
    Cumulus(canvas, cloud, {0x6474ac, 0x2c3870});
  }
  Cirrus(canvas, Band(canvas, 70, 220), Color(0x7484bc, 0.4));
}

// Behind the park's plaza, and over the sea when the story ends.
void GoldenSky(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(),
              Paint::Vertical(0, 240, {{0, 0x6474b8}, {0.45, 0xd8a0b0}, {0.78, 0xffbc8c}, {1, 0xffe0a0}}));
  Cirrus(canvas, Band(canvas, -20, 150), Color(0xffd0b4, 0.8));
  Cumulus(canvas, {420, 70, 400, 150}, {0xffe0b4, 0xb484ac});
  Cumulus(canvas, {-60, 130, 250, 86}, {0xffe0b4, 0xc890a8});
  // The disc spans x 266 to 314, in the gap between the two clouds (190 to 420). The cirrus that
  // follows crosses it, so the sun looks sunk in haze.
  Sun(canvas, {290, 186}, 24, 0xffc070);
  Cirrus(canvas, Band(canvas, 150, 240), Color(0xf4a490, 0.7));
  Birds(canvas, {340, 90, 130, 50}, 6, Color(0x644870, 0.8));
}

}  // namespace

void AddSkies(Gallery& gallery) {
  AddBackdrop(gallery, "bgc01", SkyWidth, AfternoonSky);
  AddBackdrop(gallery, "bgc02", SkyWidth, NightSky);
  AddBackdrop(gallery, "bg0204", BackWidth(203), GoldenSky);
}

}  // namespace dolgaran::painter::scenery
