/*
 * Runs one enemy as two: while isBikeRide holds, the overrides replace the normal pattern, the
 * action pattern and the flinch, and once SetEnemyNormal clears it they fall through to Enemy.
 * Nothing here sets it again, so the change is one way.
 */
#include "enemies/biker_enemy.h"

#include "stage/stage_manager.h"

namespace dolgaran {

BikerEnemy::BikerEnemy(const Biker& biker, const EnemySetup& setup)
    : Enemy(biker, setup),
      riding(biker.riding),
      bike(biker.bikeKbn, setup.position),
      weave(biker.bikeKbn, setup.position) {
  // Holds until SetEnemyNormal puts kind.speed in its place.
  quick = biker.startSpeed;
}

void BikerEnemy::InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                          Canvas shadowCanvas) {
  Enemy::InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
  bike.InitDraw(enemyTexture, gameProperty, charaCanvas, shadowCanvas);
}

void BikerEnemy::SetPatternNormal() {
  if (isBikeRide) {
    StartAction(EnemyActionKbn::Normal, riding);  // At the speed he has built up.
  } else {
    Enemy::SetPatternNormal();
  }
}

void BikerEnemy::SetBike(Fight& fight) {
  bike.InitPosition({cX, cY}, fight.stage.GetStageX(), directionKbn, fight.gameProperty);
  fight.flyItemList.Add(bike);
}

void BikerEnemy::EnemyActionPattern(Fight& fight) {
  if (!isBikeRide) return Enemy::EnemyActionPattern(fight);
  // He drifts up or down only on frames that move him.
  if (CurrentFrame().moveKbn != 0) cY += weave.Step(cY);
  RunAcrossArea(true, fight);
}

void BikerEnemy::Flinch(EnemyActionKbn action, PatternEntries pattern) {
  if (isBikeRide) {
    // On the bike a flinch becomes a knock-down, whatever action and pattern were asked for.
    SetPatternKnockDown();
  } else {
    Enemy::Flinch(action, pattern);
  }
}

void BikerEnemy::SetEnemyNormal() {
  isBikeRide = false;
  quick = kind.speed;
}

}  // namespace dolgaran
