#pragma once

#include <string_view>

#include "host/object.h"

namespace dolgaran {

// One timed buff, and the bar that shows what is left of it.
class BuffGauge {
 public:
  static constexpr int GaugeMax = 750;  // In frames.

  struct Look {
    Point corner;
    Color color;
    std::string_view label;
    bool isLabelOnRight = false;
  };

  explicit BuffGauge(int framesLeft) : gaugeCount(framesLeft) {}

  void InitDraw(const Look& look, Canvas canvas);
  void Start();
  void CountDown();

  bool IsRunning() const { return gaugeCount > 0; }
  int GetCount() const { return gaugeCount; }

 private:
  void DrawBar();

  int gaugeCount;
  Panel gaugeImage;
};

}  // namespace dolgaran
