#pragma once

#include <memory>
#include <variant>

#include "enemies/boss.h"
#include "enemies/grunt.h"
#include "host/random.h"
#include "stage/position_kbn.h"

namespace dolgaran {

class Enemy;

// An enemy of the roster, by the function that defines it.
using EnemyDefinition = std::variant<Grunt (*)(), Biker (*)(), Boss (*)(), Boss (*)(Bout), FinalBoss (*)()>;

inline constexpr bool AtOnce = true;

// One line of an area's enemy list.
struct EnemyEntry {
  EnemyDefinition definition;
  int startActionX = 0;  // It enters when it has a slot and the view's left edge has got here.
  PositionKbn position = PositionKbn::RightCenter;
  int strength = 0;  // 0 to 5. A boss above 0 is a mid-boss.
  bool attacksAtOnce = false;
};

// Builds the enemy and makes its draws: its row, its drop, its waits, spots and plans.
std::unique_ptr<Enemy> CreateEnemy(const EnemyEntry& entry, Bout bout, RandomSource& random);

}  // namespace dolgaran
