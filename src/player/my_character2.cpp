/*
 * Sets up the second hero by handing the shared base a constant table, which the base holds by
 * reference, and adds invincibility to the base's Gi attack.
 */
#include "player/my_character2.h"

#include "player/hero_frames.h"
#include "player/my_character_image_data.h"

namespace dolgaran {
namespace {

// The base keeps a reference, so this must outlive each hero; the style arrays are indexed by
// StyleKbn's numeric value.
constexpr HeroTraits SecondHero{
    .cells = MyCharacterImageData::MyCharacter2CharaImageRange,
    .records = MyCharacter2CharaImageData,
    .patterns = MyCharacter2Patterns,
    .specialMoves = MyCharacter2SpecialMoves,
    .styleKbnQuick = {6.7F, 7.4F, 5.2F},
    .styleKbnAttack1Count = {3, 5, 1},
    .skillTai1CommandCount = 40,
};

// The Gi attack winds up for a long time, and is safe meanwhile.
constexpr int AttackGiInvincibility = 20;

}  // namespace

MyCharacter2::MyCharacter2(int startPower, int startEnergy, GameProperty& property, IOneButtonItem* listener)
    : MyCharacter(SecondHero, startPower, startEnergy, property, listener) {}

void MyCharacter2::SetPatternAttackGi() {
  MyCharacter::SetPatternAttackGi();
  invincibilityCount = AttackGiInvincibility;
}

}  // namespace dolgaran
