// The attack key, the combos, and what the hero's blows are worth.
#include <algorithm>

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/items/equipment_catalogue.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;

constexpr int MaxAttackTimeCount = 40;
constexpr int LastJumpThrowsStep = 19;  // The top of the grab jump.

// How thick a slice of the floor a blow covers.
constexpr int BlowThickness = 4;
constexpr int RushThickness = 16;
constexpr int WhirlThickness = 36;

bool IsUpOrDownPressed(const KeyStateTable& keys) { return keys.IsPressed(KeyKbn::Up) || keys.IsPressed(KeyKbn::Down); }

}  // namespace

// A press is routed by the current stance, and one that fits nowhere is saved.
void MyCharacter::AttackAction(const KeyStateTable& keys) {
  const AttackReadyKbn ready = GetAttackReady();
  if (IsCatchStance()) {
    CatchAttackAction(keys);
  } else if (ready == AttackReadyKbn::ActionOk || ready == AttackReadyKbn::Combo) {
    ComboAction(keys);
  } else if (ready == AttackReadyKbn::JumpAttack) {
    SetPatternJumpAttack();
  } else if (actionKbn == CatchJump && jump.IsRunning() && jump.Count() <= LastJumpThrowsStep) {
    SetPatternJumpThrows();
  } else {
    // Too early: the press is kept and tried again on every frame, and each try wears it down.
    attackSaveCount = attackSaveCount > 0 ? attackSaveCount - 1 : MaxActionSaveCount;
  }
  // Renewed after the dispatch, so ComboAction still judges the chain by the time left over from
  // before this call.
  attackTimeCount = MaxAttackTimeCount;
}

void MyCharacter::ComboAction(const KeyStateTable& keys) {
  // The Gi style has one strong blow instead of a chain.
  if (styleKbn == StyleKbn::Gi) {
    if (!IsUpOrDownPressed(keys)) return SetPatternAttackGi();
    return SetPatternPrepareAttackThrows(patterns.attackGi);
  }

  // With a count of 3, the first blow repeats until attack1Count reaches 3, and the next press in
  // time brings Attack2.
  if (IsComboAt(Attack1) && attack1Count >= ForStyle(traits.styleKbnAttack1Count)) {
    attack1Count = 0;
    return StartComboBlow(Attack2, IsTai() ? patterns.attackTai2 : patterns.attackShin2);
  }
  // Besides repeating the first blow, this starts a new chain when the window has closed. Beyond
  // it the chain stands at Attack2.
  if (IsComboAt(Attack1) || !IsComboAt(Attack2)) {
    return StartComboBlow(Attack1, IsTai() ? patterns.attackTai1 : patterns.attackShin1);
  }

  const PatternEntries lastBlow = IsTai() ? patterns.attackTai3 : patterns.attackShin3;
  // Measured from the last blow's direction, because the hero may have turned since.
  const KeyKbn back = attackDirectionKbn == DirectionKbn::Right ? KeyKbn::Left : KeyKbn::Right;
  if (IsUpOrDownPressed(keys) || keys.IsPressed(back)) {
    directionKbn = attackDirectionKbn;
    SetPatternPrepareAttackThrows(lastBlow);
    // StartComboBlow is bypassed here; without this the chain would still stand at Attack2, and a
    // press in time would repeat the closing blow.
    prevActionKbn = Attack3;
  } else {
    attack1Count = 0;
    StartComboBlow(Attack3, lastBlow);
  }
}

bool MyCharacter::IsComboAt(HeroActionKbn action) const {
  return actionKbn == action || (attackTimeCount > 0 && prevActionKbn == action);
}

void MyCharacter::StartComboBlow(HeroActionKbn action, PatternEntries pattern) {
  StartAction(action, pattern);
  attackSaveCount = 0;
  prevActionKbn = action;
  attackDirectionKbn = directionKbn;
}

void MyCharacter::SetPatternAttackGi() { StartComboBlow(Attack1, patterns.attackGi); }

// Plays a blow's pattern under an action in which CatchJudge looks for an enemy to throw, for
// combo and Gi throws only while actionCount is at most 2.
void MyCharacter::SetPatternPrepareAttackThrows(PatternEntries pattern) {
  StartAction(PrepareAttackThrows, pattern);
  attack1Count = 0;
}

void MyCharacter::SetPatternJumpAttack() {
  const bool isVertical = jumpDirectionKbn == JumpDirectionKbn::Vertical;
  StartAction(JumpAttack, isVertical ? patterns.jumpAttackVertical : patterns.jumpAttack);
  attack1Count = 0;
  invincibilityCount = 0;
}

void MyCharacter::EndCombo() {
  attack1Count = 0;
  attackTimeCount = 0;
}

// The kinds AttackThrows and Throws are left out: HandleHeldEnemy applies those to the held enemy.
bool MyCharacter::IsHitAttack() const {
  const AttackDownKbn kbn = GetAttackDownKbn();
  return kbn == AttackDownKbn::Normal || kbn == AttackDownKbn::Strong || kbn == AttackDownKbn::Down ||
         IsHitSkillAttack();
}

bool MyCharacter::IsHitSkillAttack() const {
  return GetAttackDownKbn() == AttackDownKbn::Skill || GetAttackDownKbn() == AttackDownKbn::StrongDown;
}

int MyCharacter::GetHitRangeHeight() const {
  if (actionKbn == SkillCommon1) return WhirlThickness;
  return IsAction(SkillCommon2, SkillShin2, SkillTai1) ? RushThickness : BlowThickness;
}

// A twentieth of the offence gets through any defence, and the buff adds half again.
int MyCharacter::GetOffenceValue(int magnification, bool isOffence, int enemyDefence) const {
  const int base = offence + FistBonus(gameProperty.saveData);
  // With base 100, magnification 2 and defence 30 this gives 2 * (50 - 30) + 5 = 45, or 67 with
  // the buff. Defence 60 would make the product negative, so it is cut to 0 and 5 remains.
  const int damage = std::max(0, magnification * (base / 2 - enemyDefence)) + base / 20;
  return isOffence ? damage * 3 / 2 : damage;
}

// The magnification comes from the frame now showing, so one pattern can hold weaker and stronger
// frames.
int MyCharacter::GetOffenceValue(bool isOffence, int enemyDefence) const {
  return GetOffenceValue(CurrentFrame().attackPower, isOffence, enemyDefence);
}

}  // namespace dolgaran
