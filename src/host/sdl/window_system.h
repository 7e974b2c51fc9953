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
// redirects the root's windows, as every manager does; it fills displays when the desktop's hints name a window of its
// own and list full screen among what it supports. A manager that has gone leaves that list behind, naming a window
// that has gone with it, and one that starts after it may know nothing of the hints. Elsewhere the video driver does
// both, as far as the game can tell.
WindowManager AskWindowManager(SDL_Window* window = nullptr);

// The window manager that is there as it is made, told apart from any that comes after it, the same program started
// again too: on X the window system holds a window of the game's own inside the one that names the manager by the
// desktop's hints, and takes it away with that one when the manager goes. The numbers of windows are no help: a manager
// started after another, the same program or not, may well give its own window the same number.
class WindowManagerMark {
 public:
  WindowManagerMark() = default;
  explicit WindowManagerMark(SDL_Window* window);
  ~WindowManagerMark();
  WindowManagerMark(WindowManagerMark&& other) noexcept;
  WindowManagerMark& operator=(WindowManagerMark&& other) noexcept;

  // Whether the manager is known to have gone since: not where there was none to mark, or off X.
  bool HasGone() const;

 private:
  SDL_Window* window = nullptr;
  unsigned long mark = 0;
};

// Whether the window is in full screen as the window system has it now. On X that is the window's own state, which its
// window manager keeps, whoever switched it: the game, the manager's own key for it, or another program. Elsewhere it
// is as SDL last switched it, which is all that the game can know there.
bool IsFullScreenByWindowSystem(SDL_Window* window);

// Asks the window manager to put the window into full screen or to take it out. On X that is the game's own message,
// as the desktop's hints have it, whatever SDL takes the window to be. Elsewhere it is SDL's switch.
void WishForFullScreen(SDL_Window* window, bool wanted);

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

// How far the window's inside lies in from the outer corner of the frame that a window manager has put around it, in
// the display's pixels: what a manager that takes a place asked for as the place of its frame, whatever the window
// asked, adds to it. Nothing where the window has no frame.
SDL_Point FrameOffset(SDL_Window* window);

// Where the window system has the display that most of `place` lies on, in its pixels, as it has it now: on X, of
// RandR's monitors or else its outputs, the one that `place` overlaps most or else lies nearest to, or with neither the
// whole root window. SDL's own displays may be out of date: on X it misses a change of the screen's mode. False where
// nothing tells.
bool DisplayBounds(SDL_Window* window, const SDL_Rect& place, SDL_Rect& bounds);

// The same, less what the desktop's panels take, as its hints tell.
bool UsableBounds(SDL_Window* window, const SDL_Rect& place, SDL_Rect& bounds);

// In points, the size of the desktop that the window is on, as the window system has it now: on X, that of the root
// window, which a change of the screen's mode changes. Nothing where the video driver does not tell it.
std::optional<SDL_Point> RootSize(SDL_Window* window);

// Has the window system tell the game when the desktop's size changes, which DesktopChanged then knows.
void WatchDesktop(SDL_Window* window);

// Whether `event` is the window system's word that the desktop's size has changed: on X, the root window's
// ConfigureNotify, which SDL passes on.
bool DesktopChanged(const SDL_Event& event);

// Has the window system keep the window no smaller than `least` and no larger than `most`, in points, as window
// managers read it. On X it sets the size hints itself, leaving the window where it is: SDL's own bounds move and size
// the window to where it last knew it to be, undoing whatever a window manager did with it meanwhile.
void SetSizeBounds(SDL_Window* window, SDL_Point least, SDL_Point most);

// From now on, the X error that asking for the focus of the window raises while the window is not viewable yet, or once
// it has gone, is passed over: a window manager may offer the window the focus before it shows, and SDL takes the offer
// up at once. Every other error goes to the handler that was there before, which ends the game with its message. A lost
// connection still ends the game too.
void PassOverRefusedFocus(SDL_Window* window);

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
