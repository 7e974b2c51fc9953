/*
 * Draws the clock face, its two hands and a label once, then sets them to the device's local time
 * whenever DrawCurrentTime is called. The constructor makes the first such call itself, after all
 * the parts exist.
 */
#include "frame/footer/drawing_current_time.h"

#include <fmt/core.h>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr Point FacePosition{720, 448};
constexpr Point HubPosition{720, 461};
constexpr Point LabelPosition{760, 449};
constexpr int TextSize = 18;

// The angle is negated to turn the hands clockwise, and full turns are dropped.
constexpr float Clockwise(int degrees) { return static_cast<float>(-(degrees % Constants::RoundAngle)); }

}  // namespace

DrawingCurrentTime::DrawingCurrentTime(const GameProperty& property, Canvas parent)
    : gameProperty(property), canvas(parent.CreateCanvas()) {
  Utility::DrawImage(gameProperty.LoadTexture("Image/clock"), FacePosition, canvas);
  // The hands hang on their bottom centre, so they turn about the hub.
  hourHand = Utility::DrawImage(gameProperty.LoadTexture("Image/clock_h"), HubPosition, PivotBottomCenter, canvas);
  minuteHand = Utility::DrawImage(gameProperty.LoadTexture("Image/clock_m"), HubPosition, PivotBottomCenter, canvas);
  timeLabel = Utility::DrawText("", TextSize, LabelPosition, canvas);
  DrawCurrentTime();
}

void DrawingCurrentTime::DrawCurrentTime() {
  canvas.SetActive(gameProperty.optionData.timeView == ViewSwitch::On);
  const LocalTime now = gameProperty.host.device.Now();
  // The hour hand moves one degree every two minutes: 15:30 is 930 minutes, hence 465 and, less a
  // full turn, 105 degrees.
  hourHand.SetRotation(Clockwise((now.hour * 60 + now.minute) / 2));
  minuteHand.SetRotation(Clockwise(now.minute * 6));
  timeLabel.SetText(fmt::format("{}:{:02}", now.hour, now.minute));
}

}  // namespace dolgaran
