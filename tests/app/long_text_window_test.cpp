#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/camera.h"
#include "support/game_driver.h"
#include "support/own_scripts.h"
#include "support/real_window.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// An opening whose speaker has a name of 1,300 letters and whose rows run far past the window's edge.
const std::string LongName = Repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 50);
const std::string Opening = fmt::format("0,1,{},名前が長い,0,0,0\n0,2,W,{},0,0,0\n0,3,あ,{},0,101,2\n", LongName,
                                        Repeated("W", 2000), Repeated("あ", 20000));

struct Screen {
  const char* renderer;  // Empty for the one that the game picks.
  int width;
  int height;
  bool fullScreen;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << (*screen.renderer ? screen.renderer : "default") << '_' << screen.width << (screen.fullScreen ? "_full" : "");
}

// The installed game plays that opening in a real window, beside a headless twin that gets the same keys. At each
// still moment the window must show the picture that the twin does.
class LongTextWindowTest : public testing::TestWithParam<Screen> {
 protected:
  void Launch() {
    ASSERT_TRUE(InstallGame(prefix.Path()));
    ASSERT_TRUE(ReplaceInstalledFile(prefix.Path(), ScriptPath(0) + ".txt", Opening));
    program.emplace(PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path(), GetParam().renderer));
    scripts.Write(0, Opening);
    twin.settings = BuildSettings();
    twin.Start();
  }

  void Press(const std::string& name, KeyCode key) {
    display.Xdotool({"key", name});
    twin.Press(key);
  }

  // Presses Return on a message, and waits until the window shows that the game took it.
  testing::AssertionResult Turn(Rect messages) {
    const std::vector<std::uint32_t> before = display.Pixels();
    Press("Return", KeyCode::Return);
    const Point from = letterbox.ToPixels({static_cast<float>(messages.x), static_cast<float>(messages.y)});
    const Point to = letterbox.ToPixels(
        {static_cast<float>(messages.x + messages.width), static_cast<float>(messages.y + messages.height)});
    if (window.WaitForChange(before, from, to)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the message never turned";
  }

  testing::AssertionResult WindowShows(std::string_view text, std::optional<Rect> part = std::nullopt) {
    return window.ShowsTwin(twin, letterbox, text, part);
  }

  VirtualDisplay display{GetParam().width, GetParam().height};
  TemporaryFolder prefix;
  TemporaryFolder home;
  std::optional<ChildProcess> program;
  GameDriver twin;
  OwnScripts scripts{twin.data};
  Letterbox letterbox{GetParam().width, GetParam().height};
  WindowView window{display, {0, 0}, std::string_view(GetParam().renderer) == "software" ? Exact : Blended};
};

TEST_P(LongTextWindowTest, AScriptOfLongNamesAndMessagesPlaysThroughItsScene) {
  // The message window without its blinking cursor, in front of a scene that may move.
  constexpr Rect Messages{120, 12, 500, 120};
  ASSERT_NO_FATAL_FAILURE(Launch());
  if (GetParam().fullScreen) {
    // With no window manager to carry the switch out, the game fills the display itself.
    display.Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran", "key", "F11"});
  }
  ASSERT_TRUE(WindowShows("please touch screen"));
  Press("Return", KeyCode::Return);
  ASSERT_TRUE(WindowShows("ゲーム　スタート"));
  Press("Return", KeyCode::Return);
  ASSERT_TRUE(WindowShows("名前が長い", Messages));
  EXPECT_TRUE(twin.ShowsText(LongName));

  // A message is turned by one key and typed in full by the next.
  for (const std::string_view row : {"WWWWWWWWWWWWWWWWW", "あああああああああああああああああ"}) {
    ASSERT_TRUE(Turn(Messages));
    Press("Return", KeyCode::Return);
    ASSERT_TRUE(WindowShows(row, Messages));
  }
  Press("Return", KeyCode::Return);
  ASSERT_TRUE(WindowShows("喫茶店"));
  EXPECT_EQ(twin.CurrentScreenKbn(), ScreenKbn::Map);
  EXPECT_EQ(program->Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(, LongTextWindowTest,
                         testing::Values(Screen{"", 800, 480, false}, Screen{"", 1920, 1080, true},
                                         Screen{"software", 800, 480, false}, Screen{"software", 1920, 1080, true}));

}  // namespace
}  // namespace dolgaran
