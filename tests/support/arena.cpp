/*
 * Sets up a fight without its screen and runs it frame by frame. Each way of opening first makes a
 * stage, either one of the game's areas or a bare floor with chosen enemies, and then goes through
 * the same start, which builds the status display and the fight around that stage. Nothing else
 * may be called before a fight is open, since the accessors reach straight into these objects.
 */
#include "support/arena.h"

#include <algorithm>

#include "stagedata/stage_factory.h"
#include "stagedata/stage_tables.h"

namespace dolgaran {

void Arena::Open(int stageKbn) {
  stage = GetStageManager(property, bout.gameModeKbn, stageKbn, bout.charaKbn, {});
  Begin();
}

void Arena::Open(int stageNo, std::initializer_list<EnemyEntry> enemies, StageLayout layout, int width) {
  // Replaces whatever limit the layout had, so that no enemy has to wait for another to fall.
  layout.maxEnemy = static_cast<int>(enemies.size());
  OpenFloor(stageNo, layout, width);
  for (const EnemyEntry& entry : enemies) stage->AddEnemy(CreateEnemy(entry, bout, random));
  Begin();
}

void Arena::Open(int stageNo, const EnemyKind& kind, WaitSlot slot) {
  OpenFloor(stageNo, {.maxEnemy = 1}, 1200);
  stage->AddEnemy(std::make_unique<Enemy>(kind, EnemySetup{.life = 100, .offence = 20, .waitSlots = {slot}}));
  Begin();
}

void Arena::OpenFloor(int stageNo, StageLayout layout, int width) {
  const SheetSet& sheets = GetEnemySheets(stageNo, bout.charaKbn);
  StageSetup setup{.scenery = Layers{.front = "Image/background/bg0101"},
                   .stageWidth = width,
                   .layout = layout,
                   .enemyFaceImagePositionList = sheets.faces};
  for (const char* path : sheets.paths) setup.enemyTexture.push_back(property.LoadTexture(path));
  stage = std::make_unique<StageManager>(setup);
}

// Enemies have to be on the stage by now, and the save record is filled in before the objects that
// are given it are made. The fight comes last because it takes both the stage and the status
// display.
void Arena::Begin() {
  property.saveData.maxPower = SaveData::MaxPowerLimit;
  property.saveData.level = LevelMax;  // No level-up pauses.
  property.image.ChangeMyCharacter(bout.charaKbn);
  const TransitionData record{
      .Mode = static_cast<int>(bout.gameModeKbn), .CharacterKbn = bout.charaKbn, .LifeCount = 5, .Energy = EnergyMax};
  status.emplace(property, record);
  world.emplace(property, record, *stage, *status, strings, keys, view);
  stage->InitDraw(property, view);
  world->InitDraw();
  status->InitDrawGauge(bout.charaKbn, bout.gameModeKbn, Hero(), *stage, view);
  Hero().SetX(ScreenWidth / 2);
}

void Arena::Place(Enemy& enemy, Point fromHero) {
  // The hero's x counts from the edge of the view, an enemy's from the start of the area, so the
  // scroll is added.
  const Point place = Point{stage->GetStageX() + Hero().GetX(), Hero().GetY()} + fromHero;
  enemy.SetActive(true);
  // A hold is the one thing that puts an enemy anywhere; it ends up 2 px further back.
  enemy.SetPatternHold(static_cast<int>(place.x), static_cast<int>(place.y) + 2, 0,
                       fromHero.x >= 0 ? DirectionKbn::Right : DirectionKbn::Left);
  enemy.SetPatternNormal();
}

void Arena::Finish(Enemy& enemy) {
  // The full maximum is taken off, which is enough whatever life is left.
  enemy.SetThrowsAfter(enemy.GetMaxPower(), enemy.GetDirectionKbn(), JumpDirectionKbn::Right, true, GetFight());
}

void Arena::Step(int frames, std::initializer_list<KeyKbn> held) {
  using enum KeyKbn;
  for (int frame = 0; frame < frames; ++frame) {
    // Every key is set in every frame: a key that stays in the list is pressed again and so counts
    // as held, and one left over from an earlier call is released.
    for (const KeyKbn key : {Up, Down, Right, Left, ActionAttack, ActionJump, ActionSkill}) {
      if (std::ranges::count(held, key) > 0) {
        keys.Press(key);
      } else {
        keys.Release(key);
      }
    }
    if (held.size() == 0) keys.KeyNotPressed();
    world->Loop();
    stage->Loop();
  }
}

bool Arena::StepUntil(const std::function<bool()>& condition, int patience, std::initializer_list<KeyKbn> held) {
  // A condition that already holds runs no frame. It is asked once more after the loop, so it has
  // to give the same answer when asked twice in a row.
  for (; patience > 0 && !condition(); --patience) Step(1, held);
  return condition();
}

}  // namespace dolgaran
