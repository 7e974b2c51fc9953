/*
 * Builds the gang as compile-time values. Family01 supplies the shared stats, a role such as
 * Puncher or Slider sets speed and routine, and the enemy's own function then writes its patterns.
 * The order matters, because a role overwrites what was set before it. Later enemies start from a
 * finished earlier one and inherit whatever they don't replace.
 */
#pragma once

#include "enemies/grunt.h"

// The street toughs of stages 1 and 2.
namespace dolgaran {

// Both lists run by strength, 0 to 2 for stage 1 and 3 to 5 for stage 2: strength 4 has 90 life
// and gives 10 experience.
constexpr Grunt Family01(EnemyLook look) {
  return GangMember({1, 2}, look, {40, 80, 120, 45, 90, 135}, {4, 5, 6, 8, 10, 12});
}

constexpr Grunt Enemy0101() {
  Grunt grunt = Puncher(Family01({0, Enemy0101Cells, records::Enemy0101Records}));
  grunt.patterns.attack1 = Pattern<Run{2, 3}, Run{19, 5}, 20, Run{21, 3}, Run{19, 5}>;
  return grunt;
}

constexpr Grunt Enemy0102() {
  Grunt grunt = Slider(Family01({1, Enemy0102Cells, records::Enemy0102Records}));
  grunt.life[2] = 121;
  grunt.patterns.throwsDown = Pattern<Run{9, 6}, Run{10, 30}>;
  grunt.patterns.attack1 = Pattern<2, Run{19, 4}, Run{20, 3}, 21, Run{22, 6}, Run{20, 5}>;
  grunt.patterns.sliding = Pattern<Run{14, 24}, Run{23, 8}, Run{24, 8}, Run{14, 8}>;
  return grunt;
}

constexpr Grunt Enemy0103() {
  Grunt grunt = JumpKicker(Family01({2, Enemy0103Cells, records::Enemy0103Records}));
  grunt.patterns.attack1 = Pattern<Run{2, 2}, Run{19, 6}, 20, Run{21, 5}, Run{19, 5}>;
  grunt.patterns.jump = Pattern<Run{6, 3}, Run{22, 8}, Run{23, 8}, Run{24, 4}, Run{25, 4}, Run{26, 4}, Run{27, 8}>;
  return grunt;
}

// The heavy puncher: slow, tough, and twice as hard.
constexpr Grunt Enemy0104() {
  // No role is applied here, so waits and opening keep their defaults.
  Grunt grunt = Family01({3, Enemy0104Cells, records::Enemy0104Records});
  grunt.life = {80, 120, 160, 90, 135, 180};
  grunt.experience = {5, 6, 7, 10, 12, 14};
  grunt.fixedDrop[2] = grunt.fixedDrop[5] = ItemKbn::Recover01;
  grunt.speed = 3.8F;
  grunt.routine = Melee{.distance = 164, .tolerance = 16};
  grunt.patterns.attack1 = Pattern<Run{2, 2}, Run{19, 6}, 20, Run{21, 5}, Run{19, 6}>;
  return grunt;
}

// The half waits and the punch of Enemy0101 stay.
constexpr Grunt Enemy0105() { return FastPuncher<22>(Enemy0101()); }

constexpr Grunt Enemy0106() {
  // Thrower halves in whole numbers: 121 life becomes 60, and 45 becomes 22.
  Grunt grunt = Thrower(Enemy0102(), FlyItemKbn::Stone, 252);
  grunt.patterns.walk = ThrowerWalk;
  grunt.patterns.attack2 = Pattern<Run{25, 16}, Run{26, 6}, 27, Run{28, 17}>;
  return grunt;
}

constexpr Grunt Enemy0107() {
  Grunt grunt = SideStepper(Enemy0103());
  grunt.patterns.avoid = Pattern<Run{14, 4}, Run{28, 4}, Run{29, 4}, Run{30, 4}, Run{14, 4}>;
  return grunt;
}

}  // namespace dolgaran
