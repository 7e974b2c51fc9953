/*
 * Draws the parts a portrait is put together from. Head closes a fixed skull with the line from
 * JawLine and lays the caller's features on the skin. Eyes take two steps: Open or Shut draws one
 * about its own middle, then NearEye, FarEye or BothEyes moves it to its place in the head. Noses
 * and mouths are already in head coordinates and skip that second step.
 */
#include "painter/figures/portraits/features.h"

#include <string>

namespace dolgaran::painter::figures::portrait {
namespace {

// The points run from the right cheek under the chin to the left, the way Head's skull outline
// goes round; a jaw listed the other way would make the outline cross itself.
std::string JawLine(Jaw jaw) {
  switch (jaw) {
    case Jaw::Soft: return "22.4,-8 18,-18 8,-26.4 3,-26.6 -12,-20 -20,-10";
    case Jaw::Firm: return "22.6,-7 19.4,-18 10,-28.6 3,-29.4 -14,-21 -20.6,-10";
    case Jaw::Long: return "23,-6 19,-16 16,-26 10,-33 2,-33 -14,-23 -20.6,-10";
    case Jaw::Square: return "24,-8 23,-22 16,-32 1,-33.4 -18,-25 -22,-10";
    case Jaw::Round: return "26,-9 26,-21 17,-31.6 2,-34 -17,-29 -24,-14";
  }
  return {};
}

Mark Eyeball(const Eye& eye) {
  const Vec middle{1.2, 0};
  const double width = 3.7 * eye.irisSize;
  const double height = 4.9 * eye.irisSize;
  return Patch(eye.iris.Shade(0.35), Oval(middle, width, height),
               {Flat(SheenTone(eye.iris), Oval(middle - Vec{0, height * 0.7}, width * 0.85, height * 0.55)),
                Flat(Ink, Oval(middle + Vec{0, 0.4}, width * 0.46, height * 0.5))});
}

}  // namespace

Marks Head(Color skin, Jaw jaw, const Marks& features) {
  const std::string outline = "-23,2 -22,17 -12,28 2,30.6 15,26 22,15 22.6,4 22,-1 " + JawLine(jaw);
  Mark ear = Solid(skin, "-20,1 -23.6,4 -27,2 -26.6,-5 -23,-11 -19.6,-10",
                   {Shade(Oval({-23, -3}, 1.8, 4)), Line("-21.6,0 -24.6,1 -24.4,-4 -22,-7.6", 0.8)})
                 .Depth(1);
  ear.root = Mark::Root{{-20, 0}, {-22.5, 0}};
  return {Solid(skin, Trace(outline), features).Depth(5), ear};
}

Mark Neck(Color skin, double halfWidth) {
  return Solid(skin, "-10,-10! 10,-10! 10,-34 12,-41! 5,-60! -12,-41! -10.6,-33",
               {Shade("-30,0! 30,0! 14,-31! 5,-37 -30,-26!"), Line("-6,-30 -1,-38 3,-44", 0.7)})
      .Depth(4)
      .Mapped(Transform::At({-2, 0}).Scale(halfWidth / 10, 1));
}

Mark Shoulders(Color color, double slope, const Marks& marks) {
  Outline outline = Trace("-14,0! -44,-10 -54,-60! 50,-60! 40,-10 10,0!");
  // Slope 10 keeps the drawn shape. With 15, a point at y -10 lands at -10 * 1.5 - 33 = -48.
  // `marks` are not moved, so they stay in head coordinates.
  for (Vec& point : outline) point.y = point.y * slope / 10 - 33;
  return Solid(color, outline, marks).Depth(7);
}

Marks Open(const Eye& eye) {
  // The droop pulls down only what is above y -1, so the lower lid stays put. With droop 0.78 and
  // height 0.85, the top at y 4 becomes -1 + 5 * 0.22 = 0.1, then 0.085. The slant is added in
  // full at x -7.
  const auto shaped = [&](Vec at) {
    const double y = at.y > -1 ? -1 + (at.y + 1) * (1 - eye.droop) : at.y;
    return Vec{at.x, y * eye.height - at.x * eye.slant / 7};
  };
  Mark white = Flat(Teeth, "-7,0.4! -4,4 2,4.4 6.6,0! 4,-3.8 -3.6,-3.8").Mapped(shaped);
  const Mark lidShadow = Line("-8,0 -4,3 2,3.4 8,-1", 2.4, Color(0x30184c, 0.3)).Mapped(shaped);
  const double top = shaped({0, 4}).y;
  // Set after the white was mapped, so the iris keeps its shape in a narrow eye. The glint follows
  // the lid through `top`.
  white.marks = {Eyeball(eye), lidShadow, Flat(White, Oval({2.8 * eye.irisSize, top * 0.35}, 1.15, 1.25))};
  Marks lids{Line("-8.4,-0.8 -4.6,3.9 2,4.6 7.2,0", eye.lashes ? 2.5 : 2, Ink), Line("-5.6,-2.8 -2,-4.2 3.6,-4", 0.7)};
  if (eye.lashes) lids.push_back(Flat(Ink, "-10.6,3.4! -7,3.6! -8,6! -3,4.8! -5,2! -6.4,-1.6!"));
  const Mark crease = Line("-4,6 1,6.8 5.6,4.4", 0.6, Ink.Alpha(0.55)).Mapped(Transform{}.Scale(1, eye.height));
  return Marks{white, crease} + Mapped(lids, shaped);
}

Marks Shut(double arch) {
  return {Line("-7.6,0 0,1 6.6,0", 2, Ink).Mapped([=](Vec at) { return Vec{at.x, at.y * arch - 1}; })};
}

Marks Brow(std::string_view path, double width, Color color) { return {Line(path, width, color)}; }

Marks CrowsFeet() { return {Line("-4,-6 1,-6.6 5.6,-4.4", 0.7), Line("-8,-2 -10,-3.4 -11.4,-5.4", 0.6)}; }

Marks Blush() {
  return {Flat(Color(0xf87880, 0.4), Oval({-2, -9}, 5.4, 2.6)), Line("-5,-10 -4,-9 -3.4,-7.6", 0.6, 0xd85860),
          Line("-2,-10.4 -1,-9 -0.4,-7.6", 0.6, 0xd85860)};
}

Marks NearEye(const Marks& eye) { return Mapped(eye, Transform::At({-7, -1})); }
// The negative scale mirrors the eye as it narrows it: the outer corner at x -7 lands at 14.6 +
// 5.32 = 19.92.
Marks FarEye(const Marks& eye) { return Mapped(eye, Transform::At({14.6, -1}).Scale(-0.76, 0.98)); }
Marks BothEyes(const Marks& eye) { return NearEye(eye) + FarEye(eye); }

Marks SmallNose() { return {Shade("7,-7! 8,-11.4! 5,-11.6!"), Line("7.4,-8 8.8,-10.8! 7,-12", 0.8)}; }

Marks StraightNose() {
  return {Shade("5.6,0! 7.6,-11.6! 6,-13.6! 2,-12! 4.4,-8"), Line("7,-3 10.2,-11! 6.6,-13.2", 1),
          Line("1.6,-11.6 3,-12.4 4.4,-12.6", 0.9)};
}

Marks BroadNose(Color skin) {
  return {Shade("4,2! 5,-8 7,-15.6! -1,-14! 2,-6"), Flat(skin.Mix(0xe86858, 0.3), Oval({8, -10}, 4.4, 3.6)),
          Line("7,0 9,-6 12.4,-10.6 9,-14 5,-14", 1.1), Line("1,-8.6 -1.2,-12 3,-13.6", 1),
          Flat(White.Alpha(0.6), Oval({9, -9}, 1.2, 0.9))};
}

Marks ClosedMouth(std::string_view line) {
  return {Line(line, 1.3), Fold(line, 1.6).Mapped(Transform::At({3, -3.4}).Scale(0.45, 1))};
}

Mark OpenMouth(Shape shape, double teeth) {
  // Measured before `shape` is moved into the patch.
  const Rect bounds = BoundsOf({Flat(Throat, shape)});
  return Patch(Throat, std::move(shape),
               {Flat(0xf07880, Oval(bounds.At(0.42, 0), bounds.width * 0.34, bounds.height * 0.4)),
                Flat(Teeth, Box(-20, teeth, 24, 0))});
}

Marks Strands(Color hair, std::initializer_list<std::string_view> paths) {
  Marks strands;
  for (const std::string_view path : paths) {
    strands += {Fold(path, 2.6).Mapped(Transform::At({-1, -0.6})), Line(path, 0.8, hair.Shade(0.75))};
  }
  return strands;
}

Marks Gloss(Color hair, double height) {
  Marks glints;
  for (int i = -4; i <= 5; ++i) {
    // For odd i, i % 2 is 1 or -1, both true, so every other glint is short. The last, at i 5,
    // sits 25 * 0.24 = 6 below `height`.
    const Transform place = Transform::At({i * 4.2, height - i * i * 0.24}).Rotate(i * 7).Scale(1, i % 2 ? 0.6 : 1);
    glints.push_back(Line("0,4.4 0,0 0,-5", 3.2, hair.Mix(SheenTone(hair), 0.9)).Mapped(place));
  }
  return glints;
}

}  // namespace dolgaran::painter::figures::portrait
