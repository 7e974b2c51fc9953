#include "support/test_window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

namespace dolgaran {
namespace {

// A window may be gone by the time that it is moved or looked at, which X answers with an error that would end the
// test. Xlib has one handler for all of its connections, so errors are ignored while anyone here needs them to be.
int IgnoreError(Display* /*connection*/, XErrorEvent* /*error*/) { return 0; }
std::mutex handlerMutex;
int forgiving = 0;
XErrorHandler earlierHandler = nullptr;

void StartForgiving() {
  const std::lock_guard lock(handlerMutex);
  if (forgiving++ == 0) earlierHandler = XSetErrorHandler(IgnoreError);
}

void StopForgiving() {
  const std::lock_guard lock(handlerMutex);
  if (--forgiving == 0) XSetErrorHandler(earlierHandler);
}

// What a wish for a window's state holds, after the atom of that state: whether to remove, add or toggle the states
// that follow.
constexpr long AddState = 1;
constexpr long ToggleState = 2;

// X itself paints a frame's background, which is all that there is of the title bar; the border is darker.
constexpr unsigned long TitleColour = 0x3A5F9E;
constexpr unsigned long BorderColour = 0x1B1B1B;

Atom Intern(Display* connection, const char* name) { return XInternAtom(connection, name, False); }

void PutWindow(Display* connection, ::Window on, Atom property, ::Window named) {
  XChangeProperty(connection, on, property, XA_WINDOW, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&named), 1);
}

// What a window's WM_NORMAL_HINTS say of where it goes and how large it may be.
struct SizeHints {
  bool staticGravity = false;  // Where it asks to be names its own inside rather than its frame's outer corner.
  int widest = INT_MAX;
  int tallest = INT_MAX;
};

SizeHints HintsOf(Display* connection, ::Window window) {
  XSizeHints hints{};
  long supplied = 0;
  SizeHints read;
  if (!XGetWMNormalHints(connection, window, &hints, &supplied)) return read;
  read.staticGravity = (hints.flags & PWinGravity) != 0 && hints.win_gravity == StaticGravity;
  if ((hints.flags & PMaxSize) != 0 && hints.max_width > 0 && hints.max_height > 0) {
    read.widest = hints.max_width;
    read.tallest = hints.max_height;
  }
  return read;
}

struct Corner {
  int x;
  int y;
};

// Where a framed window's inside has its corner when the window asks to be at `x`, `y` with a border `border` wide, by
// the conventions of X (ICCCM 4.1.2.3): with the static gravity, that is where its inside is; with the default gravity
// it is where the outer corner of its frame goes. The game asks for no other gravity, so no other is told apart.
Corner InsideCorner(bool staticGravity, int x, int y, int border) {
  if (staticGravity) return {x + border, y + border};
  return {x + TestWindowManager::Border, y + TestWindowManager::Border + TestWindowManager::TitleBar};
}

// The first window that xdotool's `search` finds.
std::optional<::Window> Found(std::vector<std::string> search) {
  search.insert(search.begin(), "search");
  const XdotoolRun run = RunXdotool(std::move(search));
  if (run.status != 0 || run.lines.empty()) return std::nullopt;
  return std::stoul(run.lines.front());
}

}  // namespace

std::optional<Rect> WindowInside(std::vector<std::string> search) {
  const std::optional<::Window> found = Found(std::move(search));
  if (!found) return std::nullopt;
  Display* connection = XOpenDisplay(nullptr);
  if (!connection) return std::nullopt;
  StartForgiving();
  const ::Window window = *found;
  XWindowAttributes attributes{};
  Rect inside;
  ::Window child = 0;
  const bool there = XGetWindowAttributes(connection, window, &attributes) &&
                     XTranslateCoordinates(connection, window, attributes.root, 0, 0, &inside.x, &inside.y, &child);
  XCloseDisplay(connection);
  StopForgiving();
  if (!there) return std::nullopt;
  inside.width = attributes.width;
  inside.height = attributes.height;
  return inside;
}

bool SendFullScreenWish(std::vector<std::string> search, bool add) {
  const std::optional<::Window> found = Found(std::move(search));
  if (!found) return false;
  Display* connection = XOpenDisplay(nullptr);
  if (!connection) return false;
  constexpr long RemoveState = 0;
  constexpr long ByAPlayersTool = 2;
  XEvent wish{};
  wish.xclient = {.type = ClientMessage,
                  .display = connection,
                  .window = *found,
                  .message_type = Intern(connection, "_NET_WM_STATE"),
                  .format = 32};
  wish.xclient.data.l[0] = add ? AddState : RemoveState;
  wish.xclient.data.l[1] = static_cast<long>(Intern(connection, "_NET_WM_STATE_FULLSCREEN"));
  wish.xclient.data.l[3] = ByAPlayersTool;
  XSendEvent(connection, DefaultRootWindow(connection), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &wish);
  XCloseDisplay(connection);
  return true;
}

TestWindowManager::TestWindowManager(const VirtualDisplay& display, Role role)
    : role(role),
      width(display.Width()),
      height(display.Height()),
      connection(XOpenDisplay(nullptr)),
      tiledWidth(width),
      tiledHeight(height) {
  if (!connection) throw std::runtime_error("cannot reach the display");
  StartForgiving();
  root = DefaultRootWindow(connection);
  state = Intern(connection, "_NET_WM_STATE");
  fullScreen = Intern(connection, "_NET_WM_STATE_FULLSCREEN");
  if (role.claim != Claim::Nothing) {
    const Atom supported[] = {state, fullScreen};
    XChangeProperty(connection, root, Intern(connection, "_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(supported), 2);
    const ::Window own = XCreateSimpleWindow(connection, root, 0, 0, 1, 1, 0, 0, 0);
    if (role.claim == Claim::Selection) XSetSelectionOwner(connection, Intern(connection, "WM_S0"), own, CurrentTime);
    const Atom check = Intern(connection, "_NET_SUPPORTING_WM_CHECK");
    if (role.claim != Claim::UnnamedCheck) PutWindow(connection, own, check, own);
    PutWindow(connection, root, check, own);
    if (role.claim == Claim::LeftCheck) XDestroyWindow(connection, own);
  }
  XSelectInput(
      connection, root,
      SubstructureNotifyMask | (role.frames ? SubstructureRedirectMask : 0) | (role.tiles ? StructureNotifyMask : 0));
  if (role.frames) TakeOnShownWindows();
  if (role.CarriesOutFullScreen()) TakeOnFullScreenWindows();
  XSync(connection, False);
  server = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

TestWindowManager::~TestWindowManager() {
  server.request_stop();
  server.join();
  XCloseDisplay(connection);
  StopForgiving();
}

bool TestWindowManager::WaitForWindow(std::chrono::steady_clock::duration patience) {
  std::unique_lock lock(mutex);
  return news.wait_for(lock, patience, [this] { return shown; });
}

bool TestWindowManager::WaitForFullScreenWishes(int count, std::chrono::steady_clock::duration patience) {
  std::unique_lock lock(mutex);
  return news.wait_for(lock, patience, [&] { return fullScreenWishes >= count; });
}

int TestWindowManager::FullScreenWishes() {
  const std::lock_guard lock(mutex);
  return fullScreenWishes;
}

int TestWindowManager::WindowedWishes() {
  const std::lock_guard lock(mutex);
  return windowedWishes;
}

std::optional<Rect> TestWindowManager::Frame() {
  const std::lock_guard lock(mutex);
  return lastFrame;
}

// The windows on the root that show and that a manager may take on.
std::vector<::Window> TestWindowManager::ShownOnRoot() {
  ::Window top = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  std::vector<::Window> shown;
  if (!XQueryTree(connection, root, &top, &parent, &children, &count)) return shown;
  for (unsigned int at = 0; at < count; ++at) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(connection, children[at], &attributes) && attributes.map_state == IsViewable &&
        !attributes.override_redirect) {
      shown.push_back(children[at]);
    }
  }
  if (children) XFree(children);
  return shown;
}

void TestWindowManager::TakeOnShownWindows() {
  for (const ::Window window : ShownOnRoot()) FrameWindow(window);
}

// Where it is now is all that it knows of where the window was before: the manager that put it into full screen took
// that with it when it went.
void TestWindowManager::TakeOnFullScreenWindows() {
  std::vector<::Window> windows;
  if (role.frames) {
    for (const auto& [window, frame] : framed) windows.push_back(window);
  } else {
    windows = ShownOnRoot();
  }
  for (const ::Window window : windows) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(connection, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &left, &data) !=
        Success) {
      continue;
    }
    const auto* states = reinterpret_cast<const Atom*>(data);
    const bool full =
        type == XA_ATOM && format == 32 && std::find(states, states + count, fullScreen) != states + count;
    if (data) XFree(data);
    if (!full) continue;
    fullScreenFrom[window] = Inside(window);
    PlaceInside(window, {0, 0, width, height});
  }
}

void TestWindowManager::Serve(const std::stop_token& stop) {
  constexpr int StopCheckMilliseconds = 50;
  pollfd events{ConnectionNumber(connection), POLLIN, 0};
  while (!stop.stop_requested()) {
    while (XPending(connection) > 0) {
      XEvent event;
      XNextEvent(connection, &event);
      Take(event);
      XSync(connection, False);
    }
    poll(&events, 1, StopCheckMilliseconds);
  }
}

void TestWindowManager::Take(const XEvent& event) {
  switch (event.type) {
    case ClientMessage:
      if (!TakePingAnswer(event)) TakeStateWish(event);
      return;
    case MapRequest:
      if (framed.contains(event.xmaprequest.window)) {
        XMapWindow(connection, event.xmaprequest.window);
      } else {
        FrameWindow(event.xmaprequest.window);
      }
      return;
    case ConfigureRequest: Configure(event); return;
    case ConfigureNotify:
      if (role.tiles && event.xconfigure.window == root) TileAgain(event.xconfigure.width, event.xconfigure.height);
      return;
    case MapNotify: {
      // Of a window on the root: a frame, or a window that has none.
      if (event.xmap.event != root || event.xmap.override_redirect) return;
      if (role.fillsAsItShows) PlaceInside(event.xmap.window, {0, 0, width, height});
      const std::lock_guard lock(mutex);
      shown = true;
      news.notify_all();
      return;
    }
    case DestroyNotify: {
      const ::Window window = event.xdestroywindow.window;
      fullScreenFrom.erase(window);
      if (const auto gone = framed.find(window); gone != framed.end()) {
        XDestroyWindow(connection, gone->second.frame);
        framed.erase(gone);
      }
      return;
    }
    default: return;
  }
}

// A wish sent to the root as the desktop's hints have it: the window, then whether to add or remove, and the states.
void TestWindowManager::TakeStateWish(const XEvent& event) {
  const XClientMessageEvent& wish = event.xclient;
  if (wish.message_type != state || wish.format != 32) return;
  if (static_cast<Atom>(wish.data.l[1]) != fullScreen && static_cast<Atom>(wish.data.l[2]) != fullScreen) return;
  const ::Window window = wish.window;
  const bool full = fullScreenFrom.contains(window);
  const bool add = wish.data.l[0] == AddState || (wish.data.l[0] == ToggleState && !full);
  {
    const std::lock_guard lock(mutex);
    ++(add ? fullScreenWishes : windowedWishes);
    news.notify_all();
  }
  if (!role.CarriesOutFullScreen() || add == full) return;
  if (add) {
    fullScreenFrom[window] = Inside(window);
    PlaceInside(window, {0, 0, width, height});
    XChangeProperty(connection, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&fullScreen), 1);
  } else {
    PlaceInside(window, fullScreenFrom.extract(window).mapped());
    XDeleteProperty(connection, window, state);
  }
}

// The window goes where it asked to be, as its gravity has it, at its size within its maximum. X puts it back on the
// root when the manager goes, as the save-set asks, where the frame had it.
void TestWindowManager::FrameWindow(::Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(connection, window, &attributes)) return;
  const Corner corner = InsideCorner(KeepsToGravity(window), attributes.x, attributes.y, attributes.border_width);
  const Rect inside = role.tiles ? Tile() : Rect{corner.x, corner.y, attributes.width, attributes.height};
  const ::Window frame = XCreateSimpleWindow(connection, root, 0, 0, 1, 1, Border, BorderColour, TitleColour);
  XSelectInput(connection, frame, SubstructureRedirectMask | SubstructureNotifyMask);
  XAddToSaveSet(connection, window);
  XSetWindowBorderWidth(connection, window, 0);
  XReparentWindow(connection, window, frame, 0, TitleBar);
  framed[window] = {frame, inside};
  PlaceInside(window, inside);
  const long windowState[] = {NormalState, None};  // It shows, and has no icon window.
  const Atom stateName = Intern(connection, "WM_STATE");
  XChangeProperty(connection, window, stateName, stateName, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(windowState), 2);
  XMapWindow(connection, window);
  if (role.offersFocusEarly) return OfferFocusEarly(window);
  ShowFrame(window);
}

// As managers do, it gives the keyboard to the window that it has just shown: one that had it loses it as it moves
// into the frame.
void TestWindowManager::ShowFrame(::Window window) {
  XMapWindow(connection, framed.at(window).frame);
  XSetInputFocus(connection, window, RevertToPointerRoot, CurrentTime);
}

// Both as the conventions of X and the desktop's hints have it: a message of the window's protocols, sent to the
// client that made the window, naming the protocol and the time. A window answers the ping by sending it back to the
// root, and answers in the order that the messages came.
void TestWindowManager::OfferFocusEarly(::Window window) {
  const auto send = [&](Atom protocol) {
    XEvent message{};
    message.xclient = {.type = ClientMessage,
                       .display = connection,
                       .window = window,
                       .message_type = Intern(connection, "WM_PROTOCOLS"),
                       .format = 32};
    message.xclient.data.l[0] = static_cast<long>(protocol);
    message.xclient.data.l[1] = CurrentTime;
    message.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(connection, window, False, NoEventMask, &message);
  };
  send(Intern(connection, "WM_TAKE_FOCUS"));
  send(Intern(connection, "_NET_WM_PING"));
}

// Whether the event is a framed window's answer to the ping, whose frame then shows.
bool TestWindowManager::TakePingAnswer(const XEvent& event) {
  const XClientMessageEvent& answer = event.xclient;
  if (!role.offersFocusEarly || answer.window != root || answer.format != 32 ||
      answer.message_type != Intern(connection, "WM_PROTOCOLS") ||
      static_cast<Atom>(answer.data.l[0]) != Intern(connection, "_NET_WM_PING")) {
    return false;
  }
  if (framed.contains(static_cast<::Window>(answer.data.l[2]))) ShowFrame(static_cast<::Window>(answer.data.l[2]));
  return true;
}

// As the conventions of X have a window manager answer a framed window that asks to be moved or sized (ICCCM 4.1.5):
// where it asked, by its gravity, and within its maximum; a window in full screen stays there. Either way it is told
// where it is now.
void TestWindowManager::Configure(const XEvent& event) {
  const XConfigureRequestEvent& asked = event.xconfigurerequest;
  const auto it = framed.find(asked.window);
  if (it == framed.end()) {
    XWindowChanges changes{asked.x, asked.y, asked.width, asked.height, asked.border_width, asked.above, asked.detail};
    XConfigureWindow(connection, asked.window, asked.value_mask, &changes);
    return;
  }
  Rect inside = it->second.inside;
  if (!fullScreenFrom.contains(asked.window) && !role.tiles) {
    const Corner corner = InsideCorner(KeepsToGravity(asked.window), asked.x, asked.y, 0);
    if (asked.value_mask & CWX) inside.x = corner.x;
    if (asked.value_mask & CWY) inside.y = corner.y;
    if (asked.value_mask & CWWidth) inside.width = asked.width;
    if (asked.value_mask & CWHeight) inside.height = asked.height;
  }
  PlaceInside(asked.window, inside);
}

// Whether the manager takes a place that the window asks for as that of its inside, as the window's gravity asks.
bool TestWindowManager::KeepsToGravity(::Window window) {
  return !role.ignoresGravity && HintsOf(connection, window).staticGravity;
}

// Where a window's inside is on the screen, and its size; for a window with no frame, where X has it.
Rect TestWindowManager::Inside(::Window window) {
  if (const auto it = framed.find(window); it != framed.end()) return it->second.inside;
  XWindowAttributes attributes{};
  XGetWindowAttributes(connection, window, &attributes);
  return {attributes.x, attributes.y, attributes.width, attributes.height};
}

// A framed window is kept within the maximum size of its hints, and told where it is on the screen, which X would tell
// it only within its frame.
void TestWindowManager::PlaceInside(::Window window, Rect place) {
  const auto it = framed.find(window);
  if (it == framed.end()) {
    XMoveResizeWindow(connection, window, place.x, place.y, place.width, place.height);
    return;
  }
  if (!role.tiles) {
    const SizeHints hints = HintsOf(connection, window);
    place.width = std::min(place.width, hints.widest);
    place.height = std::min(place.height, hints.tallest);
  }
  it->second.inside = place;
  {
    const std::lock_guard lock(mutex);
    lastFrame = Rect{place.x - Border, place.y - Border - TitleBar, place.width + 2 * Border,
                     place.height + TitleBar + 2 * Border};
  }
  XMoveResizeWindow(connection, it->second.frame, place.x - Border, place.y - Border - TitleBar, place.width,
                    place.height + TitleBar);
  XResizeWindow(connection, window, place.width, place.height);
  XEvent notice{};
  notice.xconfigure = {.type = ConfigureNotify,
                       .display = connection,
                       .event = window,
                       .window = window,
                       .x = place.x,
                       .y = place.y,
                       .width = place.width,
                       .height = place.height,
                       .above = None};
  XSendEvent(connection, window, False, StructureNotifyMask, &notice);
}

// Where a tiled window's inside goes: all of the screen that its frame leaves.
Rect TestWindowManager::Tile() const {
  return {Border, Border + TitleBar, tiledWidth - 2 * Border, tiledHeight - 2 * Border - TitleBar};
}

void TestWindowManager::TileAgain(int screenWidth, int screenHeight) {
  tiledWidth = screenWidth;
  tiledHeight = screenHeight;
  for (const auto& [window, frame] : framed) PlaceInside(window, Tile());
}

}  // namespace dolgaran
