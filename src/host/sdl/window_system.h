#pragma once

#include <SDL.h>

#include <optional>

namespace dolgaran {

// What looks after the game's window besides the game, as the window system tells it at the moment of asking.
struct WindowManager {
  bool isThere = false;        // Someone frames, places and sizes windows.
  bool fillsDisplays = false;  // And carries out a window's wish to fill its display.
};

// Of the display that `window` is on, or with no window, of the one that windows open on. On X a window manager is
// there while it owns its screen's WM_S selection, while the desktop's hints name a window of its own, or while it
// redirects the root's windows, as every manager does; it fills displays when it lists full screen among what it
// supports. Elsewhere the video driver does both, as far as the game can tell.
WindowManager AskWindowManager(SDL_Window* window = nullptr);

// Has the window system take a place asked for the window as the place of the window itself, rather than of a frame
// that a window manager puts around it. Before the window shows, so that the window manager knows it from the start.
void KeepPlacesAsAsked(SDL_Window* window);

// Takes full screen out of the window's state, where a window manager that has gone left it: one that starts later
// would take it for the window's wish.
void ForgetFullScreen(SDL_Window* window);

// Asks for the window, its inside without any border, to be put there, in the display's pixels. On X this is the window
// system's own request, since SDL makes up for a frame that it has heard of, which a place kept as asked has no need
// of.
void PlaceWindow(SDL_Window* window, const SDL_Rect& place);

// Where the window system has the window now. SDL's own idea may be out of date: on X it misses a move to the top left
// corner of the screen that it has not asked for itself.
SDL_Rect WindowPlace(SDL_Window* window);

// A key change as the window system itself tells it: the event that SDL makes of it, SDL_KEYDOWN or SDL_KEYUP, and when
// it happened, by the window system's own clock in milliseconds.
struct WindowSystemKeyChange {
  Uint32 type;
  Uint32 time;
};

// Where `event` is the message of the window system that SDL passes on just before its own event of a key change, the
// change; nothing for any other message, and for a change that another program sent, whose time is whatever it wrote.
// SDL stamps its events only as it takes them in, which after a stall is one moment for every key changed meanwhile:
// X tells when each happened.
std::optional<WindowSystemKeyChange> KeyChangeTime(const SDL_Event& event);

}  // namespace dolgaran
