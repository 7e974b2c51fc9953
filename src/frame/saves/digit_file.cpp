/*
 * Packs numbers into fixed-width digit runs and unpacks them; no byte marks a field, so both sides
 * must follow the same widths and order.
 */
#include "frame/saves/digit_file.h"

#include <algorithm>

namespace dolgaran {

void DigitWriter::Write(int value, FieldFormat format) {
  value = std::clamp(value, format.min, format.max);
  // Digits come out lowest first: 300 in two digits gives 46, then 2, and is appended reversed as
  // 2, 46.
  std::string digits;
  for (int place = 0; place < format.digits; ++place, value /= ByteDiv) digits += static_cast<char>(value % ByteDiv);
  bytes.append(digits.rbegin(), digits.rend());
}

int DigitReader::Read(int fallback, FieldFormat format) {
  const std::string_view digits = rest.substr(0, static_cast<std::size_t>(format.digits));
  // Consumed even if the field is then rejected, so that later fields stay aligned.
  rest.remove_prefix(digits.size());

  bool valid = std::ssize(digits) == format.digits;
  int value = 0;
  for (const char byte : digits) {
    const int digit = static_cast<unsigned char>(byte);
    valid = valid && digit < ByteDiv;
    value = value * ByteDiv + digit;
  }
  if (valid && value >= format.min && value <= format.max) return value;
  sound = false;
  return fallback;
}

}  // namespace dolgaran
