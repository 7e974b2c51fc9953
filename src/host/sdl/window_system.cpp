#include "host/sdl/window_system.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <optional>
#include <string>

namespace dolgaran {
namespace {

// Asking who owns a selection raises no error, and the owner is gone the moment its program ends.
bool HasWindowManager(Display* display, int screen) {
  const std::string name = "WM_S" + std::to_string(screen);
  return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

// The root window holds the list of what the window manager supports.
bool ListsFullScreen(Display* display, ::Window root) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullScreen == None) return false;
  constexpr long MostAtoms = 65536;  // Far more than any window manager lists.
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* list = nullptr;
  if (XGetWindowProperty(display, root, supported, 0, MostAtoms, False, XA_ATOM, &type, &format, &count, &left,
                         &list) != Success) {
    return false;
  }
  // Xlib hands a list of 32-bit items over as longs, which an atom is.
  const auto* atoms = reinterpret_cast<const Atom*>(list);
  const bool listed = type == XA_ATOM && format == 32 && std::find(atoms, atoms + count, fullScreen) != atoms + count;
  if (list) XFree(list);
  return listed;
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

bool FullScreenIsCarriedOut(SDL_Window* window) {
  const std::optional<XWindow> x = OnX(window);
  if (!x) return true;
  return HasWindowManager(x->display, XScreenNumberOfScreen(x->attributes.screen)) &&
         ListsFullScreen(x->display, x->attributes.root);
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
