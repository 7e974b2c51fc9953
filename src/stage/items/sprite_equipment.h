#pragma once

#include "stage/items/item_kbn.h"
#include "stage/items/sprite_base_item.h"

namespace dolgaran {

// A piece of equipment in the pause menu or the junk shop. Each piece can be owned once.
class SpriteEquipment final : public SpriteBaseItem {
 public:
  SpriteEquipment(float x, float y, EquipmentKbn kbn);

  bool ItemGetCountUp(SaveData& saveData) const override;
  int GetItemCount(const SaveData& saveData) const override;
  bool IsQuantityOk(const SaveData& saveData) const override;

 private:
  EquipmentKbn equipmentKbn;
};

}  // namespace dolgaran
