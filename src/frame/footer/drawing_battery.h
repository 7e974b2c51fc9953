#pragma once

#include "host/object.h"

namespace dolgaran {

class GameProperty;

// The left half of the footer: the battery as a bar and in percent.
class DrawingBattery {
 public:
  DrawingBattery(const GameProperty& property, Canvas parent);

  void DrawBattery();

 private:
  const GameProperty& gameProperty;
  Canvas canvas;
  Panel batteryRect;
  Text batteryLabel;
};

}  // namespace dolgaran
