#pragma once

#include <array>
#include <cstdint>

#include "stage/character_image_data.h"

namespace dolgaran {

// How a hero's frame moves it on the ground.
enum class HeroMoveKbn { MoveNot, Move, MoveHighSpeed, MoveBack, Jump, DirectionChange };

// The heroes' frame records by name. A Hit frame hurts; a Swish frame sounds the swing; an About frame turns round.
namespace hero_frame {

// clang-format off
enum Record : std::int16_t {
  Stance, Sway1, Sway2, Sway3, Step1,  // 0
  Step2, Step3, Step4, TakeOff, Rise,  // 5
  Tuck, Crouch, Roll1, Roll2, Roll3,  // 10
  JabWindUp, JabHit, JabOut, JabBack, StraightWindUp1,  // 15
  StraightWindUp2, StraightHit, StraightOut, StraightBack, Spin1,  // 20
  Spin2, Spin3, KickHit, KickOut, Spin4,  // 25
  Spin5, FlyingKick, FlyingKickHit, Airborne, Landing,  // 30
  HopKick, HopKickHit, Grab, KneeWindUp, KneeHit,  // 35
  KneeOut, ButtWindUp1, ButtWindUp2, ButtHit, ButtOut,  // 40
  Throw1, Throw2, Throw3, Throw4, Finish1,  // 45
  Finish2, Finish3, FinishHit, Flinch, HardFlinch,  // 50
  Falling, Bouncing, Lying, GetUp1, GetUp2,  // 55
  Lift, Arch, Slam, TaiGrab, Carry1,  // 60
  Carry2, Carry3, Carry4, GrabJump, PileDrive,  // 65
  Flip1, Flip2, Flip3, FinishOut, Finish4,  // 70
  Finish5, KneeBack, ButtBack2, ButtBack1, TaiKickHit,  // 75
  GiKickHit, WhirlHit, Turn1, Turn2, TurnKickHit,  // 80
  Lunge, TurnAbout, SpinAbout, DashHit, LiftAbout,  // 85
  BlowWindUp1, BlowWindUp2, BlowHit, Dash, FlurryKickHit,  // 90
  FlurryTurnKickHit, LungeHit, SpinLeap, TaiSlam, ArchFull,  // 95
  ThrowOver, RollStart, RisingKickHit, BackFlip1, BackFlip2,  // 100
  BackFlip3, Storm1, Storm2, Storm3, StormHit,  // 105
  StormOut, Storm4, Storm5, DiveHit, DashKickHit,  // 110
  PickUp, Heave, Seize, BarrageKickHit, WheelSlam,  // 115
  Wheel2, Wheel1, JabSwish, StraightSwish, SpinSwish,  // 120
  FlyingKickSwish, HopKickSwish, StormSwish, LungeSwish, BlowSwish,  // 125
  // The second hero's alone.
  JabPause, StraightPause, RushStraight, RushStraightHit, RushBlow,
  RushBlowHit, RushTurnKick, RushTurnKickHit, RushLeap, RushRisingKickHit, ArchOver,
};
// clang-format on

inline constexpr int FirstHeroRecordCount = JabPause;
inline constexpr int SecondHeroRecordCount = ArchOver + 1;

}  // namespace hero_frame

// The first hero's frame records. The story's actors who look like a hero use them too.
extern const std::array<CharacterImageData, hero_frame::FirstHeroRecordCount> MyCharacter1CharaImageData;
extern const std::array<CharacterImageData, hero_frame::SecondHeroRecordCount> MyCharacter2CharaImageData;

}  // namespace dolgaran
