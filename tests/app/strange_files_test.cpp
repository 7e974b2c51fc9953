#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/build_settings.h"
#include "support/game_driver.h"
#include "support/real_window.h"
#include "support/strange_files.h"
#include "support/virtual_display.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const SaveData SavedGame{.scenarioKbn = 301, .level = 12};
constexpr std::string_view SavedGameSummary = "LV 12  STAGE 3";
constexpr std::size_t MiB = 1024 * 1024;

// How one start of the game went: how long until the title showed, and the most memory it held.
struct Start {
  Clock::duration toTitle{};
  std::size_t peakMemory = 0;
};

std::string Milliseconds(Clock::duration duration) {
  return fmt::format("{} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

// A folder deeper than PATH_MAX, which no path from the root can name: a program there is reached only by a relative
// name, from a folder on the way.
class DeepFolder {
 public:
  static constexpr int Depth = 17;
  static constexpr std::size_t NameLength = 250;

  DeepFolder() {
    const std::string name(NameLength, 'd');
    int folder = open(top.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < Depth && folder >= 0; ++level) {
      const int next = mkdirat(folder, name.c_str(), 0755) == 0
                           ? openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)
                           : -1;
      close(folder);
      folder = next;
    }
    if (folder < 0) throw std::runtime_error("cannot make a folder that deep");
    bottom = folder;
  }
  ~DeepFolder() {
    close(bottom);
    ChildProcess({"rm", "-rf", "--", top.Path()}).Wait();  // The standard library's removal stops at PATH_MAX.
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  // Moves what is at `path` to the bottom, as `name`.
  bool Take(const std::string& path, const std::string& name) const {
    return renameat(AT_FDCWD, path.c_str(), bottom, name.c_str()) == 0;
  }
  // The folder `levels` down, as a shell's commands that go there, each of a path short enough to name.
  std::string GoDown(int levels) const {
    std::string commands = "cd -P " + top.Path();
    for (int level = 0; level < levels; ++level) {
      commands += fmt::format("{}{}", level % (Depth / 2) == 0 ? " && cd -P " : "/", std::string(NameLength, 'd'));
    }
    return commands;
  }

 private:
  TemporaryFolder top;
  int bottom = -1;
};

// The game started by a shell's `commands`, with the player's folder in `home`.
std::vector<std::string> DeepPlayCommand(const std::string& home, const std::string& commands) {
  std::vector<std::string> command = PlayCommand("sh", home);
  command.insert(command.end(), {"-c", commands});
  return command;
}

// The installed game in a real window, on a player's folder where strange things stand in place of its own files.
// A headless twin, given the files that they should read as, shows what the window must come to show.
class StrangeFilesTest : public testing::Test {
 protected:
  static constexpr int DisplayWidth = 1000;
  static constexpr int DisplayHeight = 600;
  // The window opens at the view's own size, in the middle of the display.
  static constexpr int CornerX = (DisplayWidth - ScreenWidth) / 2;
  static constexpr int CornerY = (DisplayHeight - ScreenHeight) / 2;

  static void SetUpTestSuite() {
    prefix = new TemporaryFolder;
    ASSERT_TRUE(InstallGame(prefix->Path()));
  }
  static void TearDownTestSuite() { delete std::exchange(prefix, nullptr); }

  // The game keeps a game in slot `savedSlot`; each of `strangeNames` is `kind`, or, without it, a file as the game
  // writes it, of fresh records. Plays to the load panel, and checks that the files are left as they were.
  Start Play(int savedSlot, const std::vector<std::string_view>& strangeNames, std::optional<StrangeFile> kind) {
    const TemporaryFolder home;
    const std::string saves = home.Path() + "/Corvellan/Dolgaran";
    fs::create_directories(saves);
    FolderFiles files(saves);
    std::map<std::string, std::string> fingerprints;
    for (const std::string_view name : strangeNames) {
      const std::string file = fmt::format("{}/{}", saves, name);
      if (kind) {
        MakeStrangeFile(*kind, file);
      } else {
        EXPECT_TRUE(
            files.Write(name, name == GameProperty::OptionDataFile ? OptionData{}.GetBytes() : SaveData{}.GetBytes()));
      }
      fingerprints[file] = Fingerprint(file);
    }
    EXPECT_TRUE(files.Write(GameProperty::SaveDataFile.at(savedSlot), SavedGame.GetBytes()));

    GameDriver twin;
    twin.settings = BuildSettings();
    twin.PutSlot(savedSlot, SavedGame);
    twin.Start();

    const Clock::time_point launch = Clock::now();
    ChildProcess program(PlayCommand(prefix->Path() + "/bin/dolgaran", home.Path()));
    Start start;
    const Letterbox view(ScreenWidth, ScreenHeight);
    const testing::AssertionResult title = window.ShowsTwin(twin, view, "please touch screen");
    if (title) {
      start.toTitle = Clock::now() - launch;
      for (const auto& [name, key] : {std::pair{"z", KeyCode::Z}, {"Down", KeyCode::DownArrow}}) {
        display.Xdotool({"key", name});
        twin.Press(key);
        EXPECT_TRUE(window.ShowsTwin(twin, view, "ゲーム　ロード"));
      }
      display.Xdotool({"key", "Return"});
      twin.Press(KeyCode::Return);
      // Beside the slots that read as empty.
      EXPECT_TRUE(window.ShowsTwin(twin, view, SavedGameSummary));
    } else {
      ADD_FAILURE() << "no title: " << title.message();
    }
    start.peakMemory = program.PeakMemory();
    EXPECT_EQ(program.Stop(), 0);
    for (const auto& [file, fingerprint] : fingerprints) EXPECT_EQ(Fingerprint(file), fingerprint) << file;
    return start;
  }

  // The player's folder in `home`, with a game saved in slot 3.
  static std::string SavesIn(const TemporaryFolder& home) {
    const std::string saves = home.Path() + "/Corvellan/Dolgaran";
    fs::create_directories(saves);
    EXPECT_TRUE(FolderFiles(saves).Write(GameProperty::SaveDataFile[2], SavedGame.GetBytes()));
    return saves;
  }

  // Starts the game, by `command` if one is given, and leaves it once the title shows.
  void StartAndLeave(const TemporaryFolder& home, std::vector<std::string> command = {}) {
    GameDriver twin;
    twin.settings = BuildSettings();
    twin.PutSlot(2, SavedGame);
    twin.Start();
    if (command.empty()) command = PlayCommand(prefix->Path() + "/bin/dolgaran", home.Path());
    ChildProcess program(command);
    EXPECT_TRUE(window.ShowsTwin(twin, Letterbox(ScreenWidth, ScreenHeight), "please touch screen"));
    EXPECT_EQ(program.Stop(), 0);
  }

  static inline TemporaryFolder* prefix = nullptr;
  VirtualDisplay display{DisplayWidth, DisplayHeight};
  WindowView window{display, {CornerX, CornerY}};
};

TEST_F(StrangeFilesTest, NoneHoldsUpTheTitleOrItsLoadPanelFillsTheMemoryOrIsChanged) {
  const std::vector<std::string_view> firstSlots{GameProperty::OptionDataFile, GameProperty::SaveDataFile[0],
                                                 GameProperty::SaveDataFile[1]};
  const std::vector<std::string_view> lastSlots{GameProperty::OptionDataFile, GameProperty::SaveDataFile[1],
                                                GameProperty::SaveDataFile[2]};
  // Without its guard, a FIFO holds the title up for ever, and a link to a device or a huge file fills the memory.
  const Start good = Play(2, firstSlots, std::nullopt);
  ASSERT_FALSE(HasFailure());
  for (const StrangeFile kind : StrangeFiles) {
    for (const auto& [savedSlot, names] : {std::pair{2, firstSlots}, {0, lastSlots}}) {
      SCOPED_TRACE(fmt::format("{} in place of the options and slots other than {}", NameOf(kind), savedSlot + 1));
      const Start strange = Play(savedSlot, names, kind);
      EXPECT_LT(strange.peakMemory, good.peakMemory + 20 * MiB)
          << strange.peakMemory / MiB << " MiB against " << good.peakMemory / MiB << " MiB with good files";
      if (HasFailure()) FAIL() << Milliseconds(good.toTitle) << " to the title with good files";
    }
  }
}

// At start the game writes each of its files that is missing. Whatever stands at the name of that write's draft, and
// whatever that leads to, is not written through, and nothing there holds the title up.
TEST_F(StrangeFilesTest, NothingAtTheDraftsNamesHoldsUpTheTitleOrIsWrittenThrough) {
  constexpr std::string_view Settings = "alias ls='ls -F'\n";
  for (const StrayFile kind : StrayFiles) {
    SCOPED_TRACE(NameOf(kind));
    const TemporaryFolder home;
    const std::string saves = SavesIn(home);
    const std::string lastSlot = fmt::format("{}/{}", saves, GameProperty::SaveDataFile[2]);
    const std::string outside = home.Path() + "/.bashrc";
    ASSERT_TRUE(FolderFiles(home.Path()).Write(".bashrc", Settings));
    MakeStrayFile(kind, fmt::format("{}/{}.tmp", saves, GameProperty::OptionDataFile), outside);
    for (const std::string_view slot : {GameProperty::SaveDataFile[0], GameProperty::SaveDataFile[1]}) {
      MakeStrayFile(kind, fmt::format("{}/{}.tmp", saves, slot), lastSlot);
    }

    StartAndLeave(home);
    EXPECT_EQ(ReadWholeFile(lastSlot), SavedGame.GetBytes());
    EXPECT_EQ(ReadWholeFile(outside), Settings);
    EXPECT_FALSE(fs::exists(outside + ".nowhere")) << "made where a link to nothing leads";
    if (HasFailure()) return;
  }
}

// A slot kept on a drive that is not there yet reads as empty, and the link stays for when it is.
TEST_F(StrangeFilesTest, ALinkToNothingInPlaceOfASlotIsStillThereAfterAStart) {
  const TemporaryFolder home;
  const std::string slot = fmt::format("{}/{}", SavesIn(home), GameProperty::SaveDataFile[0]);
  fs::create_symlink("/media/drive/savedata1.sav", slot);
  StartAndLeave(home);
  EXPECT_TRUE(fs::is_symlink(slot));
}

// The folder that the game is installed to may be shared with other programs, one of which may be called "data".
TEST_F(StrangeFilesTest, AProgramCalledDataBesideTheGameDoesNotStopIt) {
  const TemporaryFolder home;
  SavesIn(home);
  const std::string stray = prefix->Path() + "/bin/data";
  std::ofstream(stray) << "#!/bin/sh\n";
  fs::permissions(stray, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  StartAndLeave(home);
  fs::remove(stray);
}

// The kernel cannot name the program's path, which is how SDL learns where it is; the name it was started by tells.
TEST_F(StrangeFilesTest, InstalledDeeperThanAPathCanNameTheGamePlaysStartedByARelativeNameOrSaysWhyNot) {
  const DeepFolder deep;
  const TemporaryFolder install;
  ASSERT_TRUE(InstallGame(install.Path() + "/game"));
  ASSERT_TRUE(deep.Take(install.Path() + "/game", "game"));
  const std::string program = std::string(DeepFolder::NameLength, 'd') + "/game/bin/dolgaran";
  const std::string alongTheWay = deep.GoDown(DeepFolder::Depth - 1);
  for (const auto& [way, commands] : {
           std::pair{"by its name", deep.GoDown(DeepFolder::Depth) + " && exec ./game/bin/dolgaran"},
           // A link's target is relative to its own folder, not to the one that the game was started from.
           {"by a link in a folder on the way",
            fmt::format("{} && mkdir -p links && ln -sfn ../{} links/dolgaran && exec links/dolgaran", alongTheWay,
                        program)},
       }) {
    SCOPED_TRACE(way);
    const TemporaryFolder home;
    SavesIn(home);
    StartAndLeave(home, DeepPlayCommand(home.Path(), commands));
  }

  // Started from a descriptor, the game has no name to go by, and says why it cannot tell where it is.
  const TemporaryFolder home;
  std::vector<std::string> command =
      DeepPlayCommand(home.Path(), fmt::format("{} && exec 3<{} && exec /proc/self/fd/3", alongTheWay, program));
  command.insert(command.begin() + 1, "--unset=DISPLAY");  // It says so before its window opens.
  ChildProcess launched(command);
  std::string line = launched.ReadLine();
  // Built with the sanitizers, their runtime first warns that it cannot name the program either.
  while (line.starts_with("==")) line = launched.ReadLine();
  EXPECT_EQ(line, "dolgaran: cannot tell where the game is: /proc/self/exe: File name too long\n");
  EXPECT_EQ(launched.ReadLine(), "");
  EXPECT_EQ(launched.Wait(), 1);
}

}  // namespace
}  // namespace dolgaran
