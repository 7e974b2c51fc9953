#pragma once

#include <vector>

#include "stage/enemy.h"
#include "stage/screen_main.h"
#include "support/game_driver.h"

namespace dolgaran {

struct DummySetup {
  Point place{490, 430};  // In the area: by default within the hero's reach.
  int life = 900;
  int experience = 0;
  ItemKbn drop = ItemKbn::Null;
  bool isAllKo = false;
  int startActionX = 0;  // It enters when the view gets this far.
};

// An enemy with no mind of its own. It stands where it is put, and strikes only when told to.
class Dummy final : public Enemy {
 public:
  static constexpr int BlowDamage = 19;  // To a hero with a new game's defence.

  explicit Dummy(const DummySetup& setup);

  // Swings at the hero in the next frame.
  void Strike(AttackDownKbn kbn);
  int DamageTaken() const { return maxPower - power; }

 private:
  void EnemyActionPattern(Fight& fight) override;

  std::optional<Point> startPlace;
};

struct DojoSetup {
  int hero = 0;
  StyleKbn style = StyleKbn::Shin;
  GameModeKbn mode = GameModeKbn::Story;
  int stageKbn = 101;
  int power = 100;
  int energy = 0;
  int lives = 0;
  std::vector<DummySetup> dummies{{}};
  int width = ScreenWidth;
  StageLayout layout{.maxEnemy = 3};
  std::vector<StopPoint> stops{};  // By default one, at the far end, until every dummy is down.
  ExitDoor door{.nextStageKbn = 102};
  bool showsStartBanner = false;
};

// The real action screen, on an area that is made to measure. Whatever screen that leads to is only noted.
class Dojo : public GameDriver {
 public:
  // The hero's offence is set so that a blow deals 20 for each point of its power, and 2 more.
  static constexpr int Damage(int magnification) { return 20 * magnification + 2; }

  Dojo();
  explicit Dojo(DojoSetup dojoSetup) : Dojo() { Enter(std::move(dojoSetup)); }

  // Starts the fight with the current save record.
  void Enter(DojoSetup dojoSetup);

  SaveData& Save() { return Property().saveData; }
  ScreenMain& Screen() { return CurrentScreen<ScreenMain>(); }
  Fight& World() { return Screen().GetCharacterManager().GetFight(); }
  MyCharacter& Hero() { return World().myChara; }
  Dummy& Foe(int no = 0) { return *dummies.at(no); }

  // Holds exactly these keys for that many frames; they stay down afterwards.
  void Keys(std::initializer_list<KeyCode> keys, int frames = 1);
  // Presses the keys for one frame and lets go.
  void Hit(std::initializer_list<KeyCode> keys);
  void WaitFor(HeroActionKbn action);
  // Until the fight runs and the hero's frame takes a key.
  void WaitUntilReady();
  // Walks right until the first dummy is held.
  void Grab();
  // Lets the hero finish, and gives the actions that it went through, from the present one up to the stance.
  std::vector<HeroActionKbn> PlayOut();
  // Knocks the dummy out with a single blow, and waits until it has left play.
  void Defeat(int no = 0);
  // Until the action screen has been left.
  const ScreenRequest& WaitForExit(int patience = DefaultPatience);

 private:
  std::unique_ptr<StageManager> BuildArea(GameProperty& property);

  DojoSetup setup;
  std::vector<Dummy*> dummies;
  bool isEntering = false;
  std::optional<ScreenRequest> exit;
};

// The default keys.
inline constexpr KeyCode AttackKey = KeyBindings{}.KeyboardKey(BindingKbn::Attack);
inline constexpr KeyCode JumpKey = KeyBindings{}.KeyboardKey(BindingKbn::Jump);
inline constexpr KeyCode SkillKey = KeyBindings{}.KeyboardKey(BindingKbn::Skill);
inline constexpr KeyCode ItemKey = KeyBindings{}.KeyboardKey(BindingKbn::Item);

}  // namespace dolgaran
