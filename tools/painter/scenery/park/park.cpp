/*
 * Draws the distant view that the park pictures can share, and registers the three fronts of the
 * park stage.
 */
#include "painter/scenery/park/park.h"

#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {

void ParkHorizon(Canvas& canvas, double foot, Color haze) {
  Skyline(canvas, Band(canvas, foot - 150, foot - 20), 0x94a4c4, haze);
  // The wood overlaps the lower 46 pixels of the skyline and hides its base: with `foot` at 300
  // the city ends at 280 and the wood starts at 234.
  Distant(canvas, haze.Alpha(0.36),
          [&](Canvas& far) { Thicket(far, Band(far, foot - 66, foot).Inset(-30, 0), SummerLeaves.Sized(6)); });
}

void AddPark(Gallery& gallery) {
  AddFront(gallery, 201, ParkPlayground);
  AddFront(gallery, 202, ParkPond);
  AddFront(gallery, 203, ParkPlaza);
}

}  // namespace dolgaran::painter::scenery
