/*
 * Rebuilds the stacking from nothing on each call: projectiles, enemies, pickups and the hero go
 * into one list sorted by depth, which is then numbered from 0 at the back.
 */
#include "stage/depth_order.h"

#include <algorithm>

#include "player/my_character.h"
#include "stage/enemy.h"
#include "stage/fight.h"
#include "stage/items/sprite_item.h"
#include "stage/projectiles/fly_item.h"

namespace dolgaran {

void DepthOrder::Apply(const Fight& fight) {
  drawables.clear();
  for (FlyItem* flyItem : fight.flyItemList) Insert({.depth = flyItem->GetY(), .character = flyItem});
  for (Enemy* enemy : fight.enemyList) Insert({.depth = enemy->GetY(), .character = enemy});
  for (SpriteItem* item : fight.itemList) Insert({.depth = static_cast<float>(item->GetBottomY()), .item = item});
  Insert({.depth = fight.myChara.GetY(), .character = &fight.myChara});

  int sortNo = 0;
  for (const Drawable& drawable : drawables) {
    if (drawable.character) {
      drawable.character->SetImageSortNo(sortNo++);
    } else {
      drawable.item->SetImageSortNo(sortNo++);
    }
  }
}

void DepthOrder::Insert(Drawable drawable) {
  // upper_bound lands after equal depths, so at a tie the later insert gets the higher number.
  // Apply therefore adds the hero last.
  drawables.insert(std::ranges::upper_bound(drawables, drawable.depth, {}, &Drawable::depth), drawable);
}

}  // namespace dolgaran
