/*
 * Matches a move's key command against the recent key history, and spells the command out as text.
 */
#include "player/key_skill_manager.h"

#include <string_view>

namespace dolgaran {
namespace {

constexpr std::array<std::string_view, 10> KeyString{"↑", "↓", "→", "←", "A", "J", "", "", "E", ""};

}  // namespace

bool KeySkillManager::CheckSkill(const KeyInputList& history) const {
  if (history.front() != Keys().back()) return false;
  std::size_t missing = keyCount;
  for (const KeyKbn entry : std::span(history).first(skillLimit)) {
    // Matches backwards from the last key: missing counts the keys still to find, and returning at
    // zero keeps the index from going below the first.
    if (entry == commandList[missing - 1] && --missing == 0) return true;
  }
  return false;
}

std::string KeySkillManager::CommandActionString() const {
  std::string text;
  for (const KeyKbn key : Keys()) text.append(KeyString[static_cast<std::size_t>(key)]).append(" ");
  return text;
}

}  // namespace dolgaran
