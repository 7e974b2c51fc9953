#pragma once

#include "stage/character_image_range.h"
#include "stage/status/power_gauge_manager.h"

namespace dolgaran {

class SpriteCharacter;

// The life and the face of the enemy last fought with. It stays up for a while after each exchange.
class EnemyGauge {
 public:
  EnemyGauge();

  // Draws it hidden.
  void InitDraw(Canvas canvas);
  void Loop();

  // Shows the enemy's life as it is now, with the face at that point of that sheet.
  void Show(const SpriteCharacter& enemy, const Texture& sheet, FacePoint facePoint);
  // Starts draining, for damage that is about to be taken off.
  void SetDamage(int damage);
  void SetActive(bool active) { enemyGaugeCanvas.SetActive(active); }

  bool IsTarget(const SpriteCharacter& enemy) const { return targetEnemy == &enemy; }

 private:
  Canvas enemyGaugeCanvas;
  PowerGaugeManager powerGauge;
  Image faceImage;
  const SpriteCharacter* targetEnemy = nullptr;
  int viewCount = 0;
};

}  // namespace dolgaran
