#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 2: the central park, through a long afternoon.
namespace dolgaran::painter::scenery {

void ParkPlayground(Canvas& canvas);
void ParkPond(Canvas& canvas);
void ParkPlaza(Canvas& canvas);

// The city and the wood that close every view in the park; they stand on `foot`.
void ParkHorizon(Canvas& canvas, double foot, Color haze);

}  // namespace dolgaran::painter::scenery
