// The hero's frame step: how actions end, and how the hero moves.
#include "player/my_character.h"

#include <algorithm>

#include "frame/game_property.h"
#include "player/hero_frames.h"
#include "player/my_character_image_data.h"
#include "stage/enemy.h"
#include "stage/stage_manager.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;

// The styleKbn arrays hold one value per fighting style, picked through ForStyle.
constexpr HeroTraits FirstHero{
    .cells = MyCharacterImageData::MyCharacter1CharaImageRange,
    .records = MyCharacter1CharaImageData,
    .patterns = MyCharacter1Patterns,
    .specialMoves = MyCharacter1SpecialMoves,
    .styleKbnQuick = {6.4F, 7.0F, 5.8F},
    .styleKbnAttack1Count = {2, 5, 1},
    .skillTai1CommandCount = 36,
};

constexpr int CatchTimeMaxCount = 100;
constexpr int JumpThrowsMagnification = 4;
constexpr int SkillTai2Magnification = 7;
constexpr int SkillTai2Next2Magnification = 11;
constexpr float QuickSpeedSkillGi2Next = 4;
constexpr int RollAdvance = 2;
constexpr int WallClearance = 16;

// By HeroMoveKbn.
constexpr std::array MoveKbnXSpeed{0, 1, 2, -1, 0, 0};

}  // namespace

MyCharacter::MyCharacter(int startPower, int startEnergy, GameProperty& property, IOneButtonItem* listener)
    : MyCharacter(FirstHero, startPower, startEnergy, property, listener) {}

MyCharacter::MyCharacter(const HeroTraits& heroTraits, int startPower, int startEnergy, GameProperty& property,
                         IOneButtonItem* listener)
    : traits(heroTraits),
      patterns(heroTraits.patterns),
      gameProperty(property),
      iOneButtonItem(listener),
      styleKbn(static_cast<StyleKbn>(property.saveData.styleKbn)),
      energy(startEnergy),
      energyRecovery(property.saveData.energyRecovery) {
  const SaveData& save = property.saveData;
  maxPower = save.maxPower;
  // A hero who arrived without life could neither act nor be knocked out.
  power = startPower > 0 ? startPower : maxPower;
  offence = save.offence;
  defence = save.defence;
  imageRange = traits.cells;
  imageData = traits.records;
  cX = StartPoint.x;
  cY = StartPoint.y;
  SetPatternNormal();
  SetSkillValid();
}

void MyCharacter::InitDraw(Canvas charaCanvas, DirectionKbn stageDirection, Canvas shadowCanvas) {
  InitShadow(gameProperty.image.MyCharacter(), shadowCanvas);
  InitImage(gameProperty.image.MyCharacter(), charaCanvas);
  directionKbn = stageDirection;
  UpdateDrawPosition();
}

// The order matters. An ended action is replaced before the keys are read, so they act on the
// current one; rolling and the stage limits come after the other movement, and the draw position
// is taken last so that it includes them all.
void MyCharacter::Loop(Fight& fight, const KeyStateTable& keys) {
  if (lostFlg) return;

  PatternEndLogic();
  KeyLogic(fight, keys);
  if (attackSaveCount > 0) AttackAction(keys);
  CountCatchAndCombo();
  CatchJudge(fight);
  HandleHeldEnemy(fight);

  if (jump.IsRunning()) {
    MoveInAir(fight);
  } else {
    MoveOnGround();
  }

  // Between two runs of hitting frames every enemy becomes fair game again.
  if (CurrentFrame().attackPower == 0) {
    for (Enemy* enemy : fight.enemyList) enemy->SetAttackHitFlag(false);
  }
  if (CurrentFrame().attackReady == AttackReadyKbn::Sound) gameProperty.audio.SetPlaySound(SeKbn::Attack);

  Roll();
  KeepInside(fight.stage);
  if (invincibilityCount > 0) --invincibilityCount;
  if (fight.stage.IsNullNextStage()) AutoRecoveryEnergy();
  UpdateDrawPosition();
}

void MyCharacter::StartAction(HeroActionKbn action, PatternEntries pattern) {
  actionKbn = action;
  StartPattern(pattern);
}

void MyCharacter::SetInvincibleForPattern(int extraFrames) {
  // Protection follows the pattern now playing, so the new pattern must be started first.
  invincibilityCount = Length(charaPaternImageNo) + extraFrames;
}

void MyCharacter::JumpAhead(PatternEntries arc) {
  jump.Start(arc);
  jumpDirectionKbn = DirectionJumpDirectionKbn(directionKbn);
}

void MyCharacter::JumpBack(PatternEntries arc) {
  jump.Start(arc);
  jumpDirectionKbn = DirectionJumpDirectionKbn(DirectionReverse(directionKbn));
}

// Also puts back the style's own speed, which some skills overwrite, and ends a jump wherever it
// is.
void MyCharacter::SetPatternNormal() {
  CancelCatch();
  StartAction(Normal, patterns.normal);
  quick = ForStyle(traits.styleKbnQuick);
  isActionSkill = false;
  jump.Stop();
}

void MyCharacter::PatternEndLogic() {
  // Steps first and then looks: a 50-entry pattern uses indexes 0 to 49, and index 50 is the end
  // mark. Cases that return have chosen what follows; those that break fall through to the normal
  // stance.
  if (charaPaternImageNo[++actionCount] != PatternEnd) return;

  switch (actionKbn) {
    case Normal:
    case Walk:
    case Catch:
    case CatchWalk: actionCount = 0; return;
    case CatchAttack:
      // A held enemy who is still alive stays in the grab for another blow; otherwise the hold is
      // dropped.
      if (holdTargetEnemy && holdTargetEnemy->IsSurvival()) return SetPatternCatch();
      InitHoldEnemy();
      break;
    case Throws: EndThrows(); break;
    case AttackThrows: InitHoldEnemy(); break;
    case CatchJump: EndCatch(); break;
    case KnockDown:
    case Bound: return IsSurvival() ? SetPatternStandUp() : SetPatternKo();
    case JumpKnockDown: return SetPatternBound();
    // The pattern is started again because the rest of this frame still reads the current entry,
    // which would otherwise be the end mark. From the next frame on, Loop returns at once.
    case Ko: lostFlg = true; return SetPatternKo();
    case SkillTai2Next1:
      ContinueSkill(SkillTai2Next2, patterns.skillTai2Next2);
      // With no speed the hero goes straight up, since movement in the air is a multiple of quick.
      quick = 0;
      jump.Start(HeroJump::SkillArc);
      return;
    default: break;
  }
  SetPatternNormal();
}

// A grab runs out of time; the combo window does too, but not during a grab.
void MyCharacter::CountCatchAndCombo() {
  // The combo window stands still during a grab. Outside one, its last frame resets the combo to
  // the first blow.
  if (!IsCatchStance()) {
    if (attackTimeCount > 0 && --attackTimeCount == 0) attack1Count = 0;
  } else if (++catchTimeCount >= CatchTimeMaxCount) {
    EndCatch();
    SetPatternNormal();
  }
}

void MyCharacter::MoveOnGround() {
  const int moveKbn = CurrentFrame().moveKbn;
  switch (static_cast<HeroMoveKbn>(moveKbn)) {
    // The jump begins here, but the hero first moves along the arc on the next frame.
    case HeroMoveKbn::Jump: return JumpAhead(HeroJump::BigArc);
    case HeroMoveKbn::DirectionChange: directionKbn = DirectionReverse(directionKbn); return;
    // A hero without life slides twice as far: at a quick of 6.4, MoveBack gives 6.4 a frame
    // backwards, or 12.8 after a knockout.
    default: cX += (IsSurvival() ? 1 : 2) * (quick * MoveKbnXSpeed[moveKbn]) * DirectionScale(directionKbn);
  }
}

void MyCharacter::MoveInAir(Fight& fight) {
  // The landing frame itself adds no sideways movement.
  if (jump.Step()) {
    Land(fight);
  } else {
    cX += quick * JumpDirectionScale(jumpDirectionKbn);
  }
}

void MyCharacter::Land(Fight& fight) {
  attack1Count = 0;
  gameProperty.audio.SetPlaySound(SeKbn::Down);

  switch (actionKbn) {
    case JumpAttack: return SetPatternNormal();
    case JumpThrows: return FinishJumpThrows(JumpThrowsMagnification, fight);
    case JumpKnockDown: return SetPatternBound();
    case SkillGi2:
      // The action stays SkillGi2 while its pattern changes from the dive to the kicks, now at a
      // fixed speed instead of the style's.
      ContinueSkill(SkillGi2, patterns.skillGi2Next);
      quick = QuickSpeedSkillGi2Next;
      return;
    case SkillTai2:
      // The next stage is set up before the throw is settled, and isRelease is false because the
      // skill goes on with the same enemy.
      ContinueSkill(SkillTai2Next1, patterns.skillTai2Next1);
      return EndJumpThrows(SkillTai2Magnification, /*isRelease=*/false, fight);
    case SkillTai2Next2: return FinishJumpThrows(SkillTai2Next2Magnification, fight);
    // Other actions keep their pattern after landing and end through PatternEndLogic.
    default: return;
  }
}

void MyCharacter::Roll() {
  if (!IsAction(UpRolling, DownRolling)) return;
  // Two thirds of quick a frame in depth: 6.4 gives about 4.3. The advance in the facing direction
  // is a fixed 2, whatever the style.
  cY += quick * (actionKbn == UpRolling ? -2 : 2) / 3;
  cX += RollAdvance * DirectionScale(directionKbn);
}

void MyCharacter::KeepInside(const StageManager& stage) {
  cY = std::clamp<float>(cY, StageActionRangeOver, StageActionRangeUnder);
  // The edge is tested 16 ahead of the hero, and the offset is then taken off again. With a scale
  // of 1 and cX at 100, point 116 is tested; if the stage stops it at 110, the hero ends at 94.
  const int ahead = WallClearance * DirectionScale(directionKbn);
  cX = stage.GetStageEdgeStopX(cX + ahead, cY) - ahead;
}

}  // namespace dolgaran
