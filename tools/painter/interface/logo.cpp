// ドルガラン, cut by hand from heavy, chisel-ended strokes.
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

// Each is drawn on a grid of about 110 by 120, with every stroke turning clockwise.
struct Letter {
  const char* strokes;
  // Where the grid's origin lands in the logo. The scaling works about that origin, so the point
  // 100 58 of the first letter ends up at about -204 -10.
  Vec at;
  double scale;
};

constexpr Letter Letters[] = {
    {"M6 2 L44 -8 L42 38 L100 58 L88 94 L42 76 L41 116 L4 140Z"
     "M52 -2 L68 -7 L77 24 L62 30Z M75 -9 L91 -14 L100 17 L85 23Z",
     {-338, -88},
     1.34},
    {"M12 8 L43 3 C45 60 40 100 8 126 L-12 102 C8 82 13 56 12 8Z"
     "M52 0 L84 -6 L82 76 C92 70 102 60 111 44 L124 76 C108 102 84 118 51 126Z",
     {-196, -62},
     1.1},
    {"M2 25 L32 24 L32 -4 L65 -10 L64 23 L108 21 C110 70 106 104 92 119 C84 126 68 124 56 122 L52 94 C62 96 67 96 70 92"
     "C75 82 76 66 76 52 L62 52 C58 84 45 110 16 130 L-6 105 C15 89 26 74 30 53 L2 54Z"
     "M76 -14 L91 -19 L99 9 L85 14Z M98 -20 L113 -25 L121 3 L107 8Z",
     {-62, -64},
     1.13},
    {"M16 2 L100 -2 L97 27 L13 30Z"
     "M2 41 L110 37 C108 90 82 120 28 128 L15 98 C46 95 64 85 72 67 L0 70Z",
     {70, -58},
     1.08},
    {"M16 0 L62 22 L44 55 L-2 30Z"
     "M0 90 C50 84 84 56 106 -8 L132 16 C114 88 72 120 8 128Z",
     {196, -80},
     1.26},
};

// How far the sides reach down. They also go right by 0.7 of it, so the farthest slice lies at
// 10.5, 15.
constexpr double Depth = 15;

// All the letters go into one path, so each later pass treats the whole name at once and no
// letter's rim is painted over its neighbour's face.
Path Name() {
  Path name;
  for (const Letter& letter : Letters)
    name += Path::Svg(letter.strokes).Transformed(Transform::At(letter.at).Scale(letter.scale));
  return name;
}

// Three extrusions, each narrower than the one before, so that a band of the earlier one stays
// visible. A stroke lies half outside its outline, hence the doubled width: cream reaches 11 out,
// ink 8 and the coloured sides 2. The last ink stroke edges the front, and PaintFaces then covers
// its inner half.
void PaintSides(Canvas& canvas, const Path& name) {
  const auto extrude = [&](const Paint& paint, double grow) {
    // From the farthest slice to the nearest. With a depth of 15 that makes 16 slices, the last
    // exactly under the face.
    for (double step = Depth; step >= 0; step -= 1) {
      const Path slice = name.Moved({step * 0.7, step});
      canvas.Stroke(slice, paint, grow * 2, Corners::Sharp);
      canvas.Fill(slice, paint);
    }
  };
  extrude(Cream, 11);
  extrude(Ink, 8);
  extrude(Paint::Vertical(-80, 110, 0xd42c38, 0x58144c), 2);
  canvas.Stroke(name, Ink, 8, Corners::Sharp);
}

// The bevel comes from nested clips. Shifting the first clip right and down leaves a white edge at
// the upper left, and shifting the next one left and up leaves a red edge at the lower right. Only
// what lies inside all three gets the gold and the reflections.
void PaintFaces(Canvas& canvas, const Path& name) {
  const Rect bounds = name.Bounds();
  canvas.Fill(name, White);
  canvas.Clipped(name, [&] {
    canvas.Clipped(name.Moved({2.5, 3}), [&] {
      canvas.Fill(bounds, 0xc83418);
      canvas.Clipped(name.Moved({-3, -3.5}), [&] {
        canvas.Fill(bounds, Paint::Vertical(-80, 20, 0xfffcd8, 0xffcc24));
        // The sea's horizon, mirrored in the enamel.
        canvas.Fill(Path::Svg("M-360 22 Q-270 0 -180 14 T0 10 T180 8 T380 0 V120 H-360Z"),
                    Paint::Vertical(0, 90, 0xff7818, 0xffb428));
        Halftone(canvas, bounds, {0, 95}, {0, 20}, 7, Vermilion.Alpha(0.85));
        for (const double x : {-300, -120, 10, 150, 290}) canvas.Fill(Slash({x, -110, 9, 115}), White.Alpha(0.45));
      });
    });
  });
}

void PaintRibbon(Canvas& canvas) {
  const Rect ribbon = Rect::Around({10, 112}, 372, 28);
  // Painted twice on the same shape. The second outline is half as wide, so a cream rim from the
  // first is left around it.
  canvas.Inked(Slash(ribbon), Ink, 5, Cream);
  canvas.Inked(Slash(ribbon), Paint::Vertical(ribbon.y, ribbon.Bottom(), Navy, Night), 2.5);
  canvas.Inked(Text("DOLGARAN", ribbon.Center(), 25, Align::Center, 18), Cream, 0.6, Cream);
  // Both marks stand 14 from their end of the ribbon, as the right one is 8 wide: 22 - 8 = 14.
  for (const double x : {ribbon.x + 14, ribbon.Right() - 22}) canvas.Fill(Slash({x, ribbon.y + 4, 8, 20}), Vermilion);
}

}  // namespace

// The shadow, sides and faces share one path and must be painted in this order. The sparkles stay
// outside the transform, so they are placed in the caller's coordinates and do not lean with the
// name.
void PaintLogo(Canvas& canvas) {
  canvas.Transformed(Transform::At({-6, -10}).Rotate(-3).Skew(Slant * 0.8), [&] {
    const Path name = Name();
    canvas.Soft(name.Moved({14, 26}), Ink.Alpha(0.6), 14);
    PaintSides(canvas, name);
    PaintFaces(canvas, name);
    PaintRibbon(canvas);
  });
  Sparkle(canvas, {-318, -78}, 24);
  Sparkle(canvas, {346, -116}, 17);
}

}  // namespace dolgaran::painter
