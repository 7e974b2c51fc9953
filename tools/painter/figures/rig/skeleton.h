#pragma once

#include "painter/figures/rig/costume.h"
#include "painter/figures/rig/pose.h"

namespace dolgaran::painter::figures {

inline constexpr double AnkleHeight = 10.5;
inline constexpr Vec BallOfFoot{13, -AnkleHeight};

// The unit vector of a pose's direction: 0 is down, 90 ahead.
inline Vec Heading(double degrees) { return Vec::Polar(degrees - 90); }
inline double HeadingOf(Vec direction) { return direction.Perpendicular().Angle(); }

// The three joints of an arm or a leg.
struct Bones {
  Vec root;
  Vec joint;
  Vec end;
};

// A pose worked out for one build: where the joints are, and where the surface of the torso lies.
class Skeleton {
 public:
  // `squeeze` scales the distances between the joints, not the flesh on them: it fits a pose into a given cell.
  Skeleton(const Build& build, const Pose& pose, Vec squeeze);

  // From torso coordinates. Points round the back of the body land on its edge.
  Vec OnBody(Vec at) const { return Ring(at, 0); }
  // The same for a loose garment, which stands off the body, hangs over the legs and follows the wind.
  Vec OnCloth(Vec at, bool skirt) const;
  bool Shows(Vec at) const;
  // How far round from the front edge of the body a point is seen: 0 to 180 if it shows.
  double Bearing(Vec at) const;
  // A number that differs from pose to pose, so that cloth and hair never ripple twice alike.
  double Phase() const;

  Bones nearArm;
  Bones farArm;
  Bones nearLeg;
  Bones farLeg;
  Vec hips;
  Vec neckBase;
  Vec neckTop;
  Transform head;

 private:
  struct Section {
    double halfWidth;
    double halfDepth;
    double forward;
  };

  Section SectionAt(double height) const;
  double TwistAt(double height) const;
  Vec Spine(double height) const;
  Vec Up(double height) const;
  Vec Ring(Vec at, double lift) const;
  Vec Hang(double length, double frontness, bool skirt) const;
  Bones Arm(const Pose::Arm& arm, double side) const;
  Bones Leg(const Pose::Foot& foot, double side) const;
  void Squeeze(Vec squeeze);

  const Build& build;
  const Pose& pose;
  double torsoLength;
  Vec waist;  // The handle of the spine's curve.
};

}  // namespace dolgaran::painter::figures
