/*
 * Follows one enemy at a time and hides itself when no exchange has renewed it for a while. The
 * enemy is held by address, so it must stay alive as long as the gauge is up and reading its life.
 */
#include "stage/status/enemy_gauge.h"

#include "frame/utility.h"
#include "stage/sprite_character.h"

namespace dolgaran {
namespace {

constexpr Rect EnemyPowerGaugeRect{188, 72, 268, 16};
constexpr Rect EnemyFaceRect{154, 60, 36, 42};
constexpr int ViewCountMax = 100;

}  // namespace

EnemyGauge::EnemyGauge() : powerGauge(EnemyPowerGaugeRect) {}

void EnemyGauge::InitDraw(Canvas canvas) {
  enemyGaugeCanvas = canvas.CreateCanvas();
  powerGauge.InitDraw(0, enemyGaugeCanvas);
  SetActive(false);
}

void EnemyGauge::Loop() {
  if (!targetEnemy || !enemyGaugeCanvas.IsActive()) return;
  // Show sets 100, so the gauge goes in the 101st frame after it.
  if (--viewCount < 0) SetActive(false);
  powerGauge.Loop(targetEnemy->GetCurrentPower());
}

void EnemyGauge::Show(const SpriteCharacter& enemy, const Texture& sheet, FacePoint facePoint) {
  // The face is cut again only when the enemy changes.
  if (!IsTarget(enemy)) {
    const Rect face{facePoint.x, facePoint.y, EnemyFaceRect.width, EnemyFaceRect.height};
    faceImage.Destroy();
    faceImage = Utility::DrawRawImageLeft(sheet, {EnemyFaceRect.x, EnemyFaceRect.y}, face, enemyGaugeCanvas);
  }
  targetEnemy = &enemy;
  viewCount = ViewCountMax;
  powerGauge.SetMaxPower(enemy.GetMaxPower());
  powerGauge.SetPower(enemy.GetCurrentPower());
  SetActive(true);
}

// An enemy's gauge moves by whole points.
void EnemyGauge::SetDamage(int damage) {
  // Damage of 20 becomes 16, which makes the drain step a whole 3.
  powerGauge.SetPowerDamage(static_cast<float>(damage - damage % PowerGaugeManager::MoveFrames));
}

}  // namespace dolgaran
