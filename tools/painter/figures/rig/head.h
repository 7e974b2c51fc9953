#pragma once

#include "painter/figures/rig/costume.h"
#include "painter/figures/rig/pose.h"

namespace dolgaran::painter::figures {

// A three-quarter view of the head with everything on it but the back hair, in head coordinates.
Marks DrawHead(const Costume& costume, Mood mood);

}  // namespace dolgaran::painter::figures
