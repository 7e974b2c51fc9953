// The routines by which enemies choose their next action.

#include <algorithm>
#include <cmath>
#include <variant>

#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

using enum EnemyActionKbn;

constexpr int WaitMaxCount = 1000;
constexpr int SameLane = 16;       // Near enough in depth for a blow at close quarters.
constexpr int BossLaneSlack = 12;  // A hovering boss does not correct its depth by less.

}  // namespace

void Enemy::EnemyActionPattern(Fight& fight) {
  std::visit([&](const auto& routine) { Decide(routine, HeroPoint(fight), fight); }, kind.routine);
}

Point Enemy::HeroPoint(const Fight& fight) {
  return {fight.stage.GetStageX() + std::trunc(fight.myChara.GetX()), std::trunc(fight.myChara.GetY())};
}

void Enemy::CountWait() { waitCount = std::min(waitCount + 1, WaitMaxCount); }

bool Enemy::ReadyToDecide(Point hero) {
  CountWait();
  if (CurrentFrame().attackReady != AttackReadyKbn::ActionOk) return false;
  if (!IsSurvival()) {
    SetPatternKnockDown();
    return false;
  }
  directionKbn = cX >= hero.x ? DirectionKbn::Left : DirectionKbn::Right;
  return true;
}

bool Enemy::IsWaiting(const Fight& fight) const {
  return waitCount <= CurrentSlot().wait || !fight.myChara.IsAttackPossible();
}

void Enemy::NextWaitSlot() {
  waitCount = 0;
  waitTimeNo = (waitTimeNo + 1) % waitSlots.size();
}

Enemy::YMoveKbn Enemy::LaneOf(Point hero, int tolerance) const {
  if (cY - tolerance > hero.y) return YMoveKbn::Up;
  return hero.y > cY + tolerance ? YMoveKbn::Down : YMoveKbn::Neutral;
}

bool Enemy::IsWithin(Point hero, int distance) const { return std::abs(hero.x - cX) < distance; }

bool Enemy::IsOutOfReach(Point hero, int distance) const { return std::abs(hero.x - cX) > distance; }

bool Enemy::IsAt(Point hero, int distance, int depthDistance) const {
  return IsWithin(hero, distance) && std::abs(hero.y - cY) < depthDistance;
}

bool Enemy::IsFacedBy(const MyCharacter& myChara, Point hero) const {
  return myChara.GetDirectionKbn() == (cX >= hero.x ? DirectionKbn::Right : DirectionKbn::Left);
}

// True on a decision frame once the wait is over; until then it keeps to its spot beside the hero.
bool Enemy::ReadyToAttack(Point hero, int spotDistance, const Fight& fight) {
  if (!ReadyToDecide(hero)) return false;
  if (!IsWaiting(fight)) return true;
  SetLocationPosition(hero, spotDistance);
  return false;
}

// The course for passing a hero at that depth: toward the nearer edge of the floor, unless he is against it.
Enemy::YMoveKbn Enemy::PassingLane(float heroDepth) {
  constexpr int Room = 18;
  if (heroDepth < StageActionRangeOver + Room) return YMoveKbn::Down;
  if (heroDepth > StageActionRangeUnder - Room) return YMoveKbn::Up;
  return heroDepth < StageActionRangeCenter ? YMoveKbn::Up : YMoveKbn::Down;
}

void Enemy::SetLocationPosition(Point hero, int distance) {
  constexpr int SpotWidth = 24;
  constexpr int RowOffset = 10;
  constexpr int PassingOffset = 6;

  attackRunFlg = false;
  const PositionKbn spot = CurrentSlot().spot;
  const int row = RowSign(spot);
  const float gap = IsRightSide(spot) ? cX - hero.x : hero.x - cX;
  if (gap < 0) return SetPatternWalk(PassingLane(hero.y + row * PassingOffset));

  YMoveKbn lane = YMoveKbn::Neutral;
  if (row < 0 && cY > hero.y - RowOffset) lane = YMoveKbn::Up;
  if (row > 0 && cY < hero.y + RowOffset) lane = YMoveKbn::Down;

  if (gap > distance + SpotWidth) {
    SetPatternWalk(lane);
  } else if (gap < distance) {
    SetPatternBack(lane);
  } else {
    SetPatternNormal();
  }
}

// True when it is in the hero's lane and in reach; otherwise it starts a walk to get there.
bool Enemy::CloseIn(Point hero, int distance, int tolerance) {
  const YMoveKbn lane = LaneOf(hero, tolerance);
  if (IsOutOfReach(hero, distance)) {
    SetPatternWalk(lane);
  } else if (lane != YMoveKbn::Neutral) {
    SetPatternChangeLane(lane);
  } else {
    return true;
  }
  return false;
}

// The same for an attack that needs half the distance as its run-up.
bool Enemy::CloseInForRunUp(Point hero, int distance, int tolerance) {
  if (!IsWithin(hero, distance / 2)) return CloseIn(hero, distance, tolerance);
  SetPatternBack(LaneOf(hero, tolerance));
  return false;
}

void Enemy::Decide(const Melee& routine, Point hero, Fight& fight) {
  if (!ReadyToAttack(hero, routine.distance, fight)) return;
  attackRunFlg = true;
  if (!CloseIn(hero, routine.distance, routine.tolerance)) return;
  SetPatternAttack1();
  NextWaitSlot();
}

void Enemy::Decide(const Charge& routine, Point hero, Fight& fight) {
  constexpr int PunchDistance = 132;
  if (!ReadyToAttack(hero, routine.distance, fight) || !CloseIn(hero, routine.distance, routine.tolerance)) return;
  if (IsAt(hero, PunchDistance, SameLane)) {
    SetPatternAttack1();
  } else {
    SetPatternRushPrepare();
  }
  NextWaitSlot();
}

void Enemy::Decide(const Sidestep& routine, Point hero, Fight& fight) {
  constexpr int ThreatDistance = 176;
  const bool isFree = actionKbn == Normal || actionKbn == Walk || actionKbn == Back;
  if (isFree && fight.myChara.IsAvoidAttack() && IsFacedBy(fight.myChara, hero) &&
      IsAt(hero, ThreatDistance, routine.tolerance)) {
    StartInvincibleAction(cY > StageActionRangeCenter ? UpAvoid : DownAvoid, kind.patterns.avoid);
  }
  Decide(Melee{routine.distance, routine.tolerance}, hero, fight);
}

void Enemy::Decide(const JumpIn& routine, Point hero, Fight& fight) {
  if (!ReadyToAttack(hero, routine.distance / 2, fight)) return;
  attackRunFlg = true;
  if (!CloseInForRunUp(hero, routine.distance, routine.tolerance)) return;
  StartJump(Jump);
  NextWaitSlot();
}

void Enemy::Decide(const SlideIn& routine, Point hero, Fight& fight) {
  constexpr int PunchDistance = 136;
  if (!ReadyToAttack(hero, routine.distance / 2, fight)) return;
  attackRunFlg = true;
  if (!CloseInForRunUp(hero, routine.distance, routine.tolerance)) return;
  if (IsWithin(hero, PunchDistance)) {
    SetPatternAttack1();
  } else {
    SetPatternSliding();
  }
  NextWaitSlot();
}

void Enemy::Decide(const Hop& routine, Point hero, Fight& fight) {
  if (!ReadyToDecide(hero)) return;
  attackRunFlg = fight.myChara.IsAttackPossible() && !(IsWaiting(fight) && IsFacedBy(fight.myChara, hero));
  if (!attackRunFlg) return JumpTowardCenterRow();
  if (!CloseIn(hero, routine.distance, routine.tolerance)) return;
  if (!IsWithin(hero, routine.distance)) return StartJump(cY > hero.y ? UpJump : DownJump);
  SetPatternAttack1();
  NextWaitSlot();
}

void Enemy::Decide(const KeepAway& routine, Point hero, Fight& fight) {
  if (!ReadyToDecide(hero)) return;
  const int crowding = routine.distance / 2;
  attackRunFlg = !IsWaiting(fight);
  if (!attackRunFlg) {
    if (IsWithin(hero, crowding)) {
      SetPatternWalk(PassingLane(hero.y));
    } else if (IsWithin(hero, routine.distance)) {
      SetPatternBack(PassingLane(hero.y));
    }
    return;
  }

  if (LaneOf(hero, routine.tolerance) == YMoveKbn::Neutral && LeaveCorner(hero, crowding, fight.stage)) return;
  if (!CloseInForRunUp(hero, routine.distance, routine.tolerance)) return;
  SetPatternAttack2();
  NextWaitSlot();
}

// With its back to an end wall there is no backing off, so it heads for the open. False if it is not cornered.
bool Enemy::LeaveCorner(Point hero, int crowding, const StageManager& stage) {
  constexpr int Corner = 48;
  const bool atRightEnd = cX >= stage.GetStageWidth() - stage.GetRightWall() - Corner && hero.x > cX - crowding;
  const bool atLeftEnd = cX <= stage.GetLeftWall() + Corner && hero.x < cX + crowding;
  if (!atRightEnd && !atLeftEnd) return false;

  if (directionKbn == (atRightEnd ? DirectionKbn::Left : DirectionKbn::Right)) {
    SetPatternWalk();
  } else {
    SetPatternBack();
  }
  return true;
}

// A stalking boss decides on every frame of its walk, and moves its own foot point.
void Enemy::Decide(const Stalk& routine, Point hero, Fight& fight) {
  if (!ReadyToDecide(hero)) return;
  if (waitCount < CurrentSlot().wait) {
    Hover(routine, hero, fight);
  } else if (CurrentSlot().strikes) {
    Circle(routine, hero, fight);
  } else {
    Chase(routine, hero, fight);
  }
}

// While it waits: keeps its distance, and punches a hero who comes within it.
void Enemy::Hover(const Stalk& routine, Point hero, const Fight& fight) {
  constexpr int PunchDepth = 20;
  if (fight.myChara.IsActionSkillCommon2()) return AvoidSkillCommon2(hero);
  if (!fight.myChara.IsAttackPossible()) return EnemyBossActionAwayBack(hero, fight.stage);
  if (IsAt(hero, routine.distance, PunchDepth)) return SetPatternAttack1();

  cX += (IsWithin(hero, routine.distance) ? -quick / 2 : quick) * DirectionScale(directionKbn);
  StepInDepth(LaneOf(hero, BossLaneSlack), quick / 2);
  KeepWalking();
}

// Closes in, then punches or winds up a charge.
void Enemy::Chase(const Stalk& routine, Point hero, const Fight& fight) {
  constexpr int PunchDistance = 100;
  constexpr int PunchDepth = 24;
  if (fight.myChara.IsActionSkillCommon2()) return AvoidSkillCommon2(hero);

  KeepWalking();
  const YMoveKbn lane = LaneOf(hero, routine.tolerance);
  const bool isOutOfReach = IsOutOfReach(hero, routine.distance);
  if (isOutOfReach || lane != YMoveKbn::Neutral) {
    if (isOutOfReach) cX += quick * DirectionScale(directionKbn);
    StepInDepth(lane, quick / 2);
  } else if (!fight.myChara.IsAttackPossible()) {
    EnemyBossActionAwayBack(hero, fight.stage);
  } else if (IsAt(hero, PunchDistance, PunchDepth)) {
    SetPatternAttack1();
  } else {
    SetPatternRushPrepare();
    NextWaitSlot();
  }
}

// Presses into the hero's lane for its special attack.
void Enemy::Circle(const Stalk& routine, Point hero, const Fight& fight) {
  constexpr int CircleDistance = 124;
  constexpr int Patience = 100;  // Frames past its wait after which it gives the plan up.
  constexpr int OutOfGrabHeight = 30;
  constexpr float Haste = 1.5F;
  constexpr float DepthStep = 2;
  const MyCharacter& myChara = fight.myChara;

  if (IsAt(hero, routine.strikeDistance, SameLane)) {
    if (!myChara.IsAttackPossible() || myChara.IsInvincibility()) return EnemyBossActionAwayBack(hero, fight.stage);
    if (myChara.GetJumpHeight() > OutOfGrabHeight) {
      SetPatternAttack1();
    } else {
      SetPatternAttack2();
    }
    return NextWaitSlot();
  }

  if (waitCount > CurrentSlot().wait + Patience) NextWaitSlot();
  if (!myChara.IsAttackPossible()) return EnemyBossActionAwayBack(hero, fight.stage);
  if (myChara.IsActionSkillCommon2()) return AvoidSkillCommon2(hero);
  cX += (IsWithin(hero, CircleDistance) ? -quick : quick * Haste) * DirectionScale(directionKbn);
  StepInDepth(LaneOf(hero, 0), DepthStep);
  KeepWalking();
}

// Leaves the hero's lane while his special move sweeps it.
void Enemy::AvoidSkillCommon2(Point hero) {
  constexpr int Room = 20;
  KeepWalking();
  const bool goesDown = cY < StageActionRangeOver + Room || (cY <= StageActionRangeUnder - Room && cY > hero.y);
  cY += goesDown ? quick : -quick;
}

// Gives a fallen hero room, without backing into an end of the area.
void Enemy::EnemyBossActionAwayBack(Point hero, const StageManager& stage) {
  constexpr int EndMargin = 124;
  if (cX > stage.GetStageWidth() - EndMargin) {
    cX -= quick;
  } else if (cX < EndMargin) {
    cX += quick;
  } else {
    cX += cX > hero.x ? quick / 2 : -quick / 2;
  }
  StepInDepth(LaneOf(hero, BossLaneSlack), -quick / 2);
  KeepWalking();
}

void Enemy::KeepWalking() {
  if (actionKbn != Walk) SetPatternWalk();
}

// Whoever leaves the view has escaped, and pays nothing. At an end wall a roller turns round, and a rider is gone.
void Enemy::RunAcrossArea(bool isRider, Fight& fight) {
  constexpr float TopRidingSpeed = 13;
  constexpr int ViewMargin = 32;
  constexpr int WallMargin = 52;

  CountWait();  // For a rider, who fights on when he is knocked off.
  if (actionKbn == KnockDown || actionKbn == Ko) return;
  if (CurrentFrame().attackReady == AttackReadyKbn::ActionOk && !IsSurvival()) return SetPatternKnockDown();
  if (isRider && quick < TopRidingSpeed) ++quick;

  const StageManager& stage = fight.stage;
  const float viewX = cX - stage.GetStageX();
  const bool headsLeft = directionKbn == DirectionKbn::Left;
  const bool hasEscaped = headsLeft ? viewX < -ViewMargin : viewX > ScreenWidth + ViewMargin;
  const bool isAtWall = headsLeft ? cX <= stage.GetLeftWall() + WallMargin
                                  : cX >= stage.GetStageWidth() - stage.GetRightWall() - WallMargin;
  if (hasEscaped || (isAtWall && isRider)) {
    lostFlg = true;
    if (hasEscaped) experience = 0;
    if (fight.status.IsTargetEnemy(*this)) fight.status.HideEnemyPowerGauge();
  } else if (isAtWall) {
    directionKbn = DirectionReverse(directionKbn);
  }
}

}  // namespace dolgaran
