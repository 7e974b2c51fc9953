/*
 * Runs an enemy's frame: it waits for the view, then steps its pattern, moves by the current cell,
 * is kept on the floor, decides and is drawn. The Set and Start methods only choose an action and
 * its pattern; the movement reads both on later frames, and PatternEndLogic picks what follows
 * when the pattern runs out. A jumpCount above 0 means flight, which runs beside the pattern and
 * can end before or after it. cX is measured in the area, so the view's left edge is subtracted
 * for drawing.
 */
#include "stage/enemy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/enemy_jump_data.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

using enum EnemyActionKbn;

constexpr float UnseenX = -800;
constexpr int MinEntryMargin = 56;
constexpr int MaxEntryMargin = 92;
constexpr int WallNearView = 32;

// An opening attack sets off at a speed of its own, until the enemy next stands.
constexpr float StartQuickJump = 8;
constexpr float StartQuickSliding = 10;
constexpr float StartQuickRush = 4;
constexpr int RushAimOffset = 5;

constexpr int JumpThroughHeight = 120;
constexpr float DodgeStepX = 2;

// Pixels a frame, in flight.
constexpr float KnockedBackSpeed = 5;
constexpr float KnockedOutSpeed = 7;
constexpr float ThrownSpeed = 7;
constexpr float FlungSpeed = 8;

}  // namespace

Enemy::Enemy(const EnemyKind& enemyKind, EnemySetup setup)
    : kind(enemyKind),
      startActionX(setup.startActionX),
      appearanceFlg(IsRightSide(setup.position)),
      startAttackFlg(setup.startAttackFlg),
      isAllKo(setup.isAllKo),
      experience(setup.experience),
      dropItem(std::move(setup.dropItem)),
      waitSlots(std::move(setup.waitSlots)),
      waitCount(setup.waitCount) {
  imageRange = kind.look.imageRange;
  imageData = kind.look.imageData;
  cX = UnseenX;
  cY = setup.depth;
  power = maxPower = setup.life;
  offence = setup.offence;
  defence = setup.defence;
  if (kind.projectile) flyItem = std::make_unique<FlyItem>(*kind.projectile, offence);
  // Named with its class because a virtual call from a constructor does not reach a subclass. It
  // also gives quick its first value.
  Enemy::SetPatternNormal();
}

void Enemy::InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                     Canvas shadowCanvas) {
  InitShadow(enemyTexture[kind.look.imageNo], shadowCanvas);
  InitImage(enemyTexture[kind.look.imageNo], charaCanvas);
  SetImageActive(false);
  if (flyItem) flyItem->InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  if (!dropItem.IsNull()) {
    dropItem.InitDraw(0, gameProperty, charaCanvas);
    dropItem.SetActive(false);
  }
}

void Enemy::Loop(Fight& fight) {
  if (lostFlg || (!activeFlg && !TryEnter(fight))) return;

  CountDownInvincibility();
  // The step comes before the read, and PatternEnd is a marker rather than a picture, so a new
  // pattern has to be started before anything below asks for the current frame.
  if (charaPaternImageNo[++actionCount] == PatternEnd) PatternEndLogic(fight);
  // The end of a knock-out sets lostFlg just above; without this second check the lost enemy would
  // still move and decide.
  if (lostFlg) return;

  MoveOnGround(fight.myChara.GetY());
  if (jumpCount > 0) MoveInAir(fight.gameProperty);
  const float stageX = fight.stage.GetStageX();
  // A held enemy stays where the hold put it, even outside the floor's limits. For the others, the
  // edge test works in view coordinates, hence the subtraction and the addition of stageX.
  if (!fight.myChara.IsHoldEnemy(*this)) {
    cY = std::clamp<float>(cY, StageActionRangeOver, StageActionRangeUnder);
    cX = fight.stage.GetStageEdgeStopX(cX - stageX, cY) + stageX;
  }
  EnemyActionPattern(fight);
  UpdateDrawPosition(stageX);
}

bool Enemy::TryEnter(Fight& fight) {
  const StageManager& stage = fight.stage;
  // In an area that scrolls right with startActionX 500, it stays out at 499 and enters at 500;
  // scrolling left, it enters once the view has come down to 500.
  if (stage.IsDirectionRight() ? stage.GetStageX() < startActionX : stage.GetStageX() > startActionX) return false;

  // Placing comes before the opening attack, since a jump takes its direction from the facing set
  // here and a rush is aimed from the new cX.
  PlaceOutsideView(stage, fight.gameProperty.Random(MinEntryMargin, MaxEntryMargin));
  SetActive(true);
  jumpCount = 0;
  power = maxPower;
  if (startAttackFlg) {
    StartAttack(HeroPoint(fight));
  } else {
    SetPatternNormal();
  }
  SetBike(fight);
  return true;
}

void Enemy::PlaceOutsideView(const StageManager& stage, int margin) {
  const float left = stage.GetStageX();
  const float right = left + ScreenWidth;
  // A wall of 0 means there is none on that side. With a left wall of 50, an enemy due from the
  // left is walled off while the view's left edge is at 82 or less, and then enters from the right
  // at the greatest depth.
  const int wall = appearanceFlg ? stage.GetRightWall() : stage.GetLeftWall();
  const float roomBeyondView = appearanceFlg ? stage.GetStageWidth() - right : left;

  // Nobody can come through an end wall, so it comes round the other side.
  const bool isWalledOff = wall > 0 && roomBeyondView <= wall + WallNearView;
  if (isWalledOff) cY = StageActionRangeUnder;
  const bool fromRight = appearanceFlg != isWalledOff;
  cX = fromRight ? right + margin : left - margin;
  directionKbn = fromRight ? DirectionKbn::Left : DirectionKbn::Right;
}

void Enemy::StartAttack(Point hero) {
  // Runs after the pattern is started, so a rush has already worked out its step in depth from the
  // earlier speed; the opening speed changes only how fast it runs.
  const auto openAt = [this](float speed) {
    quick = speed;
    waitCount = 0;
  };
  switch (kind.opening) {
    case OpeningKbn::None: break;
    case OpeningKbn::WaitPrimed: waitCount = CurrentSlot().wait; break;
    case OpeningKbn::Slide:
      SetPatternSliding();
      openAt(StartQuickSliding);
      break;
    case OpeningKbn::Jump:
      StartJump(Jump);
      openAt(StartQuickJump);
      break;
    case OpeningKbn::RushStart:
      // Coming from outside the view, it steers a pixel a frame harder toward the hero's lane.
      StartRush(kind.patterns.rushStart, hero, cY < hero.y + RushAimOffset ? 1 : -1);
      openAt(StartQuickRush);
      break;
    case OpeningKbn::Rush:
      StartRush(kind.patterns.rush, hero);
      openAt(StartQuickRush);
      break;
    case OpeningKbn::RushAtOwnSpeed: StartRush(kind.patterns.rush, hero); break;
    case OpeningKbn::Throw:
      SetPatternAttack2();
      waitCount = 0;
      break;
    case OpeningKbn::Ride: SetPatternAttack2(); break;
  }
}

void Enemy::CountDownInvincibility() {
  constexpr int BlinkPeriod = 10;
  constexpr int SolidFrames = 6;
  constexpr float BlinkAlpha = 0.5F;

  if (invincibilityCount > 0) --invincibilityCount;
  if (allInvincibilityCount > 0) {
    --allInvincibilityCount;
    // Remainders 0 to 5 are solid and 6 to 9 faint. From 20, the count drops to 19 and shows four
    // faint frames, six solid, four faint, six solid, so the blinking ends on a solid picture.
    image.SetAlpha(allInvincibilityCount % BlinkPeriod < SolidFrames ? 1 : BlinkAlpha);
  }
}

void Enemy::PatternEndLogic(Fight& fight) {
  switch (actionKbn) {
    case Walk:
    case Back:
      xMoveKbn = XMoveKbn::Neutral;
      yMoveKbn = YMoveKbn::Neutral;
      SetPatternNormal();
      break;
    case KnockDown:
    case Bound:
      // A fall leads to standing up or to the knock-out, depending on the power left. Both set a
      // fresh invincibility, so the enemy can't be struck while it changes over.
      if (IsSurvival()) {
        StartInvincibleAction(StandUp, kind.patterns.standUp);
      } else {
        StartInvincibleAction(Ko, kind.patterns.ko, HandOverFrames);
      }
      break;
    case ThrowsDown:
      // The throw's damage is dealt only now, when the falling pattern is over, and counts as a
      // release, so it can knock the enemy out.
      SetThrowsAfter(fight.myChara.GetEnemyThrowsDamage(fight.status.IsOffence(), defence), directionKbn,
                     jumpDirectionKbn, true, fight);
      break;
    case JumpKnockDown:
    case StrongDown:
    case JumpThrowsEnd: SetPatternBound(); break;
    case StandUp:
      SetPatternNormal();
      // Set after the return to normal, so the blinking covers the first frames in which it can
      // act again.
      allInvincibilityCount = kind.standUpInvincibilityCount;
      break;
    case Ko:
      lostFlg = true;
      SetImageActive(false);
      SetPatternNormal();
      break;
    case RushPrepare:
      // The hero's x is relative to the view, while a rush is aimed in the area, so stageX is
      // added.
      StartRush(kind.patterns.rush, {fight.stage.GetStageX() + fight.myChara.GetX(), fight.myChara.GetY()});
      break;
    default: SetPatternNormal();
  }
}

void Enemy::MoveOnGround(float heroDepth) {
  const int moveKbn = CurrentFrame().moveKbn;
  if (actionKbn == Walk || actionKbn == Back) {
    // For walks moveKbn only says whether this frame moves. For other actions it is a signed
    // multiplier: a speed of 2 and a moveKbn of 3, facing left, give a step of -6.
    if (moveKbn != 0) MoveByWalk(heroDepth);
    return;
  }

  const int ahead = DirectionScale(directionKbn);
  cX += quick * moveKbn * ahead;
  if (actionKbn == Rush && moveKbn > 0) cY += searchY;

  const bool dodgesUp = actionKbn == UpAvoid || actionKbn == UpJump;
  if (dodgesUp || actionKbn == DownAvoid || actionKbn == DownJump) {
    StepInDepth(dodgesUp ? YMoveKbn::Up : YMoveKbn::Down, GetDodgeStep());
    cX += DodgeStepX * ahead;
  }
}

void Enemy::MoveByWalk(float heroDepth) {
  const float ahead = quick * DirectionScale(directionKbn);
  if (xMoveKbn == XMoveKbn::Walk) cX += ahead;
  if (xMoveKbn == XMoveKbn::Back) cX -= ahead / 2;

  // Up means a smaller cY. Only an enemy that is closing in stops at the hero's lane; the others
  // walk on past it. At a speed of 3 it goes 3 ahead, 1.5 back and 1 in depth.
  const bool hasReachedLane = yMoveKbn == YMoveKbn::Up ? cY <= heroDepth : cY >= heroDepth;
  if (!attackRunFlg || !hasReachedLane) StepInDepth(yMoveKbn, quick / 3);
}

void Enemy::StepInDepth(YMoveKbn lane, float step) {
  if (lane == YMoveKbn::Up) cY -= step;
  if (lane == YMoveKbn::Down) cY += step;
}

void Enemy::MoveInAir(GameProperty& gameProperty) {
  cX += jumpDirectionKbn == JumpDirectionKbn::Left ? -GetJumpStepX() : GetJumpStepX();
  if (GetJumpArc()[++jumpCount] != PatternEnd) return;

  // Cleared before the bounce below, which sets it to 1 again; in the other order the bounce would
  // be lost.
  jumpCount = 0;
  // Knock-downs fly on whichever arc was last used, and this one would carry them out of the view.
  if (jumpArcKbn == JumpArcKbn::Large) jumpArcKbn = JumpArcKbn::Small;
  gameProperty.audio.SetPlaySound(SeKbn::Down);
  if (actionKbn == JumpKnockDown) SetPatternBound();
}

float Enemy::GetJumpStepX() const {
  switch (jumpArcKbn) {
    case JumpArcKbn::Small:
      if (actionKbn == StrongDown) return FlungSpeed;
      return IsSurvival() ? KnockedBackSpeed : KnockedOutSpeed;
    case JumpArcKbn::Normal: return quick;
    case JumpArcKbn::Throws: return ThrownSpeed;
    case JumpArcKbn::Large: break;
  }
  // The large arc goes straight up and down.
  return 0;
}

PatternEntries Enemy::GetJumpArc() const {
  if (jumpArcKbn == JumpArcKbn::Small) return SmallArc;
  // Thrown bodies share the normal arc and differ from a jump only in their sideways step.
  return jumpArcKbn == JumpArcKbn::Large ? LargeArc : NormalArc;
}

int Enemy::GetJumpHeight() const { return GetJumpArc()[jumpCount] - CurrentCell().axisY; }

bool Enemy::IsJumpThroughHeight() const { return CurrentCell().height - CurrentCell().axisY < JumpThroughHeight; }

void Enemy::StartAction(EnemyActionKbn action, PatternEntries pattern) {
  actionKbn = action;
  StartPattern(pattern);
}

void Enemy::StartInvincibleAction(EnemyActionKbn action, PatternEntries pattern, int extraFrames) {
  StartAction(action, pattern);
  // Replaces what was left of the count instead of adding to it. A pattern of length 20 with 2
  // extra frames gives 22.
  invincibilityCount = Length(pattern) + extraFrames;
}

void Enemy::SetPatternNormal() {
  StartAction(Normal, kind.patterns.normal);
  holdY = 0;
  quick = kind.speed;
}

void Enemy::SetPatternChangeLane(YMoveKbn lane) {
  StartAction(Walk, kind.patterns.walk);
  holdY = 0;
  if (lane != YMoveKbn::Neutral) yMoveKbn = lane;
}

void Enemy::SetPatternWalk(YMoveKbn lane) {
  SetPatternChangeLane(lane);
  xMoveKbn = XMoveKbn::Walk;
}

void Enemy::SetPatternBack(YMoveKbn lane) {
  SetPatternChangeLane(lane);
  // Must follow the lane change, which starts the forward walk that this replaces.
  StartAction(Back, kind.patterns.back);
  xMoveKbn = XMoveKbn::Back;
}

void Enemy::SetPatternAttack1() {
  StartAction(Attack1, kind.patterns.attack1);
  if (kind.attack1Leaps) JumpAhead(JumpArcKbn::Normal);
}

void Enemy::JumpAhead(JumpArcKbn arc) {
  jumpArcKbn = arc;
  jumpCount = 1;
  jumpDirectionKbn = DirectionJumpDirectionKbn(directionKbn);
}

void Enemy::StartJump(EnemyActionKbn action) {
  StartAction(action, kind.patterns.jump);
  JumpAhead(JumpArcKbn::Normal);
}

void Enemy::JumpTowardCenterRow() { StartJump(cY < StageActionRangeCenter ? DownJump : UpJump); }

void Enemy::StartRush(PatternEntries pattern, Point target, float depthBias) {
  StartAction(Rush, pattern);
  directionKbn = target.x > cX ? DirectionKbn::Right : DirectionKbn::Left;
  // Aims to be in the target's lane by the time three times its speed would take it there.
  const float frames = std::abs(target.x - cX) / (quick * 3);
  // At a speed of 4, a target 120 away and 30 deeper is 10 frames off, giving a step of 3. The
  // bias is added before the clamp, so the step never exceeds the speed. A target at the same x
  // divides by 1 instead of 0.
  searchY = std::clamp((target.y - cY) / (frames > 0 ? frames : 1) + depthBias, -quick, quick);
}

void Enemy::SetPatternBound() {
  StartInvincibleAction(Bound, kind.patterns.bound, HandOverFrames);
  jumpArcKbn = JumpArcKbn::Small;
  // Sends it up again. The jump direction is left alone, so the bounce carries on the way it was
  // flying.
  jumpCount = 1;
}

void Enemy::SetActive(bool active) {
  activeFlg = active;
  SetImageActive(active);
}

void Enemy::HoldLogic(float stageX, MyCharacter& myChara) const {
  if (CurrentFrame().holdKbn != HoldKbn::Normal) return;
  const float x = cX - stageX + CurrentFrame().changeX * DirectionScale(directionKbn);
  myChara.SetPatternHold(static_cast<int>(x), GetCatchHoldY(), directionKbn);
}

void Enemy::AddFlyItem(Fight& fight) {
  const AttackDownKbn kbn = GetAttackDownKbn();
  // Relies on the projectile kinds standing together in the enum, from FlyItemStone to
  // FlyItemBurn. A kind whose patterns use them must have a projectile, or flyItem is null below.
  if (kbn < AttackDownKbn::FlyItemStone || kbn > AttackDownKbn::FlyItemBurn) return;
  flyItem->InitPosition({GetCatchHoldX(), GetCatchHoldY()}, fight.stage.GetStageX(), directionKbn, fight.gameProperty);
  // The enemy keeps ownership and has just this one projectile, so a new throw moves the same
  // object back to its hand.
  fight.flyItemList.Add(*flyItem);
}

void Enemy::HitEffectLogic(float stageX) {
  if (IsInPlay()) UpdateDrawPosition(stageX);
}

void Enemy::UpdateDrawPosition(float stageX) {
  constexpr int ShakeWidth = 5;
  if (shakeValue > 0) --shakeValue;
  // The shake shifts the picture by 0 to 4 pixels and leaves cX alone. From 12, the offsets run 1,
  // 0, 4, 3, 2, 1, 0 and so on, ending at 0.
  DrawAt(cX - stageX + shakeValue % ShakeWidth, GetJumpArc()[jumpCount] + holdY);
}

}  // namespace dolgaran
