#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace dolgaran {

// Types a message, character by character, into the three rows of the message window.
class Typewriter {
 public:
  static constexpr std::size_t RowCount = 3;
  static constexpr std::size_t LineStringLengthMax = 17;
  static constexpr char32_t ChangingLineChar = U'r';

  Typewriter() = default;
  explicit Typewriter(std::u32string text) : message(std::move(text)) {}

  bool IsComplete() const { return viewMessageCount == message.size(); }
  const std::array<std::u32string, RowCount>& GetRows() const { return rows; }

  void AppendMessageChar();
  // Types all that is left.
  void SkipMessage();

 private:
  std::u32string message;
  std::size_t viewMessageCount = 0;
  std::array<std::u32string, RowCount> rows;
};

}  // namespace dolgaran
