/*
 * Repairs, measures and shortens text by decoding it to one element per code point, working on
 * those and encoding the result again. Everything goes through Decode, so broken bytes come out as
 * replacement characters whichever function is called. Widths are upper estimates per character,
 * not measurements of the font.
 */
#include "frame/utf8_text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace dolgaran::Utf8Text {
namespace {

std::u32string Decode(std::string_view text) {
  // The line end lets a sequence that was cut off at the very end count as broken, like any other.
  const std::string padded = std::string(text) + '\n';
  std::u32string characters = utf8::utf8to32(utf8::replace_invalid(padded));
  // The added line end is still the last character, so there is something to pop even for an empty
  // text.
  characters.pop_back();
  return characters;
}

bool IsControl(char32_t character) {
  constexpr char32_t LineSeparator = 0x2028;
  constexpr char32_t ParagraphSeparator = 0x2029;
  return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == LineSeparator ||
         character == ParagraphSeparator;
}

// No glyph of the font is wider than this many text sizes.
float WidestAdvance(char32_t character) {
  constexpr std::u32string_view WideAscii = U"%@MWmw";
  constexpr std::u32string_view NarrowAscii = U" !'(),.:;Ifijlrt";
  if (character >= 0x80 || WideAscii.find(character) != std::u32string_view::npos) return 1;
  if (NarrowAscii.find(character) != std::u32string_view::npos) return 0.55F;
  // From 'a' on and for digits the narrower bound holds; what remains, mostly capitals and signs,
  // gets the wider one.
  return character >= 'a' || (character >= '0' && character <= '9') ? 0.66F : 0.82F;
}

auto FindFirstThatOverflows(auto begin, auto end, int textSize, int width) {
  // Room is counted in text sizes: width 100 at size 20 gives 5, which five 'M's use up exactly; a
  // sixth takes it below 0 and is the one found.
  float room = static_cast<float>(width) / static_cast<float>(textSize);
  // The room is captured by reference because find_if may copy its predicate, and the running
  // total must survive that.
  return std::find_if(begin, end, [&room](char32_t character) { return (room -= WidestAdvance(character)) < 0; });
}

}  // namespace

// A broken sequence or a control character changes the text, so the comparison fails.
bool IsPrintable(std::string_view text) { return MakePrintable(text) == text; }

std::string MakePrintable(std::string_view text) {
  std::u32string characters = Decode(text);
  std::erase_if(characters, IsControl);
  return utf8::utf32to8(characters);
}

int CountUtf16Units(std::string_view text) {
  const std::u32string characters = Decode(text);
  // Characters above 0xFFFF take a surrogate pair in UTF-16, hence one unit more than the one
  // already counted.
  const auto pairs = std::ranges::count_if(characters, [](char32_t character) { return character > 0xFFFF; });
  return static_cast<int>(std::ssize(characters) + pairs);
}

// Removes one code point, so an accent stored as a combining character goes before its letter
// does.
void DropLastCharacter(std::string& text) {
  std::u32string characters = Decode(text);
  if (!characters.empty()) characters.pop_back();
  text = utf8::utf32to8(characters);
}

std::string HeadThatFits(std::string_view text, int textSize, int width) {
  std::u32string characters = Decode(text);
  characters.erase(FindFirstThatOverflows(characters.begin(), characters.end(), textSize, width), characters.end());
  return utf8::utf32to8(characters);
}

std::string TailThatFits(std::string_view text, int textSize, int width) {
  std::u32string characters = Decode(text);
  const auto overflow = FindFirstThatOverflows(characters.rbegin(), characters.rend(), textSize, width);
  // The base of a reverse iterator lies just behind the character it denotes, so the overflowing
  // one is erased with all before it. When everything fits, base is begin and nothing goes.
  characters.erase(characters.begin(), overflow.base());
  return utf8::utf32to8(characters);
}

}  // namespace dolgaran::Utf8Text
