/*
 * Copies one kind's name, price and filled-in description from the catalogue into the base, and
 * answers the stock questions from the save data, so the object keeps no count of its own.
 */
#include "stage/items/sprite_equipment.h"

#include "frame/image_loader.h"
#include "stage/items/equipment_catalogue.h"
#include "stage/items/equipment_cells.h"

namespace dolgaran {

SpriteEquipment::SpriteEquipment(float x, float y, EquipmentKbn kbn)
    : SpriteBaseItem({x, y}, ImageLoader::ItemTextureNoEquipment, GetEquipmentImageRect(kbn)), equipmentKbn(kbn) {
  itemName = EquipmentRow(kbn).name;
  itemDescription = EquipmentDescription(kbn);
  itemPrice = EquipmentRow(kbn).price;
}

bool SpriteEquipment::ItemGetCountUp(SaveData& saveData) const { return Acquire(equipmentKbn, saveData); }

int SpriteEquipment::GetItemCount(const SaveData& saveData) const { return IsOwned(equipmentKbn, saveData) ? 1 : 0; }

// The opposite of GetItemCount: a piece already owned leaves no room.
bool SpriteEquipment::IsQuantityOk(const SaveData& saveData) const { return !IsOwned(equipmentKbn, saveData); }

}  // namespace dolgaran
