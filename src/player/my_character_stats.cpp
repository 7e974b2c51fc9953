// Energy, healing, levels, and the tint that shows a running buff.
#include <algorithm>

#include "frame/game_property.h"
#include "player/my_character.h"

namespace dolgaran {
namespace {

constexpr int AutoRecoveryInterval = 40;
constexpr int LevelUpPowerGain = 3;
constexpr int LevelsPerExtraPower = 9;  // The life gained grows by one with each of these.
constexpr int LevelsPerEnergyRecovery = 5;
constexpr int LevelUpStatGain = 2;
constexpr int LevelUpInvincibility = 50;

// Added to the picture, so black leaves it as it is.
constexpr Color DefaultColor = Colors::Black;
constexpr Color OffenceColor{0.45F, 0, 0};
constexpr Color DefenceColor{0, 0, 0.7F};
constexpr Color QuickColor{0.35F, 0.35F, 0};
constexpr int ColorChangeCount = 10;
constexpr int ColorChangeMaxCount = 30;

}  // namespace

void MyCharacter::RecoveryPower(int value) { power = std::min(power + value, maxPower); }

void MyCharacter::RecoveryEnergySkillRecovery(int recover) { energy = std::min(energy + recover, EnergyMax); }

void MyCharacter::EarnEnergy(int recover) {
  if (!isActionSkill) RecoveryEnergySkillRecovery(recover);
}

// A boss's area feeds the hero a trickle of energy.
void MyCharacter::AutoRecoveryEnergy() {
  if (isActionSkill || ++autoEnergyRecoveryCount < AutoRecoveryInterval) return;
  autoEnergyRecoveryCount = 0;
  EarnEnergy(energyRecovery / 3);
}

void MyCharacter::LevelUp() {
  SaveData& save = gameProperty.saveData;
  const int powerGain = LevelUpPowerGain + save.level / LevelsPerExtraPower;
  save.maxPower = std::min(save.maxPower + powerGain, SaveData::MaxPowerLimit);
  save.offence = std::min(save.offence + LevelUpStatGain, SaveData::OffenceLimit);
  save.defence = std::min(save.defence + LevelUpStatGain, SaveData::DefenceLimit);
  if (save.level % LevelsPerEnergyRecovery == 0) {
    save.energyRecovery = std::min(save.energyRecovery + 1, SaveData::EnergyRecoveryLimit);
  }
  ++save.level;

  maxPower = save.maxPower;
  offence += LevelUpStatGain;
  defence += LevelUpStatGain;
  invincibilityCount = LevelUpInvincibility;
}

void MyCharacter::ChangeColor(bool isOffence, bool isDefence, bool isQuick) {
  const bool isBuffed = isOffence || isDefence || isQuick;
  colorTranceCount = isBuffed ? (colorTranceCount + 1) % ColorChangeMaxCount : 0;
  if (!isBuffed || colorTranceCount > ColorChangeCount) return image.SetAddColor(DefaultColor);
  image.SetAddColor(isOffence ? OffenceColor : isDefence ? DefenceColor : QuickColor);
}

}  // namespace dolgaran
