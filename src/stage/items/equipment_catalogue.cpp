/*
 * Answers what equipment adds and says, and records in the save data which pieces are owned and
 * worn. Acquire and IsOwned work on a flag per piece, while Wear stores a catalogue index that
 * FistBonus and BodyBonus later use to look up the bonus.
 */
#include "stage/items/equipment_catalogue.h"

#include <fmt/format.h>

#include "frame/saves/save_data.h"

namespace dolgaran {

// Saves hold plain indexes, so the order of EquipmentKbn and the layout of SaveData must change
// together.
static_assert(EquipmentKbnCount == SaveData::EquipmentKindCount);
static_assert(Index(EquipmentKbn::Defence01) == SaveData::FirstBody);
static_assert(Index(EquipmentKbn::Belt01) == SaveData::FirstBelt);

std::string FillInValue(std::string_view description, std::string_view value) {
  constexpr std::string_view ValueMark = "=v";
  std::string text(description);
  // Only the first mark is replaced, and text without one comes back unchanged: "Power =v" with "=
  // 5" gives "Power = 5".
  if (const auto place = text.find(ValueMark); place != std::string::npos) text.replace(place, ValueMark.size(), value);
  return text;
}

std::string EquipmentDescription(EquipmentKbn kbn) {
  const EquipmentInfo& row = EquipmentRow(kbn);
  return FillInValue(row.description, fmt::format("= {}", row.bonus));
}

int FistBonus(const SaveData& saveData) { return EquipmentCatalogue[saveData.offenceEquipment].bonus; }

int BodyBonus(const SaveData& saveData) { return EquipmentCatalogue[saveData.defenceEquipment].bonus; }

bool IsOwned(EquipmentKbn kbn, const SaveData& saveData) { return saveData.equipmentGet[Index(kbn)]; }

bool Acquire(EquipmentKbn kbn, SaveData& saveData) {
  if (IsOwned(kbn, saveData)) return false;
  saveData.equipmentGet[Index(kbn)] = true;
  return true;
}

// Whatever is neither fist nor belt goes to the body slot. Ownership is left to the caller.
void Wear(EquipmentKbn kbn, SaveData& saveData) {
  int& worn = IsFist(kbn)   ? saveData.offenceEquipment
              : IsBelt(kbn) ? saveData.beltEquipment
                            : saveData.defenceEquipment;
  worn = Index(kbn);
}

}  // namespace dolgaran
