#pragma once

#include "host/object.h"

namespace dolgaran {

class GameProperty;

// The right half of the footer: the local time on a clock face and in digits.
class DrawingCurrentTime {
 public:
  DrawingCurrentTime(const GameProperty& property, Canvas parent);

  void DrawCurrentTime();

 private:
  const GameProperty& gameProperty;
  Canvas canvas;
  Image hourHand;
  Image minuteHand;
  Text timeLabel;
};

}  // namespace dolgaran
