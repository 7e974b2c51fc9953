#pragma once

#include <array>

#include "frame/saves/key_bindings.h"
#include "frame/widgets/sprite_button.h"
#include "host/object.h"

namespace dolgaran {

class GameProperty;

// One of the cross key's eight directions: each part is -1, 0 or 1, and never both 0.
struct CrossKeyDirection {
  int x = 0;  // 1 is right.
  int y = 0;  // 1 is down.

  bool operator==(const CrossKeyDirection&) const = default;
};

// Hears the on-screen pad. A press comes again in every frame for as long as the finger stays.
class IVirtualCrossKey {
 public:
  virtual void CrossKeyPress(CrossKeyDirection direction) = 0;
  virtual void CrossKeyRelease(CrossKeyDirection direction) = 0;
  virtual void ActionButtonKeyPress(VirtualButtonKbn button) = 0;
  virtual void ActionButtonKeyRelease(VirtualButtonKbn button) = 0;

 protected:
  ~IVirtualCrossKey() = default;
};

// The on-screen pad: a cross key on the left and four buttons on the right. A touch is judged by its bearing from the
// nearer centre, so a thumb need not find the pictures; they only show what is pressed.
class VirtualCrossKeyManager {
 public:
  explicit VirtualCrossKeyManager(IVirtualCrossKey& listener) : iVirtualCrossKey(listener) {}

  void InitDraw(Canvas canvas, const GameProperty& gameProperty);
  // See-through for play, and fainter still under the pause menu.
  void AllTranslucentKeyColor();
  void AllTranslucentKeyColorMenu();
  void SetActive(bool active) { padCanvas.SetActive(active); }

  // Each says whether it pressed, or released, anything.
  bool TouchPressCrossKey(Point touch);
  bool TouchPressActionButton(Point touch);
  bool TouchReleaseCrossKey();
  bool TouchReleaseActionButton();

  // Shows everything released, without telling the listener.
  void AllButtonOff();

 private:
  void SetColor(Color color);

  IVirtualCrossKey& iVirtualCrossKey;
  Canvas padCanvas;
  std::array<SpriteButton, 4> actionButtonList;  // A to D.
  std::array<SpriteButton, 4> crosskeyList;      // Right, left, up, down.
  Image centerButton;
};

}  // namespace dolgaran
