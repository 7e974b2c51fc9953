#pragma once

#include <deque>

#include "host/sdl/render/view_renderer.h"

namespace dolgaran {

// The game's resizable window and what draws in it. F11 switches to full screen and back.
class Window {
 public:
  // Throws when there is no display.
  explicit Window(const DataFolder& data);

  void Accept(const SDL_Event& event);
  // Acts on what the events since the last call asked for: however many there were, the window is switched to or
  // from full screen at most once, and laid out anew at most once.
  void Settle();
  void Show(const Node& root);
  // Has the picture decoded in one of the next frames, behind the fade, rather than in the middle of a fight.
  void Expect(const Texture& texture) { expected.push_back(texture); }

  bool IsFullScreen() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }
  Letterbox Pixels() const;
  float PixelsPerPoint() const;
  // In hertz; 0 when unknown.
  double RefreshRate() const;

 private:
  Subsystem video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window;
  RendererHandle renderer;
  ViewRenderer view;
  std::deque<std::weak_ptr<const Picture>> expected;
  bool switchWanted = false;  // An odd number of F11 presses has come since the last Settle.
  bool changed = false;       // The window was moved, resized, shown or switched.
};

}  // namespace dolgaran
