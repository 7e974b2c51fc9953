// Being hit, knocked down, knocked out and revived.
#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/items/equipment_catalogue.h"
#include "stage/projectiles/fly_item.h"
#include "stage/sprite_hit_effect.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;

constexpr int BodyWidth = 100;
constexpr int BodyHeight = 48;
constexpr int BlowNearEdge = 24;  // A blow covers the floor from this far ahead of its attacker out to its reach.
constexpr int EnemyBlowHeight = 10;
constexpr int FlyItemBlowHeight = 3;
constexpr int FlyItemNotHitHeight = 120;
constexpr int HitEffectHeight = 120;
constexpr int HitEarthquake = 10;
constexpr int BehindHolder = 2;  // In depth, so that the holder is drawn over the hero.
constexpr int RevivalGrace = 5;
constexpr float QuickSpeedKnockDown = 6;

SeKbn HitSound(AttackDownKbn kbn, bool isInAir) {
  if (kbn == AttackDownKbn::Slash) return SeKbn::Stab;
  return kbn == AttackDownKbn::Normal && !isInAir ? SeKbn::SSHit : SeKbn::SHit;
}

}  // namespace

bool MyCharacter::HitDamageLogic(Enemy& enemy, Fight& fight) {
  if (!TakeBlow(enemy, EnemyBlowHeight, fight)) return false;
  fight.status.UpdatePowerGauge(enemy);
  return true;
}

// Above the height limit the item passes underneath, and TakeBlow is not even tried.
bool MyCharacter::HitDamageLogic(const FlyItem& flyItem, Fight& fight) {
  return jump.Height() <= FlyItemNotHitHeight && TakeBlow(flyItem, FlyItemBlowHeight, fight);
}

bool MyCharacter::HitJudge(int x, int y, int width, int height) const {
  if (lostFlg || !IsSurvival()) return false;
  // The box is centred on the hero's floor position: at (400, 430) it spans x 350 to 450 and y 406
  // to 454. Jump height plays no part.
  const Rect body{static_cast<int>(cX) - BodyWidth / 2, static_cast<int>(cY) - BodyHeight / 2, BodyWidth, BodyHeight};
  return Utility::HitJudgement({x, y, width, height}, body);
}

int MyCharacter::GetDefenceValue() const { return defence + BodyBonus(gameProperty.saveData); }

bool MyCharacter::IsAttackPossible() const {
  return IsSurvival() && !IsAction(KnockDown, JumpKnockDown, Bound, StandUp);
}

// Nothing about the hero changes until the reaction is accepted, so a false return leaves life,
// energy and any held enemy as they were.
bool MyCharacter::TakeBlow(const SpriteCharacter& attacker, int height, Fight& fight) {
  const AttackDownKbn kbn = attacker.GetAttackDownKbn();
  const DirectionKbn direction = attacker.GetDirectionKbn();
  const int reach = attacker.GetHitRangeWidth();
  // Attackers stand in area coordinates and the hero in view coordinates, so the scroll is taken
  // off first.
  const int x = static_cast<int>(attacker.GetX()) - static_cast<int>(fight.stage.GetStageX());
  // With the attacker at view x 300 and a reach of 90, the blow covers 324 to 390 facing right and
  // 210 to 276 facing left.
  const int left = direction == DirectionKbn::Right ? x + BlowNearEdge : x - reach;
  const int top = static_cast<int>(attacker.GetY()) - height / 2;
  // A stone's reach is short of the near edge. Its box then has a negative width, and must still hit.
  if (!HitJudge(left, top, reach - BlowNearEdge, height)) return false;
  // Invincibility stops every kind but DownHitAttack, which still reaches a hero who is being
  // knocked down.
  if (IsInvincibility() && !(kbn == AttackDownKbn::DownHitAttack && IsAction(KnockDown, JumpKnockDown))) return false;

  const int damage = attacker.GetDamageValue(fight.status.IsDefence(), GetDefenceValue());
  const bool isInAir = jump.Height() > 0;
  // This has to run before power is reduced, since ReactOnGround compares the damage with the life
  // the hero had before the blow.
  if (!(isInAir ? ReactInAir(kbn, direction) : ReactOnGround(kbn, direction, damage))) return false;

  gameProperty.audio.SetPlaySound(HitSound(kbn, isInAir));
  // Does nothing if ReactInAir has already released the enemy, because LetGo then finds none.
  EndCatch();
  fight.stage.SetEarthQuakeValue(HitEarthquake);
  fight.hitEffectList.AddFull({cX, top - HitEffectHeight});
  power -= damage;
  // A blow taken earns the full energyRecovery, where RecoveryEnergy gives half of it for a blow
  // landed.
  EarnEnergy(energyRecovery);
  fight.status.SetPowerDamage(damage);
  UpdateDrawPosition();
  return true;
}

// False when that kind of attack passes under a hero in the air.
bool MyCharacter::ReactInAir(AttackDownKbn kbn, DirectionKbn attackerDirection) {
  switch (kbn) {
    case AttackDownKbn::Normal:
    case AttackDownKbn::Down:
    case AttackDownKbn::Slash:
    case AttackDownKbn::DownHitAttack: break;
    default: return false;
  }
  // Must precede StartFall, which replaces both the action tested here and the direction in which
  // the enemy is dropped.
  if (IsAction(CatchJump, JumpThrows)) EndJumpCatch();
  StartFall(JumpKnockDown, patterns.jumpKnockDown, attackerDirection);
  jump.Fall();
  return true;
}

bool MyCharacter::ReactOnGround(AttackDownKbn kbn, DirectionKbn attackerDirection, int damage) {
  switch (kbn) {
    case AttackDownKbn::Normal:
    case AttackDownKbn::Strong:
      // A blow that would use up the remaining life knocks the hero down instead of making him
      // flinch: with power 30, damage 29 flinches and damage 30 falls.
      if (damage >= power) break;
      if (kbn == AttackDownKbn::Normal) {
        Flinch(WeakDamage, patterns.weakDamage);
      } else {
        Flinch(StrongDamage, patterns.strongDamage);
      }
      return true;
    case AttackDownKbn::Down:
    case AttackDownKbn::Sliding:
    case AttackDownKbn::Slash:
    case AttackDownKbn::DownHitAttack: break;
    default: return false;
  }
  StartFall(KnockDown, patterns.knockDown, attackerDirection);
  jump.Start(HeroJump::SmallArc);
  return true;
}

void MyCharacter::Flinch(HeroActionKbn action, PatternEntries pattern) {
  StartAction(action, pattern);
  EndCombo();
  // Together with the closed window this makes the next attack start again from the first blow.
  prevActionKbn = action;
  jump.Stop();
}

// The hero faces the attacker and flies away from it.
void MyCharacter::StartFall(HeroActionKbn action, PatternEntries pattern, DirectionKbn attackerDirection) {
  StartAction(action, pattern);
  SetInvincibleForPattern(RecoveryGrace);
  EndCombo();
  directionKbn = DirectionReverse(attackerDirection);
  jumpDirectionKbn = DirectionJumpDirectionKbn(attackerDirection);
  quick = QuickSpeedKnockDown;
}

// The jump direction is left alone, so the bounce carries on the way the fall was going.
void MyCharacter::SetPatternBound() {
  StartAction(Bound, patterns.bound);
  SetInvincibleForPattern(RecoveryGrace);
  jump.Start(HeroJump::SmallArc);
  quick = QuickSpeedKnockDown;
}

void MyCharacter::SetPatternStandUp() {
  StartAction(StandUp, patterns.standUp);
  SetInvincibleForPattern(RecoveryGrace);
  EndCombo();
}

void MyCharacter::SetPatternKo() {
  StartAction(Ko, patterns.ko);
  // Ends the drift left over from the knock-down speed.
  quick = 0;
  jump.Stop();
}

void MyCharacter::SetPatternHold(int x, int y, DirectionKbn holderDirection) {
  // A hold ends in the stance, where a hero without life could neither act nor be knocked out.
  if (!IsSurvival()) return;
  StartAction(Hold, patterns.hold);
  cX = x;
  cY = y - BehindHolder;
  directionKbn = DirectionReverse(holderDirection);
  jump.Stop();
  // A held hero can be hit, even if he was caught during a spell of invincibility.
  invincibilityCount = 0;
}

void MyCharacter::Revival(DirectionKbn stageDirection) {
  // Life and lostFlg are both restored, as HitJudge turns down every hit while either says the
  // hero is out.
  power = maxPower;
  lostFlg = false;
  cX = StartPoint.x;
  cY = StartPoint.y;
  directionKbn = stageDirection;
  // The qualified name is needed because inside the class plain Revival finds this method, not the
  // action.
  StartAction(HeroActionKbn::Revival, patterns.revival);
  SetInvincibleForPattern(RevivalGrace);
  EndCombo();
  jump.Start(HeroJump::RevivalArc);
  // The hero comes in straight, whatever direction the last fall had left behind.
  jumpDirectionKbn = JumpDirectionKbn::Vertical;
}

}  // namespace dolgaran
