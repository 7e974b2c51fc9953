#pragma once

#include <memory>

#include "host/object.h"
#include "stage/backdrops/scenery.h"

namespace dolgaran {

// Scenery as drawn: its pictures on a canvas, following the view.
class Backdrop {
 public:
  virtual ~Backdrop() = default;

  // One frame: animates, scrolls to the view's left edge, and shakes by the earthquake's signed offset.
  virtual void DrawLoop(float stageX, int eq) = 0;
  virtual void Fade() {}
};

std::unique_ptr<Backdrop> DrawBackdrop(const Scenery& scenery, float stageX, Resources& resources, Canvas canvas);

}  // namespace dolgaran
