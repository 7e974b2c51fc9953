#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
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
using namespace std::string_view_literals;
using Claim = TestWindowManager::Claim;
using Role = TestWindowManager::Role;

// A window manager that the game plays beside, by the name that its cases carry.
struct Manager {
  const char* name;
  Role role;
};

void PrintTo(const Manager& manager, std::ostream* out) { *out << manager.name; }

constexpr Manager OwnsTheSelection{"selection", {.claim = Claim::Selection}};
constexpr Manager SetsTheCheck{"check", {.claim = Claim::Check}};
constexpr Manager LeftItsCheck{"left_check", {.claim = Claim::LeftCheck}};
constexpr Manager FramesKnowingNoHints{"frames", {.frames = true}};
constexpr Manager FramesAfterOneGone{"frames_after_one_gone", {.claim = Claim::LeftCheck, .frames = true}};
constexpr Manager FramesAndSetsTheCheck{"framing_check", {.claim = Claim::Check, .frames = true}};
constexpr Manager FramesAsItsOwnPlace{"unnamed_check_frame_placed",
                                      {.claim = Claim::UnnamedCheck, .frames = true, .ignoresGravity = true}};
constexpr Manager Nobody{"none", {}};

std::string Describe(const std::optional<Rect>& place) {
  if (!place) return "nowhere";
  return std::to_string(place->width) + " x " + std::to_string(place->height) + " at " + std::to_string(place->x) +
         ',' + std::to_string(place->y);
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The installed game switched to full screen and back on a screen of common size, beside a window manager or none, as
// a game started on its own on an X server meets it; on the renderer that the game picks ("") and on the software one.
class FullScreenWindowTest : public testing::TestWithParam<std::tuple<Manager, std::string_view>> {
 protected:
  static constexpr int Width = 1920;
  static constexpr int Height = 1080;
  static constexpr Rect WholeScreen{0, 0, Width, Height};

  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    twin.settings = BuildSettings();
    twin.Start();
    manager.emplace(display, std::get<0>(GetParam()).role);
  }

  ChildProcess Play() const {
    return ChildProcess(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), Renderer()));
  }
  static std::string_view Renderer() { return std::get<1>(GetParam()); }

  // Where the window is once it has shown, as the window manager had it show.
  std::optional<Rect> Shown() {
    if (!manager->WaitForWindow(WindowPatience)) return std::nullopt;
    return WindowPlace();
  }

  static std::optional<Rect> WindowPlace() { return WindowInside({"--onlyvisible", "--class", "dolgaran"}); }

  // Whether the window comes to be at `place`, and to show the whole title there.
  testing::AssertionResult ShowsTheTitleAt(const Rect& place) {
    using Clock = std::chrono::steady_clock;
    std::optional<Rect> now = WindowPlace();
    for (const auto end = Clock::now() + WindowPatience; now != place && Clock::now() < end; now = WindowPlace()) {
      std::this_thread::sleep_for(30ms);
    }
    if (now != place) {
      return testing::AssertionFailure() << "the window is " << Describe(now) << ", not " << Describe(place);
    }
    window.corner = {place.x, place.y};
    return window.ShowsTwin(twin, Letterbox(place.width, place.height), "please touch screen");
  }

  VirtualDisplay display{Width, Height};
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
  WindowView window{display, {0, 0}, Renderer() == "software" ? Exact : Blended};
  std::optional<TestWindowManager> manager;
};

std::string CaseName(const testing::TestParamInfo<FullScreenWindowTest::ParamType>& info) {
  const auto& [manager, renderer] = info.param;
  return std::string(manager.name) + '_' + std::string(renderer.empty() ? "default" : renderer);
}

const auto Renderers = testing::Values(""sv, "software"sv);

// However many times the player presses F11, the window fills the screen exactly, showing the whole title with
// nothing over it, and goes back exactly where it was, at its size. A window manager that says that it is there and
// carries full screen out is asked to, once each way; with nobody to carry it out, the game moves the window itself,
// and asks nobody. So it does with a frame around it and with a check left by a manager that has gone, and with both:
// a manager that frames and knows no hints, started after one that has gone and left its check and its list behind.
// And so it does beside a manager whose check does not name itself, which it cannot tell from a check left behind.
//
// Beside a manager that only sets the desktop hints' check, the game filled the screen itself where the manager would
// have; beside one that frames the window and knows no hints, the frame kept the title bar above the picture, which
// lost its bottom, and each F11 back moved the window a title bar lower. Beside one that frames after one that has
// gone, the game took the list left behind for the new manager's, asked it for full screen in vain, and F11 did
// nothing. Beside one whose check does not name itself, and which takes a place asked for as its frame's whatever the
// window's gravity says, the game filled the screen itself in the frame, and the window lay off the screen's corner by
// the frame's border and title bar, and each F11 back put it that much lower and further right.
TEST_P(FullScreenWindowTest, F11FillsTheScreenWithTheWholeTitleAndF11AgainPutsTheWindowBackExactly) {
  ChildProcess program = Play();
  const std::optional<Rect> opened = Shown();
  ASSERT_TRUE(opened) << "the window never showed";
  ASSERT_TRUE(ShowsTheTitleAt(*opened));
  const int wishes = std::get<0>(GetParam()).role.ShowsItCarriesOutFullScreen() ? 1 : 0;
  for (int round = 1; round <= 3; ++round) {
    display.Xdotool({"key", "F11"});
    ASSERT_TRUE(ShowsTheTitleAt(WholeScreen)) << "F11 in round " << round;
    EXPECT_EQ(manager->FullScreenWishes(), round * wishes) << "in round " << round;
    display.Xdotool({"key", "F11"});
    ASSERT_TRUE(ShowsTheTitleAt(*opened)) << "F11 again in round " << round;
    EXPECT_EQ(manager->WindowedWishes(), round * wishes) << "in round " << round;
  }
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FullScreenWindowTest,
                         testing::Combine(testing::Values(OwnsTheSelection, SetsTheCheck, LeftItsCheck,
                                                          FramesKnowingNoHints, FramesAfterOneGone, FramesAsItsOwnPlace,
                                                          Nobody),
                                          Renderers),
                         CaseName);

// A window manager that makes the window fill the screen the moment that it shows, as though the player had pressed
// F11 then. Had the game set a bound on its size only after it showed, that would have put the window back where it
// opened. The game then asks the manager for full screen, at the player's F11.
class FilledAsItShowsWindowTest : public FullScreenWindowTest {};

TEST_P(FilledAsItShowsWindowTest, AWindowMadeFullScreenAsItShowsFillsTheScreenWithTheTitle) {
  ChildProcess program = Play();
  ASSERT_TRUE(manager->WaitForWindow(WindowPatience)) << "the window never showed";
  ASSERT_TRUE(window.ShowsTwin(twin, Letterbox(Width, Height), "please touch screen"));
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(manager->WaitForFullScreenWishes(1, WindowPatience)) << "the game never asked for full screen";
  ASSERT_TRUE(ShowsTheTitleAt(WholeScreen));
  EXPECT_EQ(manager->FullScreenWishes(), 1);
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FilledAsItShowsWindowTest,
                         testing::Combine(testing::Values(Manager{"prompt",
                                                                  {.claim = Claim::Selection, .fillsAsItShows = true}}),
                                          Renderers),
                         CaseName);

// A window manager that dies while the window is in its full screen, and another that starts then, as a player may
// restart theirs: F11 gives the window back at its size and place from before, and beside the new manager, which
// frames the window, F11 works both ways and leaves the frame on the screen. The window used to stay filling the
// screen for good, and beside a new manager F11 took turns between full screen and the screen's size in a frame,
// with the bottom of the picture beyond the screen.
class ManagerGoneWindowTest : public FullScreenWindowTest {};

TEST_P(ManagerGoneWindowTest, F11GivesTheWindowBackAfterTheManagerDiesAndWorksBesideTheNextOne) {
  ChildProcess program = Play();
  const std::optional<Rect> opened = Shown();
  ASSERT_TRUE(opened) << "the window never showed";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(WholeScreen));
  ASSERT_EQ(manager->FullScreenWishes(), 1);

  manager.reset();
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(*opened)) << "F11 with the manager gone";

  Role next = std::get<0>(GetParam()).role;
  next.frames = true;
  manager.emplace(display, next);
  const std::optional<Rect> framed = WindowPlace();
  ASSERT_TRUE(framed) << "the window has gone";
  ASSERT_TRUE(ShowsTheTitleAt(*framed)) << "in the new manager's frame";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(WholeScreen)) << "F11 beside the new manager";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(*framed)) << "F11 again beside the new manager";
  const std::optional<Rect> frame = manager->Frame();
  EXPECT_TRUE(frame && Within(*frame, WholeScreen)) << "the frame is " << Describe(frame);
  EXPECT_EQ(manager->FullScreenWishes(), 1);
  EXPECT_EQ(manager->WindowedWishes(), 1);
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ManagerGoneWindowTest,
                         testing::Values(std::tuple(OwnsTheSelection, ""sv), std::tuple(SetsTheCheck, "software"sv)),
                         CaseName);

// A window manager replaced while the window is in its full screen, by one that takes the window on there as its state
// asks: one that frames where the first did not, or the other way round. The new manager never knew where the window
// was before, so once it has let the window out at F11, the game puts the window back there itself; after that F11
// works both ways. The window used to stay filling the screen, at F11 as often as the player pressed it.
class ReplacedInFullScreenWindowTest : public FullScreenWindowTest {};

TEST_P(ReplacedInFullScreenWindowTest, F11GivesTheWindowBackItsPlaceFromBeforeTheManagerWasReplaced) {
  ChildProcess program = Play();
  const std::optional<Rect> opened = Shown();
  ASSERT_TRUE(opened) << "the window never showed";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(WholeScreen));

  Role next = std::get<0>(GetParam()).role;
  next.frames = !next.frames;
  manager.reset();
  manager.emplace(display, next);
  ASSERT_TRUE(ShowsTheTitleAt(WholeScreen)) << "beside the new manager";
  for (int round = 1; round <= 2; ++round) {
    display.Xdotool({"key", "F11"});
    ASSERT_TRUE(ShowsTheTitleAt(*opened)) << "F11 beside the new manager in round " << round;
    display.Xdotool({"key", "F11"});
    ASSERT_TRUE(ShowsTheTitleAt(WholeScreen)) << "F11 again beside the new manager in round " << round;
  }
  EXPECT_EQ(manager->FullScreenWishes(), 2);
  EXPECT_EQ(manager->WindowedWishes(), 2);
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ReplacedInFullScreenWindowTest,
                         testing::Values(std::tuple(OwnsTheSelection, ""sv),
                                         std::tuple(FramesAndSetsTheCheck, "software"sv)),
                         CaseName);

// The window manager's own switch, which its key for full screen makes, as does a tool that the player runs: one F11
// then turns the window the other way, out of full screen or into it. The game went by its own idea of whether it was
// in full screen, so that F11 did nothing until it was pressed again.
class ManagersOwnSwitchWindowTest : public FullScreenWindowTest {};

TEST_P(ManagersOwnSwitchWindowTest, OneF11TurnsTheWindowTheOtherWayAfterTheManagersOwnSwitch) {
  ChildProcess program = Play();
  const std::optional<Rect> opened = Shown();
  ASSERT_TRUE(opened) << "the window never showed";
  ASSERT_TRUE(ShowsTheTitleAt(*opened));
  const struct {
    const char* by;  // F11, or else the manager's own switch.
    bool fullScreen;
  } steps[] = {{"F11", true}, {"the manager", false}, {"F11", true}, {"the manager", true}, {"F11", false}};
  for (const auto& step : steps) {
    if (step.by == "F11"sv) {
      display.Xdotool({"key", "F11"});
    } else {
      ASSERT_TRUE(SendFullScreenWish({"--onlyvisible", "--class", "dolgaran"}, step.fullScreen));
    }
    EXPECT_TRUE(ShowsTheTitleAt(step.fullScreen ? WholeScreen : *opened))
        << "after " << step.by << (step.fullScreen ? " into" : " out of") << " full screen";
  }
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ManagersOwnSwitchWindowTest,
                         testing::Values(std::tuple(OwnsTheSelection, ""sv),
                                         std::tuple(FramesAndSetsTheCheck, "software"sv)),
                         CaseName);

}  // namespace
}  // namespace dolgaran
