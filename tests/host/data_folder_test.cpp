#include "host/sdl/data_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/child_process.h"
#include "support/strange_files.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;

// SDL would wait on a FIFO for ever, or read a device until memory runs out. The game names the file and stops.
TEST(DataFolder, AnAssetThatIsNoneOfTheGamesIsRefusedAtOnce) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() + "/Image");
  DataFolder data(folder.Path());
  for (const StrangeFile kind : StrangeFiles) {
    SCOPED_TRACE(NameOf(kind));
    MakeStrangeFile(kind, folder.Path() + "/Image/title.png");
    MakeStrangeFile(kind, folder.Path() + "/script.txt");
    EXPECT_THAT([&] { data.LoadTexture("Image/title"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(folder.Path() + "/Image/title.png")));
    EXPECT_EQ(data.LoadText("script"), std::nullopt);
  }
}

std::function<void(const std::string& file)> Mode(unsigned mode) {
  return [mode](const std::string& file) { fs::permissions(file, static_cast<fs::perms>(mode)); };
}

// What `check` says when a player runs it, whom permissions bind. Root may read whatever it likes, so there it runs in
// a child that first gives root up for the account of nobody.
std::string AsPlayer(const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  int ends[2];
  pid_t child = -1;
  if (pipe(ends) != 0 || (child = fork()) < 0) throw std::runtime_error("cannot start a player");
  if (child == 0) {
    constexpr uid_t Nobody = 65534;
    close(ends[0]);
    const bool given =
        setgroups(0, nullptr) == 0 && setresgid(Nobody, Nobody, Nobody) == 0 && setresuid(Nobody, Nobody, Nobody) == 0;
    const std::string said = given ? check() : "cannot give root up";
    _exit(write(ends[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  close(ends[1]);
  std::string said;
  char part[256];
  for (ssize_t got = 0; (got = read(ends[0], part, sizeof part)) > 0;) said.append(part, static_cast<std::size_t>(got));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the player's check broke off";
}

// A data folder of a few files, listed by the asset build's own script, where an install has it.
class ListedData {
 public:
  ListedData() {
    Mode(0755)(folder.Path());  // Others may reach it, as they may an install.
    fs::create_directory(folder.Path() + "/bin");
    for (const auto& [path, bytes] : {std::pair{"Image/map.png", "a picture"},
                                      {"Audio/tune.ogg", "a tune of sorts"},
                                      {"Data/Event/0/0.txt", "0,1,あ,はい,0,0,0\n"}}) {
      fs::create_directories(fs::path(File(path)).parent_path());
      std::ofstream(File(path)) << bytes;
    }
    const std::string script = DOLGARAN_SOURCE_DIR "/assets/list_files.cmake";
    EXPECT_EQ(ChildProcess({"cmake", "-D", "DATA_DIR=" + File(""), "-P", script}).Wait(), 0);
  }
  // A harm may have shut a folder to its owner too, who could then not remove it.
  ~ListedData() {
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(folder.Path(), ignored), end; entry != end; entry.increment(ignored)) {
      if (entry->symlink_status().type() == fs::file_type::directory) {
        fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
  }
  ListedData(const ListedData&) = delete;
  ListedData& operator=(const ListedData&) = delete;

  std::string File(std::string_view path) const {
    return fmt::format("{}/bin/../share/dolgaran/{}", folder.Path(), path);
  }
  // What stands beside the program.
  std::string Beside(std::string_view name) const { return fmt::format("{}/bin/{}", folder.Path(), name); }
  // The message of the check that a player's game makes, found from its program, or empty when it passes.
  std::string Check() const {
    return AsPlayer([this]() -> std::string {
      try {
        DataFolder(DataFolder::FolderBeside(folder.Path() + "/bin/")).CheckFiles();
        return "";
      } catch (const std::runtime_error& trouble) {
        return trouble.what();
      }
    });
  }

 private:
  TemporaryFolder folder;
};

void Cut(const std::string& file, std::uintmax_t size) { fs::resize_file(file, size); }

void LinkToItself(const std::string& file) {
  fs::remove_all(file);
  fs::create_symlink(file, file);
}

// Each harm is found at start-up, and named by its file, however the install came to it.
TEST(DataFolder, ItsCheckNamesTheFileThatAnInstallHasLostOrDamaged) {
  const std::string map = "Image/map.png";
  const std::string manifest(DataFolder::ManifestName);
  struct Harm {
    std::string_view name;
    std::string path;
    std::function<void(const std::string& file)> harm;
    std::string says;   // With {} for the file.
    std::string named;  // The file that the message names, where that is not the one harmed.
  };
  const std::vector<Harm> harms{
      {"deleted", map, [](const std::string& file) { fs::remove(file); }, "missing asset: {}"},
      {"cut short", map, [](const std::string& file) { Cut(file, 4); }, "damaged asset: {} (4 bytes, not 9)"},
      {"grown", map, [](const std::string& file) { std::ofstream(file, std::ios::app) << "!"; },
       "damaged asset: {} (10 bytes, not 9)"},
      {"made empty", "Audio/tune.ogg", [](const std::string& file) { Cut(file, 0); }, "damaged asset: {} (empty)"},
      {"a folder", map,
       [](const std::string& file) {
         fs::remove(file);
         fs::create_directory(file);
       },
       "damaged asset: {} (not a plain file)"},
      {"a FIFO", map, [](const std::string& file) { MakeStrangeFile(StrangeFile::Fifo, file); },
       "damaged asset: {} (not a plain file)"},
      {"a link to /dev/zero", map, [](const std::string& file) { MakeStrangeFile(StrangeFile::LinkToZeros, file); },
       "damaged asset: {} (not a plain file)"},
      {"a link to a folder", map,
       [](const std::string& file) {
         fs::remove(file);
         fs::create_symlink("/tmp", file);
       },
       "damaged asset: {} (not a plain file)"},
      {"a link to an empty file", map,
       [](const std::string& file) {
         Cut(file, 0);
         fs::rename(file, file + ".old");
         fs::create_symlink(file + ".old", file);
       },
       "damaged asset: {} (empty)"},
      {"a link that leads nowhere", "Data/Event/0/0.txt",
       [](const std::string& file) {
         fs::remove(file);
         fs::create_symlink("/nowhere/0.txt", file);
       },
       "missing asset: {} (its link leads nowhere)"},
      {"a link that leads round in a loop", map, LinkToItself, "damaged asset: {} (its link leads round in a loop)"},
      {"a link into a folder that is shut", map,
       [](const std::string& file) {
         const std::string shut = file + ".shut";
         fs::create_directory(shut);
         fs::rename(file, shut + "/map.png");
         fs::create_symlink(shut + "/map.png", file);
         Mode(0)(shut);
       },
       "unreadable asset: {} (Permission denied)"},
      {"shut", map, Mode(0), "unreadable asset: {} (Permission denied)"},
      {"in a folder that is a link round in a loop", "Image", LinkToItself,
       "damaged asset: {} (a link on the way to it leads round in a loop)", map},
      // Its entries may be listed, but not looked at.
      {"under a folder that cannot be searched", "Data", Mode(0644), "unreadable asset: {} (Permission denied)",
       "Data/Event/0/0.txt"},
      // The check names a data folder that is there, rather than look further and find none.
      {"shut", ".", Mode(0), "unreadable asset: {} (Permission denied)", manifest},
      {"searchable but not listable", ".", Mode(0311), ""},
      // With no list, nothing shows the folder to be the game's. The line names both places where the data may be.
      {"a list deleted", manifest, [](const std::string& file) { fs::remove(file); },
       "missing asset: {1}/manifest.txt or {0}"},
      {"a list cut short", manifest, [](const std::string& file) { Cut(file, fs::file_size(file) - 2); },
       "damaged asset: {} (2 of 3 files listed)"},
      {"a list made empty", manifest, [](const std::string& file) { Cut(file, 0); }, "damaged asset: {} (empty)"},
      {"a list without its count", manifest, [](const std::string& file) { std::ofstream(file) << "files\n"; },
       "damaged asset: {} (no count of files on line 1)"},
      {"a list with a line garbled", manifest,
       [](const std::string& file) { std::ofstream(file) << "2 files\n9 Image/map.png\nAudio/tune.ogg\n"; },
       "damaged asset: {} (line 3 unreadable)"},
      {"a list with more lines than its count", manifest,
       [](const std::string& file) { std::ofstream(file) << "1 files\n9 Image/map.png\n15 Audio/tune.ogg\n"; },
       "damaged asset: {} (more than 1 files listed)"},
      {"a list as a FIFO", manifest, [](const std::string& file) { MakeStrangeFile(StrangeFile::Fifo, file); },
       "damaged asset: {} (not a plain file)"},
  };
  for (const Harm& harm : harms) {
    SCOPED_TRACE(fmt::format("{} {}", harm.path, harm.name));
    const ListedData data;
    ASSERT_EQ(data.Check(), "");
    harm.harm(data.File(harm.path));
    EXPECT_EQ(data.Check(), fmt::format(fmt::runtime(harm.says), data.File(harm.named.empty() ? harm.path : harm.named),
                                        data.Beside("data")));
  }
}

// The installed program's folder is shared with other programs, one of which may be called "data", and may hold a
// stray folder of that name. Only a folder that holds the list of the data is taken for it, or else one that the
// player may not look into, which the check then names.
TEST(DataFolder, WhatIsNoFolderOfTheDataBesideTheProgramIsPassedOver) {
  struct Stray {
    std::string_view name;
    std::function<void(const std::string& file, const std::string& program)> make;
    bool shut = false;
  };
  std::vector<Stray> strays;
  for (const StrayFile kind : StrayFiles) {
    strays.push_back({NameOf(kind), [kind](const std::string& file, const std::string& program) {
                        MakeStrayFile(kind, file, program);
                      }});
  }
  for (const unsigned mode : {0755, 0711, 0}) {
    strays.push_back({mode == 0755   ? "a program"
                      : mode == 0711 ? "a program that the player may not read"
                                     : "shut file",
                      [mode](const std::string& file, const std::string&) {
                        std::ofstream(file) << "#!/bin/sh\n";
                        Mode(mode)(file);
                      }});
  }
  strays.push_back({"a link round in a loop", [](const std::string& file, const std::string&) { LinkToItself(file); }});
  strays.push_back({"another program's folder", [](const std::string& file, const std::string&) {
                      fs::create_directories(file + "/Data");
                      std::ofstream(file + "/settings.txt") << "1 files\n";
                    }});
  strays.push_back({"a folder that is shut",
                    [](const std::string& file, const std::string&) {
                      fs::create_directory(file);
                      Mode(0)(file);
                    },
                    true});

  for (const Stray& stray : strays) {
    SCOPED_TRACE(stray.name);
    const ListedData data;
    const std::string program = data.Beside("dolgaran");
    std::ofstream(program) << "a program";
    stray.make(data.Beside("data"), program);
    EXPECT_EQ(data.Check(), "") << "beside the installed data";
    fs::remove_all(data.File(""));
    EXPECT_EQ(data.Check(),
              stray.shut
                  ? fmt::format("unreadable asset: {}/manifest.txt (Permission denied)", data.Beside("data"))
                  : fmt::format("missing asset: {}/manifest.txt or {}", data.Beside("data"), data.File("manifest.txt")))
        << "alone";
  }
}

// A packager links a file to the system's copy, which is updated on its own; files the game does not list are no
// concern of it.
TEST(DataFolder, ItsCheckLetsALinkLeadToAFileOfAnySizeAndIgnoresFilesBeyondItsList) {
  const ListedData data;
  const TemporaryFolder system;
  Mode(0755)(system.Path());
  const std::string shared = system.Path() + "/tune.ogg";
  std::ofstream(shared) << "a newer tune, longer than it was";
  fs::remove(data.File("Audio/tune.ogg"));
  fs::create_symlink(shared, data.File("Audio/tune.ogg"));
  std::ofstream(data.File("Image/extra.png")) << "not listed";
  MakeStrangeFile(StrangeFile::Fifo, data.File("Audio/stray"));
  EXPECT_EQ(data.Check(), "");
}

}  // namespace
}  // namespace dolgaran
