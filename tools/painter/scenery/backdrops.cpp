#include "painter/scenery/backdrops.h"

#include <utility>

#include "stagedata/area_widths.h"

namespace dolgaran::painter::scenery {

void AddBackdrop(Gallery& gallery, const std::string& name, int width, Painter paint, int height) {
  gallery.Add("Image/background/" + name, width, height, std::move(paint));
}

void AddFront(Gallery& gallery, int stageKbn, Painter paint) {
  AddBackdrop(gallery, "bg0" + std::to_string(stageKbn), AreaWidth(stageKbn), std::move(paint));
}

int BackWidth(int stageKbn) { return (AreaWidth(stageKbn) + ViewWidth) / 2; }

}  // namespace dolgaran::painter::scenery
