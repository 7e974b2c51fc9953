#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/child_process.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/test_window_manager.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using Size = std::pair<int, int>;

struct Screen {
  const char* renderer;  // Empty for the one that the game picks.
  int width;
  int height;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << (*screen.renderer ? screen.renderer : "default") << '_' << screen.width;
}

// The installed game in a real window with no window manager, which lets a window be made as large as X allows, far
// larger than the renderer can draw. A headless twin shows what the window must show once it is back on the display.
class OversizedWindowTest : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    program.emplace(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam().renderer));
    twin.settings = BuildSettings();
    twin.Start();
  }

  void Resize(Size size) {
    display.Xdotool({"search", "--onlyvisible", "--class", "dolgaran", "windowmove", "0", "0", "windowsize",
                     std::to_string(size.first), std::to_string(size.second)});
    letterbox = Letterbox(size.first, size.second);
  }

  // Whether the window comes back within that many pixels across and down, as the game must ask it to; and whether it
  // comes back to `last`, the size that it last had within them, where the game chooses the size.
  testing::AssertionResult ComesBackWithin(Size most, std::optional<Size> last = std::nullopt) const {
    Rect place;
    for (const auto end = std::chrono::steady_clock::now() + WindowPatience; std::chrono::steady_clock::now() < end;) {
      const std::optional<Rect> now = display.WindowPlace({"--onlyvisible", "--class", "dolgaran"});
      if (!now) return testing::AssertionFailure() << "the game has gone";
      place = *now;
      if (place.width <= most.first && place.height <= most.second) break;
      std::this_thread::sleep_for(50ms);
    }
    if (place.width > most.first || place.height > most.second) {
      return testing::AssertionFailure() << "the window stayed " << place.width << " x " << place.height;
    }
    if (last && Size(place.width, place.height) != *last) {
      return testing::AssertionFailure() << "the window came back to " << place.width << " x " << place.height;
    }
    return testing::AssertionSuccess();
  }

  testing::AssertionResult WindowShows(std::string_view text) { return window.ShowsTwin(twin, letterbox, text); }

  VirtualDisplay display{GetParam().width, GetParam().height};
  const Size whole{GetParam().width, GetParam().height};
  TemporaryFolder prefix;
  TemporaryFolder home;
  std::optional<ChildProcess> program;
  GameDriver twin;
  Letterbox letterbox{ScreenWidth, ScreenHeight};
  WindowView window{display, {0, 0}, std::string_view(GetParam().renderer) == "software" ? Exact : Blended};
};

// At such a size the picture's bytes overflow a 32-bit count, which crashes OpenGL as it presents and the software
// renderer as it takes the new size in; and a picture merely as large as the renderer can draw takes seconds to draw on
// a busy machine, while the game takes no input. So each time, the window comes back within the display, to the last
// size that it had, and it then shows the whole view, letterboxed; in full screen too. The window takes turns between
// two sizes, so that a picture left on the display from before cannot pass for the one that it must now draw.
TEST_P(OversizedWindowTest, AWindowMadeFarTooLargeComesBackAndTheGamePlaysOn) {
  display.Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran"});
  const Size half{whole.first / 2, whole.second / 2};
  Size last = whole;
  Resize(last);
  ASSERT_TRUE(WindowShows("please touch screen"));
  for (const Size& far : {Size{32767, 32767}, Size{32767, 480}, Size{800, 32767}, Size{20000, 20000}}) {
    Resize(far);
    ASSERT_TRUE(ComesBackWithin(whole, last)) << "made " << far.first << " x " << far.second;
    last = last == whole ? half : whole;
    Resize(last);
    ASSERT_TRUE(WindowShows("please touch screen")) << "after " << far.first << " x " << far.second;
  }

  // A picture that only the menu has shows that the game has caught up with the window.
  display.Xdotool({"key", "Return"});
  twin.Press(KeyCode::Return);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  // With no window manager, the game fills the display itself; made far too large, it goes back to where it was
  // before, at its size from then.
  Resize(half);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  display.Xdotool({"search", "--onlyvisible", "--class", "dolgaran", "key", "F11"});
  letterbox = Letterbox(whole.first, whole.second);
  ASSERT_TRUE(WindowShows("ゲーム　スタート")) << "the window never filled the display";
  Resize({32767, 32767});
  ASSERT_TRUE(ComesBackWithin(half, half));
  letterbox = Letterbox(half.first, half.second);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  EXPECT_EQ(program->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, OversizedWindowTest,
                         testing::Values(Screen{"", 3840, 2160}, Screen{"software", 1920, 1080}));

// The same beside a window manager that keeps a window within the maximum size of its hints, as many do, and frames
// it. A window asked to be far too large is then as large as that maximum allows, which must be no larger than the
// display: it used to be the largest picture that the renderer can draw, 16384 pixels a side, where the window stayed.
class OversizedBesideAManagerTest : public OversizedWindowTest {
 protected:
  void SetUp() override {
    manager.emplace(display, TestWindowManager::Role{.frames = true});
    OversizedWindowTest::SetUp();
  }

  std::optional<TestWindowManager> manager;
};

TEST_P(OversizedBesideAManagerTest, AWindowMadeFarTooLargeEndsNoLargerThanTheDisplay) {
  ASSERT_TRUE(manager->WaitForWindow(WindowPatience)) << "the window never showed";
  display.Xdotool({"search", "--onlyvisible", "--class", "dolgaran", "windowsize", "32767", "32767"});
  ASSERT_TRUE(ComesBackWithin(whole));
  // Back in the corner at a size that takes no time to draw, the window shows the whole title: the game plays on.
  Resize({whole.first / 2, whole.second / 2});
  ASSERT_TRUE(WindowShows("please touch screen"));
  EXPECT_EQ(program->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, OversizedBesideAManagerTest, testing::Values(Screen{"", 1920, 1080}));

}  // namespace
}  // namespace dolgaran
