// Saving on a real disk, under real trouble.

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "host/random.h"
#include "host/sdl/folder_files.h"
#include "stage/story_flow.h"
#include "support/menu_player.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

using testing::IsSubsetOf;

std::vector<std::string> FilesIn(const TemporaryFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
  return names;
}

TEST(Saving, AProcessKilledAtAnyMomentLeavesAWholeFileAndAtMostOneDraft) {
  constexpr int Kills = 200;
  const std::array versions{std::string(3000, 'a'), std::string(5000, 'b')};
  const TemporaryFolder folder;
  // Small pieces and no waiting for the disk, so that most kills fall in the middle of the bytes.
  FolderFiles files(folder.Path(), {.write = [](int file, const void* bytes,
                                                size_t count) { return write(file, bytes, std::min(count, 16UL)); },
                                    .sync = [](int) { return 0; }});
  ASSERT_TRUE(files.Write("slot", versions[0]));

  RandomSource dice(1);
  for (int kills = 0, drafts = 0; kills < Kills || drafts < Kills / 4; ++kills) {
    ASSERT_LT(kills, 50 * Kills) << "the kills never meet a write";
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    for (int no = kills; saver == 0; ++no) {
      if (!files.Write("slot", versions[no % 2])) _exit(EXIT_FAILURE);
    }
    usleep(dice.Random(0, 4000));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);

    ASSERT_TRUE(WIFSIGNALED(status)) << "what the last kill left got in the way";
    ASSERT_THAT(files.Read("slot").value_or(""), testing::AnyOfArray(versions));
    ASSERT_THAT(FilesIn(folder), IsSubsetOf({"slot", "slot.tmp"}));
    drafts += files.Exists("slot.tmp");
  }

  ASSERT_TRUE(files.Write("slot", versions[0]));
  EXPECT_THAT(FilesIn(folder), testing::ElementsAre("slot"));
}

// Root writes anywhere by overriding the modes of files, and that is all that this gives up: root stays root, so the
// game can still read its data wherever the build lies, even in a folder that only root may enter. Others lose nothing.
void GiveUpWritingAnywhere() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
  if (syscall(SYS_capget, &header, sets.data()) != 0) std::abort();
  for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_FOWNER}) {
    sets[capability / 32].effective &= ~(1U << capability % 32);
  }
  if (syscall(SYS_capset, &header, sets.data()) != 0) std::abort();
}

// Each in a process of its own, since neither kind of trouble can be undone.
void MakeReadOnly(const char* folder) {
  if (chmod(folder, 0555) != 0) std::abort();
  GiveUpWritingAnywhere();
}

void FillUp(const char* /*folder*/) {
  constexpr rlimit FiveBytes{5, 5};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &FiveBytes);
}

void ExpectRefusal(void (*causeTrouble)(const char* folder)) {
  const TemporaryFolder folder;
  FolderFiles files(folder.Path());
  ASSERT_TRUE(files.Write("slot", "old"));
  const auto save = [&] {
    causeTrouble(folder.Path().c_str());
    _exit(files.Write("slot", "new and longer"));
  };
  EXPECT_EXIT(save(), testing::ExitedWithCode(false), "");
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(files.Read("slot"), "old");
  EXPECT_THAT(FilesIn(folder), testing::ElementsAre("slot"));
}

// Neither a game saved in the cafe nor the settings pass for stored.
void ExpectPlayerToBeTold(void (*causeTrouble)(const char* folder)) {
  const TemporaryFolder temporary;
  const auto play = [&] {
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    MenuPlayer game;
    game.Save() = {.scenarioKbn = 505, .level = 20};
    game.StartAt(ScreenKbn::Event, TransitionData::ForEvent(SaveEvent.script, SaveEvent.eventKbn));
    game.ReadUntil([&] { return game.ShowsText("セーブするデータ"); });
    causeTrouble(game.files.Folder().c_str());
    game.ChooseInTurn({"データ１", "OK"});
    game.WaitForText("保存できませんでした。");
    game.StartAt(ScreenKbn::Option);
    game.TapText("タイトルへ戻る");
    game.WaitForText("保存できませんでした");
    _exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_SUCCESS), "");
  for (const auto& entry : std::filesystem::directory_iterator(temporary.Path())) {
    std::filesystem::permissions(entry, std::filesystem::perms::owner_all);
  }
}

TEST(Saving, FailsInAReadOnlyFolderAndSaysSo) {
  ExpectRefusal(MakeReadOnly);
  ExpectPlayerToBeTold(MakeReadOnly);
}

TEST(Saving, FailsWhenTheRoomRunsOutHalfwayAndSaysSo) {
  ExpectRefusal(FillUp);
  ExpectPlayerToBeTold(FillUp);
}

}  // namespace
}  // namespace dolgaran
