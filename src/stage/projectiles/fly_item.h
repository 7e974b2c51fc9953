#pragma once

#include <memory>
#include <optional>
#include <span>

#include "stage/fight.h"
#include "stage/items/sprite_item.h"
#include "stage/projectiles/fly_item_kbn.h"
#include "stage/sprite_character.h"

namespace dolgaran {

struct FlyItemTraits;

// An enemy's projectile. Its thrower owns it, with whatever it turns into on landing, and launches it again and again.
class FlyItem : public SpriteCharacter {
 public:
  FlyItem(FlyItemKbn kbn, int attackValue);

  virtual void InitDraw(std::span<const Texture> enemyTexture, GameProperty& gameProperty, Canvas charaCanvas,
                        Canvas shadowCanvas);
  // Launches it from a point of the area. The caller lists it.
  virtual void InitPosition(Point from, float stageX, DirectionKbn direction, GameProperty& gameProperty);
  // One frame of flight; false once it has ended.
  virtual bool Loop(float stageX, GameProperty& gameProperty);
  // Tries the current frame on the hero; true when that was the end of the projectile.
  bool HitLogic(Fight& fight);

  // What takes its place where it ends without a hit; null for most kinds.
  FlyItem* GetNextFlyItem() { return nextFlyItem.get(); }
  SpriteItem* GetItem() { return item ? &*item : nullptr; }

 protected:
  FlyItem() = default;

  void InitPictures(const Texture& sheet, Canvas charaCanvas, Canvas shadowCanvas);

 private:
  bool IsOutOfView(float stageX) const;
  bool Finish(GameProperty& gameProperty);
  void UpdateDrawPosition(float stageX);

  const FlyItemTraits* traits = nullptr;
  std::unique_ptr<FlyItem> nextFlyItem;
  std::optional<SpriteItem> item;
  int jumpCount = 0;
};

}  // namespace dolgaran
