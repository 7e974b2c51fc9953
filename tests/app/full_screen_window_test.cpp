#include <gtest/gtest.h>

#include <chrono>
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

// The installed game on a screen of common size, whose window manager makes the window fill the screen the moment
// that it shows, as the player presses F11: on the renderer that the game picks ("") and on the software one. Had the
// game set a bound on its size only after it showed, that would have put the window back where it opened.
class FullScreenWindowTest : public testing::TestWithParam<const char*> {
 protected:
  static constexpr int Width = 1920;
  static constexpr int Height = 1080;

  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    twin.settings = BuildSettings();
    twin.Start();
  }

  VirtualDisplay display{Width, Height};
  PromptWindowManager manager{display};
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
  WindowView window{display, {0, 0}, std::string_view(GetParam()) == "software" ? Exact : Blended};
};

TEST_P(FullScreenWindowTest, AWindowMadeFullScreenAsItShowsFillsTheScreenWithTheTitle) {
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam()));
  ASSERT_TRUE(manager.WaitForWindow(1min)) << "the window never showed";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(window.ShowsTwin(twin, Letterbox(Width, Height), "please touch screen"));
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FullScreenWindowTest, testing::Values("", "software"), [](const auto& info) {
  return *info.param ? std::string(info.param) : std::string("default");
});

}  // namespace
}  // namespace dolgaran
