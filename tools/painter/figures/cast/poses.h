#pragma once

#include <vector>

#include "painter/figures/rig/pose.h"

// The poses that many characters share. A pose reads
//   {{hip x, hip y, lean, curl, twist}, {nod, mood}, near arm, far arm, near foot, far foot, wind}
// with an arm {upper, fore, hand} and a foot {x, y, toe}.
namespace dolgaran::painter::figures::poses {

// Four steps that keep the upper body of `stance`: passing, near foot ahead, passing, far foot ahead. The arms swing
// by `swing` degrees.
std::vector<Pose> Walk(const Pose& stance, double swing = 8, double stride = 30);
// A curled body at `count` even turns, the first at `firstSpin`.
std::vector<Pose> Somersault(int count, double firstSpin = 70);

// Four turns of a body bowling along the floor.
std::vector<Pose> Roll();
// Standing at ease, with the arms hanging.
Pose Standing(Mood mood);
// Four strides under a given upper body.
std::vector<Pose> Run(const Pose& upperBody);

// Astride a motorbike that stands RiderOffset ahead.
Pose Riding();
Pose Crouch();
Pose Tuck();
Pose Ball();
Pose TakeOff();
Pose Airborne();

// Taking a beating.
Pose Flinch();
Pose DoubledOver();
Pose UpsideDown();
Pose KnockedFlying();
Pose Bouncing();
Pose FaceDown();
Pose Lying();
Pose SittingUp();
Pose PushingUp();
Pose Kneeling();
Pose Slumped();

// Blows with the far, leading arm.
Pose JabReady();
Pose Jab();
Pose LungeReady();
Pose Lunge();
// Blows with the near arm.
Pose WindUp();
Pose BigWindUp();
Pose Swinging();
Pose Cross();
Pose Haymaker();
Pose FollowThrough();
Pose Overhead();

Pose KickChamber();
Pose FlyingKick();
Pose DivingKick();
Pose Slide();
Pose Grab();
Pose KneeReady();
Pose Knee();

// An overarm throw of whatever the near hand holds.
std::vector<Pose> Throw(const Marks& missile);

}  // namespace dolgaran::painter::figures::poses
