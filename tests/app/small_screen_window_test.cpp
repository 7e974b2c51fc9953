#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "support/test_window_manager.h"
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

// The least size that the window opens at, however small the screen.
constexpr int LeastWidth = ScreenWidth / 4;
constexpr int LeastHeight = ScreenHeight / 4;

// Where the window is larger than the screen, the part of the view that lies on the screen and above the footer.
std::optional<Rect> PartOnScreen(const Rect& window, int width, int height) {
  if (window.x >= 0 && window.y >= 0 && window.x + window.width <= width && window.y + window.height <= height) {
    return std::nullopt;
  }
  const Letterbox letterbox(window.width, window.height);
  const Point from =
      letterbox.ToView({static_cast<float>(std::max(0, -window.x)), static_cast<float>(std::max(0, -window.y))});
  const Point to = letterbox.ToView({static_cast<float>(std::min(window.width, width - window.x)),
                                     static_cast<float>(std::min(window.height, height - window.y))});
  const Rect part{static_cast<int>(std::ceil(from.x)), static_cast<int>(std::ceil(from.y)), 0, 0};
  return Rect{part.x, part.y, static_cast<int>(std::floor(to.x)) - part.x,
              std::min(static_cast<int>(std::floor(to.y)), FooterTop) - part.y};
}

std::string Describe(const std::optional<Rect>& place) {
  if (!place) return "nowhere";
  return std::to_string(place->width) + " x " + std::to_string(place->height) + " at " + std::to_string(place->x) +
         ',' + std::to_string(place->y);
}

// The installed game on a screen smaller than its view, with no window manager, as a small netbook or an old
// projector would have it: the window opens wholly within what panels leave of the screen, centred in it, in the view's
// shape and nearly as large as fits, and shows the whole title there, letterboxed, as its headless twin draws it. On a
// screen smaller than the window's least size, the window opens at that size, centred over the screen. Either way F11
// fills the screen, showing the whole title, and F11 again puts the window back where it opened.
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

  // Where the game's window is, once it shows.
  static std::optional<Rect> Place() { return WindowInside({"--onlyvisible", "--class", "dolgaran"}); }

  // Whether the window comes to be at `place`, and to show the whole title there, or all of it that is on the screen.
  testing::AssertionResult ShowsTheTitleAt(const Rect& place) {
    std::optional<Rect> now;
    if (!Poll([&] { return (now = Place()) == place; }))
      return testing::AssertionFailure() << "the window is " << Describe(now) << ", not " << Describe(place);
    const WindowView view(display, {static_cast<float>(place.x), static_cast<float>(place.y)},
                          std::string_view(GetParam().renderer) == "software" ? Exact : Blended);
    return view.ShowsTwin(twin, Letterbox(place.width, place.height), "please touch screen",
                          PartOnScreen(place, display.Width(), display.Height()));
  }

  VirtualDisplay display{GetParam().width, GetParam().height};
  const Rect usable = GetParam().panelsLeave.value_or(Rect{0, 0, GetParam().width, GetParam().height});
  const bool fits = usable.width >= LeastWidth && usable.height >= LeastHeight;
  TemporaryFolder prefix;
  TemporaryFolder home;
  GameDriver twin;
};

TEST_P(SmallScreenWindowTest, TheWindowOpensWhollyOnTheScreenAndShowsTheWholeTitleAndF11FillsTheScreen) {
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam().renderer));
  std::optional<Rect> shown;
  ASSERT_TRUE(Poll([&] { return (shown = Place()).has_value(); })) << "the window never showed";
  const Rect window = *shown;
  const auto where = [&] { return testing::Message() << Describe(window); };
  if (fits) {
    ASSERT_GE(window.x, usable.x) << where();
    ASSERT_GE(window.y, usable.y) << where();
    ASSERT_LE(window.x + window.width, usable.x + usable.width) << where();
    ASSERT_LE(window.y + window.height, usable.y + usable.height) << where();
    // Only a window manager's frame may need the rest.
    EXPECT_TRUE(window.width * 10 >= usable.width * 9 || window.height * 10 >= usable.height * 9) << where();
  } else {
    ASSERT_EQ(window.width, LeastWidth) << where();
    ASSERT_EQ(window.height, LeastHeight) << where();
  }
  EXPECT_NEAR(window.width * ScreenHeight, window.height * ScreenWidth, ScreenWidth) << where();
  EXPECT_NEAR(window.x - usable.x, usable.x + usable.width - window.x - window.width, 1) << where();
  EXPECT_NEAR(window.y - usable.y, usable.y + usable.height - window.y - window.height, 1) << where();
  ASSERT_TRUE(ShowsTheTitleAt(window));

  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt({0, 0, display.Width(), display.Height()})) << "F11";
  display.Xdotool({"key", "F11"});
  ASSERT_TRUE(ShowsTheTitleAt(window)) << "F11 again";
  EXPECT_EQ(program.Stop(), 0);
}

std::string CaseName(const testing::TestParamInfo<SmallScreen>& info) {
  const SmallScreen& screen = info.param;
  return std::string(*screen.renderer ? screen.renderer : "default") + '_' + std::to_string(screen.width) +
         (screen.panelsLeave ? "_panels" : "");
}

// A screen of the view's own size leaves the window no room to spare, which it may take all of. A screen smaller than
// the window's least size, even by a pixel, used to end the game as it started: the window was asked to be 0 x 0.
INSTANTIATE_TEST_SUITE_P(, SmallScreenWindowTest,
                         testing::Values(SmallScreen{"", 640, 480}, SmallScreen{"software", 640, 480},
                                         SmallScreen{"", 320, 240}, SmallScreen{"software", 320, 240},
                                         SmallScreen{"software", 640, 480, Rect{80, 40, 560, 440}},
                                         SmallScreen{"software", 800, 480}, SmallScreen{"", 160, 100},
                                         SmallScreen{"software", 199, 119}),
                         CaseName);

// The same beside a window manager that puts the window in a frame with a title bar and knows no hints, so that the
// game learns of the frame only once the window shows: the frame opens wholly on the screen, with the window in it
// showing the whole title. On a screen of the view's size the window used to open as large as the screen in its top
// left corner, and the frame pushed the bottom of the picture off the screen.
class FramedSmallScreenWindowTest : public SmallScreenWindowTest {};

TEST_P(FramedSmallScreenWindowTest, TheWindowOpensWithItsFrameWhollyOnTheScreenAndShowsTheWholeTitle) {
  TestWindowManager manager(display, {.frames = true});
  ChildProcess program(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam().renderer));
  ASSERT_TRUE(manager.WaitForWindow(WindowPatience)) << "the window never showed";
  const std::optional<Rect> window = WindowInside({"--onlyvisible", "--class", "dolgaran"});
  const std::optional<Rect> frame = manager.Frame();
  ASSERT_TRUE(window && frame) << "the window has gone";
  const auto where = [&] {
    return testing::Message() << "the frame is " << frame->width << " x " << frame->height << " at " << frame->x << ','
                              << frame->y;
  };
  EXPECT_GE(frame->x, 0) << where();
  EXPECT_GE(frame->y, 0) << where();
  EXPECT_LE(frame->x + frame->width, GetParam().width) << where();
  EXPECT_LE(frame->y + frame->height, GetParam().height) << where();

  const WindowView view(display, {static_cast<float>(window->x), static_cast<float>(window->y)},
                        std::string_view(GetParam().renderer) == "software" ? Exact : Blended);
  ASSERT_TRUE(view.ShowsTwin(twin, Letterbox(window->width, window->height), "please touch screen"));
  EXPECT_EQ(program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FramedSmallScreenWindowTest,
                         testing::Values(SmallScreen{"", 800, 480}, SmallScreen{"software", 800, 480}), CaseName);

}  // namespace
}  // namespace dolgaran
