#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/virtual_display.h"

struct _XDisplay;
union _XEvent;

namespace dolgaran {

// Does on the display what a window manager does for a window that goes full screen, and as soon as one can: the
// moment that a window maps, it is moved to the top left corner and sized to the whole screen. Xdotool's search for a
// window looks only twice a second, by when a game has long gone on with its window. It makes itself known as a window
// manager does, by owning the screen's WM_S0 selection and listing full screen among what it supports, and counts the
// wishes for full screen that it is sent.
class PromptWindowManager {
 public:
  explicit PromptWindowManager(const VirtualDisplay& display);
  ~PromptWindowManager();
  PromptWindowManager(const PromptWindowManager&) = delete;
  PromptWindowManager& operator=(const PromptWindowManager&) = delete;

  // Whether a window has mapped, and been moved and sized, within `patience`.
  bool WaitForWindow(std::chrono::steady_clock::duration patience);
  // How many times a window has asked to go full screen.
  int FullScreenWishes();

 private:
  void Serve(const std::stop_token& stop);
  void Take(const _XEvent& event);

  int width;
  int height;
  _XDisplay* connection;
  unsigned long state;  // The atoms of a window's state and of full screen.
  unsigned long fullScreen;
  unsigned long selectionOwner;  // A window of its own that owns WM_S0.
  std::mutex mutex;
  std::condition_variable filledOne;
  bool filled = false;
  int fullScreenWishes = 0;
  std::jthread server;
};

}  // namespace dolgaran
