/*
 * Names the accepted keys and packs sets of them into one 64-bit word. AvailabilityKeyList ties
 * the two together: a key's place in that list is its bit in a KeySet, so set operations are plain
 * bit arithmetic although the enum's values lie far apart. The list is built at compile time from
 * the named keys, the gamepad buttons and the letters.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace dolgaran {

// The keys and gamepad buttons that reach the game.
enum class KeyCode {
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  // clang-format off
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  // clang-format on
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow,
  JoystickButton0 = 330,
};

inline constexpr int LetterKeyCount = 26;
inline constexpr int JoystickButtonCount = 12;

constexpr KeyCode LetterKey(int no) { return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + no); }
constexpr KeyCode JoystickButton(int no) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + no);
}

// Holds only while the four arrows keep consecutive values, 273 to 276, with Up first and Left
// last.
constexpr bool IsArrowKey(KeyCode key) { return key >= KeyCode::UpArrow && key <= KeyCode::LeftArrow; }

// Return and Space both choose the selected button of a menu.
constexpr bool IsDecideKey(KeyCode key) { return key == KeyCode::Return || key == KeyCode::Space; }

// Every accepted key, in the order in which a frame reports them.
inline constexpr auto AvailabilityKeyList = [] {
  using enum KeyCode;
  constexpr std::array named{RightArrow, LeftArrow, UpArrow, DownArrow, Tab, Return, Space, Escape};
  std::array<KeyCode, named.size() + JoystickButtonCount + LetterKeyCount> list{};
  auto next = std::ranges::copy(named, list.begin()).out;
  for (int no = 0; no < JoystickButtonCount; ++no) *next++ = JoystickButton(no);
  for (int no = 0; no < LetterKeyCount; ++no) *next++ = LetterKey(no);
  return list;
}();

// A set of accepted keys.
class KeySet {
 public:
  constexpr bool Contains(KeyCode key) const { return bits != 0 && (bits & Bit(key)) != 0; }
  constexpr bool IsEmpty() const { return bits == 0; }
  constexpr void Add(KeyCode key) { bits |= Bit(key); }
  constexpr void Remove(KeyCode key) { bits &= ~Bit(key); }

  constexpr KeySet operator|(KeySet other) const { return KeySet(bits | other.bits); }
  constexpr KeySet operator&(KeySet other) const { return KeySet(bits & other.bits); }
  constexpr KeySet operator-(KeySet other) const { return KeySet(bits & ~other.bits); }
  constexpr bool operator==(const KeySet&) const = default;

  constexpr KeySet() = default;

 private:
  constexpr explicit KeySet(std::uint64_t keyBits) : bits(keyBits) {}

  // Accepted keys take bits 0 to 45, since the list holds 8 + 12 + 26 keys; Tab, the fifth, has
  // bit 4. The list must not outgrow 64 keys. A key outside it is found at the list's end and gets
  // bit 46, which all such keys share.
  static constexpr std::uint64_t Bit(KeyCode key) {
    return std::uint64_t{1} << (std::ranges::find(AvailabilityKeyList, key) - AvailabilityKeyList.begin());
  }

  std::uint64_t bits = 0;
};

}  // namespace dolgaran
