/*
 * Defines the gang on foot and its riders. Those on foot come from Family02 through a role, and
 * Mounted turns a finished one into a Biker by overwriting the life, routine, opening and patterns
 * that the ride needs. Drops are inherited too, so enemies derived from Enemy0201 have to deal
 * with its belt.
 */
#pragma once

#include "enemies/grunt.h"

// The motorbike gang of stages 3 and 4.
namespace dolgaran {

constexpr Grunt Family02(EnemyLook look) {
  return GangMember({3, 4}, look, {50, 100, 150, 55, 110, 165}, {16, 20, 24, 36, 45, 54});
}

// Revs on the spot, then rides down whoever is in the way. One good blow is the end of him.
template <int ridingRecord, int revvingRecord>
constexpr Biker Mounted(Grunt onFoot, BikeKbn bikeKbn, float startSpeed) {
  // Fills all six strengths but leaves the experience alone: at strength 5 a rider has 10 life and
  // still gives 54.
  onFoot.life.fill(10);
  // Replaces the slide that Enemy0205 inherits from Enemy0203. Enemy0204 already has these values
  // from Puncher.
  onFoot.routine = Melee{.distance = 152, .tolerance = 16};
  onFoot.opening = OpeningKbn::Ride;
  onFoot.patterns.normal = Pattern<Run{0, 4}>;
  onFoot.patterns.attack2 = Pattern<Run{revvingRecord, 20}>;
  return {onFoot, bikeKbn, startSpeed, Pattern<Run{ridingRecord, 5}>};
}

constexpr Grunt Enemy0201() {
  Grunt grunt = Puncher(Family02({0, Enemy0201Cells, records::Enemy0201Records}));
  grunt.fixedDrop[2] = ItemKbn::EqpBelt02;
  grunt.patterns.attack1 = Pattern<Run{1, 3}, Run{19, 5}, 20, Run{21, 3}, Run{19, 5}>;
  return grunt;
}

constexpr Grunt Enemy0202() {
  Grunt grunt = JumpKicker(Family02({1, Enemy0202Cells, records::Enemy0202Records}));
  grunt.patterns.attack1 = Pattern<Run{1, 3}, Run{19, 5}, 20, Run{21, 5}, Run{19, 5}>;
  grunt.patterns.jump = Pattern<Run{6, 3}, Run{22, 8}, Run{23, 8}, Run{24, 4}, Run{25, 4}, Run{26, 4}, Run{27, 8}>;
  return grunt;
}

constexpr Grunt Enemy0203() {
  Grunt grunt = Slider(Family02({2, Enemy0203Cells, records::Enemy0203Records}));
  grunt.patterns.throwsDown = Pattern<Run{9, 6}, Run{10, 30}>;
  grunt.patterns.attack1 = Pattern<Run{19, 5}, Run{20, 3}, 21, Run{22, 5}, Run{23, 6}>;
  grunt.patterns.sliding = Pattern<Run{14, 24}, Run{24, 8}, Run{25, 8}, Run{14, 8}>;
  return grunt;
}

constexpr Biker Enemy0204() {
  // Record 22 is the ride and 23 the revving. Both are plain ints, so swapping them would still
  // compile.
  Biker biker = Mounted<22, 23>(Enemy0201(), BikeKbn::Bike1, 4);
  // Empties the inherited belt entry, which puts strength 2 back on the stage's list.
  biker.fixedDrop = {};
  return biker;
}

constexpr Biker Enemy0205() {
  Biker biker = Mounted<26, 27>(Enemy0203(), BikeKbn::Bike2, 0);
  biker.fixedDrop.fill(ItemKbn::Recover01);
  return biker;
}

constexpr Grunt Enemy0206() {
  Grunt grunt = FastPuncher<24>(Enemy0201());
  grunt.fixedDrop = {};
  return grunt;
}

constexpr Grunt Enemy0207() {
  Grunt grunt = SideStepper(Enemy0202());
  grunt.patterns.avoid = Pattern<Run{14, 4}, Run{28, 4}, Run{29, 4}, Run{30, 4}, Run{14, 4}>;
  return grunt;
}

}  // namespace dolgaran
