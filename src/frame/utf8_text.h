#pragma once

#include <string>
#include <string_view>

// Text that comes from outside: typed, read from a file or sent by a server. Any bytes are safe to pass.
namespace dolgaran::Utf8Text {

// Valid UTF-8 without control characters.
bool IsPrintable(std::string_view text);
// The text with its broken sequences replaced and its control characters dropped.
std::string MakePrintable(std::string_view text);

int CountUtf16Units(std::string_view text);
void DropLastCharacter(std::string& text);

// As much of the text's start, or of its end, as is sure to fit in that width when drawn at that size.
std::string HeadThatFits(std::string_view text, int textSize, int width);
std::string TailThatFits(std::string_view text, int textSize, int width);

}  // namespace dolgaran::Utf8Text
