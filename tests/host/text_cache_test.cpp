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

// What SDL logs while it lives.
class LogRecorder {
 public:
  LogRecorder() { SDL_LogSetOutputFunction(&Record, &lines); }
  ~LogRecorder() { SDL_LogSetOutputFunction(defaultOutput, defaultData); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  std::vector<std::string> lines;

 private:
  static void Record(void* lines, int, SDL_LogPriority, const char* message) {
    static_cast<std::vector<std::string>*>(lines)->emplace_back(message);
  }

  SDL_LogOutputFunction defaultOutput = [] {
    SDL_LogOutputFunction output = nullptr;
    SDL_LogGetOutputFunction(&output, nullptr);
    return output;
  }();
  void* defaultData = [] {
    void* data = nullptr;
    SDL_LogGetOutputFunction(nullptr, &data);
    return data;
  }();
};

DrawItem Text(std::string text) {
  return {.kbn = NodeKbn::Text, .color = Colors::White, .text = std::move(text), .textSize = 22};
}

// A failed text is missing from the view: it is told once, not for every text and frame, and not at all for a text
// that has no width. Texts are drawn whole, or only where they are seen when too large for one picture.
TEST(TextCache, ATextThatCannotBeDrawnIsToldOnceWithItsSizeAndWhy) {
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888));
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  const TemporaryFolder folder;
  const std::string broken = folder.Path() + "/font.ttf";
  fs::copy_file(GameFont, broken);
  BreakOutlines(broken);
  const std::string longRow(4000, 'W');
  struct Drawing {
    std::string_view name;
    std::function<void(TextCache& texts, int frame)> draw;
    std::string told;  // The start of the text that is told of.
  };
  const std::vector<Drawing> drawings{
      {"whole",
       [](TextCache& texts, int) {
         for (const char* text : {"ゲーム　スタート", "please touch screen", "", "\n"}) texts.Get(Text(text));
       },
       "\"ゲーム　スタート\""},
      {"in part",
       [&](TextCache& texts, int frame) {
         texts.Part(Text(longRow), SDL_Rect{1000 + 100 * frame, 0, 200, 30});
       },
       fmt::format("\"{}\"...", longRow.substr(0, 20))},
  };
  ASSERT_FALSE(TextCache(renderer.get(), GameFont).Get(Text(longRow)).whole);
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    for (const bool good : {true, false}) {
      const LogRecorder log;
      TextCache texts(renderer.get(), good ? GameFont : broken);
      for (int frame = 0; frame < 3; ++frame) {
        drawing.draw(texts, frame);
        texts.EndFrame();
      }
      if (good) {
        EXPECT_THAT(log.lines, testing::IsEmpty());
      } else {
        ASSERT_EQ(log.lines.size(), 1U);
        EXPECT_THAT(log.lines[0],
                    testing::AllOf(HasSubstr("size 22"), HasSubstr(drawing.told), HasSubstr("Couldn't find glyph")));
      }
    }
  }
}

}  // namespace
}  // namespace dolgaran
