#pragma once

#include <deque>

#include "enemies/boss.h"
#include "host/random.h"
#include "stage/enemy.h"

namespace dolgaran {

// The last fight. While he waits he throws knives and jumps from lane to lane; then he dashes in with a slash, or leaps
// out of the view and rains knives on the floor.
class FinalBossEnemy : public Enemy {
 public:
  FinalBossEnemy(const FinalBoss& boss, const EnemySetup& setup, RandomSource& random);

  void InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                Canvas shadowCanvas) override;

 private:
  struct FallingKnife {
    FallingKnife(int attackValue, Point point) : knife(FlyItemKbn::DownKnife, attackValue), viewPoint(point) {}

    FlyItem knife;
    Point viewPoint;
  };

  void EnemyActionPattern(Fight& fight) override;
  void KoLogic(Fight& fight) override;

  void ThrowKnife(Fight& fight);
  void RainKnives(Fight& fight);
  void StartHighJump();
  void CloseInToSlash(Point hero, const StageManager& stage);
  void BideTime(Point hero, const Fight& fight);
  float RoomBehind(const StageManager& stage) const;

  std::deque<FlyItem> flyItemKnifeShot;
  std::deque<FallingKnife> flyItemKnifeDown;  // One row for each thrown knife, row after row.
  std::size_t knifeCount = 0;                 // The next thrown knife, and the row that falls.
  int avoidKbn = 1;                           // The sign of the side-step between two throws.
};

}  // namespace dolgaran
