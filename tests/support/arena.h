#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "enemies/enemy_factory.h"
#include "frame/game_property.h"
#include "frame/transition_data.h"
#include "stage/banners/strings_manager.h"
#include "stage/character_manager.h"
#include "stage/enemy.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"
#include "support/headless_host.h"

namespace dolgaran {

// A fight without its screen, for putting enemies where a test wants them. The hero has 999 life, and stands in the
// middle of the view facing right.
class Arena : public HeadlessHost {
 public:
  explicit Arena(Bout arenaBout = {}, std::uint64_t seed = 1) : HeadlessHost(seed), bout(arenaBout) {}

  // One of the game's areas.
  void Open(int stageKbn);
  // A bare floor with a stage's sheets, and these enemies all on screen at once.
  void Open(int stageNo, std::initializer_list<EnemyEntry> enemies, StageLayout layout = {}, int width = 1200);
  // The same with one enemy, whose wait and spot are not left to chance.
  void Open(int stageNo, const EnemyKind& kind, WaitSlot slot);

  Fight& GetFight() { return world->GetFight(); }
  MyCharacter& Hero() { return GetFight().myChara; }
  StageManager& Stage() { return *stage; }
  Enemy& Foe(int no = 0) { return *stage->GetStageEnemyList()[no]; }
  int Kills() const { return world->GetKillCount(); }
  bool IsHeroAtExit() const { return world->IsHeroAtExit(); }

  // Stands the enemy in play, that far from the hero and facing him.
  void Place(Enemy& enemy, Point fromHero);
  // Takes all its life, as the landing of a throw would.
  void Finish(Enemy& enemy);

  // Runs frames with just these keys down.
  void Step(int frames = 1, std::initializer_list<KeyKbn> held = {});
  // False if it has not come about within that many frames.
  bool StepUntil(const std::function<bool()>& condition, int patience = 600, std::initializer_list<KeyKbn> held = {});

  GameProperty property{Services(), {}};

 private:
  void OpenFloor(int stageNo, StageLayout layout, int width);
  void Begin();

  Bout bout;
  KeyStateTable keys;
  std::unique_ptr<StageManager> stage;
  std::optional<StatusManager> status;
  StringsManager strings{property, false};
  std::optional<CharacterManager> world;
};

}  // namespace dolgaran
