/*
 * Draws arms and legs in layers, skin first and cloth over it, with one part for each bone. Marks
 * are given in limb coordinates: y runs from 0 at the root through 50 at the joint to 100 at the
 * end, and x from -100 at the back edge to 100 at the front one. A Girth gives the half widths at
 * a given y, and a Segment turns such coordinates into points along its bone, so the same marks
 * fit thick, thin and bent limbs. Hands and shoes have coordinates of their own, placed at the end
 * of the lower bone.
 */
#include "painter/figures/rig/limbs.h"

#include <algorithm>

namespace dolgaran::painter::figures {
namespace {

constexpr double Joint = 50;
constexpr double CapLength = 12;

// Half widths of a limb in front of its bone and behind it, from 0 at the root to 100.
struct Widths {
  double front;
  double back;
};
using Girth = std::function<Widths(double along)>;

double SmoothArm(double along) { return Profile({{0, 8.2}, {20, 7.8}, {50, 6}, {64, 6.3}, {100, 4.2}}, along); }

Widths MuscledArm(double along) {
  return {
      Profile({{0, 8.8}, {9, 9.2}, {20, 7.6}, {33, 8.6}, {45, 6.2}, {50, 5.9}, {63, 7.8}, {82, 5.5}, {100, 4.4}},
              along),
      Profile({{0, 8.8}, {9, 9.4}, {19, 8.2}, {28, 8.4}, {44, 6.1}, {50, 5.9}, {64, 7}, {82, 5.5}, {100, 4.4}}, along)};
}

double SmoothLeg(double along) { return Profile({{0, 12}, {18, 11.6}, {50, 7.6}, {66, 7.6}, {100, 4.4}}, along); }

// The back swells again to 10 at 65 for the calf, while the front has already thinned to about
// 6.8.
Widths MuscledLeg(double along) {
  return {Profile({{0, 12}, {20, 12.8}, {40, 9.6}, {50, 7.6}, {62, 6.8}, {84, 5.2}, {100, 4.5}}, along),
          Profile({{0, 12.6}, {18, 11.8}, {42, 8.2}, {50, 7.6}, {65, 10}, {84, 5.8}, {100, 4.5}}, along)};
}

// Muscle 0 gives the smooth shape and 1 the muscled one; values between blend front and back
// separately.
Girth Flesh(double (*smooth)(double), Widths (*muscled)(double), double muscle, double scale) {
  return [=](double along) {
    const Widths full = muscled(along);
    return Widths{Lerp(smooth(along), full.front, muscle) * scale, Lerp(smooth(along), full.back, muscle) * scale};
  };
}

// Cloth evens out the muscles, and bunches above its hem and beside the joint.
Girth Clothed(Girth flesh, const Tube& tube) {
  // Holds the tube by reference, so the tube must outlive the returned Girth.
  return [flesh, &tube](double along) {
    const auto& [root, joint, below, hem] = tube.slack;
    const double slack =
        Profile({{0, root * 0.5}, {22, (root + joint) / 2}, {Joint, joint}, {82, below}, {100, hem}}, along);
    const double bunching = Profile({{76, 0}, {80, 0}, {91, 0.8}, {100, 0.3}}, along);
    // Added in front and taken off behind, so the cloth sways from side to side near the hem but
    // keeps its width. A slack below 3 weakens the effect.
    const double crumple = std::min(slack / 3, 1.0) * bunching * std::sin(along * 0.52);
    const Widths body = flesh(along);
    // The mean of front and back, or, if less, a straight line from the joint to the nearer end
    // plus 1. On a fully muscled arm of scale 1, at 63, the line gives 5.51, so this is 6.51.
    // Slack 3 then makes 9.51 on both sides and hides the muscle. Slack 0.5 makes 7.01, and in
    // front the flesh wins with 7.8 + 0.3 = 8.1.
    const double even =
        std::min((body.front + body.back) / 2,
                 Lerp(flesh(Joint).front, flesh(along < Joint ? 0 : 100).front, std::abs(along / Joint - 1)) + 1);
    return Widths{std::max(body.front + 0.3, even + slack) + crumple,
                  std::max(body.back + 0.3, even + slack) - crumple};
  };
}

// The part of a limb on one bone, with a round cap at the joint so that the two parts meet at any angle.
class Segment {
 public:
  Segment(Vec from, Vec to, double start, Girth girth) : from(from), to(to), start(start), girth(std::move(girth)) {}

  // From limb coordinates.
  Vec operator()(Vec at) const {
    // The middle of the limb is pushed 1.6 ahead and the edges not at all, so a mark drawn
    // straight across bows as if wrapped round a cylinder.
    const Widths widths = girth(at.y);
    return Centre(at.y) + Ahead().Perpendicular() * (at.x / 100 * (at.x > 0 ? widths.front : widths.back)) +
           Ahead() * (1.6 * std::max(1 - at.x * at.x / 10000, 0.0));
  }

  // Runs along the front, round the far cap, back along the other side and round the near cap. The
  // far cap is a half circle where the limb goes on past the joint, and flattened to 0.22 at a hem
  // or wrist. For the lower part, `end` must lie beyond the joint, which DrawLayer checks before
  // it asks.
  Outline Contour(double end) const {
    constexpr int Steps = 20;
    const double stop = std::min(end, start + Joint);
    Outline points;
    for (int i = 0; i <= Steps; ++i) points.push_back((*this)({100, Lerp(start, stop, 1.0 * i / Steps)}));
    Cap(points, stop, 1, stop == Joint && end > Joint ? 1 : 0.22);
    for (int i = 0; i <= Steps; ++i) points.push_back((*this)({-100, Lerp(stop, start, 1.0 * i / Steps)}));
    Cap(points, start, -1, 1);
    return points;
  }

  // Both distances are measured along the bone from its start; a negative one lies before it.
  Mark::Root Root(double fadeFrom, double fadeTo) const { return {from + Ahead() * fadeFrom, from + Ahead() * fadeTo}; }
  double Thickness() const { return girth(start + Joint / 2).front; }
  // The caps overlap at the joint, so flat marks near it lie on both parts.
  bool Shows(const Mark& mark) const {
    const Rect bounds = BoundsOf({mark});
    // A solid goes to one part, chosen by its middle; otherwise it would be painted twice, once
    // along each bone.
    if (mark.kind == Mark::Kind::Solid) return (bounds.Center().y < Joint) == (start < Joint);
    // A mark from 55 to 60 lies on both parts, as 55 is below 62; one that starts at 65 is left to
    // the lower part.
    return start < Joint ? bounds.y < Joint + CapLength : bounds.Bottom() > Joint - CapLength;
  }

 private:
  Vec Ahead() const { return (to - from).Unit(); }
  Vec Centre(double along) const { return Lerp(from, to, (along - start) / Joint); }

  // Direction -1 makes the arc run from the back edge to the front, as the near end of the contour
  // needs. The half widths can differ, so the circle is centred between the edges and not on the
  // bone. Contour has already added the points at 0 and 180 degrees.
  void Cap(Outline& points, double along, double direction, double roundness) const {
    const Widths widths = girth(along);
    const double radius = (widths.front + widths.back) / 2;
    const Vec middle = Centre(along) + Ahead().Perpendicular() * (widths.front - radius);
    for (int degrees = 15; degrees < 180; degrees += 15) {
      const Vec turn = Vec::Polar(degrees, radius * direction);
      points.push_back(middle + Ahead().Perpendicular() * turn.x + Ahead() * (turn.y * roundness));
    }
  }

  Vec from;
  Vec to;
  double start;
  Girth girth;
};

// One layer of a limb, skin or cloth, from the root to `length`.
LimbDrawing DrawLayer(const Bones& bones, const Girth& girth, double length, Color color, const Marks& marks,
                      Vec rootFade) {
  const Segment upper(bones.root, bones.joint, 0, girth);
  const Segment lower(bones.joint, bones.end, Joint, girth);
  const auto draw = [&](const Segment& segment, const Segment& other, Vec fade) {
    // The shadow strip grows with the limb: a half width of 10 in mid-bone gives 6.2.
    Mark solid = Solid(color, segment.Contour(length)).Depth(segment.Thickness() * 0.62);
    if (length > Joint) solid.joined = other.Contour(length);
    solid.root = segment.Root(fade.x, fade.y);
    for (const Mark& mark : marks) {
      if (!segment.Shows(mark)) continue;
      // A seam turns the corner; a plate or a band stays on its own bone.
      const bool seam = mark.kind == Mark::Kind::Flat && BoundsOf({mark}).width < 100;
      // On the lower part, the points of a seam above the joint go where the upper part puts them,
      // so both copies of the seam coincide.
      solid.marks.push_back(mark.Mapped([&](Vec at) { return seam && at.y < Joint ? upper(at) : segment(at); }));
    }
    return Marks{solid};
  };
  // The ink of the lower part fades in over the first 6 units past the joint, so no outline cuts
  // across the bend.
  return {draw(upper, lower, rootFade), length > Joint ? draw(lower, upper, {0, 6}) : Marks{}};
}

// How sharply the joint is bent, toward the front of the limb when positive.
double Bend(const Bones& bones) {
  // The remainder brings the difference into -180 to 180: bones at -170 and then 170 degrees
  // differ by 340, which becomes a bend of -20.
  return std::remainder((bones.end - bones.joint).Angle() - (bones.joint - bones.root).Angle(), 360);
}

// Folds run out from the crook of the joint, and more of them the more it is bent.
Marks Creases(const Bones& bones, const Tube& tube) {
  Marks creases{Fold("-110,34 -10,22 70,6", 3.6),  Fold("-110,66 -20,78 70,84", 3.4), Line("100,87 40,92 -30,91", 0.8),
                Fold("-110,88 -20,95 70,96", 2.4), Fold("110,46 30,40 -60,30", 3.4),  Line("105,47 50,44 -10,38", 0.9)};
  if (std::abs(Bend(bones)) > 25) {
    creases += {Fold("110,52 20,57 -70,66", 3.4), Line("105,53 50,55 -10,60", 0.9), Line("100,40 60,35 25,28", 0.8)};
  }
  // Cloth that is tight at the joint gets this one line in place of all the folds gathered so far.
  if (tube.slack[1] < 1) creases = {Line("105,47 60,45 20,42", 0.8)};
  const Color light = tube.color.Mix(SheenTone(tube.color), 0.35);
  // The folds are mirrored for a limb that bends backward, to stay with its crook; the two light
  // streaks keep their side.
  return Marks{Line("40,6 48,26 30,47", 5.5, light), Line("40,56 44,68 30,82", 3.6, light)} +
         Mapped(creases, Transform{}.Scale(Bend(bones) < 0 ? -1 : 1, 1));
}

// Lays a sleeve or a trouser leg over the skin of `drawing`, if it has one.
void Dress(LimbDrawing& drawing, const Bones& bones, const Girth& flesh, const Tube& tube, Vec rootFade) {
  if (tube.length <= 0) return;
  const LimbDrawing cloth =
      DrawLayer(bones, Clothed(flesh, tube), tube.length, tube.color, Creases(bones, tube) + tube.marks, rootFade);
  drawing.upper += cloth.upper;
  drawing.lower += cloth.lower;
}

Marks ArmMuscles(double muscle) {
  if (muscle < 0.7) return {};
  return {Fold("100,14 20,22 -90,17", 2.6), Line("90,16 30,21 -20,22", 0.8), Fold("-20,24 -15,36 30,46", 2.4),
          Fold("30,54 0,66 -10,86", 2), Line("80,46 40,45 10,42", 0.7)};
}

Marks DrawHand(const Costume& costume, Hand hand, const Marks& prop) {
  const Color color = costume.gloves.value_or(costume.skin);
  Marks marks = costume.hand;
  switch (hand) {
    case Hand::Fist: {
      marks += {Shade("4,1! 9.4,2.6! 9,-7! 3,-7!"), Line("17,3.2 13.4,3.5 10.6,3", 0.85),
                Line("17.2,-0.4 13,-0.3 9.4,-0.6", 0.85), Line("16.6,-4 13,-3.9 9.4,-4", 0.85),
                Line("9.8,2.4 9,-1.6 9.8,-6.6", 0.9)};
      Mark thumb = Solid(color, "1.6,4.6 5.4,8.6 10.4,8.6 12.8,5 12.2,1.2 9.6,1.4 8.4,4.2 4,1.6").Depth(1.4);
      thumb.root = Mark::Root{{3, 4}, {7, 4}};
      // The prop comes first, so that the fingers and the thumb close over it. In the open hands
      // below it lies on top.
      return prop +
             Marks{
                 Solid(color, "-1.5,4.4! 3,6.2 8,7.6 13.6,7.6 16.4,5.6 17,0 16.2,-5.2 13,-7.4 7,-7 2.4,-5.6 -1.5,-4.4!",
                       marks)
                     .Depth(2.4),
                 thumb};
    }
    case Hand::Open:
      return Marks{Solid(color,
                         "-1.5,4.2! 2,6 5,11 9,13.6 9.8,11.6 7,5.6! 13,7.6 19.4,10.4 20.2,8 11,3! 17,3.6 22.6,3.6 "
                         "22.4,1 11.4,-0.2! "
                         "16,-1.4 21.4,-3.6 20.4,-5.8 10.6,-3.2! 16.6,-9 14.8,-10.4 8,-6 3,-5.2 -1.5,-4.2!",
                         marks + Marks{Line("7.4,4.6 5.6,1.4 2.4,0", 0.7)})
                       .Depth(1.6)} +
             prop;
    case Hand::Palm:
      return Marks{Solid(color,
                         "-1.5,4.2! 3,6 7.6,8.8 11.4,8.8 9.6,5! 16,4.6 21,3 22,0 19.4,-3.6 12,-5.4 4,-5.4 -1.5,-4.2!",
                         marks + Marks{Line("12,2 17,1.8 21.6,1.2", 0.7), Line("12,-1.4 16,-1.2 21,-1.4", 0.7)})
                       .Depth(2)} +
             prop;
    case Hand::Pocketed: {
      // A pocketed hand shows neither hand nor prop, just a flap in the colour of the seat. Its
      // outline is clear at x 1 and full at -2, and depth 0 leaves out the shadow strip.
      Mark pocket = Solid(costume.seat, "-3,7.4! -1.6,0 -3,-7.4! 3,-6 4.6,0 3,6").Depth(0);
      pocket.root = Mark::Root{{1, 0}, {-2, 0}};
      return {pocket};
    }
  }
  return {};
}

}  // namespace

LimbDrawing DrawArm(const Costume& costume, const Tube& sleeve, const Bones& bones, const Pose::Arm& arm,
                    const Marks& prop) {
  constexpr Vec ShoulderFade{-5, 4};
  const Build& build = costume.build;
  const Girth flesh = Flesh(SmoothArm, MuscledArm, build.muscle, build.size * build.armGirth);
  LimbDrawing drawing =
      DrawLayer(bones, flesh, 100, costume.skin, ArmMuscles(build.muscle) + costume.arm, ShoulderFade);
  // A sleeve past the joint covers the whole upper part, so the skin there is dropped. The lower
  // skin stays, as the cuff may end short of the wrist.
  if (sleeve.length > Joint) drawing.upper.clear();
  const double handSize = build.size * build.hands;
  // The hand carries on the line of the forearm, turned by the wrist: a forearm at -90 with wrist
  // 20 points the hand to -70.
  const auto wrist = Transform::At(bones.end).Rotate((bones.end - bones.joint).Angle() + arm.wrist).Scale(handSize);
  const Marks hand = Mapped(DrawHand(costume, arm.hand, prop), wrist, handSize);
  Dress(drawing, bones, flesh, sleeve, ShoulderFade);
  // Added after the sleeve, so the hand covers the cuff. DrawLeg works the other way round and
  // lets the trousers fall over the shoe.
  drawing.lower += hand;
  return drawing;
}

LimbDrawing DrawLeg(const Costume& costume, const Bones& bones, const Pose::Foot& foot) {
  constexpr Vec HipFade{2, 12};
  const Build& build = costume.build;
  const Tube& trousers = costume.trousers;
  // Legs count as more muscled than arms: a muscle of 0.5 becomes 0.8, and from 0.7 up it is 1.
  const Girth flesh = Flesh(SmoothLeg, MuscledLeg, std::min(build.muscle + 0.3, 1.0), build.size * build.legGirth);
  LimbDrawing drawing = DrawLayer(bones, flesh, 100, costume.skin, costume.leg, HipFade);
  if (trousers.length > Joint) drawing.upper.clear();
  if (trousers.length >= 100) drawing.lower.clear();

  const double size = build.size * build.feet;
  const auto ankle = Transform::At(bones.end).Rotate(foot.toe).Scale(size);
  const bool onTiptoe = foot.y == 0 && foot.toe < 0 && foot.length > 0;
  const auto stepping = [&](Vec at) {
    const Vec ball{BallOfFoot.x * foot.length, BallOfFoot.y};
    // Taken from x before it is shortened below. It rises from 0 at three units behind the ball to
    // 1 at three units ahead, so the sole bends gradually.
    const double toes = onTiptoe ? std::clamp((at.x - BallOfFoot.x + 3) / 6, 0.0, 1.0) : 0;
    // Shortens the foot from x 6 onward and leaves the heel alone. With length 0.5, x 12 is scaled
    // by 1 - 0.5 * 0.65 = 0.675 to 8.1, and x 26 by 0.5 to 13.
    at.x *= at.x > 6 ? Lerp(1, std::abs(foot.length), (at.x - 6) / at.x * 1.3) : 1;
    if (foot.length < 0) at.x = -at.x;
    // On tiptoe the toes are turned back about the ball by as much as the ankle turns the shoe:
    // with toe -30 they get 30 back and lie flat.
    return ankle(ball + (at - ball).Rotated(-foot.toe * toes));
  };
  drawing.lower += Mapped(costume.shoe, stepping, size);

  Dress(drawing, bones, flesh, trousers, HipFade);
  return drawing;
}

}  // namespace dolgaran::painter::figures
