#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dolgaran::autoplay {

// A command line that cannot be made sense of.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line that is used up piece by piece: options first, then the words that are left.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

  bool TakeFlag(std::string_view name);
  std::optional<std::string> TakeOption(std::string_view name);
  std::optional<int> TakeOption(std::string_view name, int min, int max);
  std::string TakeWord(std::string_view what);
  int TakeNumber(std::string_view what, int min, int max);
  // A command calls this once it has taken all that it knows, before it starts to play.
  void ExpectEnd() const;

 private:
  std::vector<std::string> words;
};

}  // namespace dolgaran::autoplay
