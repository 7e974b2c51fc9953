#pragma once

#include "enemies/grunt.h"
#include "stage/enemy.h"
#include "stage/projectiles/fly_item_bike.h"

namespace dolgaran {

// Rides straight through the fight until something takes him off his bike; from then on he is a puncher.
class BikerEnemy : public Enemy {
 public:
  BikerEnemy(const Biker& biker, const EnemySetup& setup);

  void InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                Canvas shadowCanvas) override;
  void SetPatternNormal() override;

 private:
  void SetBike(Fight& fight) override;
  void EnemyActionPattern(Fight& fight) override;
  void Flinch(EnemyActionKbn action, PatternEntries pattern) override;
  void SetEnemyNormal() override;

  PatternEntries riding;
  FlyItemBike bike;
  Weave weave;
  bool isBikeRide = true;
};

}  // namespace dolgaran
