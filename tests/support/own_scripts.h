#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "events/script_reader.h"
#include "host/sdl/data_folder.h"
#include "support/temporary_folder.h"

namespace dolgaran {

// Leaves a game its pictures and sounds, but only the scripts that a test writes.
class OwnScripts {
 public:
  explicit OwnScripts(DataFolder& data) {
    const auto assets = std::filesystem::path(data.Locate(FontPath, "ttf")).parent_path().parent_path();
    for (const char* name : {"Audio", "Font", "Image"}) std::filesystem::create_symlink(assets / name, root / name);
    data = DataFolder(root.string());
  }

  void Write(int scriptNo, std::string_view text) const { std::ofstream(File(scriptNo)) << text; }

  // Where the script lies. Its folder is made, the file not.
  std::string File(int scriptNo) const {
    const std::filesystem::path file = root / (ScriptPath(scriptNo) + ".txt");
    std::filesystem::create_directories(file.parent_path());
    return file;
  }

 private:
  TemporaryFolder folder;
  std::filesystem::path root = folder.Path();
};

}  // namespace dolgaran
