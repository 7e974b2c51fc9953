/*
 * Registers the mountain stage's pictures in the gallery, pairing each number or name with the
 * function that draws it; the waterfall's frame size is taken from WaterfallPlace, so it follows
 * any change made there.
 */
#include "painter/scenery/mountain/mountain.h"

#include "painter/scenery/backdrops.h"

namespace dolgaran::painter::scenery {

void AddMountain(Gallery& gallery) {
  AddFront(gallery, 801, MountainPath);
  AddBackdrop(gallery, "bg08012", BackWidth(801), MountainRanges);
  AddFront(gallery, 802, GorgeBridge);
  AddBackdrop(gallery, "bg08022", BackWidth(802), GorgeCliffs);
  AddFrames(gallery, "bg0802anime", WaterfallPlace.width, WaterfallPlace.height, WaterfallFrames, 1, Waterfall);
  AddFront(gallery, 803, DojoYard);
  AddFront(gallery, 804, DojoHall);
}

}  // namespace dolgaran::painter::scenery
