// Special moves: recognising their commands, starting them, and the flash that opens them.
#include <algorithm>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/my_character.h"
#include "stage/items/item_kbn.h"
#include "stage/stage_manager.h"

namespace dolgaran {
namespace {

// Some commands contain others, so the longer are tried first.
constexpr std::array RecognitionOrder{SkillKbn::Shin2, SkillKbn::Gi2,   SkillKbn::Tai2,    SkillKbn::Tai1,
                                      SkillKbn::Gi1,   SkillKbn::Shin1, SkillKbn::Common2, SkillKbn::Common1};

constexpr int SkillLockCount = 10;        // The opening frames of a move, which no other move can cut short.
constexpr int SkillTai1CancelCount = 22;  // The closing frames of the level-3 Tai move that accept the special key.
constexpr int AirCommandHeight = 30;

constexpr int SkillBlackoutCountMax = 30;
constexpr Point SkillEffectPosition{280, 100};
constexpr int SkillEffectAhead = 60;

// The action in which a move is under way: for the Tai moves, the one after they have found their enemy.
HeroActionKbn RunningAction(const SpecialMove& move) {
  if (move.action == HeroActionKbn::PrepareSkillTai1) return HeroActionKbn::SkillTai1;
  return move.action == HeroActionKbn::PrepareSkillTai2 ? HeroActionKbn::SkillTai2 : move.action;
}

}  // namespace

// The brown belt opens every style's level 3, the black belt levels 3 and 4.
void MyCharacter::SetSkillValid() {
  const auto belt = static_cast<EquipmentKbn>(gameProperty.saveData.beltEquipment);
  for (const StyleKbn style : {StyleKbn::Shin, StyleKbn::Gi, StyleKbn::Tai}) {
    const auto [level1, level2, level3, level4] = StyleSkills(style);
    StateOf(level4).isValid = style == styleKbn || belt == EquipmentKbn::Belt03;
    StateOf(level3).isValid = StateOf(level4).isValid || belt == EquipmentKbn::Belt02;
  }
}

void MyCharacter::KeySkillLogic(const KeyStateTable& keys) {
  using enum KeyKbn;
  for (const KeyKbn direction : {Right, Left, Down, Up}) {
    if (!keys.IsHeld(direction)) continue;
    SkillKeyCheckLogic(direction);
    break;
  }
  if (keys.IsHeld(ActionAttack)) SkillKeyCheckLogic(ActionAttack);
  if (keys.IsHeld(ActionJump)) SkillKeyCheckLogic(ActionJump);
  if (keys.IsPaused()) SkillKeyCheckLogic(NotPress);
}

void MyCharacter::SkillKeyCheckLogic(KeyKbn key) {
  if (!IsSurvival()) return;
  std::shift_right(keyInputList.begin(), keyInputList.end(), 1);
  keyInputList.front() = key;
  if (IsSkillLocked(traits.skillTai1CommandCount)) return;

  for (const SkillKbn skill : RecognitionOrder) {
    const SpecialMove& move = traits.specialMoves[skill];
    if (!StateOf(skill).isValid || energy < move.energyValue || !IsCommandTested(move)) continue;

    const bool isRightHand = move.command.CheckSkill(keyInputList);
    if (!isRightHand && !move.otherCommand.CheckSkill(keyInputList)) continue;

    StateOf(skill).saveCount = MaxActionSaveCount;
    if (move.setsDirection) attackDirectionKbn = isRightHand ? DirectionKbn::Right : DirectionKbn::Left;
    return;
  }
}

bool MyCharacter::IsCommandTested(const SpecialMove& move) const {
  return move.startsInAir == (jump.Height() > AirCommandHeight);
}

bool MyCharacter::IsSkillLocked(int tai1OpenFrames) const {
  if (isActionSkill && actionCount < SkillLockCount) return true;
  return actionKbn == HeroActionKbn::SkillTai1 && actionCount < Length(patterns.skillTai1) - tai1OpenFrames;
}

// The special key is a shortcut to the level-1 move.
void MyCharacter::OneButtonSkillAction() {
  if (IsSkillLocked(SkillTai1CancelCount) || energy < traits.specialMoves[SkillKbn::Common1].energyValue) return;
  StateOf(SkillKbn::Common1).saveCount = MaxActionSaveCount;
}

// Starts the first waiting move that can start. It breaks out of anything, so special moves are also escapes.
bool MyCharacter::SkillExecute(StageManager& stage) {
  const bool isInAir = jump.Height() > 0;
  for (std::size_t no = 0; no < SkillCount; ++no) {
    const SpecialMove& move = traits.specialMoves.moves[no];
    if (skills[no].saveCount == 0 || move.startsInAir != isInAir || actionKbn == RunningAction(move)) continue;

    StartSpecialMove(move);
    CancelCatch();
    StartSkillBlackout(stage);
    keyInputList.fill(KeyKbn::NotPress);
    for (SkillState& skill : skills) skill.saveCount = 0;
    gameProperty.audio.PlaySound(SeKbn::Skill);
    return true;
  }
  return false;
}

void MyCharacter::StartSpecialMove(const SpecialMove& move) {
  if (move.startsInAir) gameProperty.audio.PlaySound(SeKbn::Skill);  // Doubled, so louder.
  if (move.takeOff == TakeOffKbn::Dive) EndJumpCatch();

  energy = std::max(0, energy - move.energyValue);
  StartSkillAction(move.action, patterns.*move.pattern);
  if (!move.keepsComboCount) attack1Count = 0;
  if (!move.keepsComboWindow) attackTimeCount = 0;
  if (move.turnsToCommand) directionKbn = attackDirectionKbn;
  quick = move.quick.value_or(quick);

  switch (move.takeOff) {
    case TakeOffKbn::Unchanged: break;
    case TakeOffKbn::Grounded: jump.Stop(); break;
    case TakeOffKbn::Leap: JumpAhead(HeroJump::BigArc); break;
    case TakeOffKbn::Dive: jumpDirectionKbn = DirectionJumpDirectionKbn(directionKbn); [[fallthrough]];
    case TakeOffKbn::Plummet: jump.Fall(); break;
  }
}

void MyCharacter::StartSkillAction(HeroActionKbn action, PatternEntries pattern) {
  StartAction(action, pattern);
  SetInvincibleForPattern();
  isActionSkill = true;
}

// A later phase of a move.
void MyCharacter::ContinueSkill(HeroActionKbn action, PatternEntries pattern) {
  StartSkillAction(action, pattern);
  EndCombo();
}

void MyCharacter::InitDrawSkillEffect(Canvas canvas) {
  skillEffectImage = Utility::DrawImage(gameProperty.image.skilleffect, SkillEffectPosition, canvas);
  skillEffectImage.SetActive(false);
}

void MyCharacter::StartSkillBlackout(StageManager& stage) {
  skillBlackoutCount = 1;
  stage.HideBackground();
  skillEffectImage.ChangePositionX(cX + SkillEffectAhead * DirectionScale(directionKbn));
  skillEffectImage.SetActive(true);
}

bool MyCharacter::CountUpSkillBlackout(StageManager& stage) {
  if (skillBlackoutCount == 0) return false;
  if (++skillBlackoutCount > SkillBlackoutCountMax) {
    skillBlackoutCount = 0;
    skillEffectImage.SetActive(false);
    stage.ViewBackground();
  }
  return true;
}

}  // namespace dolgaran
