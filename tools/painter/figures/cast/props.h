#pragma once

#include "painter/figures/rig/mark.h"

// Things that characters hold, in hand coordinates. `tilt` is the angle between a blade and the forearm.
namespace dolgaran::painter::figures {

Marks Stone();
Marks Bomb();
Marks Pistol(bool firing = false);
Marks WoodenSword(double tilt);
Marks Knife(double tilt);
// Three, fanned between the fingers.
Marks Knives();

}  // namespace dolgaran::painter::figures
