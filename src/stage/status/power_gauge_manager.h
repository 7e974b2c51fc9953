#pragma once

#include "host/object.h"
#include "stage/status/gauge_frame.h"

namespace dolgaran {

// A life gauge. It shows life in layers of 100 points, each in its own colour, and drains or fills towards the real
// value at a speed set by the size of the last change.
class PowerGaugeManager {
 public:
  static constexpr int MoveFrames = 8;  // About how long any change takes to show.

  explicit PowerGaugeManager(Rect gaugeRect) : powerGaugeRect(gaugeRect) {}

  void InitDraw(int power, Canvas canvas);
  // One frame of draining or filling.
  void Loop(int power);

  // Each starts a movement, for a change of that size.
  void SetPowerDamage(float damageValue);
  void SetPowerRecovery(int recoveryValue);
  // Shows the value at once.
  void SetPower(int power);
  // A maximum below 100 shortens the gauge.
  void SetMaxPower(int maxPower);
  float GetCurrentPower() const { return powerGaugeCount; }

  void SetActive(bool active) { powerGaugeCanvas.SetActive(active); }
  // Moves the bar's top-left corner there, at the gauge's full width: it looks as if first drawn at that place.
  void SetPosition(int x, int y);

 private:
  void DrawPowerGauge();
  void DrawOutline(int width);

  Rect powerGaugeRect;
  float powerGaugeCount = 0;  // The value shown.
  float splitBltPower = 0;    // Added to it in each frame.
  Canvas powerGaugeCanvas;
  Canvas outlineCanvas;
  Panel underGaugeImage;
  Panel powerGaugeImage;
  Panel bottomLine;
  GaugeFrame outline;
};

}  // namespace dolgaran
