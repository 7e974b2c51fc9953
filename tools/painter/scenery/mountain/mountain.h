#pragma once

#include "painter/scenery/kit/shading.h"

// Stage 8: up the mountain to the dojo.
namespace dolgaran::painter::scenery {

void MountainPath(Canvas& canvas);
void MountainRanges(Canvas& canvas);

// Where the game lays the moving water over the gorge's back picture.
inline constexpr Rect WaterfallPlace{430, 0, 200, 380};
inline constexpr int WaterfallFrames = 3;
void GorgeBridge(Canvas& canvas);
void GorgeCliffs(Canvas& canvas);
void Waterfall(Canvas& canvas, int frame);

// The yard and the outside of the hall, which stands in the last 480 pixels of `width`.
void DojoGrounds(Canvas& canvas, double width);
void DojoYard(Canvas& canvas);
void DojoHall(Canvas& canvas);

}  // namespace dolgaran::painter::scenery
