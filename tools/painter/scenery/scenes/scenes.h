#pragma once

#include "painter/scenery/kit/shading.h"

// Backdrops that only the story's scenes use. The message window covers x 120 to 680 down to y 156.
namespace dolgaran::painter::scenery {

// The cafe, as seen from behind its counter; the counter itself is an actor and covers everything below y 360.
void Cafe(Canvas& canvas);
// What stands in front of the actors, along the bottom of the view.
void CafeCounter(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
