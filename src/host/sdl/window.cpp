#include "host/sdl/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

namespace dolgaran {
namespace {

constexpr const char* Title = "ドルガラン";
// The player may make the window no smaller, and it opens no smaller on however small a screen.
constexpr SDL_Point MinimumSize{ScreenWidth / 4, ScreenHeight / 4};

// With no display SDL falls back on a driver that shows nothing, which only someone who asked for it can want.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// What a window manager's frame may take around the window: thin borders at the sides and below it, and a title bar
// above it. The first two are how far the window lies in from the frame's corner; the others, how much larger the frame
// is. SDL learns of the frame itself only once the window shows.
constexpr SDL_Rect FrameRoom{8, 36, 16, 48};

// Where the window opens, within the part of the display that panels leave free. Where the view fits there, beside
// the room for a window manager's frame if there is one, at the largest multiple of a half of the view that leaves
// room around it. Where it does not, at the largest size of the view's own shape that leaves room for a frame; but
// never below the window's minimum. The window lies centred there, or with a window manager, its frame does.
SDL_Rect StartingPlace(const WindowManager& manager) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight};
  }
  const SDL_Rect frame = manager.isThere ? FrameRoom : SDL_Rect{};
  SDL_Point size;
  if (const float fitting = Letterbox(usable.w - frame.w, usable.h - frame.h).scale; fitting >= 1) {
    const int halves = std::max(2, static_cast<int>(fitting * 0.85F * 2));
    size = {ScreenWidth * halves / 2, ScreenHeight * halves / 2};
  } else {
    constexpr int Common = std::gcd(ScreenWidth, ScreenHeight);
    constexpr SDL_Point Shape{ScreenWidth / Common, ScreenHeight / Common};
    const int steps = std::max(MinimumSize.x / Shape.x,
                               std::min((usable.w - FrameRoom.w) / Shape.x, (usable.h - FrameRoom.h) / Shape.y));
    size = {Shape.x * steps, Shape.y * steps};
  }
  return {usable.x + (usable.w - size.x - frame.w) / 2 + frame.x,
          usable.y + (usable.h - size.y - frame.h) / 2 + frame.y, size.x, size.y};
}

SDL_Window* OpenWindow(const Subsystem& video, const DataFolder& data) {
  if (!video) ThrowSdlError("open a window");
  if (!HasDisplay()) throw std::runtime_error("cannot open a window: there is no display");
  const SurfaceHandle icon(IMG_Load(data.Locate("Image/icon", "png").c_str()));
  const SDL_Rect place = StartingPlace(AskWindowManager());
  // It shows once the window is set up, in Window's constructor.
  constexpr Uint32 Flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Window* window = Require(SDL_CreateWindow(Title, place.x, place.y, place.w, place.h, Flags), "open a window");
  if (icon) SDL_SetWindowIcon(window, icon.get());
  SDL_StopTextInput();
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  const char* wish = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!wish || std::string_view(wish) != "software") {
    constexpr Uint32 Wanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, Wanted)) return renderer;
  }
  // On X11 SDL would still pass the finished picture through OpenGL.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "draw in the window");
}

// The most pixels that a side of the picture may have: no more than a texture may, and few enough that the picture's
// bytes, four to a pixel, stay well within a 32-bit count. Beyond such a count the software renderer's surface and
// OpenGL's back buffer are miscounted, and the game crashes.
SDL_Point LargestDrawable(SDL_Renderer* renderer) {
  static constexpr int Side = 16384;  // 4 x 16384 x 16384 bytes are half of what a signed 32-bit count holds.
  return WithinLargestTexture(renderer, {Side, Side});
}

// All the displays together, in points, as the window system has them now: no window manager lets a window grow larger,
// nor need the game. SDL's own idea of them may be out of date.
SDL_Point DesktopSize(SDL_Window* window) {
  if (const std::optional<SDL_Point> root = RootSize(window)) return *root;
  SDL_Rect desktop{};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) == 0) SDL_UnionRect(&desktop, &bounds, &desktop);
  }
  return {desktop.w, desktop.h};
}

}  // namespace

Window::Window(const DataFolder& data)
    : window(OpenWindow(video, data)),
      renderer(OpenRenderer(window.get())),
      view(renderer.get(), data),
      largest(LargestDrawable(renderer.get())) {
  // On X, SDL sets a bound on the window's size by moving and sizing the window to where it last knew it to be, which
  // undoes whatever the window system did with it in between: a window manager that had just made it fill the screen,
  // say. So the window's bounds are set by the window system's own means, the first time before the window shows.
  KeepPlacesAsAsked(window.get());
  WatchDesktop(window.get());
  PassOverRefusedFocus(window.get());
  LayOut();
  SDL_SetEventFilter(HoldBackTooLarge, this);
  SDL_ShowWindow(window.get());
}

Window::~Window() { SDL_SetEventFilter(nullptr, nullptr); }

void Window::Accept(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT || DesktopChanged(event)) changed = true;
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) view.Reset();
  // Each press turns the wish around; the switch waits for the window system, so it is made once, in Settle.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) switchWanted = !switchWanted;
}

void Window::Settle() {
  if (changed && placing) SeeWhereItLanded();
  // The desktop may have grown meanwhile, as a window manager that sized the window to it knew before the game did.
  if (std::exchange(madeTooLarge, false) && IsLargerThan(Bound(DesktopSize(window.get())))) BringBackWithin();
  if (std::exchange(switchWanted, false)) SwitchFullScreen();
  if (putBack && !IsFullScreenByWindowSystem(window.get())) Place(*std::exchange(putBack, {}));
  if (!std::exchange(changed, false) || IsTooLarge()) return;
  LayOut();
  view.Invalidate();
  // An input method lists its candidates by this point; the text field lies in the middle of the view.
  SDL_Rect middle{0, 0, 1, 1};
  SDL_GetWindowSize(window.get(), &middle.x, &middle.y);
  middle.x /= 2;
  middle.y /= 2;
  SDL_SetTextInputRect(&middle);
}

void Window::Show(const Node& root) {
  // A window that nobody sees may get a refresh only now and then, and waiting for one would slow the game.
  if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return;
  // Nor is a window too large to draw in drawn, until it is back within what the renderer can draw.
  if (IsTooLarge()) return;
  if (view.Draw(root)) SDL_RenderPresent(renderer.get());
  if (expected.empty()) return;
  if (const Texture texture = expected.front().lock()) view.Preload(texture);
  expected.pop_front();
}

// F11 goes by the window's state as the window system has it at the press, whoever switched it last. A window manager
// that fills displays is asked to switch; where nobody is there to carry that out, the window fills its display
// itself, and F11 again puts it back.
void Window::SwitchFullScreen() {
  changed = true;
  putBack.reset();
  placing.reset();
  if (IsFullScreen()) return LeaveFullScreen();
  const SDL_Rect from = WindowPlace(window.get());
  if (AskWindowManager(window.get()).fillsDisplays) {
    fullScreenFrom = from;
    filledBy = WindowManagerMark(window.get());
    WishForFullScreen(window.get(), true);
    return;
  }
  SDL_Rect display{};
  if (!DisplayBounds(window.get(), from, display)) return;
  fullScreenFrom = from;
  filledItself = true;
  Place(display);
}

// The window manager that filled the display puts the window back as it was. If it has gone meanwhile, the window goes
// back by itself, as from filling its display itself; and if another has taken the window on in its full screen since,
// that one never knew where the window was before, so the window goes back there once it is let out.
void Window::LeaveFullScreen() {
  changed = true;
  const std::optional<SDL_Rect> from = std::exchange(fullScreenFrom, std::nullopt);
  const WindowManagerMark filler = std::exchange(filledBy, {});
  if (std::exchange(filledItself, false)) {
    Place(*from);
  } else if (!AskWindowManager(window.get()).fillsDisplays) {
    ForgetFullScreen(window.get());
    if (from) Place(*from);
  } else {
    WishForFullScreen(window.get(), false);
    if (from && filler.HasGone()) putBack = from;
  }
}

// As a window manager would have kept it: no larger than its maximum. It comes back to its last size that fitted,
// the one it was last laid out at out of full screen, or to where it was before it went full screen; and onto the
// display that it is on, within what the desktop leaves of that. Never below its minimum, though: where the desktop
// leaves less than that, the window covers what it leaves.
void Window::BringBackWithin() {
  const SDL_Rect now = WindowPlace(window.get());
  const SDL_Point size = windowed.value_or(SDL_Point{now.w, now.h});
  SDL_Rect place{now.x, now.y, size.x, size.y};
  if (IsFullScreen()) {
    // A window manager sizes no window in its full screen.
    if (IsFullScreenByWindowSystem(window.get())) WishForFullScreen(window.get(), false);
    place = std::exchange(fullScreenFrom, std::nullopt).value_or(place);
    filledItself = false;
  }
  changed = true;
  SDL_Rect usable{};
  if (UsableBounds(window.get(), now, usable)) {
    place.w = std::max(std::min(place.w, usable.w), MinimumSize.x);
    place.h = std::max(std::min(place.h, usable.h), MinimumSize.y);
    const auto within = [](int at, int size, int from, int room) {
      return std::clamp(at, std::min(from, from + room - size), std::max(from, from + room - size));
    };
    place.x = within(place.x, place.w, usable.x, usable.w);
    place.y = within(place.y, place.h, usable.y, usable.h);
  }
  Place(place);
}

// Where the window is asked to go, it is to land: with its inside there. Most window managers take a place asked for
// so, as the window's gravity asks; some take it as the place of the frame that they put around the window, whatever
// the window asked, and the window lands lower and further right by the frame's offset. The game then asks for the
// frame's place instead, as it does from then on.
void Window::Place(const SDL_Rect& place) {
  placing = place;
  askedAgain = false;
  PlaceWindow(window.get(), {place.x - placeShift.x, place.y - placeShift.y, place.w, place.h});
}

// Once the window has the size asked for, its place says how the window system took the place asked for. A manager
// that has placed the window by its own rules, or keeps it from where it was asked to be, is left alone, and so is one
// that has not done as asked again: the window is asked once more, no further.
void Window::SeeWhereItLanded() {
  const SDL_Rect landed = WindowPlace(window.get());
  const SDL_Rect wanted = *placing;
  if (landed.w != wanted.w || landed.h != wanted.h) return;
  placing.reset();
  if (landed.x == wanted.x && landed.y == wanted.y) return;
  const SDL_Point added{landed.x - wanted.x + placeShift.x, landed.y - wanted.y + placeShift.y};
  const SDL_Point frame = FrameOffset(window.get());
  const bool asInside = added.x == 0 && added.y == 0;
  const bool asFrame = added.x == frame.x && added.y == frame.y;
  if (askedAgain || !(asInside || asFrame)) return;
  placeShift = added;
  Place(wanted);
  askedAgain = true;
}

// SDL has already taken the window's new size in, but the renderer is told of it only through these events, and only
// when it is told does it make a picture that large. A size within what the renderer can draw is drawn, even beyond the
// maximum, which may be out of date by now: the window asks to be brought back within it only once Settle knows.
// Events of SDL's own come on the thread that pumps them.
int Window::HoldBackTooLarge(void* self, SDL_Event* event) {
  Window& owner = *static_cast<Window*>(self);
  if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(owner.window.get())) return 1;
  if (event->window.event != SDL_WINDOWEVENT_RESIZED && event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return 1;
  const SDL_Point size{event->window.data1, event->window.data2};
  if (size.x > owner.maximum.x || size.y > owner.maximum.y) owner.madeTooLarge = true;
  return size.x <= owner.drawable.x && size.y <= owner.drawable.y;
}

bool Window::IsTooLarge() const { return IsLargerThan(drawable); }

bool Window::IsLargerThan(SDL_Point bound) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return width > bound.x || height > bound.y;
}

// In points: what the renderer can draw, within `desktop` as it is now, but no less than the window's minimum. A
// desktop smaller than that leaves the window no size that fits: its minimum is then the one to keep to, and a maximum
// below the minimum would be no size at all.
SDL_Point Window::Bound(SDL_Point desktop) const {
  if (desktop.x <= 0 || desktop.y <= 0) return drawable;
  return {std::max(std::min(drawable.x, desktop.x), MinimumSize.x),
          std::max(std::min(drawable.y, desktop.y), MinimumSize.y)};
}

// In points: the window's minimum, but no more than the desktop, which the window fills in full screen. The window
// still opens at its minimum there, and comes back to it, but a window manager may keep it to its least size in full
// screen too.
SDL_Point Window::Least(SDL_Point desktop) {
  if (desktop.x <= 0 || desktop.y <= 0) return MinimumSize;
  return {std::min(MinimumSize.x, desktop.x), std::min(MinimumSize.y, desktop.y)};
}

// The window's maximum is in points, of which a screen of high density has several pixels to a side.
void Window::LayOut() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  pixels = Letterbox(width, height);
  SDL_GetWindowSize(window.get(), &width, &height);
  pixelsPerPoint = static_cast<float>(pixels.width) / static_cast<float>(std::max(width, 1));
  const float points = std::max(pixelsPerPoint, 1.0F);
  drawable = {static_cast<int>(static_cast<float>(largest.x) / points),
              static_cast<int>(static_cast<float>(largest.y) / points)};
  const SDL_Point desktop = DesktopSize(window.get());
  const SDL_Point bound = Bound(desktop);
  // A size beyond the desktop is no size to come back to.
  if (!IsFullScreen() && width > 0 && height > 0 && width <= bound.x && height <= bound.y) {
    windowed = SDL_Point{width, height};
  }
  const SDL_Point least = Least(desktop);
  if (bound.x == maximum.x && bound.y == maximum.y && least.x == minimum.x && least.y == minimum.y) return;
  minimum = least;
  maximum = bound;
  SetSizeBounds(window.get(), minimum, maximum);
  // A desktop that has shrunk may leave the window larger than it, which nothing else would bring back within it.
  if (width > maximum.x || height > maximum.y) madeTooLarge = true;
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
  return mode.refresh_rate == 59 ? 59.94 : mode.refresh_rate;  // SDL knows whole numbers only.
}

}  // namespace dolgaran
