/*
 * Turns a scenery description into the backdrop class that can draw it, already placed for the
 * given stageX.
 */
#include "stage/backdrops/backdrop.h"

#include "stage/backdrops/cosmic_backdrop.h"
#include "stage/backdrops/layered_backdrop.h"
#include "stage/backdrops/sea_backdrops.h"

namespace dolgaran {

std::unique_ptr<Backdrop> DrawBackdrop(const Scenery& scenery, float stageX, Resources& resources, Canvas canvas) {
  if (std::holds_alternative<NightCoast>(scenery)) {
    return std::make_unique<NightCoastBackdrop>(stageX, resources, canvas);
  }
  if (const auto* plaza = std::get_if<SeaPlaza>(&scenery)) {
    return std::make_unique<SeaPlazaBackdrop>(*plaza, stageX, resources, canvas);
  }
  if (const auto* room = std::get_if<CosmicRoom>(&scenery)) {
    return std::make_unique<CosmicBackdrop>(*room, stageX, resources, canvas);
  }
  // Layers is the last alternative and is taken unchecked by the branches above. std::get throws
  // for any other kind, so a new one needs a branch of its own first.
  return std::make_unique<LayeredBackdrop>(std::get<Layers>(scenery), stageX, resources, canvas);
}

}  // namespace dolgaran
