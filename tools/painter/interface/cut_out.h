#pragma once

#include "painter/common/canvas.h"
#include "painter/figures/rig/figure.h"

namespace dolgaran::painter {

enum class Facing { Right, Left };

// One of the cast at any size, with a pale border as if cut out of a magazine.
void PaintCutOut(Canvas& canvas, const figures::Figure& figure, Vec foot, double zoom, Facing facing);

}  // namespace dolgaran::painter
