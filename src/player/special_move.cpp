/*
 * Defines both heroes' special moves as constant tables, and picks and describes the four that
 * belong to a style. MyCharacter matches recent keys against a move's commands, marks it as
 * waiting, then starts it from the same entry, which supplies the cost, action, pattern, speed and
 * take-off. The tables hold no running state; waiting counts and unlocked levels live in the hero.
 */
#include "player/special_move.h"

#include <fmt/format.h>

namespace dolgaran {
namespace {

using enum KeyKbn;
constexpr KeyKbn Attack = ActionAttack;
constexpr KeyKbn Jump = ActionJump;
constexpr KeyKbn Pause = NotPress;  // A held key repeats, so a double tap needs a pause before each tap.

// Both commands are vertical and say nothing about left or right, hence setsDirection is off. With
// it on, the Down taps would count as right and the Up taps as left.
constexpr SpecialMove WhirlingKicks{
    .skillName = "回天脚",
    .command = {{Pause, Down, Pause, Down}, 15},
    .otherCommand = {{Pause, Up, Pause, Up}, 15},
    .energyValue = 100,
    .setsDirection = false,
    .action = HeroActionKbn::SkillCommon1,
    .pattern = &HeroPatterns::skillCommon1,
    .keepsComboWindow = true,
};

// The speed given here replaces the hero's quick when the move starts; a move without one leaves
// quick as it was. Turning uses the direction stored when the command was recognised, not the one
// held at the start.
constexpr SpecialMove Dance(std::string_view name) {
  return {
      .skillName = name,
      .command = {{Attack, Jump, Right, Jump, Attack}, 40},
      .energyValue = 500,
      .action = HeroActionKbn::SkillShin2,
      .pattern = &HeroPatterns::skillShin2,
      .turnsToCommand = true,
      .quick = 5,
  };
}

// The move opens with the search for an enemy, and RunningAction maps that action to SkillTai1.
// Thus the move cannot start over while the slams run. The command is a parameter because the
// heroes enter it differently, one through Down and the other through Up.
constexpr SpecialMove RepeatedSlams(std::string_view name, KeySkillManager command) {
  return {
      .skillName = name,
      .command = command,
      .energyValue = 400,
      .action = HeroActionKbn::PrepareSkillTai1,
      .pattern = &HeroPatterns::skillTai1Prepare,
      .turnsToCommand = true,
  };
}

}  // namespace

// Position matters: SkillExecute pairs each entry with the waiting count at the same index, and
// when several wait, the earliest that can start wins. The order is common, Shin, Gi, Tai, with
// two moves each.
constexpr SpecialMoveList MyCharacter1SpecialMoves{{{
    WhirlingKicks,
    {
        .skillName = "雷鳴疾風脚",
        .command = {{Pause, Right, Pause, Right, Attack}, 20},
        .energyValue = 200,
        .action = HeroActionKbn::SkillCommon2,
        .pattern = &HeroPatterns::skillCommon2,
        .turnsToCommand = true,
        .quick = 7,
    },
    {
        .skillName = "轟雷正拳突",
        .command = {{Attack, Jump, Attack}, 20},
        .energyValue = 300,
        .setsDirection = false,
        .action = HeroActionKbn::SkillShin1,
        .pattern = &HeroPatterns::skillShin1,
    },
    Dance("天神闘舞"),
    {
        .skillName = "竜天脚",
        .command = {{Right, Down, Right, Jump}, 30},
        .energyValue = 200,
        .action = HeroActionKbn::SkillGi1,
        .pattern = &HeroPatterns::skillGi1,
        .quick = 2,
        .takeOff = TakeOffKbn::Leap,
    },
    {
        .skillName = "稲妻大旋風",
        .command = {{Pause, Right, Pause, Right, Jump, Attack}, 40},
        .energyValue = 600,
        .startsInAir = true,
        .action = HeroActionKbn::SkillGi2,
        .pattern = &HeroPatterns::skillGi2,
        .turnsToCommand = true,
        .quick = 9,
        .takeOff = TakeOffKbn::Dive,
    },
    RepeatedSlams("旋回奈落落とし", {{Left, Down, Right, Jump}, 30}),
    {
        .skillName = "大地獄車",
        .command = {{Right, Down, Left, Up, Right, Jump}, 40},
        .energyValue = 800,
        .action = HeroActionKbn::PrepareSkillTai2,
        .pattern = &HeroPatterns::skillTai2Prepare,
        .turnsToCommand = true,
    },
}}};

// The third and the last entry share the keys Left, Down, Right, Jump, and startsInAir tells them
// apart. Above a jump height of 30 the keys ask for the last, otherwise for the third. Recognised
// at height 10, the third still has to wait for height 0, and is lost if its saved count runs out
// first.
constexpr SpecialMoveList MyCharacter2SpecialMoves{{{
    WhirlingKicks,
    {
        .skillName = "竜冥脚",
        .command = {{Pause, Right, Pause, Right, Jump}, 20},
        .energyValue = 200,
        .action = HeroActionKbn::SkillCommon2,
        .pattern = &HeroPatterns::skillCommon2,
        .turnsToCommand = true,
        .quick = 6,
        .takeOff = TakeOffKbn::Leap,
    },
    {
        .skillName = "連舞撃",
        .command = {{Left, Down, Right, Jump}, 30},
        .energyValue = 300,
        .action = HeroActionKbn::SkillShin1,
        .pattern = &HeroPatterns::skillShin1,
        .quick = 4,
    },
    Dance("冥神闘舞"),
    {
        .skillName = "雷鳴連風脚",
        .command = {{Pause, Right, Pause, Right, Pause, Right, Attack}, 30},
        .energyValue = 400,
        .setsDirection = false,
        .action = HeroActionKbn::SkillGi1,
        .pattern = &HeroPatterns::skillGi1,
        .quick = 6,
        .takeOff = TakeOffKbn::Unchanged,
    },
    {
        .skillName = "竜巻大旋風",
        .command = {{Down, Right, Down, Right, Attack}, 40},
        .energyValue = 600,
        .action = HeroActionKbn::SkillGi2,
        .pattern = &HeroPatterns::skillGi2,
        .turnsToCommand = true,
        .quick = 5,
        .takeOff = TakeOffKbn::Unchanged,
    },
    RepeatedSlams("真・奈落落とし", {{Left, Up, Right, Jump}, 30}),
    {
        .skillName = "冥途落とし",
        .command = {{Left, Down, Right, Jump}, 30},
        .energyValue = 500,
        .startsInAir = true,
        .action = HeroActionKbn::PrepareSkillTai2,
        .pattern = &HeroPatterns::skillTai2Prepare,
        .turnsToCommand = true,
        .takeOff = TakeOffKbn::Plummet,
        .keepsComboCount = true,
    },
}}};

// The place in the array is the level less one, and SetSkillValid unpacks it in that order, so the
// stronger move of a style must stay last.
std::array<SkillKbn, 4> StyleSkills(StyleKbn styleKbn) {
  using enum SkillKbn;
  if (styleKbn == StyleKbn::Shin) return {Common1, Common2, Shin1, Shin2};
  if (styleKbn == StyleKbn::Gi) return {Common1, Common2, Gi1, Gi2};
  // Tai is what remains, so a style value other than Shin or Gi also ends here.
  return {Common1, Common2, Tai1, Tai2};
}

// Writes two lines for each of four moves through a plain iterator, so CommandLines needs room for
// at least eight.
CommandLines DescribeCommands(const SpecialMoveList& moves, StyleKbn styleKbn) {
  CommandLines lines;
  auto line = lines.begin();
  int level = 0;
  for (const SkillKbn skill : StyleSkills(styleKbn)) {
    const SpecialMove& move = moves[skill];
    // For the first hero's Shin style, the third pass gives "Lv3 轟雷正拳突", then a line opening with
    // "消費30", as 300 is shown in tenths. Moves begun in the air get their mark before the keys.
    std::string keys = move.command.CommandActionString();
    // The first move alone is listed with both of its commands; the others show just the main one.
    if (skill == SkillKbn::Common1) keys += " or " + move.otherCommand.CommandActionString();
    *line++ = fmt::format("Lv{} {}", ++level, move.skillName);
    *line++ = fmt::format("消費{}  {}{}", move.energyValue / 10, move.startsInAir ? "(J中)" : "", keys);
  }
  return lines;
}

}  // namespace dolgaran
