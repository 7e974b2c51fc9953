#pragma once

#include <deque>
#include <optional>

#include "host/sdl/render/view_renderer.h"
#include "host/sdl/window_system.h"

namespace dolgaran {

// The game's resizable window and what draws in it. F11 switches to full screen and back; where no window manager is
// there to carry that out, the window fills its display itself. The window never grows past the desktop as the window
// system has it now, nor past what the renderer can draw: where the window system makes it larger all the same, the
// window asks to be made smaller again, as a window manager would have kept it (out of full screen, at its last size
// that fitted, on its display). Meanwhile it shows what it can draw, and nothing while it is larger than that. On a
// desktop smaller than the window's minimum, that minimum is the size that fits. Wherever the window asks to go, it
// lands, however the window manager takes a place asked for.
class Window {
 public:
  // Throws when there is no display.
  explicit Window(const DataFolder& data);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Accept(const SDL_Event& event);
  // Acts on what the events since the last call asked for: however many there were, the window is switched to or
  // from full screen at most once, and laid out anew at most once.
  void Settle();
  void Show(const Node& root);
  // Has the picture decoded in one of the next frames, behind the fade, rather than in the middle of a fight.
  void Expect(const Texture& texture) { expected.push_back(texture); }

  bool IsFullScreen() const { return filledItself || IsFullScreenByWindowSystem(window.get()); }
  // As the window was last laid out.
  Letterbox Pixels() const { return pixels; }
  float PixelsPerPoint() const { return pixelsPerPoint; }
  // In hertz; 0 when unknown.
  double RefreshRate() const;

 private:
  // SDL's event filter: takes a resize past the maximum away from the renderer, which would make a surface that large.
  static int HoldBackTooLarge(void* self, SDL_Event* event);
  bool IsTooLarge() const;
  bool IsLargerThan(SDL_Point bound) const;
  SDL_Point Bound(SDL_Point desktop) const;
  static SDL_Point Least(SDL_Point desktop);
  void SwitchFullScreen();
  void LeaveFullScreen();
  void BringBackWithin();
  void Place(const SDL_Rect& place);
  void SeeWhereItLanded();
  void LayOut();

  Subsystem video{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window;
  RendererHandle renderer;
  ViewRenderer view;
  std::deque<std::weak_ptr<const Picture>> expected;
  bool switchWanted = false;  // An odd number of F11 presses has come since the last Settle.
  bool changed = false;       // The window was moved, resized, shown or switched.
  bool madeTooLarge = false;  // The window system has made the window larger than its maximum since the last Settle.
  SDL_Point largest;          // In pixels: the most that the renderer can draw.
  SDL_Point drawable{};       // The same in points, as the window was last laid out.
  SDL_Point minimum{};        // In points: the window's minimum and maximum sizes, as last set.
  SDL_Point maximum{};
  // In points: the window's size when it was last laid out out of full screen, at a size that fitted the bound.
  std::optional<SDL_Point> windowed;
  std::optional<SDL_Rect> fullScreenFrom;  // Where the window was before it went full screen, while it is.
  bool filledItself = false;               // It fills its display itself, as nobody else would.
  WindowManagerMark filledBy;              // The window manager that the game last asked for full screen.
  std::optional<SDL_Rect> putBack;  // Where the window goes once the window manager has taken it out of full screen.
  std::optional<SDL_Rect> placing;  // Where the window was last asked to be, until it is seen to have landed there.
  bool askedAgain = false;          // And it has been asked again, for where it landed first.
  // What the window system has been seen to add to a place asked for: nothing, or the offset of a frame around the
  // window, where a window manager takes the place as its frame's.
  SDL_Point placeShift{};
  Letterbox pixels{ScreenWidth, ScreenHeight};
  float pixelsPerPoint = 1;
};

}  // namespace dolgaran
