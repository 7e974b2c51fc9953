#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 4: the coast road by night, and the plaza at its end as the day breaks.
namespace dolgaran::painter::scenery {

// One tile of the road; it joins up with itself.
void CoastRoad(Canvas& canvas);
// Two stretches of night sea that join in any order.
void SeaWithBoats(Canvas& canvas);
void SeaWithHarbour(Canvas& canvas);
void Moon(Canvas& canvas);
// Ripples that the game slides down over the sea; they repeat every WavePeriod pixels.
inline constexpr int WavePeriod = 24;
void Waves(Canvas& canvas);

// The plaza's sea begins at this height.
inline constexpr int PlazaHorizon = 228;
void SeasidePlaza(Canvas& canvas);
void DawnSea(Canvas& canvas);
void DawnSky(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
