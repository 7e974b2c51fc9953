/*
 * Draws the battery's picture, bar and label once, then refreshes them from the shared state
 * whenever DrawBattery is called. The constructor creates the bar without a size and the label
 * without text, and DrawBattery fills in both.
 */
#include "frame/footer/drawing_battery.h"

#include <string>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int BatteryX = 20;
constexpr int BatteryY = 448;
constexpr int BatteryWidth = 75;  // With the label.
constexpr int BatteryHeight = 18;
constexpr int BatteryBorder = 2;
constexpr int TextSize = 16;
constexpr int ColorSplitValue = 15;
constexpr int PercentPerPixel = 4;

// Below 15 percent the bar is red, from 15 to 29 yellow, and from 30 on green.
constexpr Color BatteryColor(int level) {
  if (level < ColorSplitValue) return Colors::Red;
  return level < 2 * ColorSplitValue ? Colors::Yellow : Colors::Green;
}

}  // namespace

DrawingBattery::DrawingBattery(const GameProperty& property, Canvas parent)
    : gameProperty(property), canvas(parent.CreateCanvas()) {
  Utility::DrawImageLeft(gameProperty.LoadTexture("Image/battery"), {BatteryX, BatteryY}, canvas);
  batteryRect = Utility::DrawFillRect({BatteryX + BatteryBorder, BatteryY + BatteryBorder}, {}, Colors::Green, canvas);
  batteryLabel = Utility::DrawTextRight("", TextSize, {BatteryX + BatteryWidth, BatteryY - BatteryBorder}, canvas);
  DrawBattery();
}

void DrawingBattery::DrawBattery() {
  canvas.SetActive(gameProperty.optionData.batteryView == ViewSwitch::On);
  const std::optional<int> level = gameProperty.batteryLevel;
  batteryLabel.SetText((level ? std::to_string(*level) : "---") + "%");
  // An unknown level hides the bar and shows "---%", so an old reading does not linger.
  batteryRect.SetActive(level.has_value());
  if (!level) return;
  // One pixel stands for 4 percent, plus one so that an empty battery still shows: 0 gives a width
  // of 1, and 100 gives 26.
  batteryRect.SetSize({*level / PercentPerPixel + 1, BatteryHeight - 2 * BatteryBorder});
  batteryRect.SetColor(BatteryColor(*level));
}

}  // namespace dolgaran
