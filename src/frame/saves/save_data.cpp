/*
 * Stores one game as a fixed run of number fields, with one list shared by saving and loading.
 * Loading fills a separate new record and copies it over the current one only if the reader
 * accepted every field.
 */
#include "frame/saves/save_data.h"

#include "frame/constants.h"
#include "frame/saves/digit_file.h"

namespace dolgaran {
namespace {

// The chapter after the last stage is the ending.
constexpr int LastScenarioKbn = (StageCount + 1) * 100 + 99;

void ListFields(auto& data, auto& file) {
  file.Field(data.scenarioKbn, {.digits = 2, .max = LastScenarioKbn});
  file.Field(data.level, {.min = 1});
  file.Field(data.maxPower, {.digits = 2, .min = 1, .max = SaveData::MaxPowerLimit});
  file.Field(data.energyRecovery, {.max = SaveData::EnergyRecoveryLimit});
  file.Field(data.offence, {.digits = 2, .max = SaveData::OffenceLimit});
  file.Field(data.defence, {.digits = 2, .max = SaveData::DefenceLimit});
  file.Field(data.experience, {.digits = 4, .max = LargestNumber(4)});
  file.Field(data.money, {.digits = 3, .max = SaveData::MoneyLimit});
  // The three kinds share one numbering, cut into 0 to 9, 10 to 17 and 18 to 20, so a number from
  // another kind's span is rejected when loading.
  file.Field(data.offenceEquipment, {.min = SaveData::FirstFist, .max = SaveData::FirstBody - 1});
  file.Field(data.defenceEquipment, {.min = SaveData::FirstBody, .max = SaveData::FirstBelt - 1});
  file.Field(data.beltEquipment, {.min = SaveData::FirstBelt, .max = SaveData::EquipmentKindCount - 1});
  file.Field(data.itemSetKbn, {.max = SaveData::ItemKindCount - 1});
  for (auto& stock : data.item) file.Field(stock, {.max = SaveData::ItemStockLimit});
  for (auto& owned : data.equipmentGet) file.Field(owned, {.max = 1});
  file.Field(data.styleKbn, {.max = StyleCount - 1});
}

}  // namespace

std::string SaveData::GetBytes() const {
  DigitWriter writer;
  ListFields(*this, writer);
  return writer.Bytes();
}

bool SaveData::SetBytes(std::string_view bytes) {
  // A rejected field does not stop the reading, so loading straight into this record would leave
  // it half replaced.
  SaveData loaded;
  DigitReader reader(bytes);
  ListFields(loaded, reader);
  if (reader.IsSound()) *this = loaded;
  return reader.IsSound();
}

}  // namespace dolgaran
