#pragma once

#include "player/my_character.h"

namespace dolgaran {

// The second hero, playable in the story-free mode: quicker, lighter-handed, and throws enemies over the shoulder.
class MyCharacter2 final : public MyCharacter {
 public:
  MyCharacter2(int startPower, int startEnergy, GameProperty& property, IOneButtonItem* listener = nullptr);

  static CommandLines GetStyleCommandList(StyleKbn style) { return DescribeCommands(MyCharacter2SpecialMoves, style); }

 private:
  DirectionKbn GetAttackThrowsEnemyDirection() const override { return DirectionReverse(directionKbn); }
  void EndThrows() override { directionKbn = DirectionReverse(directionKbn); }
  void SetPatternAttackGi() override;
  // The move began in the air, and simply comes down with the enemy.
  void TakeOffSkillTai2() override { jump.Fall(); }
  bool IsCommandTested(const SpecialMove&) const override { return true; }
};

}  // namespace dolgaran
