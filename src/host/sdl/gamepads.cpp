/*
 * Remembers the latest buttons and axes of each open controller from SDL's events, and answers
 * from that memory alone. Pads are keyed by joystick instance id, from their added event to their
 * removed one. A change shows in the answers once Accept has been given its event.
 */
#include "host/sdl/gamepads.h"

#include <cmath>

namespace dolgaran {
namespace {

// A button's place here is its number: A is 0, the right stick press is 9, and the triggers follow
// as 10 and 11.
constexpr std::array NumberedButtons{SDL_CONTROLLER_BUTTON_A,
                                     SDL_CONTROLLER_BUTTON_B,
                                     SDL_CONTROLLER_BUTTON_X,
                                     SDL_CONTROLLER_BUTTON_Y,
                                     SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                     SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                     SDL_CONTROLLER_BUTTON_BACK,
                                     SDL_CONTROLLER_BUTTON_START,
                                     SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                     SDL_CONTROLLER_BUTTON_RIGHTSTICK};
constexpr std::array NumberedTriggers{SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
static_assert(NumberedButtons.size() + NumberedTriggers.size() == JoystickButtonCount);

constexpr double Threshold = 0.45 * SDL_JOYSTICK_AXIS_MAX;

// Outside its dead zone the stick's circle is cut into eight equal slices, so a diagonal is as easy as a straight.
SDL_Point StickDirection(int x, int y) {
  constexpr double SineOfHalfSlice = 0.38268;
  const double tilt = std::hypot(x, y);
  if (tilt < Threshold) return {};
  // Half a slice is 22.5 degrees. At (20000, 5000) the tilt is about 20616 and the limit 7889, so
  // y counts as 0; at (20000, 10000) the limit is about 8557 and both parts count.
  const auto sign = [&](int part) { return (part > tilt * SineOfHalfSlice) - (part < -tilt * SineOfHalfSlice); };
  return {sign(x), -sign(y)};
}

}  // namespace

void Gamepads::Accept(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, while the other events carry an instance id, so the key
      // must be converted.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        pads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)].controller.reset(controller);
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: pads.erase(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Without this check, operator[] would add a pad with no controller for an unknown id.
      if (pads.contains(event.cbutton.which) && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX) {
        pads[event.cbutton.which].buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (pads.contains(event.caxis.which) && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
        pads[event.caxis.which].axes[event.caxis.axis] = event.caxis.value;
      }
      break;
    default: break;
  }
}

// The pads stay open, and a button still pressed counts as up until its next event.
void Gamepads::ReleaseAll() {
  for (auto& [id, pad] : pads) {
    pad.buttons = {};
    pad.axes = {};
  }
}

KeySet Gamepads::HeldButtons() const {
  KeySet held;
  for (const auto& [id, pad] : pads) {
    // Numbering restarts for each pad, so the same button on two pads is reported as one.
    int no = 0;
    const auto report = [&](bool down) {
      if (down) held.Add(JoystickButton(no));
      ++no;
    };
    for (const auto button : NumberedButtons) report(pad.buttons[button]);
    for (const auto trigger : NumberedTriggers) report(pad.axes[trigger] > Threshold);
  }
  return held;
}

SDL_Point Gamepads::Direction() const {
  for (const auto& [id, pad] : pads) {
    // Opposite directions held together cancel to 0, which leaves the choice to the stick.
    const SDL_Point dPad{pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] - pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_LEFT],
                         pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_UP] - pad.buttons[SDL_CONTROLLER_BUTTON_DPAD_DOWN]};
    const SDL_Point stick = StickDirection(pad.axes[SDL_CONTROLLER_AXIS_LEFTX], pad.axes[SDL_CONTROLLER_AXIS_LEFTY]);
    for (const SDL_Point direction : {dPad, stick}) {
      if (direction.x != 0 || direction.y != 0) return direction;
    }
  }
  return {};
}

}  // namespace dolgaran
