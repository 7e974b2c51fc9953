#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "app/build_settings.h"
#include "support/camera.h"
#include "support/game_driver.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const fs::path BuildFolder = fs::read_symlink("/proc/self/exe").parent_path();

// The installed game in a real window, hammered with far more key presses than a frame can take. A headless twin
// gets the keys that count, and shows what the window must come to show.
class InputBurstWindowTest : public testing::Test {
 protected:
  static constexpr int DisplayWidth = 1200;
  static constexpr int DisplayHeight = 600;

  void SetUp() override {
    ASSERT_EQ(ChildProcess({"cmake", "--install", BuildFolder, "--prefix", prefix.Path()}).Wait(), 0);
    program.emplace(std::vector<std::string>{"env", "--chdir=/", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                                             "XDG_DATA_HOME=" + home.Path(), "XDG_RUNTIME_DIR=" + home.Path(),
                                             "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                             "ASAN_OPTIONS=detect_leaks=0", prefix.Path() + "/bin/dolgaran"});
    twin.settings = BuildSettings();
    twin.Start();
  }

  // What the window must come to show, once the twin has settled after the input it was given. Without a window
  // manager a window keeps its size when it goes full screen, and shows the top left of a picture the size of the
  // display.
  std::unique_ptr<Camera> TwinPicture(bool fullScreen = false) {
    twin.Step(40);
    auto picture = fullScreen ? std::make_unique<Camera>(twin.data, DisplayWidth, DisplayHeight)
                              : std::make_unique<Camera>(twin.data, ScreenWidth, ScreenHeight);
    picture->Draw(twin.root);
    return picture;
  }

  // Which of the pictures the window came to show, and how long after `since`; nothing if none within a minute.
  std::optional<std::pair<const Camera*, Clock::duration>> WaitForWindow(std::initializer_list<const Camera*> pictures,
                                                                         Clock::time_point since) const {
    do {
      for (const Camera* picture : pictures) {
        if (WindowShows(*picture)) return std::pair(picture, Clock::now() - since);
      }
      std::this_thread::sleep_for(5ms);
    } while (Clock::now() < since + 60s);
    return std::nullopt;
  }

  // The window opens at the size of the view, in the middle of the display. Below the footer's top the clocks differ.
  bool WindowShows(const Camera& picture) const {
    constexpr int FooterTop = 445;
    const std::vector<std::uint32_t> pixels = display.Pixels();
    const int left = (DisplayWidth - ScreenWidth) / 2;
    const int top = (DisplayHeight - ScreenHeight) / 2;
    for (int y = 0; y < FooterTop; ++y) {
      for (int x = 0; x < ScreenWidth; ++x) {
        if (pixels[(top + y) * DisplayWidth + left + x] != picture.PixelAt(x, y)) return false;
      }
    }
    return true;
  }

  TemporaryFolder prefix;
  TemporaryFolder home;
  VirtualDisplay display{DisplayWidth, DisplayHeight};
  std::optional<ChildProcess> program;
  GameDriver twin;
};

// Each switch to or from full screen waits on the window system, so a switch for each press would hold the game up
// for longer than the presses took to send. Letters do nothing on the title's menu, so the twin needs none of them.
TEST_F(InputBurstWindowTest, TheTitleMenuAnswersAtOnceAfterABurstOfFullScreenSwitches) {
  const std::unique_ptr<Camera> prompt = TwinPicture();
  ASSERT_TRUE(WaitForWindow({prompt.get()}, Clock::now()));
  display.Xdotool({"key", "z"});
  twin.Press(KeyCode::Z);
  const std::unique_ptr<Camera> menu = TwinPicture();
  ASSERT_TRUE(WaitForWindow({menu.get()}, Clock::now()));

  // 20,000 presses, 3,500 of them F11, sent faster than the game steps. A press of a key that follows its release
  // within two milliseconds is taken for the key held down, so whether the window ends full screen is left open.
  constexpr int Presses = 20'000;
  constexpr int Switches = 3'500;
  std::vector<std::string> burst{"key", "--delay", "0"};
  for (int no = 0; no < Presses; ++no) {
    const bool switches = no * Switches / Presses != (no + 1) * Switches / Presses;
    burst.push_back(switches ? "F11" : std::string(1, static_cast<char>('a' + no % 25)));
  }
  display.Xdotool(burst);

  twin.Press(KeyCode::RightArrow);
  const std::unique_ptr<Camera> windowed = TwinPicture();
  const std::unique_ptr<Camera> full = TwinPicture(true);
  const Clock::time_point sent = Clock::now();
  display.Xdotool({"key", "Right"});
  const std::optional answer = WaitForWindow({windowed.get(), full.get()}, sent);
  ASSERT_TRUE(answer) << "the menu never answered";
  EXPECT_LT(answer->second, 500ms) << "the menu answered after "
                                   << std::chrono::duration<double>(answer->second).count() << " s";

  EXPECT_EQ(program->Stop(), 0);
}

}  // namespace
}  // namespace dolgaran
