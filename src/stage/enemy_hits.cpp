// What the hero's blows, grabs and throws do to an enemy.

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/sprite_hit_effect.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

// Side of the square body box that HitJudge centres on the catch-hold point: with that point at
// (300, 200), the box runs from 280 to 320 across and from 180 to 220 down.
constexpr int BodySize = 40;
constexpr int NotHitHeight = 72;  // Ordinary blows pass under anything higher.
constexpr int InitShakeValue = 32;
constexpr int LandingEarthquake = 40;
// A step along the jump arc, not a height; FlyOff puts it straight into jumpCount, so the flight
// skips the first steps of the rise.
constexpr int StrongDownArcStart = 7;

// The sound and the flash of a landed blow.
struct Impact {
  SeKbn sound;
  bool isFullFlash;
  // How far above the foot point the flash is drawn.
  int flashHeight;
};

struct ImpactRow {
  AttackDownKbn attackDownKbn;
  Impact onGround;
  Impact inAir;
};

constexpr bool Full = true;
constexpr bool Short = false;
// HitLogic looks up its row by attackDownKbn and uses the result without testing for a miss, so a
// new kind of blow that can reach it needs a row here first.
constexpr std::array<ImpactRow, 6> Impacts{{
    {AttackDownKbn::Normal, {SeKbn::Hit, Short, 160}, {SeKbn::SHit, Short, 96}},
    {AttackDownKbn::Strong, {SeKbn::SHit, Full, 128}, {SeKbn::SSHit, Short, 96}},
    {AttackDownKbn::Down, {SeKbn::SSHit, Full, 160}, {SeKbn::SSHit, Full, 96}},
    {AttackDownKbn::Skill, {SeKbn::SSHit, Full, 160}, {SeKbn::SSHit, Full, 96}},
    {AttackDownKbn::StrongDown, {SeKbn::SSHit, Full, 128}, {SeKbn::SSHit, Full, 128}},
    {AttackDownKbn::ThrowsAttack, {SeKbn::SHit, Full, 128}, {SeKbn::SHit, Short, 96}},
}};

}  // namespace

// The box is given in area coordinates, not view coordinates. An enemy out of play or without
// power is refused, and both ways of being struck, by the hero and by a thrown body, rely on this
// to leave the beaten alone.
bool Enemy::HitJudge(int x, int y, int width, int height) const {
  if (!IsInPlay() || !IsSurvival()) return false;
  return Utility::HitJudgement({x, y, width, height},
                               {GetCatchHoldX() - BodySize / 2, GetCatchHoldY() - BodySize / 2, BodySize, BodySize});
}

bool Enemy::HitDamageLogic(Fight& fight) {
  MyCharacter& myChara = fight.myChara;
  if (!CanBeHitBy(myChara) || !IsInReachOf(myChara, fight.stage.GetStageX())) return false;

  // CanBeHitBy refuses while this is set, so one blow cannot land again on the following frames.
  attackHitFlag = true;
  // Turned to face the hero before any pattern starts, because SetPatternKnockDown sends the enemy
  // backward from its own facing.
  directionKbn = DirectionReverse(myChara.GetDirectionKbn());
  const AttackDownKbn attackDownKbn = myChara.GetAttackDownKbn();
  if (TakeDamage(myChara.GetOffenceValue(fight.status.IsOffence(), defence), fight)) {
    KoLogic(fight);
    // The hero must not go on holding an enemy who has just lost its last power.
    if (myChara.IsHoldEnemy(*this)) myChara.InitHoldEnemy();
  }
  // Runs after TakeDamage, since it asks IsSurvival to choose between a flinch and a fall.
  HitLogic(attackDownKbn, myChara.GetDirectionKbn(), fight);
  myChara.RecoveryEnergy();
  shakeValue = InitShakeValue;
  return true;
}

bool Enemy::CanBeHitBy(const MyCharacter& myChara) const {
  // allInvincibilityCount stops every blow, while invincibilityCount, tested further down, still
  // lets some skill attacks through.
  if (!myChara.IsHitAttack() || attackHitFlag || allInvincibilityCount > 0) return false;

  const AttackDownKbn kbn = myChara.GetAttackDownKbn();
  const bool isOrdinary = kbn == AttackDownKbn::Normal || kbn == AttackDownKbn::Strong;
  if (isOrdinary && GetJumpHeight() > NotHitHeight) return false;
  if (invincibilityCount == 0) return true;

  // Special moves can juggle a falling enemy, until it starts to get up.
  const bool isGettingUp = IsActionStandUp() || (IsActionBound() && !FrameAhead(1));
  return myChara.IsHitSkillAttack() && !isGettingUp;
}

// The box of a blow runs from a little ahead of the hero's feet to the edge of his picture.
bool Enemy::IsInReachOf(const MyCharacter& myChara, float stageX) const {
  constexpr int MirrorShift = 32;
  constexpr int NearGap = 24;
  constexpr int Overreach = 4;
  constexpr int EscapeMoveMargin = 12;  // The move that breaks out of a crowd hits this much further all round.

  const int reach = myChara.GetHitRangeWidth();
  const int band = myChara.GetHitRangeHeight();
  const int heroX = static_cast<int>(myChara.GetX()) + static_cast<int>(stageX);
  // With reach 100 and the hero at 500 in the area, facing right gives a box from 524 to 604.
  // Facing left gives 392 to 472, the mirror image moved 4 further out. The stage offset was added
  // to heroX because HitJudge works in area coordinates.
  const int left = NearGap + (myChara.GetDirectionKbn() == DirectionKbn::Left ? heroX - reach - MirrorShift : heroX);
  const int top = static_cast<int>(myChara.GetY()) - band / 2;
  const int width = reach - NearGap + Overreach;
  const int margin = myChara.IsActionSkillCommon1() ? EscapeMoveMargin : 0;
  return HitJudge(left - margin, top - margin, width + 2 * margin, band + 2 * margin);
}

// Called on the enemy that may be struck, not on the one thrown. The search stops at the first
// body that touches it, so two bodies at once still cost it damageValue only once per call.
void Enemy::ThrowAttackHitLogic(int damageValue, Fight& fight) {
  if (IsInvincible()) return;
  const auto body = std::ranges::find_if(fight.enemyList, [this](const Enemy* other) { return IsHitByBody(*other); });
  if (body == fight.enemyList.end()) return;

  attackHitFlag = true;
  if (TakeDamage(damageValue, fight)) KoLogic(fight);
  fight.myChara.RecoveryEnergySkillRecovery();
  HitLogic(AttackDownKbn::ThrowsAttack, (*body)->directionKbn, fight);
}

bool Enemy::IsHitByBody(const Enemy& body) const {
  // One that was thrown out of play stays in its slot, frozen on its last frame.
  if (&body == this || !body.IsInPlay() || body.GetAttackDownKbn() != AttackDownKbn::ThrowsAttack) return false;

  constexpr int Band = 24;
  constexpr int Lead = 48;
  // Head down, as it flies from a throw and lands, it sweeps half as much floor as when flung flat.
  const bool isHeadDown = body.GetCharaPatternImageNo() == body.kind.patterns.jumpThrowsEnd.front();
  const int length = body.CurrentCell().width / (isHeadDown ? 2 : 1);
  const int spare = length / 5;
  const int width = length + spare;
  // Puts the front edge spare + Lead ahead of the catch-hold point, with the rest trailing behind.
  // A cell 100 wide, flung flat and facing right, has spare 20 and width 120, so it covers 52
  // behind to 68 ahead; head down it covers 2 behind to 58 ahead.
  const int center = body.GetCatchHoldX() + DirectionScale(body.directionKbn) * (spare + Lead - width / 2);
  return HitJudge(center - width / 2, body.GetCatchHoldY() - Band / 2, width, Band);
}

// True when that leaves no power.
bool Enemy::TakeDamage(int damage, Fight& fight) {
  fight.status.UpdateDamageEnemyPowerGauge(*this, damage);
  // Clamped at zero: power 5 less damage 12 leaves 0. Damage to an enemy already at zero returns
  // true again, so a caller that runs KoLogic on that result should not strike the same beaten
  // enemy twice.
  power = std::max(0, power - damage);
  return !IsSurvival();
}

void Enemy::KoLogic(Fight& fight) {
  // bossKoLogic has to be set for any enemy with isAllKo. Such an enemy leaves no item, as the
  // drop is only tried in the other branch.
  if (isAllKo) {
    bossKoLogic->BossKo(*this);
  } else if (!dropItem.IsNull()) {
    dropItem.SetLocation(cX, cY);
    dropItem.SetActive(true);
    fight.itemList.Add(dropItem);
  }
}

void Enemy::HitLogic(AttackDownKbn attackDownKbn, DirectionKbn direction, Fight& fight) {
  // Read before jumpCount is cleared below; both the impact and the choice of fall depend on it.
  const bool isInAir = jumpCount > 0;
  const ImpactRow& row = *std::ranges::find(Impacts, attackDownKbn, &ImpactRow::attackDownKbn);
  const Impact& impact = isInAir ? row.inAir : row.onGround;
  // A plain punch's spark is set on the whole pixel of the foot point.
  const bool isPunch = !isInAir && attackDownKbn == AttackDownKbn::Normal;
  const Point foot = isPunch ? Point{std::trunc(cX), std::trunc(cY)} : Point{cX, cY};
  // The flash is placed in the view, so the stage offset comes off: a foot at 820 with the stage
  // at 600 flashes at 220.
  const Point flash{foot.x - fight.stage.GetStageX(), foot.y - impact.flashHeight};
  fight.gameProperty.audio.SetPlaySound(impact.sound);
  if (impact.isFullFlash) {
    fight.hitEffectList.AddFull(flash);
  } else {
    fight.hitEffectList.AddShort(flash);
  }

  jumpCount = 0;  // However high it was, the fall starts near the top of the arc.
  if (attackDownKbn == AttackDownKbn::StrongDown) {
    FlyOff(EnemyActionKbn::StrongDown, kind.patterns.strongDown, direction, StrongDownArcStart);
  } else if (isInAir) {
    SetPatternJumpKnockDown(attackDownKbn == AttackDownKbn::ThrowsAttack ? DirectionReverse(directionKbn) : direction);
  } else if (attackDownKbn == AttackDownKbn::Normal && IsSurvival()) {
    Flinch(EnemyActionKbn::WeakDamage, kind.patterns.weakDamage);
  } else if (attackDownKbn == AttackDownKbn::Strong && IsSurvival()) {
    Flinch(EnemyActionKbn::StrongDamage, kind.patterns.strongDamage);
  } else {
    SetPatternKnockDown();
  }
}

void Enemy::SetPatternKnockDown() {
  StartInvincibleAction(EnemyActionKbn::KnockDown, kind.patterns.knockDown, HandOverFrames);
  jumpArcKbn = JumpArcKbn::Small;
  // Any value above zero counts as being in the air for HitLogic and DownLogic, so a blow during
  // this fall takes the airborne branch.
  jumpCount = 1;
  jumpDirectionKbn = DirectionJumpDirectionKbn(DirectionReverse(directionKbn));
  SetEnemyNormal();
}

void Enemy::SetPatternJumpKnockDown(DirectionKbn direction) {
  constexpr int ArcTop = 16;
  constexpr int HeightPerStep = 18;
  StartPattern(kind.patterns.jumpKnockDown);  // The height is that of the falling pose.
  // The higher the pose, the earlier the step and the longer the fall still to come: height 90
  // starts at 16 - 5 = 11, height 0 at 16.
  FlyOff(EnemyActionKbn::JumpKnockDown, kind.patterns.jumpKnockDown, direction,
         ArcTop - GetJumpHeight() / HeightPerStep);
}

// Flies backward toward `direction`, on the arc that it last used.
void Enemy::FlyOff(EnemyActionKbn action, PatternEntries pattern, DirectionKbn direction, int arcStart) {
  StartInvincibleAction(action, pattern);
  directionKbn = DirectionReverse(direction);
  jumpDirectionKbn = DirectionJumpDirectionKbn(direction);
  jumpCount = arcStart;
  holdY = 0;
  SetEnemyNormal();
}

void Enemy::DownLogic() {
  // On the large arc it is out of the view, and must come down by itself.
  if (!activeFlg || !IsSurvival() || jumpArcKbn == JumpArcKbn::Large) return;
  if (jumpCount == 0) {
    SetPatternKnockDown();
  } else {
    // Cleared first, as in HitLogic, so that the height is taken from the falling pose and not
    // from the old jump.
    jumpCount = 0;
    SetPatternJumpKnockDown(DirectionReverse(directionKbn));
  }
}

// Fells the enemy without TakeDamage or KoLogic, so it drops no item, and its experience is
// cleared.
void Enemy::KnockOutWithBoss() {
  power = 0;
  holdY = 0;
  experience = 0;
  if (GetJumpHeight() > 0) {
    SetPatternJumpKnockDown(DirectionReverse(directionKbn));
  } else {
    SetPatternKnockDown();
  }
}

void Enemy::Lost() {
  power = 0;
  experience = 0;
  lostFlg = true;
  SetActive(false);
}

// `place` is the spot on the floor and `lift` the height above it, kept apart in holdY so that cY
// still tells the depth. Clearing jumpCount ends any jump, so a blow on a held enemy counts as one
// on the ground.
void Enemy::StartHold(EnemyActionKbn action, PatternEntries pattern, Point place, int lift, DirectionKbn facing) {
  constexpr int BehindHolder = 2;  // In depth, so that the holder's hands are drawn over it.
  StartAction(action, pattern);
  cX = place.x;
  cY = place.y - BehindHolder;
  holdY = lift;
  jumpCount = 0;
  directionKbn = facing;
  if (action != EnemyActionKbn::Hold) shakeValue = 0;  // Only the first pose takes blows.
  SetEnemyNormal();
}

void Enemy::SetPatternHold(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::Hold, kind.patterns.hold, {x, y}, addY, DirectionReverse(direction));
}

void Enemy::SetPatternHoldStrong(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::Hold2, kind.patterns.holdStrong, {x, y}, addY, DirectionReverse(direction));
}

void Enemy::SetPatternHoldFaceDown(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::HoldUp1, kind.patterns.holdFaceDown, {x, y}, addY, DirectionReverse(direction));
}

// From this pose on the enemy faces along `direction`; the three poses above turn it against it.
void Enemy::SetPatternHoldFaceUp(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::HoldUp2, kind.patterns.holdFaceUp, {x, y}, addY, direction);
}

void Enemy::SetPatternHoldUpsideDown(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::HoldDown, kind.patterns.holdUpsideDown, {x, y}, addY, direction);
}

void Enemy::SetPatternHoldBound(int x, int y, int addY, DirectionKbn direction) {
  StartHold(EnemyActionKbn::HoldBound, kind.patterns.holdBound, {x, y}, addY, direction);
}

void Enemy::SetPatternThrowsDown(DirectionKbn direction) {
  StartInvincibleAction(EnemyActionKbn::ThrowsDown, kind.patterns.throwsDown);
  jumpArcKbn = JumpArcKbn::Throws;
  jumpCount = 1;
  jumpDirectionKbn = DirectionJumpDirectionKbn(DirectionReverse(direction));
  holdY = 0;
  shakeValue = 0;
}

void Enemy::SetThrowsAfter(int damage, DirectionKbn direction, JumpDirectionKbn jumpDirection, bool isRelease,
                           Fight& fight) {
  // TakeDamage stands first so that the damage lands even when isRelease is false; with the
  // operands swapped it would be skipped. Only a release runs KoLogic.
  if (TakeDamage(damage, fight) && isRelease) KoLogic(fight);
  StartInvincibleAction(EnemyActionKbn::JumpThrowsEnd, kind.patterns.jumpThrowsEnd, HandOverFrames);
  holdY = 0;
  shakeValue = InitShakeValue;
  jumpCount = 0;
  jumpDirectionKbn = jumpDirection;
  directionKbn = direction;
  fight.stage.SetEarthQuakeValue(LandingEarthquake);
  fight.gameProperty.audio.SetPlaySound(SeKbn::SHit);
}

}  // namespace dolgaran
