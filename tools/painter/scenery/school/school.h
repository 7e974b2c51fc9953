#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 1: St Earnest High School, from the end of classes to the evening.
namespace dolgaran::painter::scenery {

void SchoolGate(Canvas& canvas);
void SchoolFirstFloor(Canvas& canvas);
void SchoolSecondFloor(Canvas& canvas);
void SchoolThirdFloor(Canvas& canvas);
void SchoolRoof(Canvas& canvas);
// The town and the bay from above; also the view from the dojo's yard.
void TownView(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
