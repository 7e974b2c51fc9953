#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "app/build_settings.h"
#include "host/sdl/letterbox.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/sound_samples.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

const fs::path BuildFolder = fs::read_symlink("/proc/self/exe").parent_path();

// The program that a menu entry starts, read as a desktop reads its Exec line. Empty where the line breaks the rules.
std::string ProgramOfMenuEntry(const fs::path& entry) {
  std::ifstream file(entry);
  std::string line;
  while (std::getline(file, line) && !line.starts_with("Exec=")) {
  }
  // First the escapes of any value: \s, \n, \t, \r, and a backslash before any other character.
  std::string value;
  for (std::size_t at = std::string_view("Exec=").size(); at < line.size(); ++at) {
    char character = line[at];
    if (character == '\\' && at + 1 < line.size()) {
      constexpr std::string_view Letters = "sntr", Meant = " \n\t\r";
      character = line[++at];
      const std::size_t letter = Letters.find(character);
      if (letter != std::string_view::npos) character = Meant[letter];
    }
    value += character;
  }
  // Then those of the command: %% is a %, and a reserved character stands only in quotes, where \ escapes the next.
  constexpr std::string_view Reserved = " \t\n\"'\\><~|&;$*?#()`";
  std::string program;
  bool quoted = false;
  for (std::size_t at = 0; at < value.size(); ++at) {
    const char character = value[at];
    if (character == '%') {
      if (value.compare(at++, 2, "%%") != 0) return "";
      program += '%';
    } else if (character == '"') {
      quoted = !quoted;
    } else if (quoted && character == '\\' && at + 1 < value.size()) {
      program += value[++at];
    } else if (quoted && (character == '$' || character == '`')) {
      return "";
    } else if (!quoted && character == ' ') {
      break;
    } else if (!quoted && Reserved.find(character) != std::string_view::npos) {
      return "";
    } else {
      program += character;
    }
  }
  return quoted ? "" : program;
}

// The installed game in a real window, driven by real events. A headless twin gets the same input, and after each
// gesture the window must come to show the very picture that the twin does.
class RealWindowTest : public testing::Test {
 protected:
  static constexpr int DisplayWidth = 1200;
  static constexpr int DisplayHeight = 600;

  // `environment` overrides that of `PlayCommand`.
  void Launch(const SaveData& firstSlot, const OptionData& options = {},
              const std::vector<std::string>& environment = {}) {
    ASSERT_TRUE(InstallGame(installed));
    const std::string saves = home.Path() + "/Corvellan/Dolgaran";
    fs::create_directories(saves);
    ASSERT_TRUE(FolderFiles(saves).Write(GameProperty::SaveDataFile[0], firstSlot.GetBytes()));
    ASSERT_TRUE(FolderFiles(saves).Write(GameProperty::OptionDataFile, options.GetBytes()));
    program.emplace(PlayCommand(installed + "/bin/dolgaran", home.Path(), "software", environment));
    twin.settings = BuildSettings();
    twin.PutSlot(0, firstSlot);
    twin.PutOptions(options);
    twin.Start();
  }

  void Resize(int width, int height) {
    display.Xdotool({"search", "--onlyvisible", "--class", "dolgaran", "windowmove", "0", "0", "windowsize",
                     std::to_string(width), std::to_string(height)});
    window.corner = {};
    letterbox = Letterbox(width, height);
  }

  void Press(const std::string& name, KeyCode key) {
    display.Xdotool({"key", name});
    twin.Press(key);
  }

  void Click(std::string_view text) {
    const Point position = twin.FindText(text).value();
    const Point pixel = window.corner + letterbox.ToPixels(position);
    // The game hears the move before the click whether the two come in one step or in two, as the twin's do.
    display.Xdotool({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
    twin.input.MoveMouse(position);
    twin.Step();
    twin.Click(position);
  }

  testing::AssertionResult WindowShows(std::string_view text, std::optional<Rect> part = std::nullopt) {
    return window.ShowsTwin(twin, letterbox, text, part);
  }

  TemporaryFolder prefix;
  // A name that the menu entry must quote and escape.
  const std::string installed = prefix.Path() + R"(/the "odd" games, 100% $ure)";
  TemporaryFolder home;
  VirtualDisplay display{DisplayWidth, DisplayHeight};
  std::optional<ChildProcess> program;
  GameDriver twin;
  Letterbox letterbox{ScreenWidth, ScreenHeight};
  WindowView window{display, {(DisplayWidth - ScreenWidth) / 2, (DisplayHeight - ScreenHeight) / 2}};
};

TEST_F(RealWindowTest, TheTitleAndItsLoadPanelWorkByKeysAndByMouseAtAnySize) {
  ASSERT_NO_FATAL_FAILURE(Launch({.scenarioKbn = 301, .level = 12}));
  // Whatever the PATH, the menu starts the very program that this test plays.
  EXPECT_EQ(ProgramOfMenuEntry(installed + "/share/applications/dolgaran.desktop"), installed + "/bin/dolgaran");
  EXPECT_TRUE(fs::exists(installed + "/share/icons/hicolor/256x256/apps/dolgaran.png"));
  ASSERT_TRUE(WindowShows("please touch screen"));

  Press("z", KeyCode::Z);
  ASSERT_TRUE(WindowShows("ゲーム　ロード"));
  Press("Down", KeyCode::DownArrow);
  ASSERT_TRUE(WindowShows("ゲーム　ロード"));
  Press("Return", KeyCode::Return);
  ASSERT_TRUE(WindowShows("LV 12  STAGE 3"));

  Resize(DisplayWidth, DisplayHeight);
  ASSERT_TRUE(WindowShows("LV 12  STAGE 3"));
  Click("データ１");
  ASSERT_TRUE(WindowShows("データ１をロードします。"));
  Click("CANCEL");
  ASSERT_TRUE(WindowShows("戻る"));

  EXPECT_EQ(program->Stop(), 0);
}

TEST_F(RealWindowTest, TheTitleLeadsIntoAFightThroughTheMenus) {
  ASSERT_NO_FATAL_FAILURE(Launch({.scenarioKbn = 301}, {.gameProgressKbn = GameProgressKbn::ClearCrazy}));
  ASSERT_TRUE(WindowShows("please touch screen"));
  Press("Return", KeyCode::Return);
  ASSERT_TRUE(WindowShows("Story Shikato Mode"));
  Click("Story Shikato Mode");
  ASSERT_TRUE(WindowShows("キャラクター選択"));

  // The first hero, the first style, Easy, a single stage, and of those the first. Each choice lights the next row.
  for (const bool nextButton : {false, false, false, true}) {
    if (nextButton) Press("Right", KeyCode::RightArrow);
    Press("Return", KeyCode::Return);
    ASSERT_TRUE(WindowShows("キャラクター選択"));
  }
  Press("Return", KeyCode::Return);

  // The fight goes on by itself, behind a portrait that stays still.
  constexpr Rect HeroPortrait{104, 4, 48, 92};
  ASSERT_TRUE(WindowShows("Life:", HeroPortrait));
  EXPECT_EQ(twin.CurrentScreenKbn(), ScreenKbn::Main);
  EXPECT_EQ(program->Stop(), 0);
}

TEST_F(RealWindowTest, TheTitleTuneLoopsAndAChoiceChimesEachAtItsVolume) {
  constexpr std::size_t MixerBuffer = 2 * 1024;  // Every sound starts with one of these.
  const SoundSamples tune = DecodeSound(BuildFolder / "data/Audio/main.ogg");
  const SoundSamples chime = DecodeSound(BuildFolder / "data/Audio/sound/soundselect.ogg");

  // SDL's disk driver writes what would be heard, here several times faster than it would be.
  const std::string recording = home.Path() + "/heard.raw";
  ASSERT_NO_FATAL_FAILURE(Launch({.scenarioKbn = 301}, {.volumeLevel = 4, .volumeBGM = 2, .volumeSE = 5},
                                 {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIODELAY=2", "SDL_DISKAUDIOFILE=" + recording}));
  ASSERT_TRUE(WindowShows("please touch screen"));
  const std::uintmax_t pastTheLoop = fs::file_size(recording) + (tune.size() + chime.size()) * sizeof(std::int16_t);
  Press("z", KeyCode::Z);
  ASSERT_TRUE(WindowShows("ゲーム　ロード"));
  Click("ゲーム　ロード");
  ASSERT_TRUE(WindowShows("戻る"));
  const std::uintmax_t enough = std::max(pastTheLoop, fs::file_size(recording) + chime.size() * sizeof(std::int16_t));
  for (int tries = 0; tries < 600 && fs::file_size(recording) < enough; ++tries) std::this_thread::sleep_for(100ms);
  SoundSamples heard = ReadRawSound(recording);
  EXPECT_EQ(program->Stop(), 0);

  const auto silence = std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin();
  heard.erase(heard.begin(), heard.begin() + silence / MixerBuffer * MixerBuffer);
  ASSERT_GT(heard.size(), tune.size());
  const double musicVolume = VolumeOf(tune, heard);
  EXPECT_NEAR(musicVolume, 0.8 * 0.4, 0.01);

  // Without the tune, which must go round with not a sample lost or added, only the chime is left.
  for (std::size_t index = 0; index < heard.size(); ++index) heard[index] -= musicVolume * tune[index % tune.size()];
  double soundVolume = 0;
  for (std::size_t start = 0; start + chime.size() <= heard.size(); start += MixerBuffer) {
    soundVolume = std::max(soundVolume, VolumeOf(chime, std::span(heard).subspan(start)));
  }
  EXPECT_NEAR(soundVolume, 0.8 * 1.0, 0.01);
  EXPECT_NEAR(Energy(heard) / Energy(chime), soundVolume * soundVolume, 0.02);
}

TEST(Trouble, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
  const TemporaryFolder home;
  std::vector<std::string> command = PlayCommand(BuildFolder / "dolgaran", home.Path());
  command.insert(command.begin() + 1, "--unset=DISPLAY");
  ChildProcess program(command);
  EXPECT_THAT(program.ReadLine(), HasSubstr("cannot open a window"));
  EXPECT_EQ(program.ReadLine(), "");
  EXPECT_EQ(program.Wait(), 1);
}

// Some launchers start the game with its output closed. Those descriptors must not go to the window system's
// connection, where a complaint of the sound library would garble it and the game would hang as it closes the display.
TEST(Trouble, StartedWithItsStreamsClosedTheGameGivesThemToNothingAndEndsWhenAsked) {
  const TemporaryFolder home;
  const VirtualDisplay display(ScreenWidth, ScreenHeight);
  ChildProcess program(PlayCommand(BuildFolder / "dolgaran", home.Path()),
                       {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
  display.Xdotool({"search", "--sync", "--onlyvisible", "--class", "dolgaran"});
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    std::error_code closed;
    EXPECT_EQ(fs::read_symlink(fmt::format("/proc/{}/fd/{}", program.Id(), stream), closed), "/dev/null") << stream;
  }
  EXPECT_EQ(program.Stop(30s), 0);
}

TEST(Trouble, WithoutItsAssetsTheGameNamesTheMissingFileAndFails) {
  const TemporaryFolder home;
  const VirtualDisplay display(ScreenWidth, ScreenHeight);
  fs::copy(BuildFolder / "dolgaran", home.Path());
  ChildProcess program(PlayCommand(home.Path() + "/dolgaran", home.Path()));
  EXPECT_THAT(program.ReadLine(), HasSubstr("missing asset: " + home.Path()));
  EXPECT_EQ(program.Wait(), 1);
}

// Found before the window opens: the game is given no display, and one that went on would say that it has none.
TEST(Trouble, ADamagedInstallNamesTheFileAndFailsBeforeItsWindow) {
  const std::string font = std::string(FontPath) + ".ttf";
  const auto cutInHalf = [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); };
  struct Harm {
    std::string_view name;
    std::string path;
    std::function<void(const fs::path& file)> harm;
  };
  const std::vector<Harm> harms{
      {"the font cut in half", font, cutInHalf},
      {"the map picture deleted", "Image/movemap.png", [](const fs::path& file) { fs::remove(file); }},
      // A packager's link to the system's copy may lead to a file of any size, but it must still draw.
      {"the font linked to a copy cut in half", font,
       [&](const fs::path& file) {
         fs::rename(file, file.string() + ".system");
         cutInHalf(file.string() + ".system");
         fs::create_symlink(file.string() + ".system", file);
       }},
  };
  for (const Harm& harm : harms) {
    SCOPED_TRACE(harm.name);
    const TemporaryFolder prefix;
    const TemporaryFolder home;
    ASSERT_TRUE(InstallGame(prefix.Path()));
    const std::string file = prefix.Path() + "/bin/../share/dolgaran/" + harm.path;
    harm.harm(file);
    std::vector<std::string> command = PlayCommand(prefix.Path() + "/bin/dolgaran", home.Path());
    command.insert(command.begin() + 1, "--unset=DISPLAY");
    ChildProcess program(command);
    EXPECT_THAT(program.ReadLine(), testing::AllOf(testing::StartsWith("dolgaran: "), HasSubstr("asset: " + file)));
    EXPECT_EQ(program.ReadLine(), "");
    EXPECT_EQ(program.Wait(), 1);
  }
}

}  // namespace
}  // namespace dolgaran
