#pragma once

#include <optional>

#include "host/input_collector.h"
#include "host/sdl/gamepads.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/window_system.h"

namespace dolgaran {

// Turns SDL's keyboard, text, mouse, touch and gamepad events into the game's input.
class SdlInput {
 public:
  SdlInput();

  // On a dense display the mouse counts in points of several pixels.
  void SetWindow(const Letterbox& windowPixels, float pixelsPerPoint);

  void Accept(const SDL_Event& event);
  InputSnapshot TakeSnapshot() { return collector.TakeSnapshot(); }

 private:
  void AcceptKey(const SDL_KeyboardEvent& event);
  bool AcceptEditingKey(const SDL_KeyboardEvent& event);
  void AcceptMouseButton(const SDL_MouseButtonEvent& event);
  void AcceptFinger(const SDL_TouchFingerEvent& event);
  void AcceptGamepad(const SDL_Event& event);
  void MoveMouse(int x, int y);

  InputCollector collector;
  // The key change that the window system told last, which SDL's next key event may be.
  std::optional<WindowSystemKeyChange> windowSystemChange;
  Gamepads gamepads;
  Letterbox letterbox{ScreenWidth, ScreenHeight};
  float density = 1;
};

}  // namespace dolgaran
