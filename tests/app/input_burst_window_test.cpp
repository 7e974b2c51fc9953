#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/camera.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The installed game in a real window, hammered with far more key presses than a frame can take. A headless twin
// gets the keys that count, and shows what the window must come to show.
class InputBurstWindowTest : public testing::Test {
 protected:
  static constexpr int DisplayWidth = 1200;
  static constexpr int DisplayHeight = 600;

  void SetUp() override {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    program.emplace(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path()));
    twin.settings = BuildSettings();
    twin.Start();
  }

  // What the window must come to show, once the twin has settled after the input it was given. With no window
  // manager the game fills the display itself when it goes full screen.
  std::unique_ptr<TwinPictures> TwinPicture(bool fullScreen = false) {
    twin.Step(40);
    auto picture = fullScreen ? std::make_unique<TwinPictures>(twin, DisplayWidth, DisplayHeight)
                              : std::make_unique<TwinPictures>(twin, ScreenWidth, ScreenHeight);
    picture->TakeInAPulse();
    return picture;
  }

  // Which of the pictures the window came to show, and how long after `since`; nothing if none within a minute.
  std::optional<std::pair<const TwinPictures*, Clock::duration>> WaitForWindow(
      std::initializer_list<const TwinPictures*> pictures, Clock::time_point since) const {
    do {
      for (const TwinPictures* picture : pictures) {
        if (WindowShows(*picture)) return std::pair(picture, Clock::now() - since);
      }
      std::this_thread::sleep_for(5ms);
    } while (Clock::now() < since + 60s);
    return std::nullopt;
  }

  // Out of full screen the window has the size of the view; in it, the size of the display.
  bool WindowShows(const TwinPictures& picture) const {
    const Camera& camera = picture.Picture();
    if (camera.Width() == ScreenWidth) return window.Shows(picture, {0, 0}, {ScreenWidth, FooterTop});
    const Letterbox letterbox(camera.Width(), camera.Height());
    return screen.Shows(picture, {0, 0}, {camera.Width(), letterbox.ToPixels({0, FooterTop}).y});
  }

  TemporaryFolder prefix;
  TemporaryFolder home;
  VirtualDisplay display{DisplayWidth, DisplayHeight};
  std::optional<ChildProcess> program;
  GameDriver twin;
  // The window opens at the size of the view, in the middle of the display.
  WindowView window{display, {(DisplayWidth - ScreenWidth) / 2, (DisplayHeight - ScreenHeight) / 2}};
  WindowView screen{display, {0, 0}};
};

// Each switch to or from full screen waits on the window system, so a switch for each press would hold the game up
// for longer than the presses took to send. Letters do nothing on the title's menu, so the twin needs none of them.
TEST_F(InputBurstWindowTest, TheTitleMenuAnswersAtOnceAfterABurstOfFullScreenSwitches) {
  const std::unique_ptr<TwinPictures> prompt = TwinPicture();
  ASSERT_TRUE(WaitForWindow({prompt.get()}, Clock::now()));
  display.Xdotool({"key", "z"});
  twin.Press(KeyCode::Z);
  const std::unique_ptr<TwinPictures> menu = TwinPicture();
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
  const std::unique_ptr<TwinPictures> windowed = TwinPicture();
  const std::unique_ptr<TwinPictures> full = TwinPicture(true);
  const Clock::time_point sent = Clock::now();
  display.Xdotool({"key", "Right"});
  const std::optional answer = WaitForWindow({windowed.get(), full.get()}, sent);
  ASSERT_TRUE(answer) << "the menu never answered";
  // It answers in a tenth of a second, idle or beside four busy loops for each core; a switch for each press, which
  // waits on the window system each time, held it up for ten seconds on an idle machine.
  EXPECT_LT(answer->second, 2s) << "the menu answered after " << std::chrono::duration<double>(answer->second).count()
                                << " s";

  EXPECT_EQ(program->Stop(), 0);
}

}  // namespace
}  // namespace dolgaran
