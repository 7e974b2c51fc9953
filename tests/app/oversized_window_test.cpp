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

  // The size that the window system gives the window now; none once the game has gone.
  static Size WindowSize() {
    ChildProcess tool({"xdotool", "search", "--onlyvisible", "--class", "dolgaran", "getwindowgeometry", "--shell"});
    Size size;
    for (std::string line = tool.ReadLine(); !line.empty(); line = tool.ReadLine()) {
      if (line.starts_with("WIDTH=")) size.first = std::stoi(line.substr(6));
      if (line.starts_with("HEIGHT=")) size.second = std::stoi(line.substr(7));
    }
    tool.Wait();
    return size;
  }

  // Whether the window comes back within that many pixels across and down, as the game must ask it to, within a minute.
  static testing::AssertionResult ComesBackWithin(int across, int down) {
    Size size;
    for (const auto end = std::chrono::steady_clock::now() + 1min; std::chrono::steady_clock::now() < end;) {
      size = WindowSize();
      if (size.first == 0) return testing::AssertionFailure() << "the game has gone";
      if (size.first <= across && size.second <= down) return testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return testing::AssertionFailure() << "the window stayed " << size.first << " x " << size.second;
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
// renderer as it takes the new size in. Each time the window comes back within what the renderer can draw, and once it
// is on the display again it shows the whole view, letterboxed; in full screen too.
TEST_P(OversizedWindowTest, AWindowMadeFarTooLargeComesBackAndTheGamePlaysOn) {
  constexpr int Most = 16384;
  display.Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran"});
  Resize(whole);
  ASSERT_TRUE(WindowShows("please touch screen"));
  for (const Size& far : {Size{32767, 32767}, Size{32767, 480}, Size{800, 32767}, Size{20000, 20000}}) {
    Resize(far);
    ASSERT_TRUE(ComesBackWithin(Most, Most)) << "made " << far.first << " x " << far.second;
    Resize(whole);
    ASSERT_TRUE(WindowShows("please touch screen")) << "after " << far.first << " x " << far.second;
  }

  // A picture that only the menu has shows that the game has caught up with the window, whose last size it may have
  // taken a while to draw in.
  display.Xdotool({"key", "Return"});
  twin.Press(KeyCode::Return);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  // Nothing keeps a window in full screen to its display either, and SDL sizes no window in full screen: the window
  // leaves full screen, for the size that it had before. That size is the display's half, so that the switch shows:
  // with no window manager to carry it out, the window keeps its size and shows a part of a picture as large as the
  // display, a part that depends on the renderer.
  const Size half{whole.first / 2, whole.second / 2};
  Resize(half);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  const std::vector<std::uint32_t> windowed = display.Pixels();
  display.Xdotool({"search", "--onlyvisible", "--class", "dolgaran", "key", "F11"});
  ASSERT_TRUE(window.WaitForChange(windowed, {0, 0}, letterbox.ToPixels({ScreenWidth, FooterTop})))
      << "the window never went full screen";
  Resize({32767, 32767});
  ASSERT_TRUE(ComesBackWithin(half.first, half.second));
  letterbox = Letterbox(half.first, half.second);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  EXPECT_EQ(program->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, OversizedWindowTest,
                         testing::Values(Screen{"", 3840, 2160}, Screen{"software", 1920, 1080}));

}  // namespace
}  // namespace dolgaran
