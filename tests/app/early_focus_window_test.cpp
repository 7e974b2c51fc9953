#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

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

// The installed game beside a window manager that offers the window the focus before the window is viewable, and
// shows it only once the game has taken the offer in, as fluxbox may: the game starts, shows the whole title, and
// ends well when asked to. SDL takes such an offer up by asking for the focus, which X refuses for a window that is
// not viewable, and Xlib's own handler of that error used to end the game at once, with 1.
class EarlyFocusWindowTest : public testing::TestWithParam<std::string_view> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    twin.settings = BuildSettings();
    twin.Start();
  }

  VirtualDisplay display{1920, 1080};
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
};

TEST_P(EarlyFocusWindowTest, TheGameStartsAndShowsTheTitle) {
  TestWindowManager manager(display,
                            {.claim = TestWindowManager::Claim::Selection, .frames = true, .offersFocusEarly = true});
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam()));
  ASSERT_TRUE(manager.WaitForWindow(WindowPatience)) << "the window never showed";
  const std::optional<Rect> place = WindowInside({"--onlyvisible", "--class", "dolgaran"});
  ASSERT_TRUE(place) << "the game has gone";
  const WindowView window(display, {static_cast<float>(place->x), static_cast<float>(place->y)},
                          GetParam() == "software" ? Exact : Blended);
  ASSERT_TRUE(window.ShowsTwin(twin, Letterbox(place->width, place->height), "please touch screen"));
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, EarlyFocusWindowTest, testing::Values("", "software"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param.empty() ? "default" : info.param);
                         });

}  // namespace
}  // namespace dolgaran
