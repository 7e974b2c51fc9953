// What the keys do: walking, jumping, rolling and the item key.
#include "frame/game_property.h"
#include "player/my_character.h"
#include "stage/items/sprite_item.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

using enum HeroActionKbn;

constexpr float QuickUpValue = 1.6F;

// 1, -1 or 0; with both keys down the first wins.
int Axis(const KeyStateTable& keys, KeyKbn positive, KeyKbn negative) {
  if (keys.IsPressed(positive)) return 1;
  return keys.IsPressed(negative) ? -1 : 0;
}

// Zero would come out as left, so callers rule out a step of 0 first.
DirectionKbn Toward(int stepX) { return stepX > 0 ? DirectionKbn::Right : DirectionKbn::Left; }

}  // namespace

AttackReadyKbn MyCharacter::GetAttackReady() const {
  // The second hero shows the stance for a moment between two slams, and must not walk off with the enemy then.
  return actionKbn == SkillTai2Next1 ? AttackReadyKbn::Not : CurrentFrame().attackReady;
}

void MyCharacter::KeyLogic(Fight& fight, const KeyStateTable& keys) {
  if (!IsSurvival()) return;

  // Recording the keys first lets a command completed in this call start its move at once. The
  // return then keeps the same press from also walking, striking or jumping.
  KeySkillLogic(keys);
  if (SkillExecute(fight.stage)) return;

  const int stepX = Axis(keys, KeyKbn::Right, KeyKbn::Left);
  const int stepY = Axis(keys, KeyKbn::Down, KeyKbn::Up);
  const bool isSteered = stepX != 0 || stepY != 0;
  // Steering comes before the buttons, so a button pressed together with a direction finds the
  // hero already turned or walking.
  if (isSteered) DirectionAction(stepX, stepY, fight.status.IsQuick());

  // One button at most acts per call, in the order attack, jump, special, item.
  if (keys.IsFresh(KeyKbn::ActionAttack)) {
    AttackAction(keys);
  } else if (keys.IsFresh(KeyKbn::ActionJump)) {
    JumpAction(keys);
  } else if (keys.IsFresh(KeyKbn::ActionSkill)) {
    OneButtonSkillAction();
  } else if (keys.IsFresh(KeyKbn::ActionItem)) {
    OneButtonItemAction(fight.status);
  }

  if (!isSteered) NormalAction();
}

// Stores the press instead of striking; CountDownActionSaveCount lets it lapse if nothing uses it
// in time.
void MyCharacter::WaitTimeKeyLogic(const KeyStateTable& keys) {
  if (IsSurvival() && keys.IsFresh(KeyKbn::ActionAttack)) attackSaveCount = MaxActionSaveCount;
}

void MyCharacter::CountDownActionSaveCount() {
  if (attackSaveCount > 0) --attackSaveCount;
  for (SkillState& skill : skills) {
    if (skill.saveCount > 0) --skill.saveCount;
  }
}

void MyCharacter::DirectionAction(int stepX, int stepY, bool isQuickUp) {
  if (!StartWalking(stepX)) return;
  const float speed = isQuickUp ? quick + QuickUpValue : quick;
  cX += speed * stepX;
  cY += speed / 2 * stepY;
}

// Turns or sets off as far as the current frame allows; true when the hero may take a step.
bool MyCharacter::StartWalking(int stepX) {
  // Read once, before StartAction can change the current frame, so the result below describes the
  // frame the key met.
  const AttackReadyKbn ready = GetAttackReady();

  // Only the Tai style can carry an enemy about.
  if (IsTai() && holdTargetEnemy) {
    // This branch leaves the facing alone, so a hero carrying an enemy can walk backwards.
    if (ready != AttackReadyKbn::ActionOk) return false;
    if (actionKbn != CatchWalk) StartAction(CatchWalk, patterns.catchWalk);
    return true;
  }
  // Combo passes this test but not the last one: between blows the hero may turn round, yet takes
  // no step.
  if (actionKbn == Catch || (ready != AttackReadyKbn::ActionOk && ready != AttackReadyKbn::Combo)) return false;

  // Turning and starting the walk pattern exclude each other in one call, though an ActionOk frame
  // still gets its step. A purely vertical step keeps the facing.
  if (stepX != 0 && directionKbn != Toward(stepX)) {
    directionKbn = Toward(stepX);
  } else if (ready == AttackReadyKbn::ActionOk && actionKbn != Walk) {
    StartAction(Walk, patterns.walk);
  }
  return ready == AttackReadyKbn::ActionOk;
}

// No direction is held.
void MyCharacter::NormalAction() {
  if (IsTai() && holdTargetEnemy) {
    if (actionKbn == CatchWalk) SetPatternCatch();
  } else if (!IsAction(Catch, Normal) && GetAttackReady() == AttackReadyKbn::ActionOk) {
    SetPatternNormal();
  }
}

void MyCharacter::JumpAction(const KeyStateTable& keys) {
  const bool isCatching = IsCatchStance();
  if (!isCatching && GetAttackReady() != AttackReadyKbn::ActionOk) return;

  // Up is positive here, the reverse of KeyLogic. Vertical keys win, so a diagonal with jump gives
  // a roll.
  if (const int stepY = Axis(keys, KeyKbn::Up, KeyKbn::Down); stepY != 0) {
    if (isCatching) CancelCatch();
    return SetPatternRolling(stepY > 0 ? UpRolling : DownRolling);
  }

  const int stepX = Axis(keys, KeyKbn::Right, KeyKbn::Left);
  jump.Start(HeroJump::BigArc);
  jumpDirectionKbn = stepX == 0 ? JumpDirectionKbn::Vertical : DirectionJumpDirectionKbn(Toward(stepX));
  // Leaves early, so a jump with an enemy keeps its facing even when it travels the other way.
  if (isCatching) return StartAction(CatchJump, patterns.catchJump);

  if (stepX != 0) directionKbn = Toward(stepX);
  StartAction(Jump, stepX == 0 ? patterns.jumpVertical : patterns.jump);
  invincibilityCount = 0;
  attackTimeCount = 0;
}

void MyCharacter::SetPatternRolling(HeroActionKbn action) {
  StartAction(action, patterns.rolling);
  attackSaveCount = 0;
  EndCombo();
  SetInvincibleForPattern(RecoveryGrace);
}

void MyCharacter::OneButtonItemAction(StatusManager& status) {
  SaveData& save = gameProperty.saveData;
  // The count is looked up only once the kind is known to be consumable.
  const auto itemKbn = static_cast<ItemKbn>(save.itemSetKbn);
  if (!IsConsumable(itemKbn) || save.item[Index(itemKbn)] <= 0) return;

  SpriteItem item(0, 0, itemKbn);
  item.UseItem(*this, status, gameProperty);
  if (iOneButtonItem) iOneButtonItem->OneButtonItem(item.GetItemDescription(), item.GetItemDescriptionColor());
  --save.item[Index(itemKbn)];
  status.ChangeSelectItem();
}

}  // namespace dolgaran
