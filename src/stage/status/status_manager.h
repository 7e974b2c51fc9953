#pragma once

#include <array>
#include <string_view>

#include "frame/constants.h"
#include "frame/widgets/frame_text.h"
#include "stage/status/buff_gauge.h"
#include "stage/status/enemy_gauge.h"
#include "stage/status/energy_gauge_manager.h"
#include "stage/status/power_gauge_manager.h"

namespace dolgaran {

class Enemy;
class GameProperty;
class MyCharacter;
class StageManager;
struct TransitionData;

// The heroes' small portraits.
inline constexpr std::array<std::string_view, HeroCount> ImagePathMyCharaFace{"Image/main/facesmall1",
                                                                              "Image/main/facesmall2"};

// The status display along the top of a fight. It also keeps what it shows and nobody else holds: the three buffs,
// the lives, and the money picked up in this stage. All of that works undrawn too, as on the map.
class StatusManager {
 public:
  // Takes over the lives, the buffs and the stage's money from the area before.
  StatusManager(GameProperty& property, const TransitionData& data);

  void InitDrawGauge(int charaKbn, GameModeKbn gameModeKbn, const MyCharacter& myChara, const StageManager& stage,
                     Canvas canvas);
  // One frame. The buffs run down only with isCountUp.
  void GaugeCountLoop(const MyCharacter& myChara, bool isCountUp);

  // The hero's life has just changed by that much.
  void SetPowerDamage(int damageValue) { myCharaPowerGauge.SetPowerDamage(static_cast<float>(damageValue)); }
  void SetPowerRecovery(int recoveryValue, int maxPower);

  void GaugeOffenceMax() { offenceGauge.Start(); }
  void GaugeDefenceMax() { defenceGauge.Start(); }
  void GaugeQuickMax() { quickGauge.Start(); }
  bool IsOffence() const { return offenceGauge.IsRunning(); }
  bool IsDefence() const { return defenceGauge.IsRunning(); }
  bool IsQuick() const { return quickGauge.IsRunning(); }
  int GetOffenceGaugeCount() const { return offenceGauge.GetCount(); }
  int GetDefenceGaugeCount() const { return defenceGauge.GetCount(); }
  int GetQuickGaugeCount() const { return quickGauge.GetCount(); }

  // Both make the enemy the target and show its gauge. Call the second before the damage is taken off.
  void UpdatePowerGauge(const Enemy& enemy);
  void UpdateDamageEnemyPowerGauge(const Enemy& enemy, int damage);
  void ViewEnemyPowerGauge() { enemyPowerGauge.SetActive(true); }
  void HideEnemyPowerGauge() { enemyPowerGauge.SetActive(false); }
  bool IsTargetEnemy(const SpriteCharacter& enemy) const { return enemyPowerGauge.IsTarget(enemy); }

  // The level in the story, the number of lives outside it.
  int GetLevelLifeCount() const { return levelLifeCount; }
  void SetLevelLifeText(int levelLife);
  void SetExperienceText(int experience);

  // Each redraws its icon from the save record.
  void ChangeSelectItem();
  void ChangeEquipmentBeltImage();
  // Puts the next size of energy drink on the item key.
  void SwitchItem();

  int GetStageSaveMoney() const { return stageSaveMoney; }
  void AddStageSaveMoney(int money) { stageSaveMoney += money; }

 private:
  void InitDrawNumbers(GameModeKbn gameModeKbn, Canvas canvas);
  void InitDrawFace(int charaKbn, Canvas canvas);
  void InitDrawIcons(Canvas canvas);

  GameProperty& gameProperty;
  const StageManager* stageManager = nullptr;
  int levelLifeCount;
  int stageSaveMoney;
  BuffGauge offenceGauge;
  BuffGauge defenceGauge;
  BuffGauge quickGauge;
  PowerGaugeManager myCharaPowerGauge;
  EnergyGaugeManager myCharaEnergyGauge;
  EnemyGauge enemyPowerGauge;
  FrameText levelLifeText;
  FrameText experienceText;
  FrameText selectItemCountText;
  Image selectItemImage;
  Image equipmentBeltImage;
};

}  // namespace dolgaran
