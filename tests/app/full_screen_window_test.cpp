#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/child_process.h"
#include "support/game_driver.h"
#include "support/prompt_window_manager.h"
#include "support/real_window.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;

// The installed game switched to full screen and back on a screen of common size, on the renderer that the game picks
// ("") and on the software one: beside a window manager, and with none at all, as a game started on its own on an X
// server meets it.
class FullScreenWindowTest : public testing::TestWithParam<const char*> {
 protected:
  static constexpr int Width = 1920;
  static constexpr int Height = 1080;

  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    twin.settings = BuildSettings();
    twin.Start();
  }

  ChildProcess Play() const {
    return ChildProcess(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam()));
  }

  VirtualDisplay display{Width, Height};
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
  WindowView window{display, {0, 0}, std::string_view(GetParam()) == "software" ? Exact : Blended};
};

// The window manager makes the window fill the screen the moment that it shows, as the player presses F11. Had the
// game set a bound on its size only after it showed, that would have put the window back where it opened. The switch
// is the window manager's to carry out, so the game asks it to.
TEST_P(FullScreenWindowTest, AWindowMadeFullScreenAsItShowsFillsTheScreenWithTheTitle) {
  PromptWindowManager manager(display);
  ChildProcess program = Play();
  ASSERT_TRUE(manager.WaitForWindow(1min)) << "the window never showed";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(window.ShowsTwin(twin, Letterbox(Width, Height), "please touch screen"));
  EXPECT_EQ(manager.FullScreenWishes(), 1);
  EXPECT_EQ(program.Stop(), 0);
}

// With nobody to carry F11 out, the game fills the screen itself, and F11 again puts the window back where it was, at
// its size: each time with the whole title, laid out for the window's real size. Asking a window manager that is not
// there for full screen left the window where it was, showing the top left of a picture as large as the screen.
TEST_P(FullScreenWindowTest, WithNoWindowManagerF11FillsTheScreenAndF11AgainPutsTheWindowBack) {
  const std::vector<std::string> gameWindow{"--onlyvisible", "--class", "dolgaran"};
  ChildProcess program = Play();
  display.Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran"});
  const std::optional<Rect> opened = display.WindowPlace(gameWindow);
  ASSERT_TRUE(opened);
  const Letterbox windowed(opened->width, opened->height);
  const Point corner{opened->x, opened->y};
  window.corner = corner;
  ASSERT_TRUE(window.ShowsTwin(twin, windowed, "please touch screen"));
  for (int round = 1; round <= 2; ++round) {
    display.Xdotool({"key", "F11"});
    window.corner = {0, 0};
    ASSERT_TRUE(window.ShowsTwin(twin, Letterbox(Width, Height), "please touch screen")) << "F11 in round " << round;
    EXPECT_EQ(display.WindowPlace(gameWindow), (Rect{0, 0, Width, Height}));
    display.Xdotool({"key", "F11"});
    window.corner = corner;
    ASSERT_TRUE(window.ShowsTwin(twin, windowed, "please touch screen")) << "F11 again in round " << round;
    EXPECT_EQ(display.WindowPlace(gameWindow), opened);
  }
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FullScreenWindowTest, testing::Values("", "software"), [](const auto& info) {
  return *info.param ? std::string(info.param) : std::string("default");
});

}  // namespace
}  // namespace dolgaran
