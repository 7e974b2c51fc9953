#pragma once

#include "painter/figures/rig/mark.h"

namespace dolgaran::painter::figures {

// How far ahead of its rider's foot point the middle of a motorbike stands.
inline constexpr double RiderOffset = 48;

// The gang's two machines, standing on the origin: a red one with a rocket cowl, a teal one with soaring exhausts.
Marks RedMotorbike();
Marks TealMotorbike();

}  // namespace dolgaran::painter::figures
