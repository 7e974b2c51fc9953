#include "host/sdl/window_system.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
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

// Managers make themselves known in one of three ways, each gone the moment that the manager's program ends. One that
// keeps to the conventions owns a selection of its screen, and asking who owns that raises no error. One that keeps to
// the desktop's hints names a window of its own in a property of the root, and that window names itself in turn; a
// manager that has gone leaves the root's property behind, naming a window that has gone with it. And every manager,
// the oldest kinds too, is the one client that may redirect what other clients do with windows on the root.
bool HasWindowManager(Display* display, int screen, ::Window root) {
  const std::string selection = "WM_S" + std::to_string(screen);
  if (XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None) return true;
  if (const Atom check = Named(display, "_NET_SUPPORTING_WM_CHECK"); check != None) {
    const std::vector<unsigned long> named = Items(display, root, check, XA_WINDOW);
    if (named.size() == 1 && Items(display, named.front(), check, XA_WINDOW) == named) return true;
  }
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, root, &attributes) && (attributes.all_event_masks & SubstructureRedirectMask);
}

// The root window holds the list of what the window manager supports.
bool ListsFullScreen(Display* display, ::Window root) {
  const Atom supported = Named(display, "_NET_SUPPORTED");
  const Atom fullScreen = Named(display, "_NET_WM_STATE_FULLSCREEN");
  if (supported == None || fullScreen == None) return false;
  return std::ranges::count(Items(display, root, supported, XA_ATOM), fullScreen) > 0;
}

WindowManager Ask(Display* display, int screen) {
  const ::Window root = RootWindow(display, screen);
  WindowManager manager;
  manager.isThere = HasWindowManager(display, screen, root);
  manager.fillsDisplays = manager.isThere && ListsFullScreen(display, root);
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

}  // namespace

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

void ForgetFullScreen(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return;
  const Atom state = Named(x->display, "_NET_WM_STATE");
  const Atom fullScreen = Named(x->display, "_NET_WM_STATE_FULLSCREEN");
  if (state == None || fullScreen == None) return;
  std::vector<unsigned long> states = Items(x->display, x->window, state, XA_ATOM);
  if (std::erase(states, fullScreen) == 0) return;
  XChangeProperty(x->display, x->window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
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
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  const XEvent& message = event.syswm.msg->msg.x11.event;
  if ((message.type != KeyPress && message.type != KeyRelease) || message.xkey.send_event) return std::nullopt;
  return WindowSystemKeyChange{message.type == KeyPress ? SDL_KEYDOWN : SDL_KEYUP,
                               static_cast<Uint32>(message.xkey.time)};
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

}  // namespace dolgaran
