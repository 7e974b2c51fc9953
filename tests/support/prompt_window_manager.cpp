#include "support/prompt_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <stdexcept>

namespace dolgaran {
namespace {

// A window may be gone by the time that it is moved, which X answers with an error that would end the test.
int IgnoreError(Display* /*connection*/, XErrorEvent* /*error*/) { return 0; }
XErrorHandler earlierHandler = nullptr;

// What a wish for a window's state holds, after the atom of that state: whether to remove, add or toggle the states
// that follow.
constexpr long RemoveState = 0;

}  // namespace

PromptWindowManager::PromptWindowManager(const VirtualDisplay& display)
    : width(display.Width()), height(display.Height()), connection(XOpenDisplay(nullptr)) {
  if (!connection) throw std::runtime_error("cannot reach the display");
  earlierHandler = XSetErrorHandler(IgnoreError);
  const ::Window root = DefaultRootWindow(connection);
  state = XInternAtom(connection, "_NET_WM_STATE", False);
  fullScreen = XInternAtom(connection, "_NET_WM_STATE_FULLSCREEN", False);
  selectionOwner = XCreateSimpleWindow(connection, root, 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(connection, XInternAtom(connection, "WM_S0", False), selectionOwner, CurrentTime);
  const Atom supported[] = {state, fullScreen};
  XChangeProperty(connection, root, XInternAtom(connection, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(supported), 2);
  XSelectInput(connection, root, SubstructureNotifyMask);
  XSync(connection, False);
  server = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

// Its selection goes with its connection, and the list of what it supports goes with it.
PromptWindowManager::~PromptWindowManager() {
  server.request_stop();
  server.join();
  XDeleteProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, "_NET_SUPPORTED", False));
  XCloseDisplay(connection);
  XSetErrorHandler(earlierHandler);
}

bool PromptWindowManager::WaitForWindow(std::chrono::steady_clock::duration patience) {
  std::unique_lock lock(mutex);
  return filledOne.wait_for(lock, patience, [this] { return filled; });
}

int PromptWindowManager::FullScreenWishes() {
  const std::lock_guard lock(mutex);
  return fullScreenWishes;
}

void PromptWindowManager::Serve(const std::stop_token& stop) {
  constexpr int StopCheckMilliseconds = 50;
  pollfd events{ConnectionNumber(connection), POLLIN, 0};
  while (!stop.stop_requested()) {
    while (XPending(connection) > 0) {
      XEvent event;
      XNextEvent(connection, &event);
      Take(event);
    }
    poll(&events, 1, StopCheckMilliseconds);
  }
}

// The window is already as large as the screen, so a wish for full screen is only counted.
void PromptWindowManager::Take(const XEvent& event) {
  if (event.type == ClientMessage) {
    const XClientMessageEvent& wish = event.xclient;
    const bool fullScreenWish =
        wish.message_type == state && wish.format == 32 && wish.data.l[0] != RemoveState &&
        (static_cast<Atom>(wish.data.l[1]) == fullScreen || static_cast<Atom>(wish.data.l[2]) == fullScreen);
    const std::lock_guard lock(mutex);
    fullScreenWishes += fullScreenWish;
    return;
  }
  if (event.type != MapNotify || event.xmap.override_redirect) return;
  XMoveResizeWindow(connection, event.xmap.window, 0, 0, width, height);
  XSync(connection, False);
  const std::lock_guard lock(mutex);
  filled = true;
  filledOne.notify_all();
}

}  // namespace dolgaran
