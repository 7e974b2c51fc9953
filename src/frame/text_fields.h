#pragma once

#include <string_view>
#include <system_error>
#include <vector>

// Cutting text into fields. The results are views of the text given.
namespace dolgaran {

// Empty fields are kept, so there is always one more field than separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Without the white space at either end, the ideographic space included.
std::string_view Trim(std::string_view text);

struct NumberField {
  int value = 0;
  std::errc error{};  // invalid_argument for what is no number at all; result_out_of_range for one too large.
};

// A whole decimal number, perhaps with a sign and with white space around it.
NumberField ReadNumber(std::string_view text);

}  // namespace dolgaran
