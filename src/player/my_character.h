#pragma once

#include <array>
#include <span>
#include <string_view>

#include "frame/constants.h"
#include "player/hero_action_kbn.h"
#include "player/hero_jump.h"
#include "player/hero_limits.h"
#include "player/special_move.h"
#include "stage/fight.h"
#include "stage/key_state_table.h"
#include "stage/sprite_character.h"

namespace dolgaran {

// Told when the hero has used the item on the item key.
class IOneButtonItem {
 public:
  virtual void OneButtonItem(std::string_view description, Color color) = 0;

 protected:
  ~IOneButtonItem() = default;
};

// The numbers that set one hero apart from the other.
struct HeroTraits {
  std::span<const CharacterImageRange> cells;
  std::span<const CharacterImageData> records;
  const HeroPatterns& patterns;
  const SpecialMoveList& specialMoves;
  std::array<float, StyleCount> styleKbnQuick;
  std::array<int, StyleCount> styleKbnAttack1Count;  // How many first blows must land before the combo goes on.
  int skillTai1CommandCount;  // The closing frames of the level-3 Tai move that accept a new command.
};

// The first hero, and the body of the second: an actor steered by the player's keys. The work is split by concern
// over the my_character_*.cpp files.
class MyCharacter : public SpriteCharacter {
 public:
  // Everything but life and energy comes from the current save record. A hero who is only shown needs no listener.
  MyCharacter(int startPower, int startEnergy, GameProperty& property, IOneButtonItem* listener = nullptr);

  void InitDraw(Canvas charaCanvas, DirectionKbn stageDirection, Canvas shadowCanvas);
  void InitDrawSkillEffect(Canvas canvas);

  // The frame step.
  void Loop(Fight& fight, const KeyStateTable& keys);
  // What goes on while the fight stands still.
  void ChangeColor(bool isOffence, bool isDefence, bool isQuick);
  void CountDownActionSaveCount();
  void WaitTimeKeyLogic(const KeyStateTable& keys);
  void KeySkillLogic(const KeyStateTable& keys);
  // True while the flash that opens a special move runs.
  bool CountUpSkillBlackout(StageManager& stage);
  // For the camera, which keeps the hero's place in the area while the view moves.
  void SetX(float x) { cX = x; }

  HeroActionKbn GetActionKbn() const { return actionKbn; }
  int GetJumpHeight() const { return jump.Height(); }
  bool IsInvincibility() const { return invincibilityCount > 0; }
  bool IsAttackPossible() const;  // Whether enemies may come at the hero.
  bool IsAvoidAttack() const { return IsAction(HeroActionKbn::Attack1, HeroActionKbn::JumpAttack); }
  bool IsActionSkillCommon1() const { return IsAction(HeroActionKbn::SkillCommon1); }
  bool IsActionSkillCommon2() const { return IsAction(HeroActionKbn::SkillCommon2); }
  bool IsItemGetAvailability() const { return !jump.IsRunning(); }

  // Dealing blows.
  bool IsHitAttack() const;
  bool IsHitSkillAttack() const;
  int GetHitRangeHeight() const;
  int GetOffenceValue(int magnification, bool isOffence, int enemyDefence) const;
  int GetOffenceValue(bool isOffence, int enemyDefence) const;
  int GetEnemyThrowsDamage(bool isOffence, int enemyDefence) const;
  bool IsActionKbnAttackCountUp() const { return IsAction(HeroActionKbn::Attack1, HeroActionKbn::CatchAttack); }
  void Attack1CountUp() { ++attack1Count; }

  // Holding an enemy.
  bool IsCatchAttack() const { return IsAction(HeroActionKbn::CatchAttack, HeroActionKbn::CatchAttackFinish); }
  bool IsCatchAttackFinish() const { return IsAction(HeroActionKbn::CatchAttackFinish); }
  bool IsHoldEnemy(const Enemy& enemy) const { return holdTargetEnemy == &enemy; }
  void InitHoldEnemy() { holdTargetEnemy = nullptr; }
  void CancelCatch();

  // Taking blows. Each tries the attacker's current frame, and tells whether it hit.
  bool HitDamageLogic(Enemy& enemy, Fight& fight);
  bool HitDamageLogic(const FlyItem& flyItem, Fight& fight);
  // Whether a rectangle of the view touches the hero's body.
  bool HitJudge(int x, int y, int width, int height) const;
  int GetDefenceValue() const;
  void SetPatternHold(int x, int y, DirectionKbn holderDirection);
  void Revival(DirectionKbn stageDirection);

  // Energy, levels and what items change.
  int GetEnergy() const { return energy; }
  int GetEnergyRecovery() const { return energyRecovery; }
  // For a landed blow; special moves earn nothing.
  void RecoveryEnergy() { EarnEnergy(energyRecovery / 2); }
  void RecoveryEnergySkillRecovery() { RecoveryEnergySkillRecovery(energyRecovery / 2); }
  void RecoveryEnergySkillRecovery(int recover);
  void RecoveryPower(int value);
  void LevelUp();
  void SetMaxPower(int value) { maxPower = value; }
  void SetEnergyRecovery(int value) { energyRecovery = value; }
  void SetOffence(int value) { offence = value; }
  void SetDefence(int value) { defence = value; }

  // Style and special moves.
  StyleKbn GetStyleKbn() const { return styleKbn; }
  const SpecialMoveList& GetSpecialMoves() const { return traits.specialMoves; }
  // Decides anew which moves the style and the worn belt allow.
  void SetSkillValid();
  CommandLines GetStyleCommandList() const { return DescribeCommands(traits.specialMoves, styleKbn); }
  static CommandLines GetStyleCommandList(StyleKbn style) { return DescribeCommands(MyCharacter1SpecialMoves, style); }

 protected:
  MyCharacter(const HeroTraits& heroTraits, int startPower, int startEnergy, GameProperty& property,
              IOneButtonItem* listener);

  // Where the second hero's ways differ.
  virtual DirectionKbn GetAttackThrowsEnemyDirection() const { return directionKbn; }
  virtual void EndThrows() {}
  virtual void SetPatternAttackGi();
  virtual void TakeOffSkillTai2();
  virtual bool IsCommandTested(const SpecialMove& move) const;

  HeroJump jump;

 private:
  static constexpr int MaxActionSaveCount = 12;  // How long a press or a command waits for its chance.
  static constexpr int RecoveryGrace = 2;  // Falls, rolls and getting up stay safe this long after their patterns.
  static constexpr Point StartPoint{400, 430};

  // What the hero knows of one special move.
  struct SkillState {
    bool isValid = true;
    int saveCount = 0;
  };

  bool IsAction(auto... actions) const { return ((actionKbn == actions) || ...); }
  bool IsCatchStance() const { return IsAction(HeroActionKbn::Catch, HeroActionKbn::CatchWalk); }
  bool IsTai() const { return styleKbn == StyleKbn::Tai; }
  template <typename T>
  T ForStyle(const std::array<T, StyleCount>& table) const {
    return table[static_cast<std::size_t>(styleKbn)];
  }

  // my_character.cpp
  void StartAction(HeroActionKbn action, PatternEntries pattern);
  void SetInvincibleForPattern(int extraFrames = 0);
  void JumpAhead(PatternEntries arc);
  void JumpBack(PatternEntries arc);
  void SetPatternNormal();
  void PatternEndLogic();
  void CountCatchAndCombo();
  void MoveOnGround();
  void MoveInAir(Fight& fight);
  void Land(Fight& fight);
  void Roll();
  void KeepInside(const StageManager& stage);
  void UpdateDrawPosition() { DrawAt(cX, jump.Height()); }

  // my_character_input.cpp
  AttackReadyKbn GetAttackReady() const;
  void KeyLogic(Fight& fight, const KeyStateTable& keys);
  void DirectionAction(int stepX, int stepY, bool isQuickUp);
  bool StartWalking(int stepX);
  void NormalAction();
  void JumpAction(const KeyStateTable& keys);
  void SetPatternRolling(HeroActionKbn action);
  void OneButtonItemAction(StatusManager& status);

  // my_character_attacks.cpp
  void AttackAction(const KeyStateTable& keys);
  void ComboAction(const KeyStateTable& keys);
  bool IsComboAt(HeroActionKbn action) const;
  void StartComboBlow(HeroActionKbn action, PatternEntries pattern);
  void SetPatternPrepareAttackThrows(PatternEntries pattern);
  void SetPatternJumpAttack();
  void EndCombo();

  // my_character_grabs.cpp
  void CatchJudge(Fight& fight);
  Enemy* FindCatchTarget(const Fight& fight) const;
  bool CanCatch(const Enemy& enemy) const;
  void StartCatch(Fight& fight);
  void SetPatternAttackThrows(const StageManager& stage);
  void SetPatternCatch();
  void CatchAttackAction(const KeyStateTable& keys);
  void StartThrow(HeroActionKbn action, PatternEntries pattern);
  void SetPatternJumpThrows();
  void HandleHeldEnemy(Fight& fight);
  void SlamHeldEnemy(Fight& fight);
  void EndJumpThrows(int magnification, bool isRelease, Fight& fight);
  void FinishJumpThrows(int magnification, Fight& fight);
  void EndCatch();
  void EndJumpCatch();
  Enemy* LetGo();

  // my_character_damage.cpp
  bool TakeBlow(const SpriteCharacter& attacker, int height, Fight& fight);
  bool ReactInAir(AttackDownKbn kbn, DirectionKbn attackerDirection);
  bool ReactOnGround(AttackDownKbn kbn, DirectionKbn attackerDirection, int damage);
  void Flinch(HeroActionKbn action, PatternEntries pattern);
  void StartFall(HeroActionKbn action, PatternEntries pattern, DirectionKbn attackerDirection);
  void SetPatternBound();
  void SetPatternStandUp();
  void SetPatternKo();

  // my_character_skills.cpp
  SkillState& StateOf(SkillKbn skill) { return skills[static_cast<std::size_t>(skill)]; }
  bool IsSkillLocked(int tai1OpenFrames) const;
  void SkillKeyCheckLogic(KeyKbn key);
  void OneButtonSkillAction();
  bool SkillExecute(StageManager& stage);
  void StartSpecialMove(const SpecialMove& move);
  void StartSkillAction(HeroActionKbn action, PatternEntries pattern);
  void ContinueSkill(HeroActionKbn action, PatternEntries pattern);
  void StartSkillBlackout(StageManager& stage);

  // my_character_stats.cpp
  void EarnEnergy(int recover);
  void AutoRecoveryEnergy();

  const HeroTraits& traits;
  const HeroPatterns& patterns;
  GameProperty& gameProperty;
  IOneButtonItem* iOneButtonItem;
  StyleKbn styleKbn;
  HeroActionKbn actionKbn = HeroActionKbn::Normal;

  int energy;
  int energyRecovery;
  int autoEnergyRecoveryCount = 0;
  int colorTranceCount = 0;

  int attack1Count = 0;                                   // Counted blows in the current combo or grab.
  int attackTimeCount = 0;                                // The combo window.
  int attackSaveCount = 0;                                // An attack press that came too early.
  HeroActionKbn prevActionKbn = HeroActionKbn::Normal;    // Lets a combo go on after its blow's pattern has ended.
  DirectionKbn attackDirectionKbn = DirectionKbn::Right;  // Of the last combo blow, or of the last command.

  Enemy* holdTargetEnemy = nullptr;
  int catchTimeCount = 0;

  KeyInputList keyInputList{};
  std::array<SkillState, SkillCount> skills;
  bool isActionSkill = false;
  int skillBlackoutCount = 0;
  Image skillEffectImage;
};

}  // namespace dolgaran
