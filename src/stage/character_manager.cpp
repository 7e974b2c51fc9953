/*
 * Runs the fight in an area: hero, enemies, projectiles, pickups and the texts that float above
 * the hero. Loop picks one of three kinds of frame: a paused one, a skill's blackout, or a full
 * step of the world in RunWorld. The parts share the fight record, whose lists the steps read and
 * change, so their order within a frame matters. Enemies fight in a limited number of slots;
 * RemoveEnemy counts the dead and refills a slot from the area's list, and that count decides when
 * the area is done.
 */
#include "stage/character_manager.h"

#include <algorithm>
#include <cstdint>

#include "frame/game_property.h"
#include "frame/transition_data.h"
#include "player/my_character2.h"
#include "stage/banners/strings_manager.h"
#include "stage/enemy.h"
#include "stage/projectiles/fly_item.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

constexpr int HeroHitEarthquake = 24;
constexpr Point FloatingTextOffset{20, -130};

// Outside the story, for each step of difficulty: what a kill's experience counts for, and a level's cost.
constexpr int ScoreRate = 2;
constexpr int LifeCostRate = 20;
constexpr int LevelsPerLife = 4;

std::unique_ptr<MyCharacter> MakeHero(const TransitionData& data, GameProperty& gameProperty,
                                      IOneButtonItem* listener) {
  // Any value other than 1 gives the first hero. The listener is the manager while it is still
  // being constructed, so a hero's constructor may keep the pointer but must not call through it.
  if (data.CharacterKbn == 1) return std::make_unique<MyCharacter2>(data.Power, data.Energy, gameProperty, listener);
  return std::make_unique<MyCharacter>(data.Power, data.Energy, gameProperty, listener);
}

}  // namespace

CharacterManager::CharacterManager(GameProperty& gameProperty, const TransitionData& data, StageManager& stage,
                                   StatusManager& status, StringsManager& strings, KeyStateTable& keyTable,
                                   Canvas gameCanvas)
    : gameModeKbn(static_cast<GameModeKbn>(data.Mode)),
      stringsManager(strings),
      keys(keyTable),
      canvas(gameCanvas),
      myChara(MakeHero(data, gameProperty, this)),
      hitEffectList(gameProperty.image.effect, gameCanvas),
      fight{gameProperty, stage, status, *myChara, hitEffectList} {
  // Every enemy reports to this manager, including those still waiting, but only the first
  // GetMaxEnemy of them get a slot. With 10 enemies and 4 slots, enemyCount becomes 4, the index
  // of the next one to come in.
  for (const auto& enemy : stage.GetStageEnemyList()) {
    enemy->RegisterBossKoLogic(*this);
    if (std::ssize(fight.enemyList) < stage.GetMaxEnemy()) fight.enemyList.push_back(enemy.get());
  }
  enemyCount = fight.enemyList.size();
}

void CharacterManager::InitDraw() {
  StageManager& stage = fight.stage;
  inImage = stage.GetInImage(fight.gameProperty, canvas);
  myChara->InitDrawSkillEffect(canvas);
  // The shadows get their canvas before the fighters do, so that they lie beneath every fighter
  // and not just their own.
  const Canvas shadowCanvas = canvas.CreateCanvas();
  const Canvas charaCanvas = canvas.CreateCanvas();
  // Waiting enemies are drawn up here too, so RemoveEnemy only has to put one in a slot.
  for (const auto& enemy : stage.GetStageEnemyList()) {
    enemy->InitDraw(stage.GetEnemyTexture(), fight.gameProperty, charaCanvas, shadowCanvas);
  }
  myChara->InitDraw(charaCanvas, stage.GetDirectionKbn(), shadowCanvas);
  goImage = stage.GetGoImage(fight.gameProperty, canvas);
}

bool CharacterManager::Loop() {
  myChara->ChangeColor(fight.status.IsOffence(), fight.status.IsDefence(), fight.status.IsQuick());
  myChara->CountDownActionSaveCount();
  if (inImage && inImage->GetActive()) inImage->Loop(fight.stage.GetStageX());
  goImage.Loop();

  if (IsPaused()) {
    PausedLoop();
    return true;
  }

  AdvanceFloatingTexts(itemDescriptionList);
  // During the blackout only the skill keys are handled; enemies, pickups and projectiles stand
  // still. Such a frame returns false, whereas a paused one returns true.
  if (myChara->CountUpSkillBlackout(fight.stage)) {
    myChara->KeySkillLogic(keys);
    return false;
  }
  return RunWorld();
}

// The hero and the texts go on under a banner, but enemies, pickups and projectiles do not.
void CharacterManager::BannerLoop() {
  AdvanceFloatingTexts(levelupStringList);
  myChara->Loop(fight, keys);
  myChara->CountUpSkillBlackout(fight.stage);
  AdvanceFloatingTexts(itemDescriptionList);
}

bool CharacterManager::IsHeroAtExit() const { return fight.stage.ExitJudgement(*myChara, keys); }

// A hero who is lost while the CLEAR banner comes in has to wait for the world to run again to be revived.
bool CharacterManager::IsGameOver() const {
  // Outside the story the last life can still be spent: with a count of 1 the hero is revived and
  // the count becomes 0, and the next loss ends the game.
  return myChara->IsLost() && (gameModeKbn == GameModeKbn::Story || fight.status.GetLevelLifeCount() < 1);
}

void CharacterManager::PausedLoop() {
  // Hit effects play out first. Level texts wait until the list of effects is empty, so a kill
  // that earns a level shows its hit before the text moves.
  if (hitEffectList.IsEmpty()) {
    AdvanceFloatingTexts(levelupStringList);
  } else {
    hitEffectList.Loop();
    for (Enemy* enemy : fight.enemyList) enemy->HitEffectLogic(fight.stage.GetStageX());
    AdvanceFloatingTexts(itemDescriptionList);
  }

  // The player's fingers do not stop with the world.
  myChara->WaitTimeKeyLogic(keys);
  myChara->CountUpSkillBlackout(fight.stage);
  myChara->KeySkillLogic(keys);
}

bool CharacterManager::RunWorld() {
  myChara->Loop(fight, keys);
  if (myChara->IsLost() && gameModeKbn != GameModeKbn::Story) {
    if (IsGameOver()) return false;
    ReviveHero();
  }

  // The view follows the hero's new position before anything else moves, so the loops below place
  // their pictures with this frame's stage position. The depth order comes last, when everybody
  // has moved.
  ScreenAdjustX();
  PickupLoop();
  FlyItemLoop();
  EnemyLoop();
  depthOrder.Apply(fight);
  fight.gameProperty.audio.PlaySound();
  return true;
}

void CharacterManager::ReviveHero() {
  myChara->Revival(fight.stage.GetDirectionKbn());
  // RunWorld has already checked that a life is left, so the count cannot fall below 0 here.
  fight.status.SetPowerRecovery(myChara->GetMaxPower(), myChara->GetMaxPower());
  fight.status.SetLevelLifeText(fight.status.GetLevelLifeCount() - 1);
  for (Enemy* enemy : fight.enemyList) enemy->DownLogic();
}

void CharacterManager::PickupLoop() {
  const float stageX = fight.stage.GetStageX();
  fight.itemList.KeepIf([&](SpriteItem& item) {
    item.Loop(stageX);
    if (!item.GetItem(*myChara, stageX, gameModeKbn, fight.status, fight.gameProperty)) return true;
    AddFloatingText(itemDescriptionList, item.GetItemDescription(gameModeKbn), item.GetItemDescriptionColor());
    return false;
  });
}

void CharacterManager::FlyItemLoop() {
  // LeaveRemains may add to flyItemList, which must not grow while KeepIf is walking through it,
  // so finished projectiles are collected and handled afterwards. One that hits somebody is
  // dropped without being collected and leaves nothing behind.
  std::vector<FlyItem*> ended;
  fight.flyItemList.KeepIf([&](FlyItem& flyItem) {
    const bool isFlying = flyItem.Loop(fight.stage.GetStageX(), fight.gameProperty);
    if (isFlying && !flyItem.HitLogic(fight)) return true;
    if (!isFlying) ended.push_back(&flyItem);
    flyItem.SetImageActive(false);
    return false;
  });
  for (FlyItem* flyItem : ended) LeaveRemains(*flyItem);
}

// Where a projectile comes down it may bounce on, explode, or lie there to be picked up.
void CharacterManager::LeaveRemains(FlyItem& flyItem) {
  const Point place{flyItem.GetX(), flyItem.GetY()};
  // The two cases do not exclude each other: a projectile may leave both a successor and a pickup.
  if (FlyItem* next = flyItem.GetNextFlyItem()) {
    next->InitPosition(place, fight.stage.GetStageX(), flyItem.GetDirectionKbn(), fight.gameProperty);
    fight.flyItemList.Add(*next);
  }
  if (SpriteItem* item = flyItem.GetItem()) {
    item->SetLocation(place.x, place.y);
    item->CancelJump();
    item->Loop(fight.stage.GetStageX());  // Places the icon before it shows.
    item->SetActive(true);
    fight.itemList.Add(*item);
  }
}

void CharacterManager::EnemyLoop() {
  int experience = 0;
  bool isComboHit = false;
  // A reference to the pointer, because RemoveEnemy may put another enemy in the slot. The
  // newcomer gets its first Loop in the next frame.
  for (Enemy*& slot : fight.enemyList) {
    Enemy& enemy = *slot;
    enemy.Loop(fight);
    if (!enemy.GetActive()) continue;
    if (enemy.IsLost()) {
      // Must be read before RemoveEnemy. The sum is handed over once per frame, so two kills
      // together raise at most one level or life.
      experience += enemy.GetExp();
      RemoveEnemy(slot);
    } else if (TradeBlows(enemy)) {
      isComboHit = true;
    }
  }
  if (experience > 0) GainExperience(experience);
  // One blow that strikes several enemies counts once towards the combo.
  if (isComboHit) myChara->Attack1CountUp();
}

// The next enemy of the area takes the slot; when there is none, the lost one stays in it, inactive.
void CharacterManager::RemoveEnemy(Enemy*& slot) {
  // The hero must let go first, or he would go on holding an enemy who is no longer active.
  if (myChara->IsHoldEnemy(*slot)) myChara->InitHoldEnemy();
  slot->SetActive(false);

  // Once the kills suffice, an area with an entrance picture shows it, and one without starts the
  // CLEAR banner. The keys are cleared so that nothing held down carries over into the banner.
  if (fight.stage.UpdateStopX(++enemyKillCount)) {
    if (inImage) {
      inImage->Loop(fight.stage.GetStageX());
      inImage->SetActive(true);
    } else {
      stringsManager.StartDrawClearString();
      keys.Clear();
    }
  }

  const auto enemyAllList = fight.stage.GetStageEnemyList();
  // With 4 slots and 6 enemies, the first two kills bring in indexes 4 and 5, and the third leaves
  // its slot to the dead enemy, whom EnemyLoop then skips as inactive. An enemy already lost
  // through BossKo must not come in.
  if (enemyCount < enemyAllList.size() && enemyAllList[enemyCount]->IsSurvival()) {
    slot = enemyAllList[enemyCount++].get();
  }
}

// The hero strikes first. True when a blow landed that counts towards a combo.
bool CharacterManager::TradeBlows(Enemy& enemy) {
  enemy.HoldLogic(fight.stage.GetStageX(), *myChara);

  bool isComboHit = false;
  // A blow struck while holding somebody reaches only the enemy who is held; other blows may reach
  // any enemy.
  const bool isWithinReach = !myChara->IsCatchAttack() || myChara->IsHoldEnemy(enemy);
  if (isWithinReach && enemy.HitDamageLogic(fight)) {
    fight.stage.SetEarthQuakeValue(HeroHitEarthquake);
    isComboHit = myChara->IsActionKbnAttackCountUp();
    if (myChara->IsCatchAttackFinish()) myChara->InitHoldEnemy();
  }

  myChara->HitDamageLogic(enemy, fight);
  enemy.AddFlyItem(fight);
  enemy.ThrowAttackHitLogic(myChara->GetOffenceValue(1, fight.status.IsOffence(), enemy.GetDefence()), fight);
  return isComboHit;
}

// Experience buys levels in the story. In the other modes it is the score, counts for more, and buys lives.
void CharacterManager::GainExperience(int gain) {
  SaveData& save = fight.gameProperty.saveData;
  const bool isStory = gameModeKbn == GameModeKbn::Story;
  // In a mode of value 1 the rate is 2, so a gain of 50 adds 50 * 2 * 2 = 200, and a life costs 40
  // times what the table asks for a level.
  const int modeRate = static_cast<int>(gameModeKbn) + 1;
  save.experience = std::min(save.experience + (isStory ? gain : gain * modeRate * ScoreRate), ExperienceMax);
  fight.status.SetExperienceText(save.experience);

  // Has to come before the table is read, as the level is its index. Outside the story the level
  // grows by 4 per life, so it may pass LevelMax, and this test then ends the gains.
  if (save.level >= LevelMax) return;
  const std::int64_t need = NextLevelUpExp[save.level];
  if (save.experience < (isStory ? need : need * modeRate * LifeCostRate)) return;

  if (isStory) {
    myChara->LevelUp();
    fight.status.SetLevelLifeText(save.level);
  } else {
    save.level += LevelsPerLife;
    fight.status.SetLevelLifeText(fight.status.GetLevelLifeCount() + 1);
  }
  AddFloatingText(levelupStringList, isStory ? "Level Up" : "Life Up", Colors::Cyan);
}

// With the boss everybody falls. Those on screen are counted as they leave play, the rest at once.
void CharacterManager::BossKo(Enemy& boss) {
  // A held boss stays in the hero's grip until RemoveEnemy releases him.
  if (!myChara->IsHoldEnemy(boss)) myChara->CancelCatch();
  for (const auto& enemy : fight.stage.GetStageEnemyList()) {
    if (enemy.get() == &boss || !enemy->IsSurvival() || enemy->IsLost()) continue;
    if (enemy->IsInPlay()) {
      enemy->KnockOutWithBoss();
    } else {
      enemy->Lost();
      // Waiting enemies never pass through RemoveEnemy, so they are counted here; counting those
      // in play as well would count them twice. With 5 dead, 3 in play including the boss, and 2
      // waiting, the count goes to 7 now and reaches 10 as the three leave.
      ++enemyKillCount;
    }
  }
}

void CharacterManager::OneButtonItem(std::string_view description, Color color) {
  // Goes into the list that PausedLoop and BannerLoop advance, not into the one for pickups.
  AddFloatingText(levelupStringList, description, color);
}

void CharacterManager::AddFloatingText(FloatingTexts& list, std::string_view text, Color color) {
  const Point foot{static_cast<int>(myChara->GetX()), static_cast<int>(myChara->GetY())};
  list.emplace_back(text, color, foot + FloatingTextOffset, fight.stage.GetStageX(), canvas);
}

void CharacterManager::AdvanceFloatingTexts(FloatingTexts& list) {
  // A text is dropped in the frame in which its Loop returns false.
  std::erase_if(list, [this](SpriteItemDescription& text) { return !text.Loop(fight.stage.GetStageX()); });
}

}  // namespace dolgaran
