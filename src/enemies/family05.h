/*
 * Builds all subjects from Family05, which is already a Puncher. Roles applied on top change speed
 * and routine but set no waits, so the half waits carry through to everyone here.
 */
#pragma once

#include "enemies/grunt.h"

// The laboratory's test subjects, all cut from one sheet. They fight in stage 7 alone, at strength 0 to 2.
namespace dolgaran {

constexpr Grunt Family05() {
  // With three values given, the entries for strength 3 to 5 are zero, life included.
  Grunt grunt =
      Puncher(GangMember({7, 7}, {0, Enemy0501Cells, records::Enemy0501Records}, {70, 140, 210}, {400, 500, 600}));
  grunt.patterns.attack1 = Pattern<Run{2, 3}, Run{19, 5}, 20, Run{21, 3}, Run{19, 5}>;
  return grunt;
}

// The sheet's second look, worn by those who curl into a ball.
constexpr Grunt Family05Hunched() {
  Grunt grunt = Family05();
  grunt.patterns.normal = Pattern<Run{42, 5}>;
  grunt.patterns.walk = Pattern<Run{43, 5}, Run{44, 8}, Run{45, 5}, Run{46, 8}>;
  grunt.patterns.back = Pattern<Run{46, 8}, Run{45, 5}, Run{44, 8}, Run{43, 5}>;
  return grunt;
}

constexpr Grunt Enemy0501() {
  Grunt grunt = Family05();
  // Set here and not in Family05, so that the others don't inherit the belt.
  grunt.fixedDrop[2] = ItemKbn::EqpBelt03;
  return grunt;
}

constexpr Grunt Enemy0502() {
  Grunt grunt = Slider(Family05Hunched());
  grunt.patterns.sliding = Joined<Pattern<Run{14, 24}>, Spin<26>, Pattern<Run{14, 8}>>;
  return grunt;
}

constexpr Grunt Enemy0503() {
  Grunt grunt = JumpKicker(Family05Hunched());
  grunt.patterns.jump =
      Joined<Pattern<Run{6, 3}>, Spin<34>, Pattern<Run{34, 4}, Run{35, 4}, Run{36, 4}, Run{41, 4}, Run{38, 4}>>;
  return grunt;
}

constexpr Grunt Enemy0504() {
  Grunt grunt = Roller(Family05Hunched());
  // Roller's patterns point at records 19 to 24, but this sheet has its roll at 30 to 33, so all
  // three are replaced.
  grunt.patterns.rushPrepare = Pattern<Run{6, 20}>;
  grunt.patterns.rush = Joined<Repeated<Spin<30>, 2>, Pattern<Run{47, 8}>>;
  // The third turn skips record 30: 32 + 12 + 8 = 52 frames.
  grunt.patterns.rushStart = Joined<Repeated<Spin<30>, 2>, Pattern<Run{31, 4}, Run{32, 4}, Run{33, 4}, Run{47, 8}>>;
  return grunt;
}

// Starts from the upright look, because FastPuncher replaces the walks but not the standing
// pattern.
constexpr Grunt Enemy0505() { return FastPuncher<48>(Family05()); }

constexpr Grunt Enemy0506() {
  Grunt grunt = SideStepper(Family05Hunched());
  grunt.fixedDrop[2] = ItemKbn::Recover02;
  grunt.patterns.avoid = Joined<Spin<22>, Pattern<Run{22, 4}>>;
  return grunt;
}

}  // namespace dolgaran
