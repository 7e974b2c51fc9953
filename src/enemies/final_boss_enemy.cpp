/*
 * Runs the last boss as a decision loop over attacks already under way. EnemyActionPattern first
 * serves the current attack, with its knives and side-steps, and picks a new action once he is
 * ready: bide time, leap or close in. Knives are built once, in the constructor, and used again
 * and again. The index knifeCount is shared by throws and leaps, choosing both the next thrown
 * knife and the row that rains.
 */
#include "enemies/final_boss_enemy.h"

#include <algorithm>
#include <array>

#include "player/my_character.h"
#include "stage/stage_manager.h"

namespace dolgaran {
namespace {

constexpr std::size_t KnifeShotCount = 3;
// The frames of the high jump on which a knife is let fall.
constexpr std::array DownKnifeStartCount{48, 72, 96, 114, 132, 150, 162, 174, 186, 192, 198, 204, 208, 212};

// Nearer than 160 he backs off, beyond 320 he walks in, and between the two he slashes once the
// lane is right.
constexpr int SlashDistance = 320;
constexpr int TooClose = SlashDistance / 2;
constexpr int LaneTolerance = 32;

// The room that he wants between himself and an end of the area; with less he jumps instead.
constexpr int RoomToThrow = 300;
constexpr int RoomToChangeLane = 452;
constexpr int RoomToBackOff = 600;

}  // namespace

FinalBossEnemy::FinalBossEnemy(const FinalBoss& boss, const EnemySetup& setup, RandomSource& random)
    : Enemy(boss, setup) {
  for (std::size_t i = 0; i < KnifeShotCount; ++i) flyItemKnifeShot.emplace_back(FlyItemKbn::Knife, offence);
  // Three rows of 14 make 42 knives. Their spots are drawn here once, so a row falls in the same
  // pattern each time it is used.
  for (std::size_t i = 0; i < KnifeShotCount * DownKnifeStartCount.size(); ++i) {
    const int x = random.Random(0, ScreenWidth);
    const int y = random.Random(StageActionRangeOver, StageActionRangeUnder);
    flyItemKnifeDown.emplace_back(offence, Point{x, y});
  }
}

void FinalBossEnemy::InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                              Canvas shadowCanvas) {
  Enemy::InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  for (FlyItem& knife : flyItemKnifeShot) knife.InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  for (FallingKnife& falling : flyItemKnifeDown) {
    falling.knife.InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  }
}

void FinalBossEnemy::KoLogic(Fight& fight) { fight.stage.FadeBackGround(); }

void FinalBossEnemy::EnemyActionPattern(Fight& fight) {
  // This and the side-step and rain below come before the early return, as they belong to an
  // attack in progress, not to a decision.
  if (GetAttackDownKbn() == AttackDownKbn::FlyItemKnife) ThrowKnife(fight);
  const bool isSideStepping = CurrentFrame().attackReady == AttackReadyKbn::Combo;
  if (isSideStepping) cY += GetDodgeStep() * avoidKbn;
  if (GetActionKbn() == EnemyActionKbn::Attack1) RainKnives(fight);

  const Point hero = HeroPoint(fight);
  if (!ReadyToDecide(hero)) return;
  if (IsWaiting(fight)) {
    BideTime(hero, fight);
  } else if (CurrentSlot().strikes) {
    StartHighJump();
  } else {
    CloseInToSlash(hero, fight.stage);
  }
}

void FinalBossEnemy::ThrowKnife(Fight& fight) {
  FlyItem& knife = flyItemKnifeShot[knifeCount];
  knife.InitPosition({cX, cY}, fight.stage.GetStageX(), directionKbn, fight.gameProperty);
  fight.flyItemList.Add(knife);
  // Flips the side-step, so that successive throws move him in opposite directions about the
  // center row.
  avoidKbn = -avoidKbn;
  knifeCount = (knifeCount + 1) % KnifeShotCount;
}

void FinalBossEnemy::StartHighJump() {
  SetPatternAttack1();
  // Taken from the pattern's length, so a longer or shorter jump keeps its cover to the last
  // frame.
  allInvincibilityCount = Length(kind.patterns.attack1);
  JumpAhead(JumpArcKbn::Large);
  // The slot is spent as the attack begins; walking or backing off leaves it current.
  NextWaitSlot();
  // Moves on before the first knife falls, so the whole jump draws on one row, and two jumps with
  // no throw between them use different rows.
  knifeCount = (knifeCount + 1) % KnifeShotCount;
}

void FinalBossEnemy::RainKnives(Fight& fight) {
  SetImageActive(GetJumpHeight() < ScreenHeight);  // Or his shadow would give him away.

  // Needs an exact match, so at most one knife falls per call.
  const auto due = std::ranges::find(DownKnifeStartCount, actionCount);
  if (due == DownKnifeStartCount.end()) return;
  // With knifeCount 1 and actionCount 96, the third entry, the index is 1 * 14 + 2 = 16.
  auto& [knife, viewPoint] =
      flyItemKnifeDown[knifeCount * DownKnifeStartCount.size() + (due - DownKnifeStartCount.begin())];
  const float stageX = fight.stage.GetStageX();
  // The stored spot is relative to the view. Adding the scroll places it in the stage, and the
  // stored value stays unchanged for the next use.
  knife.InitPosition(viewPoint + Point{stageX, 0}, stageX, DirectionKbn::Right, fight.gameProperty);
  fight.flyItemList.Add(knife);
}

void FinalBossEnemy::CloseInToSlash(Point hero, const StageManager& stage) {
  attackRunFlg = true;
  const YMoveKbn lane = LaneOf(hero, LaneTolerance);
  const bool isInLane = lane == YMoveKbn::Neutral;

  if (IsWithin(hero, TooClose)) {
    // Backing off straight takes more room than doing so across lanes. With 500 behind him he
    // jumps if in lane (under 600) but backs off if not (over 452).
    if (RoomBehind(stage) < (isInLane ? RoomToBackOff : RoomToChangeLane)) return JumpTowardCenterRow();
    SetPatternBack(lane);
  } else if (IsOutOfReach(hero, SlashDistance)) {
    SetPatternWalk(lane);
  } else if (!isInLane) {
    // Here the nearer end counts, whichever way he faces.
    if (std::min(cX, stage.GetStageWidth() - cX) < RoomToChangeLane) return JumpTowardCenterRow();
    SetPatternChangeLane(lane);
  } else {
    SetPatternRushPrepare();
    NextWaitSlot();
  }
}

void FinalBossEnemy::BideTime(Point hero, const Fight& fight) {
  constexpr int ThrowingBand = 24;  // Around the center row, which leaves room to side-step both ways.

  // Moves away from the hero's row; on the very same row the strict test sends him up.
  if (fight.myChara.IsActionSkillCommon2()) return SetPatternChangeLane(cY > hero.y ? YMoveKbn::Down : YMoveKbn::Up);
  if (IsWithin(hero, TooClose) || RoomBehind(fight.stage) < RoomToThrow) return JumpTowardCenterRow();

  // Uses his own cX, so that just the distance to the center row decides.
  const YMoveKbn lane = LaneOf({cX, StageActionRangeCenter}, ThrowingBand);
  if (lane == YMoveKbn::Neutral) {
    SetPatternAttack2();
  } else {
    SetPatternChangeLane(lane);
  }
}

float FinalBossEnemy::RoomBehind(const StageManager& stage) const {
  // Facing left, his back is to the right end: at 1500 in a stage 2000 wide, 500 remain.
  return directionKbn == DirectionKbn::Left ? stage.GetStageWidth() - cX : cX;
}

}  // namespace dolgaran
