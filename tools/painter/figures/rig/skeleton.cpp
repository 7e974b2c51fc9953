/*
 * Turns a pose and a build into joint positions, then maps points on the torso or on loose
 * clothing into the picture. The constructor places the spine's three points first, because the
 * shoulders, hips and torso rings are all measured from them. The limbs follow, the squeeze then
 * moves the joints, and the head is set last on the moved neck. Surface points are given as
 * degrees round the body and a height where 0 is the hips and 100 the neck base. The build and the
 * pose are held by reference, so both must outlive the skeleton.
 */
#include "painter/figures/rig/skeleton.h"

#include <algorithm>

namespace dolgaran::painter::figures {
namespace {

constexpr double TorsoLength = 61;
constexpr double NeckLength = 11;
constexpr double UpperArmLength = 31;
constexpr double ForearmLength = 28;
constexpr double LegBoneLength = 47;
// A height on the torso's scale of 0 to 100, not a length like those above.
constexpr double ShoulderHeight = 81;
// Signs for the sideways offset of a limb's root. Positive is toward the front of the picture, so
// with the chest turned to the viewer the near shoulder lies to the rear and the far one ahead.
constexpr double Near = -1;
constexpr double Far = 1;

double Sin(double degrees) { return std::sin(Radians(degrees)); }
double Cos(double degrees) { return std::cos(Radians(degrees)); }
// Counted forward from upright, whereas Heading counts from straight down.
Vec Leaning(double degrees) { return Vec::Polar(90 - degrees); }

// From a leg's root to the point `length` along it.
Vec Along(const Bones& leg, double length) {
  const Vec thigh = leg.joint - leg.root;
  // The result is relative to the root and follows the bend, so a bent knee brings it closer. Past
  // the ankle it runs on in the shin's direction.
  if (length <= thigh.Length()) return thigh.Unit() * length;
  return thigh + (leg.end - leg.joint).Unit() * (length - thigh.Length());
}

}  // namespace

Skeleton::Skeleton(const Build& build, const Pose& pose, Vec squeeze)
    : build(build), pose(pose), torsoLength(TorsoLength * build.torso * build.size) {
  const Pose::Trunk& trunk = pose.trunk;
  hips = Vec{trunk.x, trunk.y} * (build.size * build.legs);
  // A stout body lies higher on the floor.
  hips.y = std::max({hips.y, SectionAt(30).halfDepth + 2, SectionAt(72).halfDepth});
  // The curl is split between the halves: with lean 10 and curl 20 the lower half leans 0 degrees
  // and the upper 20.
  waist = hips + Leaning(trunk.lean - trunk.curl / 2) * (torsoLength / 2);
  neckBase = waist + Leaning(trunk.lean + trunk.curl / 2) * (torsoLength / 2);
  // A head that looks back is mirrored below, so its nod must turn the other way to stay downward.
  const double nod = pose.head.looksBack ? -pose.head.nod : pose.head.nod;
  // The neck follows the upper trunk for 60% and the nod for 40%, plus 6 degrees forward: a trunk
  // at 20 and a level head give 18.
  neckTop =
      neckBase + Leaning(Lerp(trunk.lean + trunk.curl / 2, nod, 0.4) + 6) * (NeckLength * build.neck * build.size);
  nearArm = Arm(pose.nearArm, Near);
  farArm = Arm(pose.farArm, Far);
  nearLeg = Leg(pose.nearFoot, Near);
  farLeg = Leg(pose.farFoot, Far);
  Squeeze(squeeze);
  head = Transform::At(neckTop)
             .Rotate(-nod)
             .Scale(pose.head.looksBack ? -build.head : build.head, build.head)
             .Move({3, 9});
}

void Skeleton::Squeeze(Vec squeeze) {
  // Heights shrink toward the ankle of a flat foot, not toward the floor: at 0.5 a point at 50.5
  // drops to 30.5, and one at 10.5 stays.
  const auto apply = [&](Vec& point) {
    point = {point.x * squeeze.x, AnkleHeight + (point.y - AnkleHeight) * squeeze.y};
  };
  // Both are taken before the spine moves: the neck keeps its length, and the shift of the
  // shoulders is the difference from this old position.
  const Vec neck = neckTop - neckBase;
  const Vec shoulders = Spine(ShoulderHeight);
  for (Vec* point : {&hips, &waist, &neckBase}) apply(*point);
  neckTop = neckBase + neck;
  for (Bones* leg : {&nearLeg, &farLeg}) {
    for (Vec* point : {&leg->root, &leg->joint, &leg->end}) apply(*point);
  }
  // The shoulders keep their width, so the arms move with them.
  for (Bones* arm : {&nearArm, &farArm}) {
    const Vec root = arm->root + Spine(ShoulderHeight) - shoulders;
    for (Vec* point : {&arm->joint, &arm->end}) {
      *point = root + Vec{(point->x - arm->root.x) * squeeze.x, (point->y - arm->root.y) * squeeze.y};
    }
    // Stored last, since the elbow and hand offsets above are measured from the old root.
    arm->root = root;
  }
}

Skeleton::Section Skeleton::SectionAt(double height) const {
  const double girth = build.size * Profile({{0, build.hips},
                                             {28, build.waist},
                                             {70, build.chest},
                                             {92, build.chest},
                                             {103, Lerp(1, build.chest, 0.6)},
                                             {110, Lerp(1, build.chest, 0.6)}},
                                            height);
  const double width = Profile({{-24, 7},
                                {-12, 15.5},
                                {0, 17.5},
                                {18, 16},
                                {34, 15.5},
                                {55, 19.5},
                                {72, 22},
                                {86, 22.5},
                                {94, 18},
                                {101, 10},
                                {107, 8.2},
                                {125, 9}},
                               height);
  const double depth = Profile({{-24, 6},
                                {-12, 12.5},
                                {0, 14},
                                {18, 12.4},
                                {34, 12},
                                {55, 14},
                                {72, 15.5},
                                {86, 13.5},
                                {94, 11},
                                {101, 8.4},
                                {107, 7.8},
                                {125, 8.6}},
                               height);
  const double forward = Profile({{-5, -2}, {30, 0.8}, {68, 1.5}, {95, -1}, {120, 1.5}}, height);
  // The belly adds its full amount to the depth and half to the forward shift, so 14 puts the
  // front 21 further out and the back only 7. The bust adds equally to both and leaves the back
  // where it was.
  const double belly =
      build.belly * Profile({{-24, 0}, {-4, 5}, {14, 12}, {34, 14}, {60, 8}, {90, 0}, {99, 0}}, height);
  const double bust = build.bust * Profile({{45, 0}, {53, 0.4}, {63, 3.4}, {74, 2}, {88, 0}, {99, 0}}, height);
  return {width * girth + belly * 0.85, depth * girth + belly + bust, forward + belly * 0.5 + bust};
}

// The hips turn about half as far as the chest.
double Skeleton::TwistAt(double height) const {
  // For a chest at 90 the hips are at 65, and the full twist is reached from height 70 up.
  return Lerp(40, pose.trunk.twist, Lerp(0.5, 1, std::clamp(height / 70, 0.0, 1.0)));
}

Vec Skeleton::Up(double height) const {
  // The direction of the spine's curve at this height, held constant below the hips and above the
  // neck base.
  return Lerp(waist - hips, neckBase - waist, std::clamp(height / 100, 0.0, 1.0)).Unit();
}

Vec Skeleton::Spine(double height) const {
  const double t = std::clamp(height / 100, 0.0, 1.0);
  // A quadratic curve from hips to neck base with the waist as its handle. Heights outside 0 to
  // 100 go straight on from its ends, so 110 lies a tenth of the torso's length past the neck
  // base.
  return Lerp(Lerp(hips, waist, t), Lerp(waist, neckBase, t), t) + Up(height) * ((height / 100 - t) * torsoLength);
}

double Skeleton::Bearing(Vec at) const {
  const double twist = TwistAt(at.y);
  // With the chest ahead its middle (x = 0) is on the front edge, at 0; with the chest to the
  // viewer it is at 90. The 1.2 allows for a body wider than it is deep.
  return at.x + Vec{Cos(twist), Sin(twist) * 1.2}.Angle();
}

bool Skeleton::Shows(Vec at) const { return Bearing(at) > 0 && Bearing(at) < 180; }

double Skeleton::Phase() const { return pose.trunk.y * 50 + pose.trunk.lean * 17 + pose.nearFoot.x * 5 + pose.spin; }

// The torso is a stack of ellipses, seen a little from above.
Vec Skeleton::Ring(Vec at, double lift) const {
  const Section section = SectionAt(at.y);
  const double twist = TwistAt(at.y);
  // Half the visible width of a turned ellipse: the half depth in profile, the half width when
  // seen from the front.
  const double radius = std::hypot(section.halfDepth * Cos(twist), section.halfWidth * Sin(twist)) + lift;
  const double bearing = std::clamp(Bearing(at), 0.0, 180.0);
  const Vec up = Up(at.y);
  // The forward shift shows only as far as the body is in profile. The last term makes the middle
  // of each ring dip below its edges.
  return Spine(at.y) - up.Perpendicular() * (section.forward * Cos(twist) + radius * Cos(bearing)) -
         up * (Sin(bearing) * radius * 0.14);
}

// Where cloth ends up that hangs `length` from the hips, between the rearmost leg (frontness 0) and the foremost (1).
Vec Skeleton::Hang(double length, double frontness, bool skirt) const {
  const double lean = pose.trunk.lean - pose.trunk.curl / 2;
  // Cloth follows 40% of a moderate lean but all of a steep one: 30 degrees gives -12, and 60
  // gives -60.
  const double down = std::abs(lean) < 55 ? -0.4 * lean : -lean;
  const auto swing = [&](Vec reach) { return std::remainder(HeadingOf(reach) - down, 360); };
  Vec back = Along(nearLeg, length);
  Vec front = Along(farLeg, length);
  // Either leg may be the rear one, so they are sorted by swing, measured from where the cloth
  // would hang.
  if (swing(back) > swing(front)) std::swap(back, front);
  // The 4 degrees on either side keep the cloth spread when the legs are together. A coat's front
  // stops at 26 degrees, while a skirt goes wherever the front leg goes.
  const double backSwing = std::clamp(swing(back), -75.0, skirt ? 25.0 : 0.0) - 4;
  const double frontSwing = (skirt ? swing(front) : std::clamp(swing(front), -60.0, 26.0)) + 4;
  const double reach = skirt ? Lerp(back.Length(), front.Length(), frontness) : length;
  // A skirt rides up over a raised thigh.
  const double overKnee = Profile({{0, 0}, {14, 1}, {50, 1}, {80, 0}, {90, 0}}, length / (build.size * build.legs));
  const double ride = skirt ? 13 * overKnee * frontness * std::max(Sin(frontSwing), 0.0) : 0;
  return Heading(down + Lerp(backSwing, frontSwing, frontness)) * reach - Heading(down) * ride;
}

Vec Skeleton::OnCloth(Vec at, bool skirt) const {
  const double lift = Profile({{0, 3}, {30, 3}, {70, 1}, {100, 0.7}}, at.y);
  // Below the hips there are no rings to use: the point starts on the hip ring and Hang adds the
  // rest.
  const Vec onRing{at.x, std::max(at.y, 0.0)};
  const double bearing = std::clamp(Bearing(onRing), 0.0, 180.0);
  const double frontness = (1 + Cos(bearing)) / 2;
  // A tumbling figure wraps its coat round itself.
  const double below = std::max(-at.y, 0.0) / 100 * TorsoLength * build.size * build.legs * (pose.spin == 0 ? 1 : 0.4);
  // Zero from height 40 up, so the cloth is steady at the chest and moves more the further it
  // hangs.
  const double looseness = std::pow((std::max(40 - onRing.y, 0.0) * 0.6 + below) / 100, 1.2) * build.flutter;
  const double ripple = Sin(bearing * 4 + Phase()) * looseness * (1.2 + 4 * pose.wind.Length());
  // The wind moves the back of the cloth most; the front of a skirt stays against the legs.
  Vec point = Ring(onRing, lift) + pose.wind * (looseness * Lerp(40, skirt ? 0 : 14, frontness));
  if (below > 0) point += Hang(below, frontness, skirt);
  return point + Up(0) * ripple;
}

Bones Skeleton::Arm(const Pose::Arm& arm, double side) const {
  const double length = build.size * build.arms;
  const Vec up = Up(ShoulderHeight);
  const Vec heading = Heading(arm.upper);
  const double across = side * SectionAt(ShoulderHeight).halfWidth * 0.88 * Sin(pose.trunk.twist);
  // The shoulder follows the arm a little: it shrugs when the arm is raised, and rolls into a punch.
  const Vec shoulder = Spine(ShoulderHeight) - up.Perpendicular() * (across - 1.5) + (heading + up) * 2.5;
  const Vec elbow = shoulder + heading * (UpperArmLength * length * arm.upperLength);
  return {shoulder, elbow, elbow + Heading(arm.fore) * (ForearmLength * length * arm.foreLength)};
}

// The knee is wherever two equal bones from the hip and the ankle meet; a leg that cannot reach stretches.
Bones Skeleton::Leg(const Pose::Foot& foot, double side) const {
  const double length = build.size * build.legs;
  const Vec hip = hips - Up(0).Perpendicular() * (side * 7 * build.hips * build.size * Sin(TwistAt(0)));
  const auto depthOf = [&](Vec sole) { return -Vec{sole.x * foot.length, sole.y}.Rotated(foot.toe).y; };
  // The ankle stands as high as the lowest of ball and heel needs: 10.5 for a flat foot, 13 with
  // the toe straight down, and at least 7.
  const double standing = std::max({depthOf(BallOfFoot), depthOf({-8, -AnkleHeight}), 7.0}) * build.size * build.feet;
  const Vec ankle{foot.x * length, foot.y * length + standing};
  const Vec span = ankle - hip;
  const double bone = LegBoneLength * length;
  // For bones of 47 and a span of 80 the knee stands out by about 24.7. The floor of 1 keeps the
  // root real when the span is longer than both bones.
  const double bend = std::sqrt(std::max(bone * bone - span.Dot(span) / 4, 1.0));
  // The knee points where the foot does, out of the picture too.
  const double facing = std::copysign(Lerp(0.2, 1, std::min(std::abs(foot.length), 1.0)), foot.length);
  return {hip, hip + span / 2 + span.Unit().Perpendicular() * (bend * facing), ankle};
}

}  // namespace dolgaran::painter::figures
