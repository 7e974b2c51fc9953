#pragma once

#include <array>
#include <optional>

#include "enemies/enemy_cells.h"
#include "enemies/enemy_records.h"
#include "enemies/standard_patterns.h"
#include "enemies/wait_rhythm.h"
#include "stage/enemy_kind.h"
#include "stage/items/item_kbn.h"

namespace dolgaran {

// A gang fights in two stages: at strength 0 to 2 in the first, at 3 to 5 in the second.
inline constexpr int StrengthsPerStage = 3;

template <class T>
using ByStrength = std::array<T, 2 * StrengthsPerStage>;

// A regular enemy. Its offence, defence, waits and drops are those of the stage it fights in.
struct Grunt : EnemyKind {
  std::array<int, 2> stageNo{};
  ByStrength<int> life{};
  ByStrength<int> experience{};
  ByStrength<std::optional<ItemKbn>> fixedDrop{};  // In place of a draw from the stage's list.
  WaitRhythm waits{};
};

// A grunt who rides in on a motorbike; the rest of the definition is how he fights once he is off it.
struct Biker : Grunt {
  BikeKbn bikeKbn = BikeKbn::Bike1;
  float startSpeed = 0;
  PatternEntries riding{};
};

constexpr Grunt GangMember(std::array<int, 2> stageNo, EnemyLook look, ByStrength<int> life,
                           ByStrength<int> experience) {
  return {{.look = look, .patterns = StandardPatterns}, stageNo, life, experience};
}

constexpr ByStrength<int> Halved(ByStrength<int> life) {
  for (int& value : life) value /= 2;
  return life;
}

// The roles that recur from gang to gang. Each leaves the attack's own patterns to the enemy.

constexpr Grunt Puncher(Grunt grunt) {
  grunt.speed = 5;
  grunt.waits = HalfWaits;
  grunt.routine = Melee{.distance = 152, .tolerance = 16};
  return grunt;
}

// Stands on the `pause` record, then covers ground in a dash.
template <int pause>
constexpr Grunt FastPuncher(Grunt grunt) {
  grunt.speed = 9;
  grunt.routine = Melee{.distance = 124, .tolerance = 16};
  grunt.opening = OpeningKbn::WaitPrimed;
  grunt.patterns.walk = Pattern<Run{pause, 12}, Run{1, 4}, Run{2, 6}>;
  grunt.patterns.back = Pattern<Run{4, 6}, Run{3, 4}, Run{pause, 12}>;
  return grunt;
}

constexpr Grunt Slider(Grunt grunt) {
  grunt.speed = 4.5F;
  grunt.routine = SlideIn{.distance = 224, .tolerance = 16};
  grunt.opening = OpeningKbn::Slide;
  return grunt;
}

constexpr Grunt JumpKicker(Grunt grunt) {
  grunt.speed = 4.5F;
  grunt.routine = JumpIn{.distance = 276, .tolerance = 16};
  grunt.opening = OpeningKbn::Jump;
  return grunt;
}

constexpr Grunt SideStepper(Grunt grunt) {
  grunt.speed = 4.5F;
  grunt.routine = Sidestep{.distance = 124, .tolerance = 20};
  grunt.opening = OpeningKbn::WaitPrimed;
  return grunt;
}

// Stays out of reach, and is frail once cornered.
constexpr Grunt Thrower(Grunt grunt, FlyItemKbn projectile, int distance) {
  grunt.life = Halved(grunt.life);
  grunt.routine = KeepAway{.distance = distance, .tolerance = 12};
  grunt.opening = OpeningKbn::Throw;
  grunt.projectile = projectile;
  return grunt;
}

inline constexpr PatternEntries ThrowerWalk = Pattern<Run{1, 6}, Run{2, 10}, Run{3, 6}, Run{4, 10}>;

// Comes with the roll of the sheets that have it at records 19 to 24.
constexpr Grunt Roller(Grunt grunt) {
  grunt.speed = 3;
  grunt.routine = Charge{.distance = 176, .tolerance = 50};
  grunt.opening = OpeningKbn::RushStart;
  grunt.patterns.rushPrepare = Pattern<Run{19, 20}>;
  grunt.patterns.rush = Joined<Repeated<Spin<20>, 2>, Pattern<Run{24, 8}>>;
  grunt.patterns.rushStart = Joined<Repeated<Spin<20>, 3>, Pattern<Run{24, 8}>>;
  return grunt;
}

// A roller who never stops rolling.
constexpr Grunt Shuttle(Grunt roller, int life) {
  roller.life.fill(life);
  roller.routine = RunAcross{};
  roller.opening = OpeningKbn::WaitPrimed;
  roller.patterns.normal = Spin<20>;
  return roller;
}

}  // namespace dolgaran
