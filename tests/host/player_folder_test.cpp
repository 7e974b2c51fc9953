/*
 * Checks how the player's folder is chosen from the environment, and then that it is made on disk.
 * Both tests pass in a made-up environment, so the real HOME and XDG_DATA_HOME play no part; only
 * the account's entry in the password database is real.
 */
#include "host/sdl/player_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

// Answers for HOME and XDG_DATA_HOME alone; null is unset.
Environment Only(const char* dataHome, const char* home) {
  // The lambda keeps the bare pointers, so the strings behind them must outlive its use.
  return [=](std::string_view name) { return name == "XDG_DATA_HOME" ? dataHome : name == "HOME" ? home : nullptr; };
}

// An empty or relative setting counts as unset: the saves must not move with the folder that the game starts from.
TEST(PlayerFolder, ComesFromAnAbsoluteSettingOrElseTheHome) {
  // The last resort when neither variable holds an absolute path. The entry may be overwritten by
  // a later lookup, so its folder is copied into a string below.
  const passwd* account = getpwuid(getuid());
  ASSERT_NE(account, nullptr);
  const std::string accountHome = std::string(account->pw_dir) + "/.local/share/Corvellan/Dolgaran";
  const std::string inHome = "/home/player/.local/share/Corvellan/Dolgaran";
  struct Case {
    const char* dataHome;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/media/saves", "/home/player", "/media/saves/Corvellan/Dolgaran"},
      {nullptr, "/home/player", inHome},
      {"", "/home/player", inHome},
      {"saves", "/home/player", inHome},
      {"./", "/home/player", inHome},
      {"", "", accountHome},
      {nullptr, "player", accountHome},
      {nullptr, nullptr, accountHome},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PlayerFolderPath(Only(test.dataHome, test.home)), test.expected)
        << "XDG_DATA_HOME " << (test.dataHome ? test.dataHome : "unset") << ", HOME "
        << (test.home ? test.home : "unset");
  }
}

TEST(PlayerFolder, IsMadeForThePlayerAloneOrElseIsNone) {
  const TemporaryFolder folder;
  const std::string made = MakePlayerFolder(Only(folder.Path().c_str(), nullptr));
  ASSERT_EQ(made, folder.Path() + "/Corvellan/Dolgaran");
  struct stat status {};
  ASSERT_EQ(stat(made.c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  // Only the permission bits are compared: all for the owner, none for group or others.
  EXPECT_EQ(status.st_mode & 0777, 0700);
  EXPECT_EQ(MakePlayerFolder(Only(folder.Path().c_str(), nullptr)), made) << "once it is there";

  // A file on the way, or in the folder's place.
  const std::string file = folder.Path() + "/file";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next call.
  ASSERT_TRUE(std::ofstream(file) << "not a folder");
  // The setting is absolute and so is chosen, but no folder can be made beneath a file: the answer
  // is empty.
  EXPECT_EQ(MakePlayerFolder(Only(file.c_str(), nullptr)), "");
  ASSERT_EQ(mkdir((file + "s").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((file + "s/Corvellan").c_str(), 0700), 0);
  // Here both parents exist and only the last name is taken, by a file, which must not pass for
  // the folder already made.
  ASSERT_TRUE(std::ofstream(file + "s/Corvellan/Dolgaran") << "not a folder");
  EXPECT_EQ(MakePlayerFolder(Only((file + "s").c_str(), nullptr)), "");
}

}  // namespace
}  // namespace dolgaran
