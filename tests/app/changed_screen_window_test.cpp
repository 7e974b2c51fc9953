#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/child_process.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/temporary_folder.h"
#include "support/test_window_manager.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How the screen changes while the game runs, and what the player then does with the window.
struct ScreenChange {
  const char* name;
  const char* renderer;          // Empty for the one that the game picks.
  TestWindowManager::Role role;  // With no frame, there is no window manager.
  std::vector<std::string> xrandr;
  enum { Waits, PressesF11, Drags } player;
  // Where the window then comes to be, showing the whole title; where the player drags it to, inside and all.
  Rect comes;
};

void PrintTo(const ScreenChange& change, std::ostream* out) { *out << change.name; }

std::string Describe(const std::optional<Rect>& place) {
  if (!place) return "nowhere";
  return std::to_string(place->width) + " x " + std::to_string(place->height) + " at " + std::to_string(place->x) +
         ',' + std::to_string(place->y);
}

constexpr VirtualDisplay::Mode Grown{2048, 1152};
const std::vector<std::string> Grow{"--output", "DUMMY0", "--mode", "2048x1152"};
// A second output to the right of the first, as a player's own monitor beside it: SDL sees the first one alone.
const std::vector<std::string> TwoSideBySide{"--fb",
                                             "3840x1080",
                                             "--setmonitor",
                                             "left",
                                             "1920/508x1080/286+0+0",
                                             "DUMMY0",
                                             "--setmonitor",
                                             "right",
                                             "1920/508x1080/286+1920+0",
                                             "none"};

// The installed game on an X server whose screen changes as it runs: its mode grows from 1920 x 1080 to 2048 x 1152,
// or a second output comes beside the first. The window may then grow to the screen's new size, and shows the whole
// title there, letterboxed; with no window manager, F11 fills the display at its new size, and F11 again gives the
// window back exactly. The game used to go by the screen that it met as it started: F11 filled the old mode's
// 1920 x 1080, and the window could grow no larger than that, nor across both outputs.
class ChangedScreenWindowTest : public testing::TestWithParam<ScreenChange> {
 protected:
  void SetUp() override {
    try {
      display.emplace(1920, 1080, std::vector{Grown});
    } catch (const std::runtime_error& error) {
      GTEST_SKIP() << error.what();
    }
    ASSERT_TRUE(InstallGame(prefix.Path()));
    twin.settings = BuildSettings();
    twin.Start();
    if (GetParam().role.frames) manager.emplace(*display, GetParam().role);
  }

  static std::optional<Rect> WindowPlace() { return WindowInside({"--onlyvisible", "--class", "dolgaran"}); }

  // Whether the window comes to be at `place`, and to show the whole title there. What the player asks of it is asked
  // again now and then, as a player drags a window again that did not go where they wanted.
  testing::AssertionResult ShowsTheTitleAt(const Rect& place, const std::vector<std::string>& asking = {}) {
    std::optional<Rect> now = WindowPlace();
    for (auto end = Clock::now() + WindowPatience, again = Clock::now(); now != place && Clock::now() < end;
         now = WindowPlace()) {
      if (!asking.empty() && Clock::now() >= again) {
        display->Xdotool(asking);
        again = Clock::now() + 1s;
      }
      std::this_thread::sleep_for(30ms);
    }
    if (now != place) {
      return testing::AssertionFailure() << "the window is " << Describe(now) << ", not " << Describe(place);
    }
    const WindowView window(*display, {place.x, place.y}, *GetParam().renderer ? Exact : Blended);
    return window.ShowsTwin(twin, Letterbox(place.width, place.height), "please touch screen");
  }

  std::optional<VirtualDisplay> display;
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
  std::optional<TestWindowManager> manager;
};

TEST_P(ChangedScreenWindowTest, TheWindowTakesTheScreenAsItIsNow) {
  const ScreenChange& change = GetParam();
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), change.renderer));
  display->Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran"});
  const std::optional<Rect> opened = WindowPlace();
  ASSERT_TRUE(opened) << "the window never showed";
  ASSERT_TRUE(ShowsTheTitleAt(*opened));

  display->Xrandr(change.xrandr);
  const Rect& comes = change.comes;
  switch (change.player) {
    case ScreenChange::Waits: ASSERT_TRUE(ShowsTheTitleAt(comes)); break;
    case ScreenChange::PressesF11:
      display->Xdotool({"key", "F11"});
      ASSERT_TRUE(ShowsTheTitleAt(comes)) << "F11";
      display->Xdotool({"key", "F11"});
      ASSERT_TRUE(ShowsTheTitleAt(*opened)) << "F11 again";
      break;
    case ScreenChange::Drags:
      ASSERT_TRUE(ShowsTheTitleAt(
          comes, {"search", "--onlyvisible", "--class", "dolgaran", "windowmove", std::to_string(comes.x),
                  std::to_string(comes.y), "windowsize", std::to_string(comes.width), std::to_string(comes.height)}));
      break;
  }
  EXPECT_EQ(program.Stop(), 0);
}

constexpr TestWindowManager::Role Nobody{};
constexpr TestWindowManager::Role Frames{.frames = true};
constexpr TestWindowManager::Role Tiles{.frames = true, .tiles = true};
constexpr int Border = TestWindowManager::Border;
constexpr int TitleBar = TestWindowManager::TitleBar;

// Beside a manager that makes the window as large as the grown screen before the game has heard of the change, the
// game used to stop drawing, taking the window to be larger than it could draw.
INSTANTIATE_TEST_SUITE_P(
    , ChangedScreenWindowTest,
    testing::Values(
        ScreenChange{"grown_full_screen_default", "", Nobody, Grow, ScreenChange::PressesF11, {0, 0, 2048, 1152}},
        ScreenChange{
            "grown_full_screen_software", "software", Nobody, Grow, ScreenChange::PressesF11, {0, 0, 2048, 1152}},
        ScreenChange{"grown_framed_default", "", Frames, Grow, ScreenChange::Drags, {0, 0, 2048, 1152}},
        ScreenChange{"grown_tiled_software",
                     "software",
                     Tiles,
                     Grow,
                     ScreenChange::Waits,
                     {Border, Border + TitleBar, 2048 - 2 * Border, 1152 - 2 * Border - TitleBar}},
        ScreenChange{
            "two_outputs_software", "software", Nobody, TwoSideBySide, ScreenChange::Drags, {100, 50, 3000, 900}},
        ScreenChange{
            "two_outputs_framed_default", "", Frames, TwoSideBySide, ScreenChange::Drags, {100, 50, 3000, 900}}),
    [](const testing::TestParamInfo<ScreenChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dolgaran
