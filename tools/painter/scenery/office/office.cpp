/*
 * Draws the crest that the street and the boss's room share, and registers the three fronts of the
 * office stage.
 */
#include "painter/scenery/office/office.h"

#include "painter/scenery/backdrops.h"

namespace dolgaran::painter::scenery {

void KaidoCrest(Canvas& canvas, Vec center, double radius) {
  // All shapes are laid out for a radius of 40 and scaled from there: a radius of 22 gives 0.55.
  canvas.Transformed(Transform::At(center).Scale(radius / 40), [&] {
    canvas.Fill(Path::Circle({}, 40), 0x302838);
    Tube(canvas, Path::Circle({}, 38), GoldLeaf, 6);
    for (const double y : {-15, 0, 15}) {
      Tube(canvas, Path::Svg("M-24 4 Q-14 4 -10 -5 Q-6 4 2 4 Q8 4 12 -5 Q16 4 24 4").Moved({0, y}), GoldLeaf, 4.5);
    }
  });
}

void AddOffice(Gallery& gallery) {
  AddFront(gallery, 501, OfficeStreet);
  AddFront(gallery, 502, OfficeFloor);
  AddFront(gallery, 503, BossRoom);
}

}  // namespace dolgaran::painter::scenery
