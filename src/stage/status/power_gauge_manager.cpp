/*
 * Moves the shown life towards the real one and draws it as two panels, the current layer over the
 * one beneath. A damage or recovery call sets the step, and Loop applies it until the real value
 * is passed, then snaps to it and rests. InitDraw must come first.
 */
#include "stage/status/power_gauge_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/status/gauge_frame.h"

namespace dolgaran {
namespace {

constexpr int LayerPower = 100;

// The first is the empty gauge; each of the others is one layer of life.
constexpr std::array<Color, 11> PowerColorList{{
    Colors::Red,
    Colors::Yellow,
    {0, 1, 0.5F},
    Colors::Blue,
    Colors::Cyan,
    {1, 0, 1},
    {0.25F, 0.5F, 1},
    Colors::Gray,
    Colors::White,
    Colors::Black,
    Colors::Black,
}};

// From layer 10 on, the last colour is used. The layer must not be negative.
Color LayerColor(int layer) { return PowerColorList[std::min<std::size_t>(layer, PowerColorList.size() - 1)]; }

}  // namespace

void PowerGaugeManager::InitDraw(int power, Canvas canvas) {
  const Point corner{powerGaugeRect.x, powerGaugeRect.y};
  powerGaugeCanvas = canvas.CreateCanvas();
  underGaugeImage = Utility::DrawFillRect(corner, {}, Colors::Red, powerGaugeCanvas);
  powerGaugeImage = Utility::DrawFillRect(corner, {}, Colors::Yellow, powerGaugeCanvas);
  // The outline has its own canvas so that DrawOutline can clear it without losing the bars.
  outlineCanvas = powerGaugeCanvas.CreateCanvas();
  SetMaxPower(LayerPower);
  SetPower(power);
}

void PowerGaugeManager::Loop(int power) {
  if (splitBltPower == 0) return;
  const auto target = static_cast<float>(power);
  const auto distanceLeft = [&] { return splitBltPower < 0 ? powerGaugeCount - target : target - powerGaugeCount; };

  if (distanceLeft() > 0) powerGaugeCount += splitBltPower;
  // Being level with the target counts as neither short nor past, so a step set before the damage
  // is taken off waits for it. From 100 to 80 at 3.5 a frame, the sixth frame reaches 79 and is
  // set back to 80.
  if (distanceLeft() < 0) {
    powerGaugeCount = target;
    splitBltPower = 0;
  }
  DrawPowerGauge();
}

// The added 1 keeps the step from being 0, which would mean rest. Damage of 20 gives -3.5; a
// recovery of 20 divides in whole numbers and gives 3.
void PowerGaugeManager::SetPowerDamage(float damageValue) { splitBltPower = -(damageValue / MoveFrames + 1); }

void PowerGaugeManager::SetPowerRecovery(int recoveryValue) {
  splitBltPower = static_cast<float>(recoveryValue / MoveFrames + 1);
}

void PowerGaugeManager::SetPower(int power) {
  powerGaugeCount = static_cast<float>(power);
  DrawPowerGauge();
}

void PowerGaugeManager::SetMaxPower(int maxPower) {
  const Point size{std::min(maxPower, LayerPower) * powerGaugeRect.width / LayerPower, powerGaugeRect.height};
  // Repeated calls with the same maximum leave the outline alone. The first call finds a panel
  // without a size and so draws it.
  if (size == underGaugeImage.GetSize()) return;
  underGaugeImage.SetSize(size);
  DrawOutline(static_cast<int>(size.x));
}

void PowerGaugeManager::DrawPowerGauge() {
  powerGaugeCount = std::max(powerGaugeCount, 0.0F);
  // Life of 250 is layer 2, half filled: colour 3 covers half the width over colour 2. At exactly
  // 200 the upper panel has no width and colour 2 fills the gauge.
  const int layer = static_cast<int>(powerGaugeCount) / LayerPower;
  const float filled = std::fmod(powerGaugeCount, static_cast<float>(LayerPower)) / LayerPower;
  underGaugeImage.SetColor(LayerColor(layer));
  powerGaugeImage.SetColor(LayerColor(layer + 1));
  powerGaugeImage.SetSize({static_cast<float>(powerGaugeRect.width) * filled, powerGaugeRect.height});
}

void PowerGaugeManager::DrawOutline(int width) {
  constexpr int Shadow = GaugeShadowWidth;
  const Rect bar{powerGaugeRect.x, powerGaugeRect.y, width, powerGaugeRect.height};
  outlineCanvas.DestroyChildren();
  bottomLine = Utility::DrawFillRect({bar.x - Shadow, bar.y + bar.height + Shadow}, {bar.width + 2 * Shadow, Shadow},
                                     Colors::Black, outlineCanvas);
  outline = DrawGaugeFrame(bar, bar.y - Shadow, outlineCanvas);
}

void PowerGaugeManager::SetPosition(int x, int y) {
  constexpr int Shadow = GaugeShadowWidth;
  const Rect bar{x, y, powerGaugeRect.width, powerGaugeRect.height};
  underGaugeImage.ChangePosition({x, y});
  powerGaugeImage.ChangePosition({x, y});
  bottomLine.ChangePosition({x - Shadow, y + bar.height + Shadow});
  outline.Move(bar, y - Shadow);
}

}  // namespace dolgaran
