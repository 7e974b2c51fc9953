#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dolgaran {

// The game being played, as a slot stores it. A new record is a new game. Items and equipment are named by their
// numbers in the catalogues.
struct SaveData {
  static constexpr int InitMaxPower = 100;
  static constexpr int InitEnergyRecover = 10;
  static constexpr int InitOffence = 5;
  static constexpr int InitDefence = 2;
  static constexpr int InitMoney = 2000;

  static constexpr int MaxPowerLimit = 999;
  static constexpr int EnergyRecoveryLimit = 99;
  static constexpr int OffenceLimit = 256;
  static constexpr int DefenceLimit = 256;
  static constexpr int MoneyLimit = 999'999;
  static constexpr int ItemStockLimit = 3;

  static constexpr int ItemKindCount = 16;
  static constexpr int FirstFist = 0;
  static constexpr int FirstBody = 10;
  static constexpr int FirstBelt = 18;
  static constexpr int EquipmentKindCount = 21;

  // Story progress that marks an ending, for the title to turn into an unlock.
  static constexpr int ScenarioKbnClearStory = 94;
  static constexpr int ScenarioKbnClearHard = 95;
  static constexpr int ScenarioKbnClearCrazy = 96;

  int scenarioKbn = 0;  // Chapter x 100 + step.
  int level = 1;
  int maxPower = InitMaxPower;
  int energyRecovery = InitEnergyRecover;
  int offence = InitOffence;
  int defence = InitDefence;
  int experience = 0;
  int money = InitMoney;
  int offenceEquipment = FirstFist;
  int defenceEquipment = FirstBody;
  int beltEquipment = FirstBelt;
  int itemSetKbn = 4;  // The item on the item key: at first the smallest drink.
  // The stock of each item: at first a plaster, that drink and a smoke bomb.
  std::array<int, ItemKindCount> item{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
  std::array<bool, EquipmentKindCount> equipmentGet = [] {
    std::array<bool, EquipmentKindCount> owned{};
    owned[FirstFist] = owned[FirstBody] = owned[FirstBelt] = true;
    return owned;
  }();
  int styleKbn = 0;

  void InitSaveData() { *this = {}; }

  std::string GetBytes() const;
  // A slot is all or nothing: false, with the record untouched, when the bytes are too few or any field is impossible.
  [[nodiscard]] bool SetBytes(std::string_view bytes);

  bool operator==(const SaveData&) const = default;
};

}  // namespace dolgaran
