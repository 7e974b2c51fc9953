/*
 * Turns one costume and one pose into a finished drawing. The Dresser builds a skeleton, has each
 * part drawn in its own coordinates and maps it onto the bones. Draw joins the parts from back to
 * front, and the pose decides where the head, the near leg and the far forearm come in that order.
 * The whole is then set on the floor or spun about its middle, and a wake is added last because it
 * is measured from the final bounds.
 */
#include "painter/figures/rig/figure.h"

#include <algorithm>

#include "painter/figures/rig/head.h"
#include "painter/figures/rig/limbs.h"
#include "painter/figures/rig/skeleton.h"

namespace dolgaran::painter::figures {
namespace {

constexpr Vec MiddleOfFace{2, -2};
constexpr Color SmearHaze{0xdff2ff, 0.45};
constexpr Color SmearCore{0xffffff, 0.85};

// Hair and cloth spread out on the floor.
Vec AboveFloor(Vec point) { return {point.x, std::max(point.y, 0.0)}; }

// A blur of the turning body, and streaks that trail from it.
Marks Wake(const Rect& body, double length) {
  // Each streak is a wedge from the body's middle to a point behind it. Its y is a share of half
  // the height and its x scales the length: for a body 40 wide and a length of 20, {1, 0.5} ends
  // 40 behind the middle.
  const Vec middle = body.Center();
  Marks wake{{Mark::Kind::Smear, SmearHaze, Oval(middle, body.width / 2, body.height / 2)}};
  for (const Vec streak : {Vec{0.7, 0.88}, {1, 0.5}, {0.75, 0.1}, {0.95, -0.35}, {0.6, -0.8}}) {
    const Vec head = middle + Vec{0, streak.y * body.height / 2};
    const Vec tail = head - Vec{body.width / 2 + length * streak.x, 0};
    const Vec half{0, body.height / 28};
    wake.push_back({Mark::Kind::Smear, SmearCore, {head + half, tail, head - half}});
  }
  return wake;
}

// Puts one costume on one skeleton.
class Dresser {
 public:
  Dresser(const Costume& costume, const Pose& pose, Vec squeeze)
      : costume(costume), pose(pose), skeleton(costume.build, pose, squeeze), room(std::min(squeeze.x, 1.0)) {}

  Figure Draw() const {
    const LimbDrawing farArm =
        DrawArm(costume, costume.farSleeve.value_or(costume.sleeve), skeleton.farArm, pose.farArm, pose.farProp);
    const LimbDrawing nearArm = DrawArm(costume, costume.sleeve, skeleton.nearArm, pose.nearArm, pose.nearProp);
    const LimbDrawing farLeg = DrawLeg(costume, skeleton.farLeg, pose.farFoot);
    const LimbDrawing nearLeg = DrawLeg(costume, skeleton.nearLeg, pose.nearFoot);
    const Marks head = Mapped(DrawHead(costume, pose.head.mood), skeleton.head, costume.build.head);
    const bool kneeRaised = !costume.skirt && NearKneeIsRaised();

    Marks drawing = Smears() + Streamers(Streamer::From::Back) + Streamers(Streamer::From::Head) +
                    Mapped(costume.backHair, skeleton.head, costume.build.head) + Lining() + Dimmed(farArm.upper);
    // The far forearm goes in either here, dimmed and behind the legs, or undimmed after the torso
    // further down, but never twice.
    if (!pose.farHandInFront) drawing += Dimmed(farArm.lower);
    drawing += Dimmed(farLeg.upper + farLeg.lower) + Seat();
    if (!kneeRaised) drawing += nearLeg.upper + nearLeg.lower;
    drawing += Torso() + Neck() + Garments() + Streamers(Streamer::From::Front);
    if (!pose.headInFront) drawing += head;
    if (kneeRaised) drawing += nearLeg.upper + nearLeg.lower;
    if (pose.farHandInFront) drawing += farArm.lower;
    drawing += nearArm.upper + nearArm.lower;
    if (pose.headInFront) drawing += head;

    // AboveFloor flattens whatever falls below y 0, while a spinning figure is turned as a whole
    // and not held to the floor. The face's position must pass through the same placing as the
    // marks.
    const Mapping placing = pose.spin == 0 ? AboveFloor : Spinning(drawing);
    drawing = Mapped(drawing, placing);
    if (pose.wake > 0) drawing += Wake(BoundsOf(drawing), pose.wake);
    return {drawing, placing(skeleton.head(MiddleOfFace))};
  }

 private:
  // A spinning figure turns about its own middle, which stays where the hips were.
  Mapping Spinning(const Marks& drawing) const {
    const auto turn = Transform{}.Rotate(-pose.spin);
    return Transform::At(skeleton.hips - BoundsOf(Mapped(drawing, turn)).Center()) * turn;
  }

  bool NearKneeIsRaised() const {
    const Vec thigh = skeleton.nearLeg.joint - skeleton.nearLeg.root;
    // A thigh along the trunk would give 1, one hanging straight down -1 and a right angle 0, so
    // 0.1 asks for a knee slightly above the right angle.
    return thigh.Unit().Dot((skeleton.neckBase - skeleton.hips).Unit()) > 0.1;
  }

  // Leaves out the marks that are wholly round the other side of the body.
  Marks Facing(const Marks& marks) const {
    Marks facing;
    for (Mark mark : marks) {
      // One visible point keeps the whole mark. Marks inside a hidden one go with it. The loop
      // works on copies, so the costume stays as it is.
      if (std::ranges::none_of(mark.points, [&](Vec at) { return skeleton.Shows(at); })) continue;
      mark.marks = Facing(mark.marks);
      facing.push_back(std::move(mark));
    }
    return facing;
  }

  Marks OnBody(const Marks& marks) const {
    return Mapped(
        Facing(marks), [&](Vec at) { return skeleton.OnBody(at); }, costume.build.size);
  }

  Marks OnCloth(const Marks& marks) const {
    return Mapped(
        Facing(marks), [&](Vec at) { return skeleton.OnCloth(at, costume.skirt); }, costume.build.size);
  }

  Marks Lining() const { return OnCloth(costume.lining); }

  Marks Seat() const {
    // The seat reaches up to 20 while the torso starts at 11 and is drawn later, so the two
    // overlap at the waist.
    Mark seat = Solid(costume.seat, Box(-150, -22, 290, 20), {Line("0,12 0,2 1,-8", 0.8)}).Depth(7);
    seat.root = Mark::Root{{0, -12}, {0, 4}};
    return OnBody({seat});
  }

  Marks Torso() const {
    Mark torso = Solid(costume.shirt.value_or(costume.skin), Box(-150, 11, 290, 102)).Depth(8 * costume.build.chest);
    // Marks of other kinds are painted on the torso itself. The Solid ones are left to Garments,
    // whose filter is the exact opposite, so a mark goes to just one of the two.
    std::ranges::copy_if(costume.torso, std::back_inserter(torso.marks),
                         [](const Mark& mark) { return mark.kind != Mark::Kind::Solid; });
    return OnBody({torso});
  }

  Marks Garments() const {
    Marks loose;
    std::ranges::copy_if(costume.torso, std::back_inserter(loose),
                         [](const Mark& mark) { return mark.kind == Mark::Kind::Solid; });
    return OnCloth(loose);
  }

  Marks Neck() const {
    const Vec up = skeleton.neckTop - skeleton.neckBase;
    // In the neck's shape, x counts in radii and y runs from 0 at the base to 1 at the top. Three
    // quarters of the chest's extra girth counts: a chest of 2 makes the radius 1.75 times as
    // large.
    const double radius = 6.2 * costume.build.size * Lerp(1, costume.build.chest, 0.75);
    Mark neck = Solid(costume.skin, "-1.15,0 -1,0.6 -1,1.4! 1,1.4! 0.95,0.6 1.05,0 0.3,-0.42 -0.6,-0.3",
                      {Shade("-2,0.8! 2,0.2! 2,2! -2,2!"), Line("-0.5,0.9 0,0.3 0.45,-0.2", 0.7)});
    neck.root = Mark::Root{{0, -0.3}, {0, 0.2}};
    return {neck.Mapped(Transform{up.Unit().Perpendicular() * -radius, up, skeleton.neckBase})};
  }

  Marks Streamers(Streamer::From from) const {
    Marks marks;
    double phase = skeleton.Phase();
    for (const Streamer& streamer : costume.streamers) {
      // The phase advances before the test, so a streamer keeps its own phase whichever pass draws
      // it.
      phase += 100;
      if (streamer.from == from) marks.push_back(DrawStreamer(streamer, phase));
    }
    return marks;
  }

  // It sets out in its own direction and bends, wavering, toward where its weight and the wind pull it.
  Mark DrawStreamer(const Streamer& streamer, double phase) const {
    constexpr int Steps = 20;
    const bool onHead = streamer.from == Streamer::From::Head;
    const Vec setOut = Heading(streamer.heading);
    const double start =
        HeadingOf(onHead ? skeleton.head(setOut) - skeleton.head.origin : setOut.Rotated(-pose.trunk.lean));
    // The eighth power makes the wind fade fast in a tight cell: with a room of 0.9 about 0.43 of
    // it is left, while the downward pull stays whole.
    const double pull = HeadingOf(Vec{0, -1} + pose.wind * (1.5 * std::pow(room, 8)));
    // Takes the shorter way round: a difference of 270 becomes -90.
    const double turn = std::remainder(pull - start, 360);
    const double length = streamer.length * (pose.spin == 0 ? 1 : 0.7);
    std::vector<Transform> spine;
    Vec at = onHead ? skeleton.head(streamer.root) : skeleton.OnBody(streamer.root);
    for (int i = 0; i <= Steps; ++i) {
      const double t = 1.0 * i / Steps;
      const double waver = std::sin(Radians(phase + t * 400)) * t * (12 + 22 * pose.wind.Length());
      // The bend is quick at first and then settles: a streamer 30 long has made about 93 percent
      // of its turn at the tip, where the waver is widest.
      Vec ahead = Heading(start + turn * (1 - std::exp(-t * length / 11)) + waver);
      const double half =
          Profile({{0, streamer.widths[0]}, {0.42, streamer.widths[1]}, {1, streamer.widths[2]}}, t) / 2;
      // A step that would sink into the floor at y 0 is laid flat instead, and goes backward
      // unless it was clearly heading forward.
      if (at.y + ahead.y * length / Steps < half + 1) ahead = {ahead.x > 0.3 ? 1 : -1, 0};
      spine.push_back({ahead.Perpendicular() * half, ahead, at});
      at += ahead * (length / Steps);
    }
    const auto along = [&](Vec point) {
      // The limit of 0.999 keeps i at 19 or less, so that i + 1 stays within the 21 entries of the
      // spine. A y of 50 gives place 10.
      const double place = std::clamp(point.y / 100, 0.0, 0.999) * Steps;
      const auto i = static_cast<size_t>(place);
      return Lerp(spine[i]({point.x, 0}), spine[i + 1]({point.x, 0}), place - i);
    };
    if (!streamer.strands)
      return Solid(streamer.color, "-1,0! 1,0! 1,100! 0,93! -1,98!").Depth(streamer.widths[1] * 0.35).Mapped(along);
    return Solid(streamer.color, "-1,0! 1,0! 1,50 1.5,84! 0.5,70! 0.2,100! -0.5,74! -1.4,90! -1,50",
                 {Line("0.4,8 0.5,40 0.5,70", 0.8), Line("-0.3,20 -0.4,50 -0.5,74", 0.8),
                  Line("0,6 0,20 0.05,44", 2.2, SheenTone(streamer.color))})
        .Mapped(along);
  }

  Marks Smears() const {
    if (!pose.smear) return {};
    // The order has to match the values of the pose's limb, which index this array.
    const std::array limbs{&skeleton.nearArm, &skeleton.farArm, &skeleton.nearLeg, &skeleton.farLeg};
    const Bones& limb = *limbs.at(static_cast<size_t>(pose.smear->limb));
    const Vec tip = limb.end + (limb.end - limb.joint).Unit() * 4;
    const Vec from = tip + pose.smear->from;
    const Vec via = tip + pose.smear->via;
    const auto along = [&](Vec point) {
      // The nested Lerps give a quadratic curve that starts at `from`, bends toward `via` and ends
      // at the tip. The x of a point becomes its distance to the side of that curve.
      const double t = point.y / 100;
      const Vec first = Lerp(from, via, t);
      const Vec second = Lerp(via, tip, t);
      return Lerp(first, second, t) + (second - first).Unit().Perpendicular() * point.x;
    };
    const Mark wide{Mark::Kind::Smear, SmearHaze, Trace("-10,100! -9,55 -6,8! -3,46! 0,0! 3,50! 7,20! 9.5,60 10,100!")};
    const Mark core{Mark::Kind::Smear, SmearCore, Trace("-6,100! -3.5,60 0,18! 3.5,60 6,100!")};
    return Mapped({wide, core}, along);
  }

  const Costume& costume;
  const Pose& pose;
  Skeleton skeleton;
  double room;  // Less than 1 in a tight cell, where streamers give way before limbs do.
};

}  // namespace

Figure DrawFigure(const Costume& costume, const Pose& pose, Vec squeeze) {
  return Dresser(costume, pose, squeeze).Draw();
}

}  // namespace dolgaran::painter::figures
