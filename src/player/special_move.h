#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "player/hero_action_kbn.h"
#include "player/hero_patterns.h"
#include "player/key_skill_manager.h"
#include "player/style_kbn.h"

namespace dolgaran {

// Levels 1 and 2 are common to all styles; each style has its own levels 3 and 4. When several moves wait to start,
// the first in this order does.
enum class SkillKbn { Common1, Common2, Shin1, Shin2, Gi1, Gi2, Tai1, Tai2 };
inline constexpr std::size_t SkillCount = 8;

// What a special move does with the hero's jump when it starts.
enum class TakeOffKbn {
  Unchanged,
  Grounded,
  Leap,     // A fresh jump ahead.
  Dive,     // Down and ahead from the present height.
  Plummet,  // Down from the present height, on the way the hero was going.
};

struct SpecialMove {
  std::string_view skillName;
  KeySkillManager command;  // For the right hand.
  KeySkillManager otherCommand = command.Mirrored();
  int energyValue = 0;
  bool setsDirection = true;  // The hand that entered it becomes the direction of the attack.
  bool startsInAir = false;   // And only there.

  HeroActionKbn action;
  PatternEntries HeroPatterns::*pattern;
  bool turnsToCommand = false;
  std::optional<float> quick;
  TakeOffKbn takeOff = TakeOffKbn::Grounded;
  bool keepsComboCount = false;
  bool keepsComboWindow = false;
};

// A hero's eight special moves.
struct SpecialMoveList {
  std::array<SpecialMove, SkillCount> moves;

  constexpr const SpecialMove& operator[](SkillKbn skill) const { return moves[static_cast<std::size_t>(skill)]; }
};

// A style's four moves by level.
std::array<SkillKbn, 4> StyleSkills(StyleKbn styleKbn);

// Two lines for each of a style's moves: its name, then its cost and command.
using CommandLines = std::array<std::string, 8>;
CommandLines DescribeCommands(const SpecialMoveList& moves, StyleKbn styleKbn);

extern const SpecialMoveList MyCharacter1SpecialMoves;
extern const SpecialMoveList MyCharacter2SpecialMoves;

}  // namespace dolgaran
