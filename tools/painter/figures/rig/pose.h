#pragma once

#include <optional>

#include "painter/figures/rig/mark.h"

namespace dolgaran::painter::figures {

enum class Mood { Calm, Grim, Smirk, Smile, Grit, Shout, Hurt, Shock, Out };
enum class Hand { Fist, Open, Palm, Pocketed };
enum class Limb { NearArm, FarArm, NearLeg, FarLeg };

// One attitude of the body, written for a figure whose hips are 104 high when it stands straight; it is scaled to each
// build. The near limbs are those on the viewer's side. Angles are degrees.
struct Pose {
  struct Trunk {
    double x = 0;  // Of the hips.
    double y = 102;
    double lean = 0;    // Forward from upright.
    double curl = 0;    // Hunched when positive, arched when negative.
    double twist = 45;  // The chest faces ahead at 0 and the viewer at 90; below 0 the back shows.
  };
  struct Head {
    double nod = 0;  // Downward from level.
    Mood mood = Mood::Grim;
    bool looksBack = false;
  };
  // Directions in the picture: 0 is down, 90 ahead, 180 up, -90 behind.
  struct Arm {
    double upper = 0;
    double fore = 10;
    Hand hand = Hand::Fist;
    double upperLength = 1;  // Less than 1 when it points out of the picture.
    double foreLength = 1;
    double wrist = 0;  // Bend toward the thumb.
  };
  struct Foot {
    double x = 0;       // Of the ankle.
    double y = 0;       // Of the foot's lowest point.
    double toe = 0;     // Upward from flat.
    double length = 1;  // Less than 1 when it points out of the picture, negative when it points behind.
  };
  // The path that a hand or foot has just come along, as offsets from where it is now.
  struct Smear {
    Limb limb;
    Vec from;
    Vec via;
  };

  Trunk trunk{};
  Head head{};
  Arm nearArm{};
  Arm farArm{};
  Foot nearFoot{-14, 0, 0, 0.8};
  Foot farFoot{12};
  Vec wind{};  // Where hair and hems are blown; 1 is a gale.

  double spin = 0;  // Of the whole figure, forward.
  double wake = 0;  // The length of the streaks behind a figure that spins along.
  bool farHandInFront = false;
  bool headInFront = false;
  std::optional<Smear> smear{};
  Marks nearProp{};  // What the hands hold, in hand coordinates.
  Marks farProp{};

  Pose Spun(double degrees) const { return With(&Pose::spin, degrees); }
  Pose Rushing(double streaks) const { return With(&Pose::wake, streaks); }
  Pose Blown(Vec gust) const { return With(&Pose::wind, gust); }
  Pose Feeling(Mood mood) const { return With(&Pose::head, {head.nod, mood, head.looksBack}); }
  Pose Arms(Arm near, Arm far) const { return With(&Pose::nearArm, near).With(&Pose::farArm, far); }
  Pose Feet(Foot near, Foot far) const { return With(&Pose::nearFoot, near).With(&Pose::farFoot, far); }
  Pose FarHandInFront() const { return With(&Pose::farHandInFront, true); }
  Pose HeadInFront() const { return With(&Pose::headInFront, true); }
  Pose Smeared(Limb limb, Vec from, Vec via) const { return With(&Pose::smear, Smear{limb, from, via}); }
  Pose Holding(Marks near, Marks far = {}) const { return With(&Pose::nearProp, near).With(&Pose::farProp, far); }
  // With the hips moved and the feet left where they are.
  Pose Shifted(Vec by, double moreLean = 0) const {
    return With(&Pose::trunk, {trunk.x + by.x, trunk.y + by.y, trunk.lean + moreLean, trunk.curl, trunk.twist});
  }

 private:
  template <typename T>
  Pose With(T Pose::*field, std::type_identity_t<T> value) const {
    Pose changed = *this;
    changed.*field = std::move(value);
    return changed;
  }
};

}  // namespace dolgaran::painter::figures
