/*
 * Runs one area from its first frame to the fade that leaves it. Loop gives each frame either to
 * the pause menu or to FightLoop, which moves the characters, stage, gauges and banners and then
 * asks whether the stage is cleared, the hero has lost or he stands at the exit. Each of these
 * answers leads to a method that updates the save data where needed, fills a TransitionData and
 * starts a fade. Nothing of the fight outlives the screen except what is written to the save or
 * put in that record.
 */
#include "stage/screen_main.h"

#include <utility>

#include "stage/story_flow.h"

namespace dolgaran {
namespace {

constexpr Point ExitButtonPosition{6, 12};
constexpr Point MenuButtonPosition{706, 12};

TransitionData Towards(StoryEvent event) { return TransitionData::ForEvent(event.script, event.eventKbn); }

}  // namespace

// The members are built in the order of their declaration in the class, not of this list. From
// stringsManager on, the stage must be reached through stageManager, as area has been moved from.
ScreenMain::ScreenMain(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data,
                       std::unique_ptr<StageManager> area, const PauseMenuFactory& makePauseMenu)
    : ScreenBase(property, fadeKbn),
      gameModeKbn(static_cast<GameModeKbn>(data.Mode)),
      stageKbn(data.StageKbn),
      charaKbn(data.CharacterKbn),
      gameCanvas(mainCanvas.CreateCanvas()),
      stageManager(std::move(area)),
      statusManager(property, data),
      stringsManager(property, stageManager->GetStartStringFlg()),
      characterManager(property, data, *stageManager, statusManager, stringsManager, keyDownKbnList, gameCanvas),
      menuScreen(makePauseMenu(property, Hero(), statusManager, *this)) {
  RegisterSpriteDialog(this);
  InitDrawTitleReturnDialog();
  gameProperty.adsManager.BannerHide();
}

// What is drawn later lies on top.
void ScreenMain::InitDraw() {
  stageManager->InitDraw(gameProperty, gameCanvas);
  characterManager.InitDraw();
  stageManager->InitStageNameDraw(gameCanvas);

  const int stageNo = ConvertStageKbn(stageKbn);
  const bool isLastArea = stageManager->IsNullNextStage();
  // Banners are made only for an area that can show one: the start of a stage or its last area.
  if (stageManager->GetStartStringFlg() || isLastArea) stringsManager.InitStartClearDraw(gameCanvas, stageNo);
  if (isLastArea && !IsStory()) {
    const int level = gameProperty.saveData.level;
    stringsManager.InitScoreDraw(gameCanvas, StageBonus::For(stageNo, gameModeKbn, Hero().GetCurrentPower(), level));
  }

  statusManager.InitDrawGauge(charaKbn, gameModeKbn, Hero(), *stageManager, gameCanvas);
  exitButton = {{.label = "Title", .position = ExitButtonPosition, .kbn = ButtonKbn::Small}, gameCanvas, gameProperty};
  menuButton = {{.label = IsStory() ? "Menu" : "Switch", .position = MenuButtonPosition, .kbn = ButtonKbn::Small},
                gameCanvas,
                gameProperty};

  menuScreen->InitDraw(mainCanvas);
  // The pad stays on top of the open menu, which is why it grows fainter then.
  virtualCrossKeyManager.InitDraw(mainCanvas, gameProperty);
  virtualCrossKeyManager.AllTranslucentKeyColor();
}

void ScreenMain::Loop() {
  if (IsMenuOpen()) {
    menuScreen->CommonDialogLoop();
  } else {
    FightLoop();
  }
  // Comes after the fight so that a tap counts for one frame of it. It runs with the menu open
  // too, so no delayed release is left over.
  ReleaseBriefKeys();
}

void ScreenMain::FightLoop() {
  // Stays true while a banner holds the fight, as only characterManager.Loop can turn it off.
  bool isRunning = true;
  if (stringsManager.IsPossibleLoop()) {
    isRunning = characterManager.Loop();
  } else {
    characterManager.BannerLoop();
  }
  stageManager->Loop();
  statusManager.GaugeCountLoop(Hero(), isRunning);

  if (stringsManager.ImageDrawLoop(statusManager)) ClearNextStage();
  // Defeat is tested before the exit, so a hero who falls there does not go on to the next area.
  if (characterManager.IsGameOver()) {
    GameOver();
  } else if (characterManager.IsHeroAtExit()) {
    TransitionNextStage();
  }
}

void ScreenMain::BackKey() {
  // While keys are not accepted, as during a banner, Back neither opens nor closes the dialog.
  if (!stringsManager.IsPossibleInputKey()) return;
  if (spriteDialog.IsDialogView()) {
    CloseDialog();
  } else {
    OpenReturnDialog();
  }
}

// The Back key, the exit button and the key bound to Title all come here.
void ScreenMain::OpenReturnDialog() {
  // The dialog will take the releases of whatever is held now.
  ButtonsOff();
  keyDownKbnList.Clear();
  virtualCrossKeyManager.AllButtonOff();
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
  OpenDialog();
}

void ScreenMain::TouchOkButton(int /*no*/, std::string_view /*str*/) {
  CloseDialog();
  FadeOutBlack(ScreenKbn::Title);
}

// The story-free modes have no pause menu: there its key switches between the energy drinks.
void ScreenMain::MenuOpen() {
  menuButton.ButtonOff();
  if (!IsStory()) {
    if (IsKeySleep()) return;
    statusManager.SwitchItem();
    InvalidKeyBarrage();
  } else if (Hero().IsSurvival()) {
    // The menu is brought up to date just before it shows, since the fight has gone on since it
    // was last open.
    menuScreen->UpdateData();
    virtualCrossKeyManager.AllTranslucentKeyColorMenu();
    menuScreen->OpenDialog();
  }
}

// Undoes the fainter pad of MenuOpen and has the status display pick up an item or belt changed in
// the menu.
void ScreenMain::NotifyClose() {
  statusManager.ChangeSelectItem();
  statusManager.ChangeEquipmentBeltImage();
  virtualCrossKeyManager.AllTranslucentKeyColor();
}

void ScreenMain::ButtonsOff() {
  exitButton.ButtonOff();
  menuButton.ButtonOff();
}

void ScreenMain::GameOver() {
  if (!IsStory()) return FadeOutBlack(ScreenKbn::Highscore, ScoreRecord());
  // CarriedState hands the gathered money from area to area, so this takes half of the running
  // total: 300 gathered costs 150.
  gameProperty.saveData.money -= statusManager.GetStageSaveMoney() / 2;
  FadeOutBlack(ScreenKbn::Event, Towards(GameOverEvent));
}

void ScreenMain::ClearNextStage() {
  SaveData& save = gameProperty.saveData;
  // Rounds up to the start of the next chapter. If StepsPerChapter were 10, 23 would give chapter
  // 3 and be saved as 30. An exact 30 gives chapter 4, so each call moves on by one chapter.
  const int chapter = save.scenarioKbn / StepsPerChapter + 1;
  save.scenarioKbn = chapter * StepsPerChapter;
  if (IsStory()) return FadeOutBlack(ScreenKbn::Event, Towards(ClearEvent(save.scenarioKbn)));

  // A run of all stages counts its chapters from 0. A run of one stage counts from 10, and so is over at once.
  if (IsStageOver(chapter)) return FinishRun(chapter);

  // Adds only the difference between two chapters, so strength gained in other ways is kept. The
  // tables are indexed by chapter, which is why the finished run has to return above.
  save.offence += ShikatoOffence[chapter] - ShikatoOffence[chapter - 1];
  save.defence += ShikatoDefence[chapter] - ShikatoDefence[chapter - 1];
  TransitionData data = CarriedState(StageStartStageKbnList[chapter]);
  // A new stage starts with full power and energy, while the gauge counts from CarriedState stay.
  data.Power = Hero().GetMaxPower();
  data.Energy = EnergyMax;
  FadeOutBlack(ScreenKbn::Main, std::move(data));
}

void ScreenMain::FinishRun(int chapter) {
  // The title turns these two into the next difficulty.
  if (chapter == StageCount) {
    int& scenarioKbn = gameProperty.saveData.scenarioKbn;
    if (gameModeKbn == GameModeKbn::Hard) scenarioKbn = SaveData::ScenarioKbnClearHard;
    if (gameModeKbn == GameModeKbn::Crazy) scenarioKbn = SaveData::ScenarioKbnClearCrazy;
  }
  FadeOutBlack(gameModeKbn == GameModeKbn::Hell ? ScreenKbn::Clear : ScreenKbn::Highscore, ScoreRecord());
}

void ScreenMain::TransitionNextStage() {
  // The lookup below needs the real next area, so the record is filled first and its StageKbn
  // overwritten only once a scene is found.
  TransitionData data = CarriedState(stageManager->GetNextStageKbn());
  const auto scene = IsStory() ? BossEvent(gameProperty.saveData.scenarioKbn, data.StageKbn) : std::nullopt;
  if (!scene) return FadeOutBlack(ScreenKbn::Main, std::move(data));

  // The scene's script starts the next area with what it is handed here.
  data.Mode = scene->script;
  data.StageKbn = scene->eventKbn;
  FadeOutBlack(ScreenKbn::Event, std::move(data));
}

// Collects what the hero takes along. Callers change single fields afterwards, such as the full
// power of a new stage. The enemy textures go with it so that the next area can use those already
// loaded.
TransitionData ScreenMain::CarriedState(int nextStageKbn) const {
  return {
      .Mode = static_cast<int>(gameModeKbn),
      .StageKbn = nextStageKbn,
      .CharacterKbn = charaKbn,
      .LifeCount = IsStory() ? gameProperty.saveData.level : statusManager.GetLevelLifeCount(),
      .Power = Hero().GetCurrentPower(),
      .Energy = Hero().GetEnergy(),
      .OffenceGaugeCount = statusManager.GetOffenceGaugeCount(),
      .DefenceGaugeCount = statusManager.GetDefenceGaugeCount(),
      .QuickGaugeCount = statusManager.GetQuickGaugeCount(),
      .StageGetMoney = statusManager.GetStageSaveMoney(),
      .EnemyTextureList = stageManager->GetEnemyTexture(),
  };
}

TransitionData ScreenMain::ScoreRecord() const {
  return TransitionData::ForScore(charaKbn, gameProperty.saveData.styleKbn);
}

}  // namespace dolgaran
