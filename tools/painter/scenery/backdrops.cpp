/*
 * Adds background pictures to the gallery. AddFront and AddFrames both go through AddBackdrop,
 * which puts the folder before the name; an animation becomes a single sheet.
 */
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

void AddFrames(Gallery& gallery, const std::string& name, int width, int height, int columns, int rows,
               void (*paint)(Canvas&, int frame)) {
  // Captures by value, because the gallery may run it after AddFrames has returned.
  const auto paintSheet = [=](Canvas& sheet) {
    for (int frame = 0; frame < columns * rows; ++frame) {
      Canvas picture(width, height);
      paint(picture, frame);
      // Fills row by row: with 4 columns, frame 5 goes to column 1 of row 1.
      sheet.Draw(picture, {frame % columns * width, frame / columns * height});
    }
  };
  AddBackdrop(gallery, name, width * columns, paintSheet, height * rows);
}

// Halfway between area and view, so the back has half the area's distance to scroll.
int BackWidth(int stageKbn) { return (AreaWidth(stageKbn) + ViewWidth) / 2; }

}  // namespace dolgaran::painter::scenery
