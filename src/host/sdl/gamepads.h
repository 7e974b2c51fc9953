#pragma once

#include <array>
#include <map>

#include "host/key_code.h"
#include "host/sdl/sdl_handles.h"

namespace dolgaran {

// Every gamepad that is plugged in, read as one through SDL's controller mapping. Buttons are numbered A, B, X, Y,
// the shoulders, Back, Start, the stick presses, and the triggers.
class Gamepads {
 public:
  void Accept(const SDL_Event& event);
  void ReleaseAll();

  KeySet HeldButtons() const;
  // From the d-pad or else the left stick: -1, 0 or 1 on each axis, with y upwards.
  SDL_Point Direction() const;

 private:
  struct Pad {
    Handle<SDL_GameController, SDL_GameControllerClose> controller;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    std::array<int, SDL_CONTROLLER_AXIS_MAX> axes{};
  };

  Subsystem subsystem{SDL_INIT_GAMECONTROLLER};
  std::map<SDL_JoystickID, Pad> pads;
};

}  // namespace dolgaran
