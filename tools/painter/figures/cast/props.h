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
Marks Cup();
// Lying on the palm, with a cream soda on it.
Marks Tray();
Marks Letter();
// `spread` is the angle between its outer ribs.
Marks Fan(double tilt, double spread);

}  // namespace dolgaran::painter::figures
