#pragma once

#include "painter/figures/rig/costume.h"
#include "painter/figures/rig/pose.h"

namespace dolgaran::painter::figures {

// A character in a pose, back to front, with its foot point at the origin.
struct Figure {
  Marks drawing;
  Vec face;  // Between the eyes and the mouth.
};

Figure DrawFigure(const Costume& costume, const Pose& pose, Vec squeeze = {1, 1});

}  // namespace dolgaran::painter::figures
