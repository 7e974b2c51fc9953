/*
 * Paints the night pictures of the coast: a road tile, two strips of sea, the moon and a sheet of
 * ripples. Both strips are built from back to front: land first, then NightSea, which covers the
 * land's foot, then the lamps through ShoreLight, whose streaks must lie on top of the water. The
 * strips share Horizon and NightSea, so the waterline meets where one follows the other.
 */
#include "painter/scenery/coast/coast.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr double Horizon = 220;
constexpr Color Sodium = 0xffb860;
constexpr Color Headland = 0x1c2450;

void NightSea(Canvas& canvas) { Sea(canvas, Band(canvas, Horizon, 400), 0x3c5490, 0x142450, 0x88a8e0); }

// A far light and the streak it leaves on the water.
void ShoreLight(Canvas& canvas, Vec at, double strength, Color color) {
  canvas.Glow(at, 12 * strength, color.Alpha(0.7));
  canvas.Fill(Path::Circle(at, 0.6 + strength * 0.6), color.Light(0.6));
  // The streak starts at least 7 pixels below the horizon, however high the lamp: a harbour lamp
  // at 218 and the lighthouse at 172 both get a streak from 227 down.
  Glitter(canvas, {at.x - 7, std::max(at.y, Horizon) + 7, 14, 46 * strength}, color.Alpha(0.5));
}

void SquidBoat(Canvas& canvas, Vec waterline, double scale) {
  const Transform place = Transform::At(waterline).Scale(scale);
  canvas.Fill(Path::Svg("M-34 -9 H-14 V-19 H2 V-9 L40 -13 L30 0 H-30 Z M-24 -9 V-32 H-22 V-9 Z M18 -10 V-34 H20 V-10 Z")
                  .Transformed(place),
              0x101838);
  for (double x = -16; x < 18; x += 9) ShoreLight(canvas, place({x, -26}), scale * 1.3, 0xc8f4e8);
}

}  // namespace

void CoastRoad(Canvas& canvas) {
  const double middle = canvas.Width() / 2.0;
  Plaster(canvas, Band(canvas, 346, WallFoot + 4), 0xa8a8ac, 0.9);
  Grass(canvas, {20, 350, 280, 4}, 18);
  Asphalt(canvas, 0x84848c, WallFoot + 4);
  Kerb(canvas, WallFoot + 4, 0xb8b4b0);
  RoadPaint(canvas, Band(canvas, 381, 385));
  RoadPaint(canvas, Path::Polygon({{84, 436}, {244, 436}, {238, 443}, {78, 443}}), 0xf0d070);
  // The post stands 34 right of the middle and its arm bends back to 8, which ends under the lamp
  // head painted later.
  Tube(canvas, Path::Svg("M0 358 V110 Q0 62 -26 56").Moved({middle + 34, 0}), 0x8890a0, 6);
  GuardRail(canvas, 0, canvas.Width(), WallFoot + 6);
  // All light is centred on the tile, so that it is the same at both edges.
  Relight(canvas, 0x6470a8, [&](Canvas& light) {
    light.Glow({middle, 70}, 150, Sodium);
    light.Glow({middle, 320}, 150, Sodium.Alpha(0.7));
    Pool(light, {middle, 414}, 260, Sodium);
    Pool(light, {middle, 414}, 150, Sodium.Alpha(0.7));
  });
  // The lamp and its beam come after Relight, so that the night tint does not dull them.
  Shaft(canvas, {middle, 62}, {middle, 400}, 20, 220, Sodium.Alpha(0.17));
  Solid(canvas, Path::Svg("M-22 60 Q-18 48 0 49 Q18 50 22 60 Z").Moved({middle, 0}), 0x687090);
  canvas.Glow({middle, 62}, 60, Sodium.Alpha(0.8));
  canvas.Fill(Path::Ellipse({middle, 61}, 15, 3.5), 0xfff4d0);
}

void SeaWithBoats(Canvas& canvas) {
  // The hills end at 222, two pixels under the horizon, so the sea leaves no gap at their foot.
  Hills(canvas, {380, 186, 300, 36}, Headland, 0x2c3c70);
  NightSea(canvas);
  SquidBoat(canvas, {150, 240}, 0.9);
  SquidBoat(canvas, {290, 226}, 0.45);
  ShoreLight(canvas, {520, 214}, 0.7, 0xff7060);
}

void SeaWithHarbour(Canvas& canvas) {
  Hills(canvas, {20, 140, 520, 82}, Headland, 0x34407c, 3);
  Pool(canvas, {290, 210}, 260, Sodium.Alpha(0.3));
  Skyline(canvas, {150, 176, 280, 45}, 0x28305c, 0x484878, 0.5);
  NightSea(canvas);
  Random random = RandomAt({});
  for (double x = 90; x < 480; x += random.Range(10, 28)) {
    ShoreLight(canvas, {x, Horizon - 2}, random.Range(0.4, 1),
               random.Pick<Color>({Sodium, Sodium, 0xa0d8ff, 0xff8898}));
  }
  const Vec lamp{610, 172};
  canvas.Fill(Rect{520, 222, 110, 7}, Headland);
  canvas.Fill(Path::Svg("M-5 4 H5 L8 52 H-8 Z M-6 -3 L0 -10 L6 -3 Z").Moved(lamp), 0x98a4d0);
  // The beam fades to nothing at x = 350, well inside the strip.
  canvas.Soft(Path::Polygon({lamp, lamp + Vec{-260, -44}, lamp + Vec{-260, 8}}),
              Paint::Horizontal(lamp.x, lamp.x - 260, Paper.Alpha(0.5), Paper.Alpha(0)), 3);
  ShoreLight(canvas, lamp, 2.2, 0xfff0b8);
}

void Moon(Canvas& canvas) {
  const Vec center = canvas.Bounds().Center();
  const Path disc = Path::Circle(center, 33);
  canvas.Glow(center, center.x, Color(0xc8d8ff, 0.9));
  canvas.Fill(disc, Paint::Radial(center - Vec{10, 10}, 48, 0xfffce8, 0xe8e0c0));
  canvas.Clipped(disc, [&] { Mottle(canvas, disc.Bounds(), {19, 17}, Color(0xa8acc0, 0.5), 0.5, 0.6); });
}

void Waves(Canvas& canvas) {
  Random random = RandomAt({});
  for (int ripple = 0; ripple < 34; ++ripple) {
    const Vec at = random.In({0, 0, canvas.Width(), WavePeriod});
    const Vec half{random.Range(6, 22), 0};
    const Path crest = Path::Brush({at - half, at - Vec{0, 1}, at + half}, random.Range(0.8, 1.8));
    // Starting one period above the sheet lets the shadow of a crest low in its period spill into
    // the first rows, just as it spills into the later periods.
    for (double y = -WavePeriod; y < canvas.Height(); y += WavePeriod) {
      canvas.Fill(crest.Moved({0, y + 2}), Color(0x182858, 0.25));
      canvas.Fill(crest.Moved({0, y}), Color(0xd0e4ff, 0.32));
    }
  }
}

}  // namespace dolgaran::painter::scenery
