#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/virtual_display.h"

struct _XDisplay;

namespace dolgaran {

// Does on the display what a window manager does for a window that goes full screen, and as soon as one can: the
// moment that a window maps, it is moved to the top left corner and sized to the whole screen. Xdotool's search for a
// window looks only twice a second, by when a game has long gone on with its window.
class PromptWindowManager {
 public:
  explicit PromptWindowManager(const VirtualDisplay& display);
  ~PromptWindowManager();
  PromptWindowManager(const PromptWindowManager&) = delete;
  PromptWindowManager& operator=(const PromptWindowManager&) = delete;

  // Whether a window has mapped, and been moved and sized, within `patience`.
  bool WaitForWindow(std::chrono::steady_clock::duration patience);

 private:
  void Serve(const std::stop_token& stop);

  int width;
  int height;
  _XDisplay* connection;
  std::mutex mutex;
  std::condition_variable filledOne;
  bool filled = false;
  std::jthread server;
};

}  // namespace dolgaran
