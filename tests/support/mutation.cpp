/*
 * Damages a string at random places: each round picks a spot and one kind of change, and a further
 * draw decides on another round. Every choice comes from `dice`, so the same draws give the same
 * damage.
 */
#include "support/mutation.h"

#include <algorithm>
#include <string_view>

namespace dolgaran {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view Numbers[] = {
    "",    "0",     "1",     "3",          "4",           "-1",         "+7",  " 13 ", "28",  "602",
    "906", "10000", "10608", "2147483647", "-2147483648", "2147483648", "1e9", "+-1",  "0x10"};
// The NUL needs its sv suffix: made from a plain literal, the view would stop before it and be
// empty.
constexpr std::string_view Marks[] = {
    ",",    "\r",   "\n",   "\r\n", " ", "{}",       "%s",           "\0"sv,         "\x7E",
    "\x7F", "\xFF", "\xE3", "あ",   "😀", "\xC0\x80", "\xED\xA0\x80", "\xEF\xBB\xBF", "\xF4\x90\x80\x80"};

void ReplaceNextNumber(std::string& bytes, std::size_t from, std::string_view number) {
  constexpr std::string_view Digits = "0123456789";
  // Without a digit from here on, `start` is the end and the number is appended. On "a12,b",
  // putting in -1 from 0 gives "a-1,b"; from 2 it splits the number and gives "a1-1,b".
  const std::size_t start = std::min(bytes.find_first_of(Digits, from), bytes.size());
  bytes.replace(start, bytes.find_first_not_of(Digits, start) - start, number);
}

void MutateOnce(std::string& bytes, RandomSource& dice) {
  const auto at = static_cast<std::size_t>(dice.Random(0, static_cast<int>(bytes.size())));
  const auto length = static_cast<std::size_t>(dice.Random(1, OneIn(8, dice) ? 400 : 8));
  // The upper bound is left out, as AnyOf's indexing requires, so both 6 and 7 reach the default.
  switch (dice.Random(0, 8)) {
    case 0: bytes.replace(at, 1, 1, static_cast<char>(dice.Random(0, 256))); break;
    case 1: bytes.replace(at, 1, 1, static_cast<char>(dice.Random(0, 4))); break;
    case 2: bytes.replace(at, 1, AnyOf(Marks, dice)); break;
    case 3: bytes.insert(at, AnyOf(Marks, dice)); break;
    case 4: bytes.insert(at, bytes.substr(at, length)); break;
    case 5: bytes.erase(at, OneIn(4, dice) ? std::string::npos : length); break;
    default: ReplaceNextNumber(bytes, at, AnyOf(Numbers, dice));
  }
}

}  // namespace

std::string Mutate(std::string bytes, RandomSource& dice) {
  do {
    MutateOnce(bytes, dice);
  } while (OneIn(2, dice));
  return bytes;
}

}  // namespace dolgaran
