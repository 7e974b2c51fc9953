/*
 * Registers the school's painters with the gallery: a front for each area from 101 to 105, and one
 * backdrop.
 */
#include "painter/scenery/school/school.h"

#include "painter/scenery/backdrops.h"

namespace dolgaran::painter::scenery {

void AddSchool(Gallery& gallery) {
  AddFront(gallery, 101, SchoolGate);
  AddFront(gallery, 102, SchoolFirstFloor);
  AddFront(gallery, 103, SchoolSecondFloor);
  AddFront(gallery, 104, SchoolThirdFloor);
  AddFront(gallery, 105, SchoolRoof);
  // One picture serves two areas, so it takes the wider of their widths.
  AddBackdrop(gallery, "bg01052", std::max(BackWidth(105), BackWidth(803)), TownView);
}

}  // namespace dolgaran::painter::scenery
