#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>

#include "stage/key_state_table.h"

namespace dolgaran {

// The keys lately held, newest first. It counts entries, not frames: a frame adds up to three.
using KeyInputList = std::array<KeyKbn, 40>;

// The key command of a special move.
class KeySkillManager {
 public:
  // The keys in the order they are entered, and how many of the newest entries they must lie within.
  constexpr KeySkillManager(std::initializer_list<KeyKbn> keys, std::size_t window)
      : keyCount(keys.size()), skillLimit(window) {
    std::ranges::copy(keys, commandList.begin());
  }

  // The same command for the other hand.
  constexpr KeySkillManager Mirrored() const {
    KeySkillManager mirrored = *this;
    for (KeyKbn& key : mirrored.commandList) {
      if (key == KeyKbn::Right || key == KeyKbn::Left) key = key == KeyKbn::Right ? KeyKbn::Left : KeyKbn::Right;
    }
    return mirrored;
  }

  std::span<const KeyKbn> Keys() const { return std::span(commandList).first(keyCount); }

  // The last key must be the newest entry; the others must come before it in order, with anything in between.
  bool CheckSkill(const KeyInputList& history) const;

  // The command as the help pages show it.
  std::string CommandActionString() const;

 private:
  std::array<KeyKbn, 7> commandList{};
  std::size_t keyCount;
  std::size_t skillLimit;
};

}  // namespace dolgaran
