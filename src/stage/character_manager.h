#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/constants.h"
#include "player/my_character.h"
#include "stage/boss_ko_logic.h"
#include "stage/depth_order.h"
#include "stage/fight.h"
#include "stage/items/sprite_item.h"
#include "stage/items/sprite_item_description.h"
#include "stage/sprite_hit_effect.h"

namespace dolgaran {

class StringsManager;
struct TransitionData;

// The world of one area's fight. It decides when that world stands still, and in which order the hero, the camera,
// pickups, projectiles and enemies act when it runs; it counts the kills and pays the experience.
class CharacterManager : private IBossKoLogic, private IOneButtonItem {
 public:
  CharacterManager(GameProperty& gameProperty, const TransitionData& data, StageManager& stage, StatusManager& status,
                   StringsManager& strings, KeyStateTable& keyTable, Canvas gameCanvas);
  virtual ~CharacterManager() = default;

  void InitDraw();

  // One frame. The result says whether the buffs run down in it.
  bool Loop();
  // One frame while a banner comes in: only the hero moves.
  void BannerLoop();

  bool IsHeroAtExit() const;
  // The hero is lost and will not be revived.
  bool IsGameOver() const;
  // The hero's clock stands still: in a hit stop, or while a level-up text floats.
  bool IsPaused() const { return !hitEffectList.IsEmpty() || !levelupStringList.empty(); }
  Fight& GetFight() { return fight; }
  const Fight& GetFight() const { return fight; }
  int GetKillCount() const { return enemyKillCount; }

 private:
  using FloatingTexts = std::vector<SpriteItemDescription>;

  void BossKo(Enemy& boss) override;
  void OneButtonItem(std::string_view description, Color color) override;

  void PausedLoop();
  bool RunWorld();
  void ReviveHero();
  void PickupLoop();
  void FlyItemLoop();
  void LeaveRemains(FlyItem& flyItem);
  void EnemyLoop();
  void RemoveEnemy(Enemy*& slot);
  bool TradeBlows(Enemy& enemy);
  void GainExperience(int gain);
  void AddFloatingText(FloatingTexts& list, std::string_view text, Color color);
  void AdvanceFloatingTexts(FloatingTexts& list);

  // character_manager_camera.cpp
  void ScreenAdjustX();
  void FollowRightward();
  void FollowLeftward();
  bool ScrollTowardStart();
  void ScrollTowardEnd();
  void Scroll();
  void ShowStopPoint();

  const GameModeKbn gameModeKbn;
  StringsManager& stringsManager;
  KeyStateTable& keys;
  Canvas canvas;
  const std::unique_ptr<MyCharacter> myChara;
  HitEffectList hitEffectList;
  Fight fight;

  std::size_t enemyCount = 0;  // How many of the area's enemies have been given a slot.
  int enemyKillCount = 0;
  std::optional<SpriteItem> inImage;  // The exit door; a stage's last area has none.
  SpriteItem goImage;                 // The Go arrow, which turns into the battle mark at stop points.
  FloatingTexts itemDescriptionList;
  FloatingTexts levelupStringList;  // The world waits for these.
  DepthOrder depthOrder;
};

}  // namespace dolgaran
