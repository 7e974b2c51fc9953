#include "events/typewriter.h"

#include <algorithm>

namespace dolgaran {

void Typewriter::AppendMessageChar() {
  if (IsComplete()) return;
  const char32_t character = message[viewMessageCount++];

  // The last row takes whatever is left over, line-end marks included.
  const auto lastRow = rows.end() - 1;
  const auto row =
      std::find_if(rows.begin(), lastRow, [](const auto& text) { return text.size() < LineStringLengthMax; });
  if (character == ChangingLineChar && row != lastRow) {
    row->resize(LineStringLengthMax, U'　');
  } else {
    row->push_back(character);
  }
}

void Typewriter::SkipMessage() {
  while (!IsComplete()) AppendMessageChar();
}

}  // namespace dolgaran
