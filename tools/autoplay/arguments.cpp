/*
 * Takes a command line apart by removing each piece from the shared word list as it is understood.
 * Whatever remains at the end is therefore unknown, and ExpectEnd reports the first such word.
 * Errors are thrown as UsageError with the name of the piece.
 */
#include "autoplay/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace dolgaran::autoplay {
namespace {

int ToNumber(const std::string& word, std::string_view what, int min, int max) {
  int number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be a number: 12x stops before the end, and an empty word or one too large
  // for an int sets the error.
  if (error != std::errc() || stop != end || number < min || number > max) {
    throw UsageError(fmt::format("{} must be a number from {} to {}", what, min, max));
  }
  return number;
}

}  // namespace

// Repeats of the flag are removed together, so none is left for ExpectEnd.
bool Arguments::TakeFlag(std::string_view name) { return std::erase(words, name) > 0; }

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  const auto option = std::ranges::find(words, name);
  if (option == words.end()) return std::nullopt;
  if (option + 1 == words.end()) throw UsageError(fmt::format("{} needs a value", name));
  // Copied out first, because the erase below invalidates the iterator.
  std::string value = option[1];
  words.erase(option, option + 2);
  return value;
}

std::optional<int> Arguments::TakeOption(std::string_view name, int min, int max) {
  const std::optional<std::string> value = TakeOption(name);
  return value ? std::optional(ToNumber(*value, name, min, max)) : std::nullopt;
}

std::string Arguments::TakeWord(std::string_view what) {
  if (words.empty()) throw UsageError(fmt::format("{} is missing", what));
  std::string word = words.front();
  words.erase(words.begin());
  return word;
}

int Arguments::TakeNumber(std::string_view what, int min, int max) { return ToNumber(TakeWord(what), what, min, max); }

void Arguments::ExpectEnd() const {
  if (!words.empty()) throw UsageError("unknown argument " + words.front());
}

}  // namespace dolgaran::autoplay
