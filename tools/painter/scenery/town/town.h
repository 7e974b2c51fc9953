#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 3: from the shopping street, by a back alley and the main road, to the foot of the dojo's hill.
namespace dolgaran::painter::scenery {

void ShoppingStreet(Canvas& canvas);
void BackAlley(Canvas& canvas);
void MainRoad(Canvas& canvas);
void DojoGate(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
