#pragma once

namespace dolgaran {

// What a hero is doing. Each action plays one pattern, and most end in the normal stance.
enum class HeroActionKbn {
  Normal,
  Walk,
  Attack1,
  Attack2,
  Attack3,
  Jump,
  JumpAttack,
  Catch,
  CatchAttack,
  CatchAttackFinish,
  Throws,
  AttackThrows,
  CatchJump,
  JumpThrows,
  JumpThrowsBound,
  CatchWalk,
  PrepareAttackThrows,  // A blow that becomes a throw if it finds an enemy in its first frames.
  UpRolling,
  DownRolling,
  WeakDamage,
  StrongDamage,
  KnockDown,
  JumpKnockDown,
  Bound,
  StandUp,
  Ko,
  Hold,  // Held by an enemy.
  SkillCommon1,
  SkillCommon2,
  SkillShin1,
  SkillShin2,
  SkillGi1,
  SkillGi2,
  SkillTai1,
  SkillTai2,
  PrepareSkillTai1,  // The Tai moves reach for an enemy first, and are wasted if they find none.
  PrepareSkillTai2,
  SkillTai2Next1,
  SkillTai2Next2,
  Revival,
};

}  // namespace dolgaran
