#pragma once

#include "stage/pattern.h"

namespace dolgaran {

// Every animation of a hero, in its frame records.
struct HeroPatterns {
  // Getting about.
  PatternEntries normal, walk, jump, jumpVertical, rolling;
  // Blows.
  PatternEntries attackShin1, attackShin2, attackShin3, attackTai1, attackTai2, attackTai3, attackGi;
  PatternEntries jumpAttack, jumpAttackVertical;
  // Grabs (the second forms are the Tai style's) and throws.
  PatternEntries catch1, catch2, catchWalk, catchJump, catchAttack1, catchAttack2, catchAttackFinish;
  PatternEntries catchThrows, attackThrowsShin, attackThrowsTai, attackThrowsGi, jumpThrows, jumpThrowsBound;
  // Being hurt.
  PatternEntries weakDamage, strongDamage, knockDown, jumpKnockDown, bound, standUp, ko, hold, revival;
  // Special moves.
  PatternEntries skillCommon1, skillCommon2, skillShin1, skillShin2, skillGi1, skillGi2, skillGi2Next;
  PatternEntries skillTai1Prepare, skillTai1, skillTai2Prepare, skillTai2, skillTai2Next1, skillTai2Next2;
};

extern const HeroPatterns MyCharacter1Patterns;
extern const HeroPatterns MyCharacter2Patterns;

}  // namespace dolgaran
