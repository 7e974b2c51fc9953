/*
 * Builds the marks of a head in three-quarter view from a costume and a mood. The mood picks a row
 * of brow, lid and jaw values and a mouth. Eyes, nose and mouth are fitted to the face's
 * proportions and laid on the skull as its details. Once the ear and the hair have joined, one
 * last mapping bends the whole head to its jaw and chin, so the mouth opens and the hair follows
 * along with the skin.
 */
#include "painter/figures/rig/head.h"

#include <algorithm>

namespace dolgaran::painter::figures {
namespace {

constexpr Color EyeWhite = 0xfffdf6;
constexpr Color Throat = 0x5c1424;
constexpr Color Tongue = 0xe8646c;

constexpr Vec MiddleOfMouth{7.5, -11};

enum class Lids { Open, Wide, Squeezed, Shut, Happy };

struct Expression {
  Lids lids;
  double frown;  // How far the inner ends of the brows are drawn down.
  double browLift;
  double jawDrop;
};

Expression ExpressionOf(Mood mood) {
  switch (mood) {
    case Mood::Calm: return {Lids::Open, 0.2, 0.8, 0};
    case Mood::Grim: return {Lids::Open, 1, 0, 0};
    case Mood::Smirk: return {Lids::Open, 0.8, 0.3, 0};
    case Mood::Smile: return {Lids::Happy, -0.2, 1.4, 0.5};
    case Mood::Grit: return {Lids::Open, 1.35, -0.2, 0.4};
    case Mood::Shout: return {Lids::Open, 1.4, 0.3, 2};
    case Mood::Hurt: return {Lids::Squeezed, 1.1, -0.3, 0.6};
    case Mood::Shock: return {Lids::Wide, -0.8, 2, 2.4};
    case Mood::Out: return {Lids::Shut, -0.7, 0.6, 1};
  }
  return {};
}

// Eyes are drawn with their outer corner at x -4.5 and the corner by the nose at 4.5.
Marks OpenEye(const Face& face, double frown, double gaze) {
  using Eyes = Face::Eyes;
  const double height = face.eyes == Eyes::Narrow ? 0.6 : face.eyes == Eyes::Round ? 1.22 : 1;
  const double irisWidth = face.eyes == Eyes::Narrow ? 1.5 : face.eyes == Eyes::Lashed ? 2.6 : 2.15;
  // Bends the lids and lashes, but not the eyeball. A frown lowers the nose side: with frown 1.4
  // and height 1, the upper lid's point 2,2.5 sinks to 2.5 - 2 * 1.4 * 0.2 = 1.94. Sleepy eyes
  // ignore the frown and press the upper lid nearly flat.
  const auto lidded = [&](Vec at) {
    if (face.eyes == Eyes::Sleepy) return Vec{at.x, at.y > 0 ? at.y * 0.15 + at.x * 0.08 : at.y};
    return Vec{at.x, at.y * height - at.x * frown * (at.y > 0 ? 0.2 : 0.06)};
  };
  const Vec iris{gaze, 0.1};
  const Marks eyeball{Flat(face.iris, Oval(iris, irisWidth, 3)),
                      Flat(Ink, Oval(iris + Vec{0, 0.5}, irisWidth * 0.62, 2)),
                      Flat(White, Oval(iris + Vec{-0.8, 0.9}, 0.7, 0.7))};
  Mark white = Flat(EyeWhite, "-4.5,1.2! -2,2.7 2,2.5 4.5,-1.4! 1,-2.6 -2.8,-2").Mapped(lidded);
  // Added after the white is mapped, so the iris keeps its own shape and the lids cut it off: a
  // Flat clips its marks to its outline.
  white.marks = eyeball;
  Marks lids{Line("-5.6,0.6 -3,2.6 1.6,2.7 4.9,-1", 1.8, Ink), Line("-4,-1.2 -1.6,-2.6 1.4,-2.7", 0.55)};
  if (face.eyes == Eyes::Lashed) lids.push_back(Flat(Ink, "-7.4,2.6! -2.6,4 2.6,3! -2,2 -4.8,-0.4!"));
  return Marks{white} + Mapped(lids, lidded);
}

Marks Eye(const Face& face, const Expression& expression, double gaze) {
  // Tips the brow about x -1. For Grim, with frown 1 and no lift, the inner end sinks from 4.8 to
  // 4.8 - 6.8 * 0.36 = 2.35, and the outer end rises from 4.6 to 6.47.
  const auto browed = [&](Vec at) {
    return Vec{at.x, at.y + expression.browLift - (at.x + 1) * expression.frown * 0.36};
  };
  const Marks brow{Line("-6.2,4.6 -2.6,5.9 2,5.6 5.8,4.8", face.browWidth, face.brows).Mapped(browed)};
  switch (expression.lids) {
    case Lids::Open: return OpenEye(face, expression.frown, gaze) + brow;
    case Lids::Wide:
      return Marks{Patch(EyeWhite, Oval({0, 0.4}, 4, 3.8), {Flat(Ink, Oval({0.4, 0.4}, 0.9, 0.9))})} + brow;
    case Lids::Squeezed:
      return Marks{Line("-5,2.2 0,0.8 4.6,-1", 1.9, Ink), Line("-4.4,-2.4 0,-1 4.6,-1", 1.3, Ink)} + brow;
    case Lids::Shut: return Marks{Line("-5,0.2 0,-1.8 4.6,-0.2", 1.6, Ink)} + brow;
    case Lids::Happy: return Marks{Line("-5,-1 0,1.8 4.6,-1", 1.7, Ink)} + brow;
  }
  return {};
}

Marks Mouth(const Face& face, Mood mood) {
  const auto closed = [&](std::string_view line) {
    if (!face.lips) return Marks{Line(line, 1.15), Fold("5,-13.4 7.2,-13.7 9.4,-13.2", 1.3)};
    return Marks{Flat(*face.lips, "4,-11! 7,-9.8 8.2,-10.1 9.2,-9.8 10.4,-10.9! 7.6,-12.9"), Line(line, 0.9)};
  };
  // Wider than the mouths that use it; their Patch clips it to a strip under the upper lip.
  const Mark teeth = Flat(EyeWhite, Box(0, -10.9, 13, -8));
  switch (mood) {
    case Mood::Calm: return closed("3.6,-10.7 7.4,-11.2 10.6,-10.8");
    case Mood::Grim: return closed("3,-11.9 7,-10.8 10.8,-11.2");
    case Mood::Smirk: return closed("1.8,-9.2 5.6,-11.2 10.8,-10.8");
    case Mood::Smile:
      return {Patch(Throat, "2,-9.2! 7,-9.8 11,-9.4! 9.4,-13 6,-13.9 3.4,-12.2",
                    {teeth, Flat(Tongue, Oval({6, -14}, 3, 2))})};
    case Mood::Grit:
    case Mood::Hurt:
      return {Patch(EyeWhite, "1.2,-13! 2.2,-9.6 7,-9.8 11.2,-9.6! 10.6,-13! 6,-12.9",
                    {Line("1.6,-11.4 6,-11.2 11,-11.4", 0.6)})};
    case Mood::Shout:
    case Mood::Shock:
      return {Patch(Throat, "2.2,-9.8! 7,-9 11.2,-9.3! 10.2,-12.4 9,-15.2 5,-15.5 2.2,-13.6",
                    {Flat(Tongue, Oval({5.4, -15.4}, 3.8, 2.4)), teeth})};
    case Mood::Out: return {Patch(Throat, Oval({7, -12}, 2.6, 2), {Flat(Tongue, Oval({6.4, -13.6}, 2, 1.5))})};
  }
  return {};
}

Marks Features(const Costume& costume, Mood mood) {
  const Face& face = costume.face;
  const Expression expression = ExpressionOf(mood);
  const auto nosed = [&](Vec at) { return Vec{8.6, -2} + (at - Vec{8.6, -2}) * face.nose; };
  return Mapped(Eye(face, expression, 1.2), Transform::At({1.6, -0.4})) +
         Mapped(Eye(face, expression, -0.5), Transform::At({11.6, -0.4}).Scale(-0.56, 0.96)) +
         Mapped({Shade("8.4,-0.6! 10.8,-6! 8.6,-7.6! 6.8,-6.4!"), Line("9,-2.4 11.3,-6.1! 8.4,-7.4", 0.95)}, nosed) +
         Mapped(Mouth(face, mood), Transform::At(MiddleOfMouth).Scale(face.mouth).Move(-MiddleOfMouth));
}

}  // namespace

Marks DrawHead(const Costume& costume, Mood mood) {
  const Face& face = costume.face;
  // Without eyes there are no features, no ear and no jaw movement; the costume's face marks and
  // hair remain.
  const bool human = face.eyes != Face::Eyes::None;
  Mark skull =
      Solid(costume.skin,
            "5,17.6 12,12.6 14.4,5 13.9,0.4 14.6,-4.4 13,-10.6 10.6,-16.4 6.6,-17.8 1,-15.8 -5.4,-11.6 -8.6,-6 "
            "-13.4,-1.4 -15,7 -12,14.4 -4,18.2",
            costume.faceMarks)
          .Depth(3.6);
  if (human) {
    skull.marks += Features(costume, mood);
    skull.marks.push_back(Solid(costume.skin, "-6.6,0.4 -9,2.6 -11.6,1.2 -11.4,-3.4 -8.8,-7 -6.6,-6",
                                {Line("-8,0 -9.8,0 -9.6,-3 -8,-4.6", 0.8)})
                              .Depth(1.2));
    // The ear's outline is clear at x -6 and reaches full ink at -8.5, so no line divides it from
    // the cheek.
    skull.marks.back().root = Mark::Root{{-6, 0}, {-8.5, 0}};
  }
  const double jawDrop = human ? ExpressionOf(mood).jawDrop : 0;
  // The jaw is scaled about x 6, from no effect at y -2 to the full one at -14. The chin stretches
  // what lies below -4. The jaw drop starts at -10 and is complete at -15: for Shock, a point at
  // -12.5 sinks by half of 2.4, while the upper lip near -9 stays.
  const auto shaped = [&](Vec at) {
    const double low = std::clamp((-at.y - 2) / 12, 0.0, 1.0);
    const double below = std::min(at.y + 4, 0.0);
    return Vec{at.x + (at.x - 6) * (face.jaw - 1) * low,
               at.y + below * (face.chin - 1) - jawDrop * std::clamp((-at.y - 10) / 5, 0.0, 1.0)};
  };
  return Mapped(Marks{skull} + costume.hair, shaped);
}

}  // namespace dolgaran::painter::figures
