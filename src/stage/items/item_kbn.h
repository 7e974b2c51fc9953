#pragma once

namespace dolgaran {

// Everything on the item sheet. The numbers are stored in save files.
enum class ItemKbn {
  Null = -1,
  // Consumables, which can be stocked.
  Recover01,
  Recover02,
  Recover03,
  Recover04,
  EnergyRecover01,
  EnergyRecover02,
  EnergyRecover03,
  EnergyRecover04,
  OffenceUp,
  DefenceUp,
  QuickUp,
  Smoke,
  PowerMaxUp,
  EnergyRecoverMaxUp,
  OffenceMaxUp,
  DefenceMaxUp,
  // Other pickups.
  Money,
  EqpOffence03,
  EqpOffence10,
  EqpDefence08,
  EqpBelt02,
  EqpBelt03,
  // Markers, which show the way and are never taken.
  InUp,
  InDown,
  InRight,
  InLeft,
  GoRight,
  GoLeft,
  BattleMark,
};

// Ten fists, eight bodies and three belts. The numbers are stored in save files.
enum class EquipmentKbn {
  Offence01,
  Offence02,
  Offence03,
  Offence04,
  Offence05,
  Offence06,
  Offence07,
  Offence08,
  Offence09,
  Offence10,
  Defence01,
  Defence02,
  Defence03,
  Defence04,
  Defence05,
  Defence06,
  Defence07,
  Defence08,
  Belt01,
  Belt02,
  Belt03,
};

constexpr int Index(ItemKbn kbn) { return static_cast<int>(kbn); }
constexpr int Index(EquipmentKbn kbn) { return static_cast<int>(kbn); }

inline constexpr int ItemKbnCount = Index(ItemKbn::BattleMark) + 1;
inline constexpr int ConsumableCount = Index(ItemKbn::DefenceMaxUp) + 1;
inline constexpr int EquipmentKbnCount = Index(EquipmentKbn::Belt03) + 1;

constexpr bool IsConsumable(ItemKbn kbn) { return kbn >= ItemKbn::Recover01 && kbn <= ItemKbn::DefenceMaxUp; }
constexpr bool IsRecoveryItem(ItemKbn kbn) { return kbn >= ItemKbn::Recover01 && kbn <= ItemKbn::Recover04; }
constexpr bool IsEnergyRecoveryItem(ItemKbn kbn) {
  return kbn >= ItemKbn::EnergyRecover01 && kbn <= ItemKbn::EnergyRecover04;
}
constexpr bool IsStatUpItem(ItemKbn kbn) { return kbn >= ItemKbn::PowerMaxUp && kbn <= ItemKbn::DefenceMaxUp; }

constexpr bool IsFist(EquipmentKbn kbn) { return kbn <= EquipmentKbn::Offence10; }
constexpr bool IsBelt(EquipmentKbn kbn) { return kbn >= EquipmentKbn::Belt01; }

}  // namespace dolgaran
