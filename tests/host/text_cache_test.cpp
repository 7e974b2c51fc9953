#include "host/sdl/render/text_cache.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "host/color.h"
#include "host/sdl/data_folder.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string GameFont = DataFolder().Locate(FontPath, "ttf");

// A copy of the game's font whose glyph outlines are overwritten: it opens, but no text measures or draws.
void BreakOutlines(const std::string& file) {
  std::fstream font(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto number = [&](std::streamoff at, int bytes) {
    font.seekg(at);
    std::uint32_t value = 0;
    for (int byte = 0; byte < bytes; ++byte) value = value << 8 | static_cast<std::uint8_t>(font.get());
    return value;
  };
  // The table directory follows the 12 bytes of the heading; each entry is a tag, a checksum, an offset, a length.
  for (std::uint32_t table = 0, tables = number(4, 2); table < tables; ++table) {
    const std::streamoff entry = 12 + 16 * static_cast<std::streamoff>(table);
    font.seekg(entry);
    std::string tag(4, ' ');
    font.read(tag.data(), 4);
    if (tag != "glyf") continue;
    const std::uint32_t offset = number(entry + 8, 4);
    const std::uint32_t length = number(entry + 12, 4);
    font.seekp(offset);
    font << std::string(length, '\xFF');
    return;
  }
  ADD_FAILURE() << "no outlines in " << file;
}

void CutInHalf(const std::string& file) { fs::resize_file(file, fs::file_size(file) / 2); }

std::string CheckOf(const std::string& file) {
  try {
    TextCache::CheckFont(file);
    return "";
  } catch (const std::runtime_error& trouble) {
    return trouble.what();
  }
}

// A font cut in half still opens, and draws every text blank; one whose outlines are broken draws nothing at all.
TEST(TextCache, ItsCheckOfTheFontNamesAFontThatDrawsNoText) {
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/font.ttf";
  const std::vector<std::pair<std::string_view, std::function<void(const std::string&)>>> harms{
      {"cut in half", CutInHalf}, {"with broken outlines", BreakOutlines}, {"not a font", [](const std::string& file) {
                                                                              std::ofstream(file) << "not a font";
                                                                            }}};
  EXPECT_EQ(CheckOf(GameFont), "");
  for (const auto& [name, harm] : harms) {
    SCOPED_TRACE(name);
    fs::copy_file(GameFont, file, fs::copy_options::overwrite_existing);
    harm(file);
    EXPECT_EQ(CheckOf(file), "damaged asset: " + file + " (draws no text)");
  }
}

}  // namespace
}  // namespace dolgaran
