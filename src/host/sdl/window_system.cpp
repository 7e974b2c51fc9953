#include "host/sdl/window_system.h"

#include <SDL_syswm.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dolgaran {
namespace {

// While it lives, an X error raised by a request of the game's own is passed over rather than ending the game, as
// Xlib's own handler would: asking about a window that has gone meanwhile is no fault. Errors come back
// asynchronously, so the requests before it are answered first, and those made while it lives are before it ends.
class ErrorsPassedOver {
 public:
  explicit ErrorsPassedOver(Display* display) : display(display) {
    XSync(display, False);
    earlier = XSetErrorHandler(PassOver);
  }
  ~ErrorsPassedOver() {
    XSync(display, False);
    XSetErrorHandler(earlier);
  }
  ErrorsPassedOver(const ErrorsPassedOver&) = delete;
  ErrorsPassedOver& operator=(const ErrorsPassedOver&) = delete;

 private:
  static int PassOver(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

  Display* display;
  XErrorHandler earlier;
};

// An atom that someone has named, or None: one that nobody has named cannot be in any property.
Atom Named(Display* display, const char* name) { return XInternAtom(display, name, True); }

// A property of 32-bit items of that type, as Xlib hands them over (as longs); none where the window or the property
// is not there.
std::vector<unsigned long> Items(Display* display, ::Window window, Atom property, Atom type) {
  constexpr long MostItems = 65536;  // Far more than any window manager lists.
  Atom typeFound = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  const ErrorsPassedOver passedOver(display);
  if (XGetWindowProperty(display, window, property, 0, MostItems, False, type, &typeFound, &format, &count, &left,
                         &data) != Success) {
    return {};
  }
  std::vector<unsigned long> items;
  if (typeFound == type && format == 32) {
    const auto* first = reinterpret_cast<const unsigned long*>(data);
    items.assign(first, first + count);
  }
  if (data) XFree(data);
  return items;
}

// The window that a manager which keeps to the desktop's hints names in a property of the root, while the manager is
// there: the window names itself in turn. A manager that has gone leaves the root's property behind, naming a window
// that has gone with it; None then.
::Window LiveCheck(Display* display, ::Window root) {
  const Atom check = Named(display, "_NET_SUPPORTING_WM_CHECK");
  if (check == None) return None;
  const std::vector<unsigned long> named = Items(display, root, check, XA_WINDOW);
  if (named.size() != 1 || Items(display, named.front(), check, XA_WINDOW) != named) return None;
  return named.front();
}

// Managers make themselves known in one of three ways, each gone the moment that the manager's program ends. One that
// keeps to the conventions owns a selection of its screen, and asking who owns that raises no error. One that keeps to
// the desktop's hints names a window of its own, as above. And every manager, the oldest kinds too, is the one client
// that may redirect what other clients do with windows on the root.
bool HasWindowManager(Display* display, int screen, ::Window root, ::Window liveCheck) {
  const std::string selection = "WM_S" + std::to_string(screen);
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) return true;
  if (liveCheck != None) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, root, &attributes) && (attributes.all_event_masks & SubstructureRedirectMask);
}

// The root window holds the list of what the window manager supports, which counts only while the manager that wrote
// it is there: one that has gone leaves it behind, for a manager that may start after it and know nothing of it.
bool ListsFullScreen(Display* display, ::Window root, ::Window liveCheck) {
  const Atom supported = Named(display, "_NET_SUPPORTED");
  const Atom fullScreen = Named(display, "_NET_WM_STATE_FULLSCREEN");
  if (supported == None || fullScreen == None || liveCheck == None) return false;
  return std::ranges::count(Items(display, root, supported, XA_ATOM), fullScreen) > 0;
}

WindowManager Ask(Display* display, int screen) {
  const ::Window root = RootWindow(display, screen);
  const ::Window liveCheck = LiveCheck(display, root);
  WindowManager manager;
  manager.isThere = HasWindowManager(display, screen, root, liveCheck);
  manager.fillsDisplays = manager.isThere && ListsFullScreen(display, root, liveCheck);
  return manager;
}

// SDL's window on X, or nothing on another video driver.
struct XWindow {
  Display* display = nullptr;
  ::Window window = 0;
  XWindowAttributes attributes{};
};

std::optional<XWindow> OnX(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  XWindow x{info.info.x11.display, info.info.x11.window};
  if (!XGetWindowAttributes(x.display, x.window, &x.attributes)) return std::nullopt;
  return x;
}

// The message of X that SDL passes on as `event`, or nothing for any other event.
const XEvent* MessageOfX(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return nullptr;
  return &event.syswm.msg->msg.x11.event;
}

// The root window's size as the X server has it now. Xlib's record of the screen is changed only by a call that SDL
// never makes, and stays as it was when the connection opened.
std::optional<SDL_Rect> RootPlace(Display* display, ::Window root) {
  ::Window parent = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (!XGetGeometry(display, root, &parent, &x, &y, &width, &height, &border, &depth) || width == 0 || height == 0) {
    return std::nullopt;
  }
  return SDL_Rect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

// What RandR tells of the screen's displays: its monitors, which a player may also have defined over parts of an
// output, or else the outputs that show something; nothing without RandR.
std::vector<SDL_Rect> RandrDisplays(Display* display, ::Window root) {
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)) return {};
  const auto atLeast = [&](int wanted) { return major > 1 || (major == 1 && minor >= wanted); };
  std::vector<SDL_Rect> displays;
  if (atLeast(5)) {
    int count = 0;
    if (XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count)) {
      for (int at = 0; at < count; ++at) {
        const XRRMonitorInfo& monitor = monitors[at];
        if (monitor.width > 0 && monitor.height > 0) {
          displays.push_back({monitor.x, monitor.y, monitor.width, monitor.height});
        }
      }
      XRRFreeMonitors(monitors);
    }
  }
  if (!displays.empty() || !atLeast(3)) return displays;
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
  if (!resources) return displays;
  for (int at = 0; at < resources->ncrtc; ++at) {
    if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[at])) {
      if (crtc->mode != None && crtc->width > 0 && crtc->height > 0) {
        displays.push_back({crtc->x, crtc->y, static_cast<int>(crtc->width), static_cast<int>(crtc->height)});
      }
      XRRFreeCrtcInfo(crtc);
    }
  }
  XRRFreeScreenResources(resources);
  return displays;
}

// The display that `place` overlaps most, or where it overlaps none, the one whose middle is nearest to its own.
SDL_Rect MostOf(const std::vector<SDL_Rect>& displays, const SDL_Rect& place) {
  const auto overlap = [&](const SDL_Rect& display) {
    SDL_Rect common{};
    return SDL_IntersectRect(&display, &place, &common) ? static_cast<long>(common.w) * common.h : 0L;
  };
  const auto distance = [&](const SDL_Rect& display) {
    const long across = 2L * display.x + display.w - (2L * place.x + place.w);
    const long down = 2L * display.y + display.h - (2L * place.y + place.h);
    return across * across + down * down;
  };
  return *std::ranges::min_element(displays, [&](const SDL_Rect& one, const SDL_Rect& other) {
    const long oneOverlap = overlap(one);
    const long otherOverlap = overlap(other);
    if (oneOverlap != otherOverlap) return oneOverlap > otherOverlap;
    return distance(one) < distance(other);
  });
}

// What Xlib's own handler of X errors would do with an error that is not passed over: SDL's, which in turn hands it to
// Xlib's, which ends the program.
XErrorHandler handedOn = nullptr;

int PassOverFocusRefusal(Display* display, XErrorEvent* error) {
  // A window that is not viewable, or no more: the offer of the focus came too early or too late, which is no fault.
  if (error->request_code == X_SetInputFocus && (error->error_code == BadMatch || error->error_code == BadWindow)) {
    return 0;
  }
  return handedOn ? handedOn(display, error) : 0;
}
// The window's state, as its window manager keeps it, and the atom of full screen in it; None for either that nobody
// has named, when no state holds it.
struct States {
  std::vector<unsigned long> held;
  Atom state = None;
  Atom fullScreen = None;
};

States StatesOf(const XWindow& x) {
  States states{.state = Named(x.display, "_NET_WM_STATE"), .fullScreen = Named(x.display, "_NET_WM_STATE_FULLSCREEN")};
  if (states.state != None && states.fullScreen != None) {
    states.held = Items(x.display, x.window, states.state, XA_ATOM);
  }
  return states;
}

bool HoldsFullScreen(const States& states) { return std::ranges::count(states.held, states.fullScreen) > 0; }

// Of RandR's displays, or with none, the whole root.
std::optional<SDL_Rect> DisplayOnX(const XWindow& x, const SDL_Rect& place) {
  std::vector<SDL_Rect> displays = RandrDisplays(x.display, x.attributes.root);
  if (!displays.empty()) return MostOf(displays, place);
  return RootPlace(x.display, x.attributes.root);
}

}  // namespace

bool DisplayBounds(SDL_Window* window, const SDL_Rect& place, SDL_Rect& bounds) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return SDL_GetDisplayBounds(SDL_GetRectDisplayIndex(&place), &bounds) == 0;
  const std::optional<SDL_Rect> display = DisplayOnX(*x, place);
  if (display) bounds = *display;
  return display.has_value();
}

// As SDL reads the desktop's hints: the first of the work areas that the root lists, which the window manager sets.
bool UsableBounds(SDL_Window* window, const SDL_Rect& place, SDL_Rect& bounds) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return SDL_GetDisplayUsableBounds(SDL_GetRectDisplayIndex(&place), &bounds) == 0;
  const std::optional<SDL_Rect> display = DisplayOnX(*x, place);
  if (!display) return false;
  bounds = *display;
  const Atom workArea = Named(x->display, "_NET_WORKAREA");
  if (workArea == None) return true;
  const std::vector<unsigned long> area = Items(x->display, x->attributes.root, workArea, XA_CARDINAL);
  if (area.size() < 4) return true;
  const SDL_Rect free{static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                      static_cast<int>(area[3])};
  SDL_Rect common{};
  if (SDL_IntersectRect(&bounds, &free, &common)) bounds = common;
  return true;
}

std::optional<SDL_Point> RootSize(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return std::nullopt;
  const std::optional<SDL_Rect> root = RootPlace(x->display, x->attributes.root);
  if (!root) return std::nullopt;
  return SDL_Point{root->w, root->h};
}

// What else SDL's connection asks to hear of the root is kept. SDL passes on what X tells only when asked to.
void WatchDesktop(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XWindowAttributes root{};
  if (!XGetWindowAttributes(x->display, x->attributes.root, &root)) return;
  XSelectInput(x->display, x->attributes.root, root.your_event_mask | StructureNotifyMask);
  XFlush(x->display);
}

bool DesktopChanged(const SDL_Event& event) {
  const XEvent* message = MessageOfX(event);
  if (!message || message->type != ConfigureNotify) return false;
  for (int screen = 0; screen < ScreenCount(message->xconfigure.display); ++screen) {
    if (message->xconfigure.window == RootWindow(message->xconfigure.display, screen)) return true;
  }
  return false;
}

void SetSizeBounds(SDL_Window* window, SDL_Point least, SDL_Point most) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) {
    SDL_SetWindowMinimumSize(window, least.x, least.y);
    return SDL_SetWindowMaximumSize(window, most.x, most.y);
  }
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long given = 0;
  XGetWMNormalHints(x->display, x->window, hints, &given);
  hints->flags |= PMinSize | PMaxSize;
  hints->min_width = least.x;
  hints->min_height = least.y;
  hints->max_width = most.x;
  hints->max_height = most.y;
  XSetWMNormalHints(x->display, x->window, hints);
  XFree(hints);
  XFlush(x->display);
}

void PassOverRefusedFocus(SDL_Window* window) {
  if (!OnX(window)) return;
  // Each start of SDL's video puts its own handler back; one already passing over keeps what it hands on.
  if (const XErrorHandler earlier = XSetErrorHandler(PassOverFocusRefusal); earlier != PassOverFocusRefusal) {
    handedOn = earlier;
  }
}

WindowManager AskWindowManager(SDL_Window* window) {
  constexpr WindowManager DriverItself{.isThere = true, .fillsDisplays = true};
  if (window) {
    const std::optional<XWindow> x = OnX(window);
    return x ? Ask(x->display, XScreenNumberOfScreen(x->attributes.screen)) : DriverItself;
  }
  // SDL's X connection comes with its first window: before that, a connection of the game's own to the same display.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return DriverItself;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return DriverItself;
  const WindowManager manager = Ask(display, DefaultScreen(display));
  XCloseDisplay(display);
  return manager;
}

// The window's gravity says which of its points stays put as a window manager frames it: with the usual one, the top
// left corner of the frame goes where the window was asked to be, and the window itself lies lower by a title bar.
void KeepPlacesAsAsked(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  XSizeHints* hints = XAllocSizeHints();
  if (!hints) return;
  long given = 0;
  XGetWMNormalHints(x->display, x->window, hints, &given);
  hints->flags |= PWinGravity;
  hints->win_gravity = StaticGravity;
  XSetWMNormalHints(x->display, x->window, hints);
  XFree(hints);
}

WindowManagerMark::WindowManagerMark(SDL_Window* window) : window(window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  const ::Window check = LiveCheck(x->display, x->attributes.root);
  if (check == None) return;
  // It takes no input and never shows, inside a window that never shows either.
  const ErrorsPassedOver passedOver(x->display);
  mark = XCreateWindow(x->display, check, 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, nullptr);
}

WindowManagerMark::~WindowManagerMark() {
  if (!mark) return;
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  const ErrorsPassedOver passedOver(x->display);
  XDestroyWindow(x->display, mark);
}

WindowManagerMark::WindowManagerMark(WindowManagerMark&& other) noexcept
    : window(other.window), mark(std::exchange(other.mark, 0)) {}

WindowManagerMark& WindowManagerMark::operator=(WindowManagerMark&& other) noexcept {
  if (this != &other) {
    WindowManagerMark gone(std::move(*this));
    window = other.window;
    mark = std::exchange(other.mark, 0);
  }
  return *this;
}

bool WindowManagerMark::HasGone() const {
  if (!mark) return false;
  const std::optional<XWindow> x = OnX(window);
  if (!x) return false;
  XWindowAttributes attributes{};
  const ErrorsPassedOver passedOver(x->display);
  return !XGetWindowAttributes(x->display, mark, &attributes);
}

bool IsFullScreenByWindowSystem(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  return HoldsFullScreen(StatesOf(*x));
}

// SDL's switch does nothing where SDL takes the window to be so already, and SDL never hears of a switch that another
// program asks for, nor of the window manager's own: its idea would go astray, and with it the switch. So on X the
// game asks the manager itself and never through SDL, whose idea then never has the window in full screen.
void WishForFullScreen(SDL_Window* window, bool wanted) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) {
    SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // The window, then whether to remove or add, the states, and who asks: a program for its own window.
  constexpr long Remove = 0;
  constexpr long Add = 1;
  constexpr long ByTheProgram = 1;
  XEvent wish{};
  wish.xclient = {.type = ClientMessage,
                  .display = x->display,
                  .window = x->window,
                  .message_type = XInternAtom(x->display, "_NET_WM_STATE", False),
                  .format = 32};
  wish.xclient.data.l[0] = wanted ? Add : Remove;
  wish.xclient.data.l[1] = static_cast<long>(XInternAtom(x->display, "_NET_WM_STATE_FULLSCREEN", False));
  wish.xclient.data.l[3] = ByTheProgram;
  XSendEvent(x->display, x->attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &wish);
  XFlush(x->display);
}

void ForgetFullScreen(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  States states = StatesOf(*x);
  if (std::erase(states.held, states.fullScreen) == 0) return;
  XChangeProperty(x->display, x->window, states.state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.held.data()), static_cast<int>(states.held.size()));
  XFlush(x->display);
}

void PlaceWindow(SDL_Window* window, const SDL_Rect& place) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) {
    SDL_SetWindowPosition(window, place.x, place.y);
    SDL_SetWindowSize(window, place.w, place.h);
    return;
  }
  // A place asked for is that of the outer edge of the window's border, which some window managers draw round it.
  const int border = x->attributes.border_width;
  XMoveResizeWindow(x->display, x->window, place.x - border, place.y - border, static_cast<unsigned>(place.w),
                    static_cast<unsigned>(place.h));
  XFlush(x->display);
}

std::optional<WindowSystemKeyChange> KeyChangeTime(const SDL_Event& event) {
  const XEvent* message = MessageOfX(event);
  if (!message || (message->type != KeyPress && message->type != KeyRelease) || message->xkey.send_event) {
    return std::nullopt;
  }
  return WindowSystemKeyChange{message->type == KeyPress ? SDL_KEYDOWN : SDL_KEYUP,
                               static_cast<Uint32>(message->xkey.time)};
}

SDL_Rect WindowPlace(SDL_Window* window) {
  SDL_Rect place{};
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.w, &place.h);
  const std::optional<XWindow> x = OnX(window);
  ::Window child = 0;
  if (x && XTranslateCoordinates(x->display, x->window, x->attributes.root, 0, 0, &place.x, &place.y, &child)) {
    place.w = x->attributes.width;
    place.h = x->attributes.height;
  }
  return place;
}

// The frame is the window's ancestor that lies on the root; a window that lies there itself has none, whatever
// border a manager draws on it.
SDL_Point FrameOffset(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) {
    SDL_Point offset{};
    if (SDL_GetWindowBordersSize(window, &offset.y, &offset.x, nullptr, nullptr) != 0) return {};
    return offset;
  }
  // The manager may take the frame away meanwhile, as it goes.
  const ErrorsPassedOver passedOver(x->display);
  ::Window frame = x->window;
  for (;;) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x->display, frame, &root, &parent, &children, &count)) return {};
    if (children) XFree(children);
    if (parent == root || parent == None) break;
    frame = parent;
  }
  XWindowAttributes attributes{};
  SDL_Point inside{};
  ::Window child = 0;
  if (frame == x->window || !XGetWindowAttributes(x->display, frame, &attributes) ||
      !XTranslateCoordinates(x->display, x->window, x->attributes.root, 0, 0, &inside.x, &inside.y, &child)) {
    return {};
  }
  return {inside.x - attributes.x, inside.y - attributes.y};
}

}  // namespace dolgaran
