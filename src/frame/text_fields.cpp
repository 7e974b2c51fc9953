/*
 * Cuts views out of the caller's text without copying it, so the results last only as long as that
 * text. ReadNumber trims before it parses.
 */
#include "frame/text_fields.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace dolgaran {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    fields.push_back(text.substr(0, end));
  }
  fields.push_back(text);
  return fields;
}

std::string_view Trim(std::string_view text) {
  constexpr auto SpaceList = std::to_array<std::string_view>({" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"});
  // Goes round until a pass removes nothing, since white space may be mixed in any order: " \t x"
  // loses a space and the tab in the first pass and the second space in the next.
  for (std::size_t lengthBefore = 0; lengthBefore != text.size();) {
    lengthBefore = text.size();
    for (const std::string_view space : SpaceList) {
      if (text.starts_with(space)) text.remove_prefix(space.size());
      if (text.ends_with(space)) text.remove_suffix(space.size());
    }
  }
  return text;
}

NumberField ReadNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of reading as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Characters left over, as in "12a", make it no number. Digits that are merely too many are all
  // consumed, so result_out_of_range gets through below.
  if (end != text.data() + text.size()) return {.error = std::errc::invalid_argument};
  return {value, error};
}

}  // namespace dolgaran
