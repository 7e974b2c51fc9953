#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 5: the Kaido family's office, on a day of rain.
namespace dolgaran::painter::scenery {

void OfficeStreet(Canvas& canvas);
void OfficeFloor(Canvas& canvas);
void BossRoom(Canvas& canvas);

inline constexpr Color GoldLeaf = 0xdcb458;
// The family's crest: three waves in a ring.
void KaidoCrest(Canvas& canvas, Vec center, double radius);

}  // namespace dolgaran::painter::scenery
