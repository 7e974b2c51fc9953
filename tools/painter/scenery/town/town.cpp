/*
 * Registers the stage's four scenes as 301 to 304, numbered in the order of the route.
 */
#include "painter/scenery/town/town.h"

#include "painter/scenery/backdrops.h"

namespace dolgaran::painter::scenery {

void AddTown(Gallery& gallery) {
  AddFront(gallery, 301, ShoppingStreet);
  AddFront(gallery, 302, BackAlley);
  AddFront(gallery, 303, MainRoad);
  AddFront(gallery, 304, DojoGate);
}

}  // namespace dolgaran::painter::scenery
