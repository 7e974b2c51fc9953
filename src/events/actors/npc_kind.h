#pragma once

#include <span>

#include "stage/character_image_data.h"
#include "stage/character_image_range.h"
#include "stage/pattern.h"

namespace dolgaran {

// What an actor of the story looks like, and which motions it has. A motion that it lacks is left empty.
struct NpcKind {
  std::span<const CharacterImageRange> cells;
  std::span<const CharacterImageData> records;
  PatternEntries normal = Pattern<Run{0, 5}>;
  PatternEntries walk = {};
  PatternEntries attack1 = {};
  PatternEntries attack2 = {};
  PatternEntries knockDown = {};
  PatternEntries standUp = {};  // The actor's one special pose: mostly a crouch or a fall.
  bool hasShadow = true;
};

}  // namespace dolgaran
