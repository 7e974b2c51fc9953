/*
 * Builds the gangsters from one stat table, with roles laid over it and later enemies derived from
 * earlier ones. Overrides follow the role call, since Slider, for one, would otherwise reset the
 * swordsman's speed to 4.5.
 */
#pragma once

#include "enemies/grunt.h"

// The gangsters of stages 5 and 8.
namespace dolgaran {

constexpr Grunt Family03(EnemyLook look) {
  return GangMember({5, 8}, look, {60, 120, 180, 75, 150, 225}, {80, 100, 120, 850, 1100, 1350});
}

constexpr Grunt Enemy0301() {
  Grunt grunt = Puncher(Family03({0, Enemy0301Cells, records::Enemy0301Records}));
  grunt.patterns.attack1 = Pattern<Run{19, 5}, Run{20, 3}, 21, Run{22, 6}, Run{20, 5}>;
  return grunt;
}

// The swordsman: where others slide, he draws his blade and lunges.
constexpr Grunt Enemy0302() {
  Grunt grunt = Slider(Family03({1, Enemy0302Cells, records::Enemy0302Records}));
  grunt.life = {80, 160, 240, 120, 240, 360};
  grunt.experience = {100, 120, 140, 1100, 1350, 1600};
  grunt.fixedDrop[0] = ItemKbn::EqpBelt03;
  grunt.fixedDrop[2] = grunt.fixedDrop[5] = ItemKbn::Recover02;
  grunt.speed = 3.8F;
  // Copies the frames alone; the records they index are still those of Enemy0302's own sheet.
  grunt.patterns.attack1 = Enemy0301().patterns.attack1;
  grunt.patterns.sliding = Pattern<Run{19, 30}, Run{23, 4}, Run{24, 16}, Run{19, 8}>;
  return grunt;
}

constexpr Grunt Enemy0303() {
  Grunt grunt = JumpKicker(Family03({2, Enemy0303Cells, records::Enemy0303Records}));
  grunt.patterns.attack1 = Pattern<Run{2, 3}, Run{19, 5}, 20, Run{21, 3}, Run{22, 4}, Run{19, 4}>;
  grunt.patterns.jump = Pattern<Run{6, 3}, Run{26, 8}, Run{27, 8}, Run{28, 5}, Run{29, 7}, Run{30, 5}, Run{24, 3}>;
  return grunt;
}

constexpr Grunt Enemy0304() {
  Grunt grunt = Roller(Family03({3, Enemy0304Cells, records::Enemy0304Records}));
  // Roller leaves the waits alone, so Enemy0308 inherits these as well.
  grunt.waits = LongWaits;
  grunt.patterns.attack1 = Pattern<Run{1, 3}, Run{19, 5}, Run{20, 6}, Run{19, 4}>;
  return grunt;
}

constexpr Grunt Enemy0305() {
  // Life is halved, rounding down: 75 becomes 37 and 225 becomes 112.
  Grunt grunt = Thrower(Enemy0301(), FlyItemKbn::Bomb, 264);
  grunt.patterns.walk = ThrowerWalk;
  grunt.patterns.attack2 = Pattern<Run{23, 6}, Run{24, 6}, 25, Run{26, 7}>;
  return grunt;
}

// JumpKicker sets no waits, so this one keeps the default rhythm, unlike the fast punchers made
// from a Puncher.
constexpr Grunt Enemy0306() { return FastPuncher<32>(Enemy0303()); }

// A strong punch that runs on into a charge.
constexpr Grunt Enemy0307() {
  Grunt grunt = Enemy0303();
  grunt.speed = 3;
  grunt.routine = Charge{.distance = 150, .tolerance = 20};
  grunt.opening = OpeningKbn::Rush;
  // A constexpr reference needs a target with static storage, which a namespace-scope variable
  // template such as Pattern has.
  constexpr auto& punch = Pattern<Run{22, 5}, 23, 24, Run{22, 3}>;
  constexpr auto& charge = Pattern<Run{19, 2}, Run{31, 6}, Run{25, 4}, Run{19, 4}>;
  // The attack and the two rush patterns share the same pieces, so a change to either piece
  // reaches both.
  grunt.patterns.attack1 = Joined<punch, charge>;
  grunt.patterns.rushPrepare = punch;
  grunt.patterns.rush = charge;
  return grunt;
}

// Sets life to 25 at all six strengths; the experience stays that of Enemy0304.
constexpr Grunt Enemy0308() { return Shuttle(Enemy0304(), 25); }

}  // namespace dolgaran
