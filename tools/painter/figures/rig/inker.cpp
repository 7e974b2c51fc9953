/*
 * Turns a list of marks into a cel-shaded picture. A Solid is coated with its shadow tone first,
 * then with the lighter tones inside copies of its outline shifted along the light, and its
 * details are repainted in each tone. This happens on an enlarged canvas, which then gets a dark
 * silhouette and is scaled down over the smears. Smears therefore lie behind everything else and
 * get no ink.
 */
#include "painter/figures/rig/inker.h"

#include <algorithm>

namespace dolgaran::painter::figures {
namespace {

using Kind = Mark::Kind;

// Painting large and scaling down keeps hairlines of the background out of the seams between shapes.
constexpr int Oversampling = 3;
// Has length 1, so a width multiplied by it is a true distance.
constexpr Vec TowardLight{0.8, 0.6};
constexpr Vec CastOffset{-1.4, -3};
constexpr Color CastShadow{0x3c1450, 0.3};
constexpr double RimWidth = 1.5;
constexpr double SolidInkWidth = 1.3;
constexpr double PatchInkWidth = 0.8;
// The pen presses harder on the side away from the light.
constexpr double InkWeight = 0.5;
constexpr double SilhouetteWidth = 0.75;

enum class Tone { Shadow, Rim, Base };

Color Toned(Color color, Tone tone) {
  if (tone == Tone::Shadow) return ShadowTone(color);
  return tone == Tone::Base ? color : color.Mix(SheenTone(color), 0.8);
}

Color InkFor(Color color) { return Ink.Mix(ShadowTone(color), 0.16); }

// Always turning the same way, so that two areas fill as their union.
Path Area(Outline points) {
  // Twice the signed area of the outline; the sign tells which way the points run.
  double turn = 0;
  for (size_t i = 0; i < points.size(); ++i) turn += points[i].Perpendicular().Dot(points[(i + 1) % points.size()]);
  if (turn < 0) std::ranges::reverse(points);
  return Path::Polygon(points);
}

Path StrokeOrArea(const Mark& mark) {
  return mark.width > 0 ? Path::Brush(mark.points, mark.width) : Area(mark.points);
}

void PaintDetails(Canvas& canvas, const Marks& marks, Tone tone);

// Shade, Solid and Smear marks draw nothing here. PaintSolid gathers the shades and paints the
// nested solids of its own mark, and Inked fills the smears.
void PaintDetail(Canvas& canvas, const Mark& mark, Tone tone) {
  const Color color = Toned(mark.color, tone);
  if (mark.kind == Kind::Line) {
    canvas.Fill(StrokeOrArea(mark), tone == Tone::Shadow ? color : mark.color);
  } else if (mark.kind == Kind::Band) {
    const Path path = Path::Polyline(mark.points);
    // Wider by 1, so half a unit of ink shows on each side of the band.
    canvas.Stroke(path, InkFor(mark.color).Alpha(0.8), mark.width + 1);
    canvas.Stroke(path, color, mark.width);
  } else if (mark.kind == Kind::Patch || mark.kind == Kind::Flat) {
    const Path area = Area(mark.points);
    canvas.Fill(area, color);
    if (!mark.marks.empty()) canvas.Clipped(area, [&] { PaintDetails(canvas, mark.marks, tone); });
    if (mark.kind == Kind::Patch) canvas.Stroke(area, InkFor(mark.color), PatchInkWidth);
  }
}

void PaintDetails(Canvas& canvas, const Marks& marks, Tone tone) {
  for (const Mark& mark : marks) PaintDetail(canvas, mark, tone);
}

void PaintOutline(Canvas& canvas, const Mark& solid, const Path& area) {
  // With a root from x -6 to -8.5, ink fades in between those two. Lateness 1 moves the fade on by
  // its own length, to -8.5 and -11, so the cast shadow starts where the ink is full.
  const auto fading = [&](Color color, double lateness) {
    if (!solid.root) return Paint(color);
    const Vec delay = (solid.root->to - solid.root->from) * lateness;
    return Paint::Linear(solid.root->from + delay, solid.root->to + delay, color.Alpha(0), color);
  };
  // Atop keeps the shadow on pixels already painted, so none falls on the empty background.
  canvas.Blended(Blend::Atop, [&] { canvas.Fill(area.Moved(CastOffset), fading(CastShadow, 1)); });
  const Paint ink = fading(InkFor(solid.color), 0);
  // Stroked before the fill, which then covers the inner half. On the lit side 0.65 stays visible,
  // on the far side 0.65 + 0.5 = 1.15.
  canvas.Stroke(area, ink, SolidInkWidth);
  canvas.Stroke(area.Moved(TowardLight * -InkWeight), ink, SolidInkWidth);
}

void PaintMark(Canvas& canvas, const Mark& mark);

// The lit part of a form is the form itself, moved toward the light; its rim is what moving it back uncovers.
void PaintSolid(Canvas& canvas, const Mark& solid) {
  const Path area = Area(solid.points);
  // The light is worked out over both parts of a limb together, so neither shadow nor rim runs
  // across the joint.
  const Path form = solid.joined.empty() ? area : area + Area(solid.joined);
  const auto coat = [&](Tone tone) {
    canvas.Fill(area.Bounds().Inset(-1), Toned(solid.color, tone));
    PaintDetails(canvas, solid.marks, tone);
  };
  Path folds;
  for (const Mark& mark : solid.marks) {
    if (mark.kind == Kind::Shade) folds += StrokeOrArea(mark);
  }

  PaintOutline(canvas, solid, area);
  canvas.Clipped(area, [&] {
    coat(Tone::Shadow);
    canvas.Clipped(form.Moved(TowardLight * solid.width), [&] {
      coat(Tone::Rim);
      canvas.Clipped(form.Moved(TowardLight * -RimWidth), [&] { coat(Tone::Base); });
    });
    // Folds come last to darken the rim too. Recoating shades the details inside a fold instead of
    // hiding them.
    if (!folds.Steps().empty()) canvas.Clipped(folds, [&] { coat(Tone::Shadow); });
  });
  // Outside the clip, so a nested solid such as the ear can stick out. It covers the details,
  // whatever its place in the list.
  for (const Mark& mark : solid.marks) {
    if (mark.kind == Kind::Solid) PaintMark(canvas, mark);
  }
}

void PaintMark(Canvas& canvas, const Mark& mark) {
  if (mark.kind == Kind::Solid) {
    PaintSolid(canvas, mark);
  } else {
    PaintDetail(canvas, mark, Tone::Base);
  }
}

// A heavier line round the whole figure sets it off from the scenery, and closes the roots of the limbs.
Canvas Silhouette(const Canvas& figure, double width) {
  Canvas silhouette(figure.Width(), figure.Height());
  for (int degrees = 0; degrees < 360; degrees += 45) {
    const Vec offset = Vec::Polar(degrees, width);
    // At zoom 1 the width is 0.75 * 3 = 2.25, so the copies move by 2 pixels, and diagonally by 2
    // each way, as 1.59 rounds up.
    silhouette.Draw(figure, {std::round(offset.x), std::round(offset.y)});
  }
  silhouette.Blended(Blend::Atop, [&] { silhouette.Fill(silhouette.Bounds(), Ink); });
  return silhouette;
}

}  // namespace

Canvas Inked(const Marks& drawing, int width, int height, Vec origin, double zoom) {
  const auto view = Transform::At(origin).Scale(zoom, -zoom);
  Canvas large(width * Oversampling, height * Oversampling);
  large.Transformed(Transform{}.Scale(Oversampling) * view, [&] {
    for (const Mark& mark : drawing) PaintMark(large, mark);
  });
  Canvas outlined = Silhouette(large, SilhouetteWidth * Oversampling * zoom);
  outlined.Draw(large);

  Canvas picture(width, height);
  picture.Transformed(view, [&] {
    for (const Mark& mark : drawing) {
      if (mark.kind == Kind::Smear) picture.Fill(Area(mark.points), mark.color);
    }
  });
  picture.Draw(outlined, outlined.Bounds(), picture.Bounds());
  return picture;
}

}  // namespace dolgaran::painter::figures
