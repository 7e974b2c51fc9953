#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/build_settings.h"
#include "host/geometry.h"
#include "host/sdl/letterbox.h"
#include "support/child_process.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

// Last, for the macros that it defines.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace dolgaran {
namespace {

struct SmallScreen {
  const char* renderer;  // Empty for the one that the game picks.
  int width;
  int height;
  std::optional<Rect> panelsLeave;  // The part of the screen that panels leave free, as a desktop tells it.
};

void PrintTo(const SmallScreen& screen, std::ostream* out) {
  *out << (*screen.renderer ? screen.renderer : "default") << ' ' << screen.width << 'x' << screen.height
       << (screen.panelsLeave ? " with panels" : "");
}

// What a desktop with panels tells its windows: the part of the screen that the panels leave free.
void PutWorkArea(const Rect& area) {
  Display* connection = XOpenDisplay(nullptr);
  ASSERT_NE(connection, nullptr);
  const long corners[] = {area.x, area.y, area.width, area.height};
  XChangeProperty(connection, DefaultRootWindow(connection), XInternAtom(connection, "_NET_WORKAREA", False),
                  XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(corners), 4);
  XCloseDisplay(connection);
}

// The installed game on a screen smaller than its view, with no window manager, as a small netbook or an old
// projector would have it: the window opens wholly within what panels leave of the screen, centred in it, in the view's
// shape and nearly as large as fits, and shows the whole title there, letterboxed, as its headless twin draws it.
class SmallScreenWindowTest : public testing::TestWithParam<SmallScreen> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    if (GetParam().panelsLeave) {
      ASSERT_NO_FATAL_FAILURE(PutWorkArea(*GetParam().panelsLeave));
    }
    twin.settings = BuildSettings();
    twin.Start();
  }

  VirtualDisplay display{GetParam().width, GetParam().height};
  const Rect usable = GetParam().panelsLeave.value_or(Rect{0, 0, GetParam().width, GetParam().height});
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
};

TEST_P(SmallScreenWindowTest, TheWindowOpensWhollyOnTheScreenAndShowsTheWholeTitle) {
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam().renderer));
  const std::optional<Rect> shown = display.WindowPlace({"--sync", "--onlyvisible", "--class", "dolgaran"});
  ASSERT_TRUE(shown) << "the window never showed";
  const Rect window = *shown;
  const auto where = [&] {
    return testing::Message() << window.width << " x " << window.height << " at " << window.x << ',' << window.y;
  };
  ASSERT_GE(window.x, usable.x) << where();
  ASSERT_GE(window.y, usable.y) << where();
  ASSERT_LE(window.x + window.width, usable.x + usable.width) << where();
  ASSERT_LE(window.y + window.height, usable.y + usable.height) << where();
  EXPECT_NEAR(window.width * ScreenHeight, window.height * ScreenWidth, ScreenWidth) << where();
  EXPECT_NEAR(window.x - usable.x, usable.x + usable.width - window.x - window.width, 1) << where();
  EXPECT_NEAR(window.y - usable.y, usable.y + usable.height - window.y - window.height, 1) << where();
  // Only a window manager's frame may need the rest.
  EXPECT_TRUE(window.width * 10 >= usable.width * 9 || window.height * 10 >= usable.height * 9) << where();

  const WindowView view(display, {static_cast<float>(window.x), static_cast<float>(window.y)},
                        std::string_view(GetParam().renderer) == "software" ? Exact : Blended);
  ASSERT_TRUE(view.ShowsTwin(twin, Letterbox(window.width, window.height), "please touch screen"));
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, SmallScreenWindowTest,
                         testing::Values(SmallScreen{"", 640, 480}, SmallScreen{"software", 640, 480},
                                         SmallScreen{"", 320, 240}, SmallScreen{"software", 320, 240},
                                         SmallScreen{"software", 640, 480, Rect{80, 40, 560, 440}}),
                         [](const auto& info) {
                           const SmallScreen& screen = info.param;
                           return std::string(*screen.renderer ? screen.renderer : "default") + '_' +
                                  std::to_string(screen.width) + (screen.panelsLeave ? "_panels" : "");
                         });

}  // namespace
}  // namespace dolgaran
