#pragma once

#include "painter/common/gallery.h"
#include "painter/figures/sheets/sheet.h"

namespace dolgaran::painter::figures {

// Adds the sheet to the gallery. Painting it fails when its table and its pictures disagree: a picture is cut off or
// crushed by its cell, two overlap, a blow falls short, or the face point misses the face.
void AddSheet(Gallery& gallery, const Sheet& sheet);

}  // namespace dolgaran::painter::figures
