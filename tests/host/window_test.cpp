#include "host/sdl/window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "support/virtual_display.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace dolgaran {
namespace {

using namespace std::chrono_literals;

// A real window with no window manager, which makes every switch to or from full screen wait a tenth of a second
// for an answer that never comes.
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
// The window then asks to be made smaller again, to the most pixels that the renderer can draw, and draws nothing
// until it is, so that neither SDL nor the driver makes a picture too large to count.
TEST_F(WindowTest, AWindowMadeLargerThanTheRendererCanDrawComesBackWithinIt) {
  constexpr int Most = 16384;
  using Size = std::pair<int, int>;
  const struct {
    Size made;
    Size settled;
  } sizes[] = {{{32767, 32767}, {Most, Most}}, {{1000, 600}, {1000, 600}},     {{32767, 480}, {Most, 480}},
               {{800, 32767}, {800, Most}},    {{20000, 20000}, {Most, Most}}, {{32767, 32767}, {Most, Most}},
               {{Most, Most}, {Most, Most}},   {{1000, 600}, {1000, 600}}};
  const Node root(NodeKbn::Canvas);
  const auto pixels = [&] { return Size(window.Pixels().width, window.Pixels().height); };
  for (const auto& [made, settled] : sizes) {
    display.Xdotool({"search", "--sync", "--pid", std::to_string(getpid()), "--name", ".", "windowsize",
                     std::to_string(made.first), std::to_string(made.second)});
    for (const auto end = std::chrono::steady_clock::now() + 1min;
         pixels() != settled && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms)) {
      Step();
      window.Show(root);
    }
    EXPECT_EQ(pixels(), settled) << "made " << made.first << " x " << made.second;
  }
}

}  // namespace
}  // namespace dolgaran
