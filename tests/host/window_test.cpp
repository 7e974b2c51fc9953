#include "host/sdl/window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/virtual_display.h"

// Last, for the macros that they define.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace dolgaran {
namespace {

using namespace std::chrono_literals;

// A real window with no window manager, where the window fills its display itself when it goes full screen.
class WindowTest : public testing::Test {
 protected:
  ~WindowTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  static void PressF11(int times, bool repeat = false) {
    for (int no = 0; no < times; ++no) {
      SDL_Event event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_F11}}};
      SDL_PushEvent(&event);
    }
  }

  // The events of one step, as the game takes them in.
  void Step() {
    for (SDL_Event event; SDL_PollEvent(&event);) window.Accept(event);
    window.Settle();
  }

#ifdef __SANITIZE_ADDRESS__
  __lsan::ScopedDisabler graphicsDriversLeak;
#endif
  VirtualDisplay display{1200, 600};
  bool hinted = SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  DataFolder data;
  Window window{data};
};

TEST_F(WindowTest, HoweverManyF11PressesAStepTakesInTheWindowSwitchesOnceAsTheLastOneWants) {
  const struct {
    int presses;
    bool fullScreen;
  } steps[] = {{1, true}, {2, true}, {3, false}, {0, false}, {1'000, false}, {1'001, true}};
  for (const auto& step : steps) {
    PressF11(step.presses);
    PressF11(5, true);  // A key held down repeats, which is no press.
    const auto start = std::chrono::steady_clock::now();
    Step();
    EXPECT_EQ(window.IsFullScreen(), step.fullScreen) << step.presses << " presses";
    // One switch, beside a thousand that would take a hundred seconds: it may be slow on a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << step.presses << " presses";
  }
}

// With no window manager nothing keeps the window to its maximum: the window system makes it as large as it is asked.
// The window then asks to be made smaller again, to its last size that fitted, within its display and on it, and draws
// nothing until it is, so that neither SDL nor the driver makes a picture too large to count. Its maximum is the
// desktop, far less than the renderer could draw, so that no window manager holds it larger either. A size within the
// desktop stays, the whole desktop too.
TEST_F(WindowTest, AWindowMadeLargerThanTheDesktopComesBackToItsLastSizeOnTheDisplay) {
  constexpr int Most = 16384;
  using Size = std::pair<int, int>;
  const Size opened(window.Pixels().width, window.Pixels().height);
  const Size desktop(display.Width(), display.Height());
  const struct {
    Size made;
    Size settled;
  } sizes[] = {{{32767, 32767}, opened},    {{1000, 600}, {1000, 600}},   {{32767, 480}, {1000, 600}},
               {{800, 32767}, {1000, 600}}, {desktop, desktop},           {{20000, 20000}, desktop},
               {{1201, 600}, desktop},      {{800, 480}, {800, 480}},     {{1200, 601}, {800, 480}},
               {{Most, Most}, {800, 480}},  {{32767, 32767}, {800, 480}}, {{1000, 600}, {1000, 600}}};
  const Node root(NodeKbn::Canvas);
  const std::vector<std::string> search{"--sync", "--pid", std::to_string(getpid()), "--name", "."};
  const auto pixels = [&] { return Size(window.Pixels().width, window.Pixels().height); };
  // The window is laid out anew only once the window system has it within the maximum.
  std::optional<Rect> place;
  const auto settledAt = [&](Size size) {
    place = display.WindowPlace(search);
    return place && Size(place->width, place->height) == size && pixels() == size;
  };
  for (const auto& [made, settled] : sizes) {
    std::vector<std::string> resize{"search"};
    resize.insert(resize.end(), search.begin(), search.end());
    resize.insert(resize.end(), {"windowsize", std::to_string(made.first), std::to_string(made.second)});
    display.Xdotool(resize);
    for (const auto end = std::chrono::steady_clock::now() + 1min;
         !settledAt(settled) && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
      Step();
      window.Show(root);
    }
    ASSERT_TRUE(place);
    EXPECT_EQ(pixels(), settled) << "made " << made.first << " x " << made.second;
    EXPECT_EQ(Size(place->width, place->height), settled) << "made " << made.first << " x " << made.second;
    if (made.first > desktop.first || made.second > desktop.second) {
      EXPECT_TRUE(place->x >= 0 && place->y >= 0 && place->x + place->width <= display.Width() &&
                  place->y + place->height <= display.Height())
          << "made " << made.first << " x " << made.second << ", it came back at " << place->x << "," << place->y;
    }
  }
}

// Xlib's own handler of X errors ends the program, as the game's would end it; this one stands in for it, and counts
// the requests that failed.
std::vector<int> failedRequests;
int CountFailure(Display* /*display*/, XErrorEvent* error) {
  failedRequests.push_back(error->request_code);
  return 0;
}

// A window manager may offer the window the focus before the window can take it, or after it has gone, and SDL takes
// the offer up at once: what the window system answers then is no fault, and must not end the game. Every other error
// still reaches the handler that was there before the game's, so that a real fault ends the game with its message.
TEST(WindowErrorTest, OnlyARefusedOfferOfTheFocusIsPassedOver) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler graphicsDriversLeak;
#endif
  const VirtualDisplay display{800, 480};
  const XErrorHandler earlier = XSetErrorHandler(CountFailure);
  failedRequests.clear();
  {
    const DataFolder data;
    const Window window{data};
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    const ::Window hidden = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 10, 10, 0, 0, 0);
    XSetInputFocus(other, hidden, RevertToNone, CurrentTime);  // Not viewable.
    XDestroyWindow(other, hidden);
    XSetInputFocus(other, hidden, RevertToNone, CurrentTime);  // Gone.
    XMapWindow(other, hidden);
    XSync(other, False);
    XCloseDisplay(other);
  }
  XSetErrorHandler(earlier);
  EXPECT_THAT(failedRequests, testing::ElementsAre(X_MapWindow));
}

}  // namespace
}  // namespace dolgaran
