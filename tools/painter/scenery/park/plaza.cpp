/*
 * Paints the plaza at sunset, with a fountain on the left and a brick clock house filling the
 * right. ParkPlaza lays the ground, horizon and paving, has Backlit paint Furnishings, and then
 * changes the light of the whole picture with Relight. The lamp posts and the last glow follow
 * Relight, so that it does not tint them. Stone is shared by the fountain and the house trim.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/park/park.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Stone = 0xd8ccbc;

void Fountain(Canvas& canvas, Vec foot) {
  canvas.At(foot, [&] {
    Solid(canvas, Path::Ellipse({0, -42}, 214, 15), Stone);
    canvas.Fill(Path::Ellipse({0, -42}, 198, 10), Paint::Horizontal(-200, 200, 0xffe0b8, 0x88b0d0));
    Solid(canvas,
          Path::Svg("M-30 -42 Q-10 -56 -12 -100 Q-24 -120 -7 -140 V-176 H7 V-140 Q24 -120 12 -100 Q10 -56 30 -42 Z"),
          Stone);
    Solid(canvas, Path::Svg("M-92 -116 H92 Q76 -88 0 -86 Q-76 -88 -92 -116 Z"), Stone);
    Solid(canvas, Path::Svg("M-48 -176 H48 Q38 -156 0 -155 Q-38 -156 -48 -176 Z"), Stone);
    // A leaping carp in green bronze.
    Solid(canvas,
          Path::Svg("M-20 -176 Q-10 -186 -4 -188 Q-26 -214 -4 -240 L0 -234 L6 -240 Q16 -226 12 -214 L20 -204 L9 -205 "
                    "Q4 -194 6 -187 Q16 -186 20 -176 Z"),
          0x68a898);
    Random random = RandomAt(foot);
    for (int jet = 0; jet < 110; ++jet) {
      // Two jets in three spring from the carp's mouth and the others from the rim of the bowl,
      // which makes 73 and 37 of the 110.
      const bool upper = jet % 3 != 0;
      const double across = random.Spread(1);
      const Vec from = upper ? Vec{0, -238} : Vec{across * 90, -115};
      // Upper jets that reach farther out also land lower, to clear the bowl. With across at 0.5
      // the jet goes from (0, -238) to (60, -91), and its control point is (39, -334).
      const Vec to = upper ? Vec{across * 120, -116 + std::abs(across) * 50} : Vec{across * 132, -42};
      Path arc;
      arc.MoveTo(from).QuadTo({Lerp(from.x, to.x, 0.65), from.y - (upper ? 96 : 6)}, to);
      canvas.Stroke(arc, Paint::Vertical(from.y - 30, to.y, Color(0xfff4e4, 0.36), Color(0xe8f0ff, 0.1)),
                    random.Range(0.6, 2));
    }
    Scatter(canvas, {-150, -60, 300, 20}, 160, 4, White.Alpha(0.8));
    // The front wall comes after the water so that it hides the near edge of the pool. Its top
    // curve dips to y -29 in the middle, while the outer ellipse reaches down to -27.
    const Path basin = Path::Svg("M-214 -42 Q0 -16 214 -42 V-8 Q0 14 -214 -8 Z");
    Solid(canvas, basin, Stone);
    canvas.Clipped(basin, [&] { Bricks(canvas, basin.Bounds(), Stone, {43, 60}); });
    // The rim repeats the top edge of the basin path, so the two curves must be changed together.
    Tube(canvas, Path::Svg("M-214 -42 Q0 -16 214 -42"), Stone.Light(0.2), 8);
  });
}

void ClockHouse(Canvas& canvas) {
  // The width is whatever is left of the canvas, so the house reaches the right edge; the canvas
  // has to be wider than 784.
  const Rect front{784, 0, canvas.Width() - 784, WallFoot + 4};
  Bricks(canvas, front, 0xb87058, {28, 11});
  Bricks(canvas, {front.x - 6, 0, 26, front.height}, Stone, {26, 24}, 0);
  Mounted(canvas, {front.x - 12, 124, front.width + 14, 11}, Stone);
  WallClock(canvas, {904, 66}, 42, 5.9, Stone);
  // The arch, the clock above it and the notice on the door share a centre line at x 904.
  const Path arch = Path::Svg("M846 358 V214 C846 146 962 146 962 214 V358 Z");
  canvas.Inked(arch, 0x50384c, 9, Stone);
  canvas.Clipped(arch, [&] { Planks(canvas, arch.Bounds(), 0x4c7468, 19); });
  Notice(canvas, {866, 226, 76, 46}, {"夕焼けが鳴ったら", "帰りましょう"});
  Ivy(canvas, {776, 0, 80, 280});
}

void Furnishings(Canvas& canvas) {
  Tree(canvas, {10, 350}, {-190, -50, 380, 230}, DeepLeaves);
  Thicket(canvas, {-20, 296, 820, 62}, DeepLeaves.Sized(8));
  Flowers(canvas, {0, 308, 790, 30}, 0xe84858);
  ClockHouse(canvas);
  Fountain(canvas, {470, 364});
  Bench(canvas, {110, 368});
}

}  // namespace

void ParkPlaza(Canvas& canvas) {
  canvas.Fill(Band(canvas, 290, WallFoot), 0x6c8458);
  ParkHorizon(canvas, 316, 0xf4b8a0);
  Paving(canvas, {.color = 0xd8c0ac, .width = 64, .rows = 6, .second = Color(0xa86858, 0.22)});
  Backlit(canvas, {0.3, 0.5}, 0.3, Furnishings);
  Relight(canvas, 0xc8a8b8, [](Canvas& light) { light.Glow({290, 260}, 620, 0xffc070); });
  // LampPost paints the post and also returns the point on which the glow is centred. Being an
  // argument, it runs before Glow, so the light falls over the lamp.
  for (const double x : {214, 734}) canvas.Glow(LampPost(canvas, {x, 368}), 70, Color(0xffc880, 0.7));
  canvas.Glow({290, 190}, 260, Color(0xffb060, 0.35));
}

}  // namespace dolgaran::painter::scenery
