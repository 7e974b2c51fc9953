/*
 * Builds the guards by laying roles over Family04's stats, and makes half of them from an earlier
 * guard. A derived guard shares the sheet of its base, so its new patterns must index records of
 * that sheet.
 */
#pragma once

#include "enemies/grunt.h"

// The guards of stages 6 and 9.
namespace dolgaran {

constexpr Grunt Family04(EnemyLook look) {
  return GangMember({6, 9}, look, {65, 130, 195, 80, 160, 240}, {175, 220, 265, 2000, 2600, 3200});
}

constexpr Grunt Enemy0401() {
  Grunt grunt = Puncher(Family04({0, Enemy0401Cells, records::Enemy0401Records}));
  grunt.patterns.attack1 = Pattern<Run{2, 3}, Run{19, 5}, 20, Run{21, 3}, Run{19, 5}>;
  return grunt;
}

constexpr Grunt Enemy0402() {
  Grunt grunt = JumpKicker(Family04({1, Enemy0402Cells, records::Enemy0402Records}));
  grunt.patterns.attack1 = Pattern<Run{19, 3}, Run{20, 5}, 21, Run{22, 4}, Run{19, 4}>;
  grunt.patterns.jump = Pattern<Run{6, 3}, Run{25, 4}, Run{26, 4}, Run{27, 4}, Run{34, 16}, Run{29, 4}, Run{19, 4}>;
  return grunt;
}

constexpr Grunt Enemy0403() {
  Grunt grunt = Roller(Family04({2, Enemy0403Cells, records::Enemy0403Records}));
  grunt.patterns.attack1 = Pattern<Run{1, 2}, Run{19, 6}, Run{20, 6}, Run{19, 4}>;
  return grunt;
}

constexpr Grunt Enemy0404() {
  // Life is halved, rounding down: 65 becomes 32. The walk is left as it was, so he keeps the
  // standard one.
  Grunt grunt = Thrower(Enemy0401(), FlyItemKbn::Gun, 264);
  grunt.patterns.attack2 = Pattern<Run{22, 4}, Run{23, 20}, 24, Run{25, 3}, Run{22, 4}>;
  return grunt;
}

constexpr Grunt Enemy0405() { return FastPuncher<26>(Enemy0401()); }

constexpr Grunt Enemy0406() {
  Grunt grunt = SideStepper(Enemy0402());
  // Shows records 30, 31, 32, 33 and 30 again for four frames each, 20 in all, ending on the
  // record he began with.
  grunt.patterns.avoid = Joined<Spin<30>, Pattern<Run{30, 4}>>;
  return grunt;
}

constexpr Grunt Enemy0407() {
  // Slider replaces the routine and opening of the jump kicker, while his punch stays.
  Grunt grunt = Slider(Enemy0402());
  grunt.fixedDrop[2] = ItemKbn::Recover02;
  grunt.patterns.sliding = Pattern<Run{14, 24}, Run{23, 8}, Run{24, 8}, Run{14, 8}>;
  return grunt;
}

constexpr Grunt Enemy0408() { return Shuttle(Enemy0403(), 40); }

}  // namespace dolgaran
