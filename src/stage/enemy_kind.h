#pragma once

#include <optional>
#include <span>
#include <variant>

#include "stage/character_image_data.h"
#include "stage/character_image_range.h"
#include "stage/pattern.h"
#include "stage/projectiles/fly_item_kbn.h"

namespace dolgaran {

// The routines by which an enemy decides. `distance` is how near in x it must be to attack, and `tolerance` how far
// apart in depth still counts as the hero's lane.

// Waits beside the hero, then walks up and punches.
struct Melee {
  int distance = 0;
  int tolerance = 0;
};

// Punches when close; from further off, winds up and charges.
struct Charge {
  int distance = 0;
  int tolerance = 0;
};

// A melee fighter who steps out of the way of the hero's opening blow.
struct Sidestep {
  int distance = 0;
  int tolerance = 0;
};

// Jumps at the hero from between half the distance and all of it.
struct JumpIn {
  int distance = 0;
  int tolerance = 0;
};

// Slides at the hero from between half the distance and all of it, or punches when near enough.
struct SlideIn {
  int distance = 0;
  int tolerance = 0;
};

// Hops from lane to lane while watched, and strikes when its wait is over or the hero looks away.
struct Hop {
  int distance = 0;
  int tolerance = 0;
};

// Stays out of reach and throws, or shoots.
struct KeepAway {
  int distance = 0;
  int tolerance = 0;
};

// A boss who never stands still: hovers at the distance, then follows the plan of its wait slot.
struct Stalk {
  int distance = 0;
  int strikeDistance = 0;
  int tolerance = 0;
};

// Ignores the hero and lets its standing pattern carry it across the area.
struct RunAcross {};

using Routine = std::variant<Melee, Charge, Sidestep, JumpIn, SlideIn, Hop, KeepAway, Stalk, RunAcross>;

// What an enemy does on entering, where its area has it attack at once.
enum class OpeningKbn { None, WaitPrimed, Slide, Jump, RushStart, Rush, RushAtOwnSpeed, Throw, Ride };

// One pattern for each action. An enemy leaves out those that its routine and its opening never start.
struct EnemyPatterns {
  PatternEntries normal{};
  PatternEntries walk{};
  PatternEntries back{};
  PatternEntries weakDamage{};
  PatternEntries strongDamage{};
  PatternEntries knockDown{};
  PatternEntries strongDown{};
  PatternEntries throwsDown{};
  PatternEntries jumpKnockDown{};
  PatternEntries bound{};
  PatternEntries ko{};
  PatternEntries hold{};
  PatternEntries holdStrong{};
  PatternEntries holdFaceDown{};
  PatternEntries holdFaceUp{};
  PatternEntries holdUpsideDown{};
  PatternEntries holdBound{};
  PatternEntries standUp{};
  PatternEntries jumpThrowsEnd{};
  PatternEntries attack1{};
  PatternEntries attack2{};
  PatternEntries rush{};
  PatternEntries rushStart{};
  PatternEntries rushPrepare{};
  PatternEntries sliding{};
  PatternEntries avoid{};
  PatternEntries jump{};
};

struct EnemyLook {
  int imageNo = 0;  // Which of the area's enemy sheets.
  std::span<const CharacterImageRange> imageRange{};
  std::span<const CharacterImageData> imageData{};
};

// How a kind of enemy looks, moves and decides, whatever its strength.
struct EnemyKind {
  EnemyLook look{};
  EnemyPatterns patterns{};
  Routine routine{};
  OpeningKbn opening = OpeningKbn::WaitPrimed;
  float speed = 0;
  std::optional<FlyItemKbn> projectile{};
  int standUpInvincibilityCount = 0;  // Frames of blinking after it has got up.
  bool attack1Leaps = false;          // Its first attack is made in a jump ahead.
};

}  // namespace dolgaran
