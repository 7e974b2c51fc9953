#pragma once

#include "painter/common/canvas.h"
#include "painter/figures/sheets/sheet.h"

namespace dolgaran::painter::figures {

struct Exhibit {
  Sheet::Picture picture;
  CharacterImageRange cell;
  std::string label;
};

// The pictures in rows, each placed on a floor line as the game places it, with a tick at its foot point.
Canvas Preview(const std::vector<Exhibit>& exhibits, double zoom);

}  // namespace dolgaran::painter::figures
