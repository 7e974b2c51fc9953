/*
 * Adds the coast's pictures to the gallery, pairing each name with its size and the function that
 * paints it.
 */
#include "painter/scenery/coast/coast.h"

#include "painter/scenery/backdrops.h"
#include "stagedata/area_widths.h"

namespace dolgaran::painter::scenery {

void AddCoast(Gallery& gallery) {
  constexpr int SeaStripWidth = 720;
  constexpr int MoonSize = 150;
  AddBackdrop(gallery, "bg0401", CoastTileWidth, CoastRoad);
  AddBackdrop(gallery, "bg04012", SeaStripWidth, SeaWithBoats);
  AddBackdrop(gallery, "bg04013", SeaStripWidth, SeaWithHarbour);
  AddBackdrop(gallery, "bg04014", MoonSize, Moon, MoonSize);
  // At 24 pixels a period this comes to 168, a whole number of repeats, so the sheet can wrap.
  AddBackdrop(gallery, "bg0401waveanime", ViewWidth, Waves, 7 * WavePeriod);
  AddFront(gallery, 402, SeasidePlaza);
  AddBackdrop(gallery, "bg04021", ViewWidth, DawnSea, ViewHeight - PlazaHorizon);
  AddBackdrop(gallery, "bg04022", ViewWidth, DawnSky);
}

}  // namespace dolgaran::painter::scenery
