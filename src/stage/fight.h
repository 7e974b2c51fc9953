#pragma once

#include <vector>

#include "stage/borrowed_list.h"

namespace dolgaran {

class Enemy;
class FlyItem;
class GameProperty;
class HitEffectList;
class MyCharacter;
class SpriteItem;
class StageManager;
class StatusManager;

// Everything that an actor may touch in its frame of a fight. It only borrows.
struct Fight {
  GameProperty& gameProperty;
  StageManager& stage;
  StatusManager& status;
  MyCharacter& myChara;
  HitEffectList& hitEffectList;
  std::vector<Enemy*> enemyList{};  // The on-screen slots; never null, but a slot's enemy may be waiting or lost.
  BorrowedList<SpriteItem> itemList{};
  BorrowedList<FlyItem> flyItemList{};
};

}  // namespace dolgaran
