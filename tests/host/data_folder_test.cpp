#include "host/sdl/data_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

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

// A data folder of a few files, listed by the asset build's own script, as an install has it.
class ListedData {
 public:
  ListedData() {
    for (const auto& [path, bytes] : {std::pair{"Image/map.png", "a picture"},
                                      {"Audio/tune.ogg", "a tune of sorts"},
                                      {"Data/Event/0/0.txt", "0,1,あ,はい,0,0,0\n"}}) {
      fs::create_directories(fs::path(File(path)).parent_path());
      std::ofstream(File(path)) << bytes;
    }
    const std::string script = DOLGARAN_SOURCE_DIR "/assets/list_files.cmake";
    EXPECT_EQ(ChildProcess({"cmake", "-D", "DATA_DIR=" + folder.Path(), "-P", script}).Wait(), 0);
  }

  std::string File(std::string_view path) const { return fmt::format("{}/{}", folder.Path(), path); }
  // The message of the check, or empty when it passes.
  std::string Check() const {
    try {
      DataFolder(folder.Path()).CheckFiles();
      return "";
    } catch (const std::runtime_error& trouble) {
      return trouble.what();
    }
  }

 private:
  TemporaryFolder folder;
};

void Cut(const std::string& file, std::uintmax_t size) { fs::resize_file(file, size); }

// Each harm is found at start-up, and named by its file, however the install came to it.
TEST(DataFolder, ItsCheckNamesTheFileThatAnInstallHasLostOrDamaged) {
  const std::string map = "Image/map.png";
  const std::string manifest(DataFolder::ManifestName);
  struct Harm {
    std::string_view name;
    std::string path;
    std::function<void(const std::string& file)> harm;
    std::string says;  // With {} for the file.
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
      {"a list deleted", manifest, [](const std::string& file) { fs::remove(file); }, "missing asset: {}"},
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
    EXPECT_EQ(data.Check(), fmt::format(fmt::runtime(harm.says), data.File(harm.path)));
  }
}

// A packager links a file to the system's copy, which is updated on its own; files the game does not list are no
// concern of it.
TEST(DataFolder, ItsCheckLetsALinkLeadToAFileOfAnySizeAndIgnoresFilesBeyondItsList) {
  const ListedData data;
  const TemporaryFolder system;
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
