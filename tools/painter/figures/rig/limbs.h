#pragma once

#include "painter/figures/rig/skeleton.h"

namespace dolgaran::painter::figures {

// A limb in two layers, so that a forearm can pass in front of the chest while its shoulder stays behind.
struct LimbDrawing {
  Marks upper;
  Marks lower;
};

LimbDrawing DrawArm(const Costume& costume, const Tube& sleeve, const Bones& bones, const Pose::Arm& arm,
                    const Marks& prop);
LimbDrawing DrawLeg(const Costume& costume, const Bones& bones, const Pose::Foot& foot);

}  // namespace dolgaran::painter::figures
