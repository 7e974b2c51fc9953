/*
 * Turns touches on the on-screen pad into calls to its listener. A press method judges the touch
 * by its offset from a zone's centre, lights the matching buttons and reports the press. The
 * release methods take no point and go by which buttons are still lit, so the buttons' own state
 * is the record of what is held. InitDraw has to come first, and a tint set before it is lost with
 * the buttons it replaces.
 */
#include "frame/widgets/virtual_cross_key_manager.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

// Indexes crosskeyList, so the order must be that of CrosskeyLayoutList.
enum Arrow { Right, Left, Up, Down };

constexpr int ActionTextSize = 16;
// The order has to be that of VirtualButtonKbn, since the code casts between that enum and the
// index in both directions.
constexpr std::array<ButtonLayout, 4> ActionButtonLayoutList{{
    {"A", ActionTextSize, {590, 360}, ButtonKbn::Action},
    {"B", ActionTextSize, {675, 410}, ButtonKbn::Action},
    {"C", ActionTextSize, {660, 300}, ButtonKbn::Action},
    {"D", ActionTextSize, {740, 340}, ButtonKbn::Action},
}};
constexpr std::array<ButtonLayout, 4> CrosskeyLayoutList{{
    {.position = {116, 364}, .kbn = ButtonKbn::CrosskeyRight},
    {.position = {30, 364}, .kbn = ButtonKbn::CrosskeyLeft},
    {.position = {90, 304}, .kbn = ButtonKbn::CrosskeyUp},
    {.position = {90, 389}, .kbn = ButtonKbn::CrosskeyDown},
}};
constexpr Point CrosskeyCenterPosition{84, 357};

constexpr Color CrosskeyColor = Colors::White.WithAlpha(0.75F);
constexpr Color CrosskeyMenuColor = Colors::White.WithAlpha(0.4F);

// The part of the view that one half of the pad answers to. Slopes are in thousandths: a touch counts as sideways up
// to the first, and as up or down from the second; where the two overlap it is both.
struct PadZone {
  Point center;
  int steepestSideways;
  int flattestVertical;
};
constexpr PadZone CrosskeyZone{{114, 375}, 2000, 500};
// Leaves no overlap and no gap: a slope in whole thousandths is either at most 874 or at least
// 875. A gap would let JudgeDirection set both parts to 0 and still return them as a direction.
constexpr PadZone ActionZone{{683, 373}, 874, 875};

std::optional<CrossKeyDirection> JudgeDirection(Point touch, const PadZone& zone) {
  constexpr float Reach = 180;
  constexpr float DeadZone = 1;
  const Point offset = touch - zone.center;
  // The cross key's zone ends at x 294 and the action zone starts at x 503, so no touch answers to
  // both.
  if (std::abs(offset.x) > Reach || std::abs(offset.y) > Reach) return std::nullopt;

  const auto side = [](float distance) { return distance > DeadZone ? 1 : distance < -DeadZone ? -1 : 0; };
  CrossKeyDirection direction{side(offset.x), side(offset.y)};
  if (direction == CrossKeyDirection{}) return std::nullopt;
  if (direction.x != 0 && direction.y != 0) {
    // Both parts are nonzero here, so the division is defined. An offset of (40, 30) has slope
    // 750: the cross key keeps both parts, right and down, while the action zone drops y and keeps
    // right.
    const int slope = static_cast<int>(std::abs(offset.y / offset.x) * 1000);
    if (slope > zone.steepestSideways) direction.x = 0;
    if (slope < zone.flattestVertical) direction.y = 0;
  }
  return direction;
}

bool ReleaseIfPressed(SpriteButton& button) {
  // Must be read first, since ButtonOff clears it.
  const bool wasPressed = button.IsOn();
  button.ButtonOff();
  return wasPressed;
}

}  // namespace

void VirtualCrossKeyManager::InitDraw(Canvas canvas, const GameProperty& gameProperty) {
  padCanvas = canvas.CreateCanvas();
  for (std::size_t no = 0; no < actionButtonList.size(); ++no) {
    actionButtonList[no] = SpriteButton(ActionButtonLayoutList[no], padCanvas, gameProperty);
    crosskeyList[no] = SpriteButton(CrosskeyLayoutList[no], padCanvas, gameProperty);
  }
  centerButton =
      Utility::DrawRawImageLeft(gameProperty.image.button, CrosskeyCenterPosition, CrosskeyCenterImageRect, padCanvas);
}

void VirtualCrossKeyManager::AllTranslucentKeyColor() { SetColor(CrosskeyColor); }

void VirtualCrossKeyManager::AllTranslucentKeyColorMenu() { SetColor(CrosskeyMenuColor); }

bool VirtualCrossKeyManager::TouchPressCrossKey(Point touch) {
  const std::optional<CrossKeyDirection> direction = JudgeDirection(touch, CrosskeyZone);
  if (!direction) return false;
  // Arrows lit by an earlier touch stay lit beside the new ones until they are released.
  if (direction->x != 0) crosskeyList[direction->x > 0 ? Right : Left].ButtonOn();
  if (direction->y != 0) crosskeyList[direction->y > 0 ? Down : Up].ButtonOn();
  iVirtualCrossKey.CrossKeyPress(*direction);
  return true;
}

bool VirtualCrossKeyManager::TouchPressActionButton(Point touch) {
  using enum VirtualButtonKbn;
  const std::optional<CrossKeyDirection> direction = JudgeDirection(touch, ActionZone);
  if (!direction) return false;
  // Only one part is nonzero in this zone, so left is A, right is D, up is C and down is B.
  const VirtualButtonKbn button = direction->x < 0 ? A : direction->x > 0 ? D : direction->y < 0 ? C : B;
  actionButtonList[static_cast<std::size_t>(button)].ButtonOn();
  iVirtualCrossKey.ActionButtonKeyPress(button);
  return true;
}

bool VirtualCrossKeyManager::TouchReleaseCrossKey() {
  // A finger that slid across the key has pressed opposite arrows, and those take a second round.
  for (bool releasedAny = false;; releasedAny = true) {
    CrossKeyDirection direction;
    // With right, left and up lit, the first round reports (1, -1), the second (-1, 0), and the
    // third finds none and returns true.
    direction.x = ReleaseIfPressed(crosskeyList[Right]) ? 1 : ReleaseIfPressed(crosskeyList[Left]) ? -1 : 0;
    direction.y = ReleaseIfPressed(crosskeyList[Up]) ? -1 : ReleaseIfPressed(crosskeyList[Down]) ? 1 : 0;
    if (direction == CrossKeyDirection{}) return releasedAny;
    iVirtualCrossKey.CrossKeyRelease(direction);
  }
}

bool VirtualCrossKeyManager::TouchReleaseActionButton() {
  bool releasedAny = false;
  for (std::size_t no = 0; no < actionButtonList.size(); ++no) {
    if (!ReleaseIfPressed(actionButtonList[no])) continue;
    iVirtualCrossKey.ActionButtonKeyRelease(static_cast<VirtualButtonKbn>(no));
    releasedAny = true;
  }
  return releasedAny;
}

void VirtualCrossKeyManager::AllButtonOff() {
  // Without a new press, the release methods then find nothing to report.
  for (SpriteButton& button : actionButtonList) button.ButtonOff();
  for (SpriteButton& arrow : crosskeyList) arrow.ButtonOff();
}

void VirtualCrossKeyManager::SetColor(Color color) {
  for (SpriteButton& button : actionButtonList) button.SetColor(color);
  for (SpriteButton& arrow : crosskeyList) arrow.SetColor(color);
  centerButton.SetColor(color);
}

}  // namespace dolgaran
