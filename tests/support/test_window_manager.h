#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/geometry.h"
#include "support/virtual_display.h"

struct _XDisplay;
union _XEvent;

namespace dolgaran {

// Where the first window that xdotool's `search` finds has its inside on the screen, and its size; nothing when it
// finds none. Xdotool's own geometry of a window in a frame counts its place within the frame twice.
std::optional<Rect> WindowInside(std::vector<std::string> search);

// Sends a wish to go into full screen or out of it for the first window that xdotool's `search` finds, as the desktop's
// hints have a program other than the window's own send it: a window manager's key for full screen does so, as does
// a tool that the player runs. False when it finds no window.
bool SendFullScreenWish(std::vector<std::string> search, bool add);

// A window manager of the suite's own, in one of the ways that the ones players run meet a window: on a connection
// and a thread of its own, beside the game on the display. One that makes itself known as a manager carries full
// screen out when a window wishes for it, and any of them counts such wishes. It goes as a killed manager goes: its
// connection closes, X destroys its own windows and puts the windows that it framed back on the root, where the
// manager's marks stay behind: the check and the list on the root, and the window's state.
class TestWindowManager {
 public:
  // How a window can tell that a window manager is there.
  enum class Claim {
    Nothing,
    // It owns the screen's WM_S0 selection, the root's _NET_SUPPORTING_WM_CHECK names a window of its own that names
    // itself, and the root lists full screen among what it supports: as managers that keep to both the conventions
    // and the desktop's hints do.
    Selection,
    // The same with no selection: as some managers that keep only to the desktop's hints do.
    Check,
    // The check and the list of a manager that has gone, naming a window that is no more. Nobody is there; or with
    // `frames`, a manager that knows no hints has started after the one that left them.
    LeftCheck,
    // The check and the list of a manager that is there, but its check window does not name itself in turn, as some
    // small managers leave it: the game cannot tell it from a check that a manager left behind naming a window that
    // has come since, and fills the screen itself.
    UnnamedCheck,
  };

  struct Role {
    Claim claim = Claim::Nothing;
    // Puts each window that asks to show into a frame with a title bar, places and sizes it as the conventions of X
    // say, and keeps it within the maximum size of its hints. With no claim, it knows nothing of the desktop's hints,
    // as the oldest managers do.
    bool frames = false;
    // Moves each window to the top left corner and sizes it to the whole screen the moment that it shows, as though
    // it were told to go full screen then. Xdotool's search for a window looks only twice a second, by when a game has
    // long gone on with its window. Only for a manager that does not frame.
    bool fillsAsItShows = false;
    // Offers a window that it frames the focus (WM_TAKE_FOCUS) while the frame is not shown yet, and so while the
    // window is not viewable, as fluxbox does; and shows the frame only once the window has answered a ping sent after
    // the offer, and so has taken the offer in. Only for a manager that frames.
    bool offersFocusEarly = false;
    // Keeps each window that it frames filling the screen below its title bar, whatever its hints or its own wishes
    // say, and again whenever the screen's size changes, as tiling managers do. Only for a manager that frames.
    bool tiles = false;
    // Takes a place asked for as the place of the frame's outer corner whatever the window's gravity says, as some
    // managers do: a window that asks to be somewhere with its inside lands lower and further right by the frame's
    // border and title bar. Only for a manager that frames.
    bool ignoresGravity = false;

    constexpr bool CarriesOutFullScreen() const {
      return claim == Claim::Selection || claim == Claim::Check || claim == Claim::UnnamedCheck;
    }
    // Whether a game can tell that it does.
    constexpr bool ShowsItCarriesOutFullScreen() const { return claim == Claim::Selection || claim == Claim::Check; }
  };

  // The frame around a window: a border all round it, and a title bar above the window inside the border.
  static constexpr int Border = 2;
  static constexpr int TitleBar = 24;

  // A manager that starts on a display with windows already shown takes them on as a restarted one does; one that
  // carries out full screen takes a window whose state says so into its full screen there and then.
  TestWindowManager(const VirtualDisplay& display, Role role);
  ~TestWindowManager();
  TestWindowManager(const TestWindowManager&) = delete;
  TestWindowManager& operator=(const TestWindowManager&) = delete;

  // Whether a window has shown, as its manager had it show, within `patience`.
  bool WaitForWindow(std::chrono::steady_clock::duration patience);
  // How many times a window has asked to go full screen, and to leave it.
  int FullScreenWishes();
  int WindowedWishes();
  // Whether a window has asked to go full screen that many times in all, within `patience`.
  bool WaitForFullScreenWishes(int count, std::chrono::steady_clock::duration patience);
  // Where the frame that it last placed is on the screen, border and all; nothing before it frames a window.
  std::optional<Rect> Frame();

 private:
  struct Framed {
    unsigned long frame;
    Rect inside;  // Where the window's inside is on the screen, and its size.
  };

  std::vector<unsigned long> ShownOnRoot();
  void TakeOnShownWindows();
  void TakeOnFullScreenWindows();
  void Serve(const std::stop_token& stop);
  void Take(const _XEvent& event);
  void TakeStateWish(const _XEvent& event);
  void OfferFocusEarly(unsigned long window);
  bool TakePingAnswer(const _XEvent& event);
  void ShowFrame(unsigned long window);
  Rect Tile() const;
  void TileAgain(int screenWidth, int screenHeight);
  void FrameWindow(unsigned long window);
  void Configure(const _XEvent& event);
  bool KeepsToGravity(unsigned long window);
  Rect Inside(unsigned long window);
  void PlaceInside(unsigned long window, Rect place);

  const Role role;
  const int width;
  const int height;
  _XDisplay* connection;
  unsigned long root;
  unsigned long state;  // The atoms of a window's state and of full screen in it.
  unsigned long fullScreen;
  std::map<unsigned long, Framed> framed;  // By the window in the frame.
  int tiledWidth;                          // The screen's size as the manager last heard of it, for tiles.
  int tiledHeight;
  std::map<unsigned long, Rect> fullScreenFrom;  // Where each window in full screen had its inside before.
  std::mutex mutex;
  std::condition_variable news;  // A window has shown, or a wish has come.
  bool shown = false;
  int fullScreenWishes = 0;
  int windowedWishes = 0;
  std::optional<Rect> lastFrame;
  std::jthread server;
};

}  // namespace dolgaran
