/*
 * Turns UTF-8 text into one vector path. Each string is decoded to code points, whose outlines
 * come from one shared font in ems, levelled on the middle of a kanji, and are then scaled, placed
 * and joined. A glyph is loaded once, under a lock, and cached for the rest of the run. Measuring
 * uses the same advances as drawing, so alignment matches the result.
 */
#include "painter/common/text.h"

#include <ft2build.h>
#include <utf8cpp/utf8.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace dolgaran::painter {
namespace {

// The middle of a kanji lies this far above the baseline, in ems.
constexpr double MiddleHeight = 0.37;

// In ems, with the origin at its left edge and halfway up.
struct Glyph {
  Path outline;
  double advance = 0;
};

Path ToPath(FT_Outline& outline) {
  static constexpr auto Point = [](const FT_Vector* point) { return Vec{point->x, point->y}; };
  // FreeType reports no end of contour, so each move closes the contour before it, and the last
  // one is closed after the walk. The 0 after each comma tells FreeType to go on.
  static constexpr FT_Outline_Funcs Steps = {
      .move_to = [](const FT_Vector* to, void* path) { return static_cast<Path*>(path)->Close().MoveTo(Point(to)), 0; },
      .line_to = [](const FT_Vector* to, void* path) { return static_cast<Path*>(path)->LineTo(Point(to)), 0; },
      .conic_to = [](const FT_Vector* handle, const FT_Vector* to,
                     void* path) { return static_cast<Path*>(path)->QuadTo(Point(handle), Point(to)), 0; },
      .cubic_to =
          [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* path) {
            return static_cast<Path*>(path)->CurveTo(Point(first), Point(second), Point(to)), 0;
          },
  };
  Path path;
  FT_Outline_Decompose(&outline, &Steps, &path);
  return path.Close();
}

// The game's font, shared by all painting threads.
class Font {
 public:
  Font() {
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, GAME_FONT, 0, &face) != 0) {
      throw std::runtime_error("cannot open " GAME_FONT);
    }
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() { FT_Done_FreeType(library); }

  const Glyph& Find(char32_t letter) {
    // The lock also covers the face, whose one glyph slot is overwritten by each load. The
    // returned reference outlives the lock because map entries stay put and none is erased.
    const std::scoped_lock lock(mutex);
    if (const auto found = glyphs.find(letter); found != glyphs.end()) return found->second;
    const FT_UInt index = FT_Get_Char_Index(face, letter);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) {
      throw std::runtime_error("the font lacks " + utf8::utf32to8(std::u32string(1, letter)));
    }
    const double em = 1.0 / face->units_per_EM;
    // Fonts measure upward and pictures downward, hence the minus. At 1000 units per em, a point
    // at (500, 370) becomes (0.5, 0).
    const Transform toEms = Transform::At({0, MiddleHeight}).Scale(em, -em);
    return glyphs[letter] = {ToPath(face->glyph->outline).Transformed(toEms), face->glyph->advance.x * em};
  }

 private:
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::mutex mutex;
  std::map<char32_t, Glyph> glyphs;
};

const Glyph& GlyphOf(char32_t letter) {
  static Font font;
  return font.Find(letter);
}

// Dashes and brackets lie along the column.
bool TurnsInColumn(char32_t letter) {
  return std::u32string_view(U"ー－―～〜…（）「」").find(letter) != std::u32string_view::npos;
}

}  // namespace

double TextWidth(std::string_view text, double size, double spacing) {
  // n letters have n - 1 gaps, so one is taken off first. Empty text gives -`spacing`.
  double width = -spacing;
  for (const char32_t letter : utf8::utf8to32(text)) width += GlyphOf(letter).advance * size + spacing;
  return width;
}

Path Text(std::string_view text, Vec at, double size, Align align, double spacing) {
  if (align != Align::Left) at.x -= TextWidth(text, size, spacing) / (align == Align::Center ? 2 : 1);
  Path path;
  for (const char32_t letter : utf8::utf8to32(text)) {
    const Glyph& glyph = GlyphOf(letter);
    path += glyph.outline.Transformed(Transform::At(at).Scale(size));
    at.x += glyph.advance * size + spacing;
  }
  return path;
}

Path FittedText(std::string_view text, const Rect& box, double spacing) {
  // A text 125 wide in a box of 100 gets 0.8; a shorter one keeps 1.
  const double squeeze = std::min(1.0, box.width / TextWidth(text, box.height, spacing));
  return Text(text, {}, box.height, Align::Center, spacing).Transformed(Transform::At(box.Center()).Scale(squeeze, 1));
}

Path VerticalText(std::string_view text, Vec center, double size, double spacing) {
  const std::u32string letters = utf8::utf8to32(text);
  const double pitch = size + spacing;
  // Three letters at a pitch of 20 start 20 above `center` and end 20 below it.
  Vec at = center - Vec{0, pitch * (static_cast<double>(letters.size()) - 1) / 2};
  Path path;
  for (const char32_t letter : letters) {
    const Glyph& glyph = GlyphOf(letter);
    const Transform place = Transform::At(at).Rotate(TurnsInColumn(letter) ? 90 : 0).Scale(size);
    // The move applies first, so a turned letter rotates about its own middle.
    path += glyph.outline.Transformed(place.Move({-glyph.advance / 2, 0}));
    at.y += pitch;
  }
  return path;
}

}  // namespace dolgaran::painter
