// Catching an enemy, and everything that can be done with it. A held enemy may be knocked out and let go at any
// moment, so no step here counts on still having one.
#include <cmath>
#include <limits>
#include <utility>

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/sprite_hit_effect.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;

// By style.
constexpr std::array StyleKbnCatchRangeList{24, 28, 50};
constexpr std::array StyleKbnThrowsAttackMagnification{1, 1, 2};
constexpr std::array StyleKbnThrowsInvincible{6, 10, 8};

constexpr int ThrowsMagnification = 3;
constexpr int CatchAttacksBeforeFinish = 2;
constexpr int CatchTimeLostPerHit = 20;  // At most.
constexpr float FarthestCatchTarget = 1280;
constexpr float QuickSpeedSkillTai2 = 2;

// How far behind the hero a slammed enemy comes down.
constexpr int SlamDistance = 140;
constexpr int JumpThrowsDistance = 96;
constexpr int GiThrowsRoom = 80;

// The box ahead of the hero in which a grab finds its enemy, and the last frame of the action on which it can.
struct CatchBox {
  int width;
  int height;
  int lastFrame = std::numeric_limits<int>::max();
};

constexpr int WalkCatchHeight = 4;
constexpr CatchBox ComboCatchBox{.width = 172, .height = 4, .lastFrame = 2};
constexpr CatchBox GiCatchBox{.width = 80, .height = 6, .lastFrame = 2};
constexpr CatchBox SkillCatchBox{.width = 160, .height = 52, .lastFrame = 1};

CatchBox CatchBoxOf(HeroActionKbn action, StyleKbn style) {
  if (action == Walk) return {StyleKbnCatchRangeList[static_cast<std::size_t>(style)], WalkCatchHeight};
  if (action != PrepareAttackThrows) return SkillCatchBox;
  return style == StyleKbn::Gi ? GiCatchBox : ComboCatchBox;
}

void Pose(Enemy& enemy, HoldKbn pose, int x, int y, int lift, DirectionKbn facing) {
  switch (pose) {
    case HoldKbn::Differ: return;
    case HoldKbn::Normal: return enemy.SetPatternHold(x, y, lift, facing);
    case HoldKbn::Strong: return enemy.SetPatternHoldStrong(x, y, lift, facing);
    case HoldKbn::Bound: return enemy.SetPatternHoldBound(x, y, lift, facing);
    case HoldKbn::FaceDown: return enemy.SetPatternHoldFaceDown(x, y, lift, facing);
    case HoldKbn::FaceUp: return enemy.SetPatternHoldFaceUp(x, y, lift, facing);
    case HoldKbn::FaceUpReverse: return enemy.SetPatternHoldFaceUp(x, y, lift, DirectionReverse(facing));
    case HoldKbn::UpsideDown: return enemy.SetPatternHoldUpsideDown(x, y, lift, facing);
    case HoldKbn::UpsideDownReverse: return enemy.SetPatternHoldUpsideDown(x, y, lift, DirectionReverse(facing));
  }
}

}  // namespace

void MyCharacter::CatchJudge(Fight& fight) {
  if (!IsAction(Walk, PrepareAttackThrows, PrepareSkillTai1, PrepareSkillTai2)) return;

  const CatchBox box = CatchBoxOf(actionKbn, styleKbn);
  Enemy* const target = FindCatchTarget(fight);
  if (!target || actionCount > box.lastFrame) return;

  const float left = cX + fight.stage.GetStageX() - (directionKbn == DirectionKbn::Left ? box.width : 0);
  if (!target->HitJudge(static_cast<int>(left), static_cast<int>(cY) - box.height / 2, box.width, box.height)) return;

  holdTargetEnemy = target;
  StartCatch(fight);
  fight.status.UpdatePowerGauge(*target);
}

// Only the nearest enemy ahead is reached for.
Enemy* MyCharacter::FindCatchTarget(const Fight& fight) const {
  const float areaX = cX + fight.stage.GetStageX();
  Enemy* nearest = nullptr;
  float nearestDistance = FarthestCatchTarget;
  for (Enemy* enemy : fight.enemyList) {
    const float ahead = (enemy->GetX() - areaX) * DirectionScale(directionKbn);
    const float distance = ahead + std::abs(enemy->GetY() - cY);
    if (ahead >= 0 && distance < nearestDistance && CanCatch(*enemy)) {
      nearest = enemy;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool MyCharacter::CanCatch(const Enemy& enemy) const {
  if (!enemy.IsInPlay() || !enemy.IsSurvival()) return false;
  if (IsAction(PrepareSkillTai1, PrepareSkillTai2)) return !enemy.IsThrowsInvincible();
  if (actionKbn == PrepareAttackThrows && styleKbn == StyleKbn::Gi) return enemy.IsActionStandUp();
  return !enemy.IsInvincible() && enemy.GetJumpHeight() == 0;
}

// The action that reached for the enemy decides what becomes of it.
void MyCharacter::StartCatch(Fight& fight) {
  switch (actionKbn) {
    case PrepareSkillTai1: return ContinueSkill(SkillTai1, patterns.skillTai1);
    case PrepareSkillTai2: ContinueSkill(SkillTai2, patterns.skillTai2); return TakeOffSkillTai2();
    case PrepareAttackThrows: return SetPatternAttackThrows(fight.stage);
    default:
      attack1Count = 0;
      SetPatternCatch();
      fight.hitEffectList.AddEmpty();
  }
}

void MyCharacter::SetPatternAttackThrows(const StageManager& stage) {
  if (styleKbn != StyleKbn::Gi) {
    return StartThrow(AttackThrows, IsTai() ? patterns.attackThrowsTai : patterns.attackThrowsShin);
  }
  // With a wall at the hero's back the throw goes the other way.
  const float behind = cX - GiThrowsRoom * DirectionScale(directionKbn);
  if (stage.GetStageEdgeStopX(behind, cY) != behind) directionKbn = DirectionReverse(directionKbn);
  StartThrow(AttackThrows, patterns.attackThrowsGi);
}

void MyCharacter::TakeOffSkillTai2() {
  quick = QuickSpeedSkillTai2;
  JumpBack(HeroJump::BigArc);
}

// Each blow that the enemy has taken in this grab brings its escape nearer.
void MyCharacter::SetPatternCatch() {
  StartAction(Catch, IsTai() ? patterns.catch2 : patterns.catch1);
  catchTimeCount = gameProperty.Random(1, CatchTimeLostPerHit * attack1Count);
}

void MyCharacter::CatchAttackAction(const KeyStateTable& keys) {
  using enum KeyKbn;
  if (keys.IsPressed(Right) || keys.IsPressed(Down) || keys.IsPressed(Up) || keys.IsPressed(Left)) {
    // Throws go backwards, so the hero turns away from where the enemy is to fly: to the left only for Left alone,
    // to the right for any other key, diagonals with Left included.
    const bool isLeftAlone = !(keys.IsPressed(Right) || keys.IsPressed(Down) || keys.IsPressed(Up));
    directionKbn = isLeftAlone ? DirectionKbn::Right : DirectionKbn::Left;
    prevActionKbn = Throws;
    if (IsTai()) return StartThrow(AttackThrows, patterns.attackThrowsTai);
    return StartThrow(Throws, patterns.catchThrows);
  }

  prevActionKbn = CatchAttack;
  if (attack1Count < CatchAttacksBeforeFinish) {
    return StartAction(CatchAttack, IsTai() ? patterns.catchAttack2 : patterns.catchAttack1);
  }
  StartAction(CatchAttackFinish, patterns.catchAttackFinish);
  attack1Count = 0;
}

void MyCharacter::StartThrow(HeroActionKbn action, PatternEntries pattern) {
  StartAction(action, pattern);
  attack1Count = 0;
  SetInvincibleForPattern(ForStyle(StyleKbnThrowsInvincible));
  EarnEnergy(2 * energyRecovery);
}

void MyCharacter::SetPatternJumpThrows() {
  if (jumpDirectionKbn == JumpDirectionKbn::Right) directionKbn = DirectionKbn::Right;
  if (jumpDirectionKbn == JumpDirectionKbn::Left) directionKbn = DirectionKbn::Left;
  StartAction(JumpThrows, patterns.jumpThrows);
  attack1Count = 0;
  invincibilityCount = 0;
  prevActionKbn = JumpThrows;
}

// Does to the held enemy what the current frame says.
void MyCharacter::HandleHeldEnemy(Fight& fight) {
  if (!holdTargetEnemy) return;

  if (const CharacterImageData& frame = CurrentFrame(); frame.holdKbn != HoldKbn::Differ) {
    if (!IsSurvival()) return SetPatternNormal();  // A hero without life has no grip.
    const float x = cX + fight.stage.GetStageX() + frame.changeX * DirectionScale(directionKbn);
    Pose(*holdTargetEnemy, frame.holdKbn, static_cast<int>(x), static_cast<int>(cY), frame.changeY + jump.Height(),
         directionKbn);
    fight.status.ViewEnemyPowerGauge();
  }

  if (GetAttackDownKbn() == AttackDownKbn::AttackThrows) {
    SlamHeldEnemy(fight);
  } else if (GetAttackDownKbn() == AttackDownKbn::Throws) {
    holdTargetEnemy->SetPatternThrowsDown(directionKbn);
    fight.status.UpdatePowerGauge(*holdTargetEnemy);
    InitHoldEnemy();
  }
}

void MyCharacter::SlamHeldEnemy(Fight& fight) {
  // The special moves keep hold of the enemy, to slam it again.
  const bool isRelease = actionKbn == AttackThrows;
  attack1Count = 0;
  const int damage = GetOffenceValue(fight.status.IsOffence(), holdTargetEnemy->GetDefence());
  holdTargetEnemy->SetThrowsAfter(damage, GetAttackThrowsEnemyDirection(),
                                  DirectionJumpDirectionKbn(DirectionReverse(directionKbn)), isRelease, fight);
  if (isRelease) InitHoldEnemy();
  gameProperty.audio.SetPlaySound(SeKbn::SHit);
  fight.hitEffectList.AddFull({cX - SlamDistance * DirectionScale(directionKbn), cY});
}

// The hero comes down from a jump on top of the held enemy.
void MyCharacter::EndJumpThrows(int magnification, bool isRelease, Fight& fight) {
  if (!holdTargetEnemy) return;
  const int damage = GetOffenceValue(magnification + ForStyle(StyleKbnThrowsAttackMagnification),
                                     fight.status.IsOffence(), holdTargetEnemy->GetDefence());
  holdTargetEnemy->SetThrowsAfter(damage, GetAttackThrowsEnemyDirection(), DirectionJumpDirectionKbn(directionKbn),
                                  isRelease, fight);
  gameProperty.audio.SetPlaySound(SeKbn::Down);
  fight.hitEffectList.AddFull({cX - JumpThrowsDistance * DirectionScale(directionKbn), cY});
}

// The last such landing: the hero lets go and hops clear.
void MyCharacter::FinishJumpThrows(int magnification, Fight& fight) {
  StartAction(JumpThrowsBound, patterns.jumpThrowsBound);
  SetInvincibleForPattern(RecoveryGrace);
  JumpBack(HeroJump::SmallArc);
  EndJumpThrows(magnification, /*isRelease=*/true, fight);
  InitHoldEnemy();
}

int MyCharacter::GetEnemyThrowsDamage(bool isOffence, int enemyDefence) const {
  return GetOffenceValue(ForStyle(StyleKbnThrowsAttackMagnification) + ThrowsMagnification, isOffence, enemyDefence);
}

// Sets the held enemy down, and returns it if there was one.
Enemy* MyCharacter::LetGo() {
  if (holdTargetEnemy) {
    holdTargetEnemy->InitHoldY();
    attack1Count = 0;
  }
  return std::exchange(holdTargetEnemy, nullptr);
}

void MyCharacter::EndCatch() {
  if (Enemy* enemy = LetGo()) enemy->SetPatternKnockDown();
}

void MyCharacter::EndJumpCatch() {
  if (Enemy* enemy = LetGo()) enemy->SetPatternJumpKnockDown(directionKbn);
}

void MyCharacter::CancelCatch() {
  Enemy* const enemy = LetGo();
  if (!enemy || !enemy->IsHold()) return;
  // One that has been slammed lifeless must fall: on its feet it could never be hit again, nor leave play.
  if (enemy->IsSurvival()) {
    enemy->SetPatternNormal();
  } else {
    enemy->SetPatternKnockDown();
  }
}

}  // namespace dolgaran
