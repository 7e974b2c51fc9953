// The flash of a blow, the flash of a special move, and the menus' cursors.
#include "frame/widgets/button_cells.h"
#include "painter/common/random.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "stage/effect_cells.h"

namespace dolgaran::painter {
namespace {

constexpr Color Flame = 0xff6418;
constexpr Color Spark = 0xffdc30;

// Needles that fly outward. One seed keeps them on their courses from frame to frame.
Path Needles(int count, double from, double to, double width, int seed) {
  Random random(seed);
  Path needles;
  for (int i = 0; i < count; ++i) {
    // Each needle may stray by 0.35 of its slot. With 13 needles a slot is about 28 degrees, and
    // neighbours stay at least 8 apart. The random length scales the start as well as the tip, so
    // short needles also begin nearer the centre.
    const Vec course = Vec::Polar((i + random.Spread(0.35)) * 360 / count, random.Range(0.72, 1));
    const Vec side = course.Perpendicular() * (width * random.Range(0.25, 0.6));
    // The widest point lies at 70% of the way, which gives a long tail and a short tip: from 44 to
    // 88, it is at about 75.
    const Vec shoulder = course * Lerp(from, to, 0.7);
    needles += Path::Polygon({course * from, shoulder - side, course * to, shoulder + side});
  }
  return needles;
}

void HotStar(Canvas& canvas, int spikes, double radius, double waist, int seed) {
  // All three layers use the same seed and number of spikes, so the spikes lie inside one another.
  // A radius of 60 gives 60, 52.8 and 42.
  const auto layer = [&](double scale, double fat) { return Burst({}, spikes, radius * scale, waist * fat, seed); };
  canvas.Inked(layer(1, 1), Flame, 1.5, 0x981428);
  canvas.Fill(layer(0.88, 0.82), Spark);
  canvas.Fill(layer(0.7, 0.6), White);
}

// A ring that is thicker on one side, as if drawn with one sweep of a brush.
Path ShockRing(double radius, double thickness) {
  // The inner circle is shifted by about 0.64 of the thickness. With a thickness of 7, the ring is
  // about 2.5 wide at the lower right and 11.5 at the upper left.
  return Path::Circle({}, radius) + Path::Circle({thickness * 0.5, thickness * 0.4}, radius - thickness).Reversed();
}

void Sparks(Canvas& canvas, double from, double to, double width) {
  // Count and seed are fixed here, so the same thirteen sparks travel outward through the frames:
  // 44 to 88, 58 to 94, 74 to 97 and 89 to 98.
  canvas.Inked(Needles(13, from, to, width, 7), Paint::Radial({}, to, {{0.5, White}, {1, Spark}}), 1, Flame);
}

void FirstSpark(Canvas& canvas) {
  canvas.Glow({}, 36, Spark);
  canvas.Transformed(Transform{}.Rotate(-20), [&] {
    canvas.Inked(Burst({}, 8, 35, 13, 2), White, 2.2, Flame);
    canvas.Fill(Path::Circle({}, 11), White);
  });
}

void FullBurst(Canvas& canvas) {
  canvas.Glow({}, 62, Flame);
  canvas.Fill(Needles(16, 26, 62, 4, 3), White);
  HotStar(canvas, 14, 60, 30, 5);
}

void Spreading(Canvas& canvas) {
  canvas.Glow({}, 98, Flame.Alpha(0.8));
  canvas.Fill(ShockRing(58, 7), Cream.Alpha(0.9));
  // The next frame uses these spikes and this seed again, so that the same star seems to break up.
  HotStar(canvas, 16, 94, 44, 11);
  Sparks(canvas, 44, 88, 7);
}

void Breaking(Canvas& canvas) {
  canvas.Fill(ShockRing(72, 5), Cream.Alpha(0.75));
  // The layer keeps the erasing to the star. Without it, the ring beneath would lose its pixels
  // too.
  canvas.Layer(0.95, [&] {
    HotStar(canvas, 16, 98, 42, 11);
    // The waist of 46 is wider than the star's 42, so the hole cuts through between the spikes and
    // leaves loose tips.
    canvas.Blended(Blend::Erase, [&] { canvas.Fill(Burst({}, 16, 74, 46, 11), Black); });
  });
  Sparks(canvas, 58, 94, 6);
}

void Scattering(Canvas& canvas) {
  canvas.Fill(ShockRing(83, 2.5), Cream.Alpha(0.5));
  Sparks(canvas, 74, 97, 5);
  canvas.Fill(Needles(9, 66, 80, 5, 21), Flame);
}

void Embers(Canvas& canvas) {
  canvas.Layer(0.75, [&] { Sparks(canvas, 89, 98, 3); });
  Random random(9);
  // Seven steps of 51 degrees make 357, almost a full circle.
  for (int i = 0; i < 7; ++i)
    Sparkle(canvas, Vec::Polar(i * 51 + 10, random.Range(70, 90)), random.Range(4, 8), Cream.Alpha(0.85));
}

// Points to the right, `length` long and `breadth` across.
void PaintCursor(Canvas& canvas, double length, double breadth) {
  // Leaves 5 of the cell in each direction for the outline.
  const Path head = Stretched(Path::Svg("M0 0 L10 5 L0 10 L2 5Z"), Rect::Around({}, length - 5, breadth - 5));
  canvas.Inked(head, Brass.Light(0.45), 2);
  // Colours the lower half of the head, as y = 0 runs through its middle.
  canvas.Clipped(head, [&] { canvas.Fill(Rect{-20, 0, 40, 20}, Flame); });
}

void PaintEffectSheet(Canvas& canvas) {
  // A painter's place in this list is the index of its cell, so the order must follow the table of
  // cells.
  constexpr void (*Flashes[])(Canvas&) = {FullBurst, Spreading, Breaking, Scattering, Embers, FirstSpark};
  for (std::size_t i = 0; i < std::size(Flashes); ++i)
    InCell(canvas, Box(HitEffectImageRect[i]), [&] { Flashes[i](canvas); });

  const Rect right = Box(CursorImageRect[0]);
  const Rect down = Box(CursorImageRect[1]);
  InCell(canvas, right, [&] { PaintCursor(canvas, right.width, right.height); });
  // Height and width change places because the cursor is drawn pointing right and then turned.
  InCell(canvas, down,
         [&] { canvas.Transformed(Transform{}.Rotate(90), [&] { PaintCursor(canvas, down.height, down.width); }); });
}

// Shown on black behind the hero.
void PaintSpecialMoveFlash(Canvas& canvas) {
  constexpr Color Aura = 0x2c78ff;
  constexpr Color Core = 0xa8f0ff;
  const double radius = canvas.Height() / 2.0;
  InCell(canvas, canvas.Bounds(), [&] {
    // Stretches the circle to the shape of the canvas: at 600 by 380 the needles reach 190 up and
    // down but 300 sideways.
    canvas.Transformed(Transform{}.Scale(1.0 * canvas.Width() / canvas.Height(), 1), [&] {
      canvas.Glow({}, radius, 0x5838f0);
      canvas.Fill(Needles(64, 40, radius, 4, 1),
                  Paint::Radial({}, radius, {{0.3, White}, {0.6, Core}, {1, Aura.Alpha(0.3)}}));
    });
    // The blurred star has the same spikes and seed as the one painted over it and is 10 larger,
    // so it shows as a halo.
    canvas.Soft(Burst({}, 18, radius - 14, 76, 3), Aura, 8);
    canvas.Fill(Burst({}, 18, radius - 24, 66, 3), Paint::Radial({}, radius, Core, Aura));
    canvas.Fill(Burst({}, 14, radius - 60, 44, 8), Paint::Radial({}, radius - 60, {{0.35, White}, {1, Core}}));
    canvas.Transformed(Transform{}.Rotate(-14), [&] {
      canvas.Transformed(Transform{}.Scale(1.7, 0.55), [&] { canvas.Fill(ShockRing(130, 8), Core); });
      canvas.Fill(Path::Brush({{-290, 0}, {290, 0}}, 9), White);
    });
    Random random(5);
    // Fourteen steps of 77 degrees go almost three times round, and no two sparkles share an
    // angle.
    for (int i = 0; i < 14; ++i)
      Sparkle(canvas, Vec::Polar(i * 77, random.Range(100, radius - 16)), random.Range(5, 14), Cream);
  });
}

}  // namespace

void AddEffects(Gallery& gallery) {
  gallery.Add("Image/main/effect", 532, 404, PaintEffectSheet);
  gallery.Add("Image/background/skilleffect", 600, 380, PaintSpecialMoveFlash);
}

}  // namespace dolgaran::painter
