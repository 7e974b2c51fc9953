/*
 * Holds body positions as plain numbers and builds short animations from them. The fixed poses are
 * returned by value, so a caller can shift, smear or re-arm its copy without touching the shared
 * numbers. Walk and Run put new feet under an upper body they are given, Somersault turns Ball
 * through a circle, and Roll and DivingKick adjust what another function here returns. A change to
 * Ball or FlyingKick therefore shows in those as well.
 */
#include "painter/figures/cast/poses.h"

#include <algorithm>

namespace dolgaran::painter::figures::poses {

using enum Mood;
using enum Hand;
using enum Limb;

// The feet of the stance are replaced, not moved: at the default stride of 30 they land at 26
// ahead and -32 behind, whatever the hips do. A stance whose hips are far from 0 should be shifted
// by the caller first.
std::vector<Pose> Walk(const Pose& stance, double swing, double stride) {
  const auto step = [&](double nearAhead, Pose::Foot near, Pose::Foot far) {
    Pose pose = stance.Feet(near, far).Blown({nearAhead == 0 ? -0.15 : -0.25, 0});
    // The hips ride higher while the feet pass than while they are apart, and both heights are
    // capped so that the legs can bend. Hips at 103 become 102.5 and 98.5; a crouched 84 stays
    // under the caps and becomes 86.5 and 84.
    pose.trunk.y = std::min(stance.trunk.y + (nearAhead == 0 ? 2.5 : 0), nearAhead == 0 ? 102.5 : 98.5);
    pose.trunk.lean += 2;
    // Turns the trunk with the leading leg: a twist of 48 becomes 44 in passing, 51 with the near
    // foot ahead and 37 with the far foot ahead.
    pose.trunk.twist += nearAhead * 7 - 4;
    // Each arm swings against the leg on its own side. The pairs hold pointers into the local
    // pose, so the changes reach it although the pair itself is copied. Upper arm and forearm get
    // the same amount, which keeps the difference between their angles.
    for (auto [arm, ahead] : {std::pair{&pose.nearArm, -nearAhead}, {&pose.farArm, nearAhead}}) {
      arm->upper += ahead * swing;
      arm->fore += ahead * swing;
    }
    return pose;
  };
  const Pose::Foot lifted{-14, 9, -42};
  const Pose::Foot ahead{stride - 4, 0, 12};
  const Pose::Foot behind{-stride - 2, 0, -26};
  return {step(0, lifted, {1}), step(1, ahead, behind), step(0, {-4}, lifted), step(-1, behind, ahead)};
}

std::vector<Pose> Somersault(int count, double firstSpin) {
  std::vector<Pose> turns;
  // The last turn stops one step short of the full circle, so the series can loop without a
  // doubled picture: four turns from 20 give 20, 110, 200 and 290. The 360.0 keeps the division
  // from truncating for counts that do not divide 360, and a count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) turns.push_back(Ball().Spun(firstSpin + 360.0 * i / count));
  return turns;
}

Pose Standing(Mood mood) { return {{0, 103, 0, 4, 48}, {0, mood}, {-8, 6}, {4, 14}, {-13, 0, 0, 0.75}, {9}}; }

Pose Crouch() { return {{-14, 46, 34, 24, 40}, {8, Grim}, {-14, 72}, {22, 112}, {-26, 0, -38}, {18}, {0, 0.2}}; }

Pose Tuck() {
  return {{-14, 150, 18, 28, 35}, {14, Grit}, {-10, 80}, {40, 110}, {-4, 112, -40}, {12, 118, -25}, {-0.2, 0.4}};
}

Pose Ball() {
  return {{0, 200, 22, 84, 20}, {84, Grit},  {-34, 20, Fist, 0.9, 0.6}, {-24, 20, Fist, 0.9, 0.6}, {10, 178, -58},
          {16, 182, -50},       {-0.5, -0.1}};
}

Pose TakeOff() {
  return {{-4, 84, 16, 12, 45}, {0, Grim}, {-42, 30}, {24, 120}, {-26, 0, -34}, {18, 0, -10}, {-0.1, 0.2}};
}

Pose Airborne() {
  return {{0, 150, 4, 4, 50}, {-2, Grit}, {-46, 50}, {46, 150}, {-20, 58, -58}, {16, 100, -34}, {-0.2, -0.3}};
}

Pose Flinch() {
  return {{-6, 97, -12, -18, 55}, {-24, Hurt}, {-26, 62, Open}, {22, 104, Open},
          {-32, 0, 0, 0.75},      {20, 0, 14}, {0.45, 0.2}};
}

Pose DoubledOver() {
  return {{-32, 76, 40, 50, 30}, {24, Shock}, {-36, 50}, {-16, 20, Open}, {-42, 0, -24}, {2}, {-0.1, 0.2}};
}

Pose UpsideDown() {
  return Pose{{20, 200, 0, 30, 50}, {24, Shock},  {-30, 30, Open}, {54, 130, Open},
              {16, 122, -50},       {64, 146, 0}, {0, -0.2}}
      .Spun(-158);
}

Pose KnockedFlying() {
  return {{4, 150, -52, -26, 55}, {-68, Shock},  {40, 84, Open}, {104, 128, Open},
          {52, 86, -20},          {78, 122, 24}, {0.7, 0.4}};
}

Pose Bouncing() {
  return {{2, 50, -104, 26, 50}, {-76, Hurt},  {74, 130, Open}, {150, 190, Open},
          {80, 44, 30},          {72, 72, 50}, {0.5, 0.8}};
}

// A lean of 88 lays the trunk almost level, as the -86 of Lying does, but the opposite sign turns
// it onto the other side.
Pose FaceDown() {
  return {{-28, 150, 88, 44, 14}, {84, Shock},    {-14, 4, Open}, {10, 30, Open},
          {-62, 70, -70},         {-40, 68, -56}, {0.2, -0.5}};
}

Pose Lying() {
  return {{-6, 15, -86, 0, 28}, {-76, Out}, {88, 98, Open}, {92, 80, Open}, {84, 0, 64}, {72, 0, 30}, {0.6, -0.5}};
}

Pose SittingUp() { return {{-6, 17, -48, 30, 40}, {-14, Hurt}, {-10, 96}, {70, 96}, {78, 1, 52}, {46, 0, 0}}; }

Pose PushingUp() {
  return {{-14, 26, 12, 44, 45}, {26, Hurt}, {-26, -14, Palm, 1, 1, -70}, {44, 60}, {20, 0, 0}, {40, 0, 6}};
}

Pose Kneeling() { return {{-14, 48, 32, 30, 40}, {20, Grit}, {2, 12}, {-4, 78}, {-44, 0, -64}, {20}}; }

Pose Slumped() {
  return {{-18, 25, 26, 70, 34},    {40, Hurt},     {-6, 44, Fist, 0.9, 0.7},
          {-4, 30, Fist, 0.9, 0.7}, {-25, 0, -140}, {-19, 0, -140}};
}

Pose JabReady() { return {{2, 95, 10, 10, 58}, {6, Grim}, {-14, 124}, {44, 128}, {-36, 0, 0, 0.75}, {25}, {-0.15, 0}}; }

Pose Jab() { return {{-1, 92, 9, 8, 62}, {9, Grit}, {-20, 126}, {94, 95}, {-40, 0, -16, 0.85}, {25}, {-0.45, 0.1}}; }

Pose LungeReady() {
  return {{-6, 88, 2, 18, 6}, {8, Grit}, {44, 140}, {-56, 62}, {-38, 0, 0, 0.75}, {27}, {0.25, 0.1}};
}

Pose Lunge() {
  return Pose{{4, 78, 14, 2, 76}, {6, Shout}, {-66, 56}, {88, 90}, {-56, 0, -20, 0.85}, {36}, {-0.8, 0.25}}.Smeared(
      FarArm, {-70, -22}, {-36, -16});
}

Pose WindUp() {
  return {{-8, 94, -6, 8, 78}, {6, Grit}, {-58, 124, Fist, 0.9, 0.8}, {30, 146}, {-36, 0, 0, 0.75}, {25}, {0.25, 0}};
}

Pose BigWindUp() {
  return {{-10, 92, -10, 4, 82}, {6, Grit}, {-84, 150, Fist, 0.95, 0.8}, {56, 104, Open, 0.9, 0.8}, {-38, 0, 0, 0.7},
          {27, 0, 14},           {0.3, 0.1}};
}

// Sits between a wind-up and a blow of the near arm: the twist runs from 78 in WindUp through 16
// here to -38 in Cross, and the hips move forward from -8 through 5 to 7.
Pose Swinging() { return {{5, 92, 13, 12, 16}, {6, Grit}, {16, 112}, {6, 140}, {-36, 0, -20}, {27}, {-0.3, 0.1}}; }

Pose Cross() {
  return Pose{{7, 87, 20, 10, -38}, {8, Shout}, {90, 94}, {-44, 80}, {-48, 0, -42}, {31}, {-0.7, 0.25}}.Smeared(
      NearArm, {-64, -24}, {-30, -20});
}

Pose Haymaker() {
  return Pose{{16, 86, 28, 16, -52}, {12, Shout}, {96, 84}, {-70, -10}, {-46, 0, -46}, {38}, {-0.8, 0.35}}.Smeared(
      NearArm, {-84, 44}, {-22, 52});
}

Pose FollowThrough() {
  return {{10, 86, 26, 22, -40}, {14, Grit}, {40, 76}, {-56, 10}, {-42, 0, -40}, {35}, {0.2, 0.3}};
}

Pose Overhead() {
  return {{-6, 98, -12, -14, 70}, {-2, Grit}, {-140, 170}, {56, 100, Open}, {-34, 0, 0, 0.75}, {26, 0, 10}, {0.3, 0}};
}

Pose KickChamber() {
  return {{-16, 150, 0, 40, 50}, {10, Grit}, {-40, 60}, {20, 140}, {-26, 122, -60}, {24, 124, -10}, {-0.1, 0}};
}

Pose FlyingKick() {
  return Pose{{-6, 150, -22, 30, 66}, {10, Shout}, {-62, 70}, {52, 140}, {-10, 126, -70}, {90, 110, 44}, {-0.8, 0.6}}
      .Smeared(FarLeg, {-70, -14}, {-30, -18});
}

// Keeps the head, arms and wind of FlyingKick. Feet comes after Shifted, so the two foot positions
// count as written and need no allowance for the shift of -12.
Pose DivingKick() {
  return FlyingKick().Shifted({-12, 0}).Feet({-14, 120, -50}, {58, 86, 24}).Smeared(FarLeg, {-64, 16}, {-32, -2});
}

Pose Slide() {
  return {{-22, 22, -46, 24, 60}, {0, Shout}, {-56, 60}, {70, 150}, {4, 0, -10}, {72, 2, 54}, {-0.9, 0.4}};
}

Pose Grab() { return {{-10, 95, 2, 10, 50}, {6, Grit}, {-34, 96}, {40, 124}, {-42, 0, 0, 0.75}, {16}}; }

Pose KneeReady() { return {{-6, 93, 16, 14, 10}, {10, Grit}, {56, 108}, {64, 116}, {-52, 0, -44}, {14}, {-0.2, 0}}; }

Pose Knee() {
  return {{10, 104, -18, 30, -10}, {14, Shout}, {-30, 30}, {54, 96}, {26, 66, -62}, {-8, 0, -24}, {-0.4, 0.4}};
}

// Unlike Walk, this leaves the arms as they are in all four pictures; a caller who wants them to
// pump has to change them afterwards.
std::vector<Pose> Run(const Pose& upperBody) {
  const Pose::Foot ahead{34, 2, 14};
  const Pose::Foot behind{-62, 8, -70};
  const Pose::Foot planted{-14};
  const Pose::Foot passing{-34, 32, -80};
  // The pictures with a planted foot sit 3 lower than the ones with both feet off the ground,
  // which gives the run its bounce.
  const Pose low = upperBody.Shifted({0, -3}).Blown({-0.8, 0.5});
  const Pose high = upperBody.Blown({-1, 0.2});
  return {high.Feet(behind, ahead), low.Feet(passing, planted), high.Feet(ahead, behind), low.Feet(planted, passing)};
}

std::vector<Pose> Roll() {
  std::vector<Pose> turns = Somersault(4, 40);
  for (Pose& turn : turns) turn.wake = 26;
  return turns;
}

// With the machine 48 ahead, hips at -4 come to -52 in its coordinates, right above the seat's
// point at -56,86. Moving the seat or RiderOffset means moving these hips and feet too.
Pose Riding() { return {{-4, 88, 10, 16, 24}, {0, Smirk}, {40, 92}, {16, 92}, {20, 22, -8}, {20, 24, -8}}; }

std::vector<Pose> Throw(const Marks& missile) {
  const Pose ready{{-10, 97, -12, 0, 80}, {-4, Smirk}, {-84, -160}, {74, 100, Open},
                   {-32, 0, 0, 0.75},     {26, 0, 16}, {0.2, 0}};
  const Pose over{{0, 95, 4, -10, 40}, {0, Grit}, {-150, -150}, {30, 90}, {-36, 0, -20}, {28}, {-0.3, 0}};
  const Pose away{{10, 88, 26, 16, -36}, {6, Shout}, {76, 70, Open}, {-50, 20}, {-40, 0, -46}, {32}, {-0.6, 0.3}};
  // The missile is in the hand for the first two pictures only. In the third the hand is open and
  // empty, because by then the missile has left it.
  return {ready.Holding(missile), over.Holding(missile).HeadInFront(), away.Smeared(NearArm, {-56, 66}, {4, 56})};
}

}  // namespace dolgaran::painter::figures::poses
