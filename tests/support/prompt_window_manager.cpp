#include "support/prompt_window_manager.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <stdexcept>

namespace dolgaran {
namespace {

// A window may be gone by the time that it is moved, which X answers with an error that would end the test.
int IgnoreError(Display* /*connection*/, XErrorEvent* /*error*/) { return 0; }
XErrorHandler earlierHandler = nullptr;

}  // namespace

PromptWindowManager::PromptWindowManager(const VirtualDisplay& display)
    : width(display.Width()), height(display.Height()), connection(XOpenDisplay(nullptr)) {
  if (!connection) throw std::runtime_error("cannot reach the display");
  earlierHandler = XSetErrorHandler(IgnoreError);
  XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
  XSync(connection, False);
  server = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

PromptWindowManager::~PromptWindowManager() {
  server.request_stop();
  server.join();
  XCloseDisplay(connection);
  XSetErrorHandler(earlierHandler);
}

bool PromptWindowManager::WaitForWindow(std::chrono::steady_clock::duration patience) {
  std::unique_lock lock(mutex);
  return filledOne.wait_for(lock, patience, [this] { return filled; });
}

void PromptWindowManager::Serve(const std::stop_token& stop) {
  constexpr int StopCheckMilliseconds = 50;
  pollfd events{ConnectionNumber(connection), POLLIN, 0};
  while (!stop.stop_requested()) {
    while (XPending(connection) > 0) {
      XEvent event;
      XNextEvent(connection, &event);
      if (event.type != MapNotify || event.xmap.override_redirect) continue;
      XMoveResizeWindow(connection, event.xmap.window, 0, 0, width, height);
      XSync(connection, False);
      const std::lock_guard lock(mutex);
      filled = true;
      filledOne.notify_all();
    }
    poll(&events, 1, StopCheckMilliseconds);
  }
}

}  // namespace dolgaran
