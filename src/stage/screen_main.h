/*
 * Declares the screen that joins the fight to the frame around it. The frame calls the private
 * overrides, the dialog, pad and menu call back through the privately inherited interfaces, and
 * outside code gets only the few getters. The order of the data members matters, since later ones
 * are built from earlier ones and destroyed before them.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "frame/screen_base.h"
#include "frame/widgets/sprite_button.h"
#include "frame/widgets/virtual_cross_key_manager.h"
#include "stage/banners/strings_manager.h"
#include "stage/character_manager.h"
#include "stage/key_state_table.h"
#include "stage/pause_menu.h"
#include "stage/stage_manager.h"
#include "stage/status/status_manager.h"

namespace dolgaran {

using PauseMenuFactory =
    std::function<std::unique_ptr<PauseMenu>(GameProperty&, MyCharacter&, StatusManager&, IScreenMenu&)>;

// The action screen: one area's fight, with its status display, banners, pad and pause menu. It turns every device's
// input into the key table, runs its parts in a fixed order, and decides where the hero goes next.
class ScreenMain final : public ScreenBase, private ISpriteDialog, private IVirtualCrossKey, private IScreenMenu {
 public:
  // `area` is the one that the record names.
  ScreenMain(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data, std::unique_ptr<StageManager> area,
             const PauseMenuFactory& makePauseMenu);

  int GetStageKbn() const { return stageKbn; }
  CharacterManager& GetCharacterManager() { return characterManager; }
  const CharacterManager& GetCharacterManager() const { return characterManager; }
  const StringsManager& GetStringsManager() const { return stringsManager; }
  const KeyStateTable& GetKeyStateTable() const { return keyDownKbnList; }
  // Decides who owns the frame: while it is true the fight stands still and presses go to the
  // menu.
  bool IsMenuOpen() const { return menuScreen->IsDialogOpen(); }

 private:
  void InitDraw() override;
  void Loop() override;
  // Clears buttons still drawn as pressed when the fade is over.
  void FinishFade() override { ButtonsOff(); }
  void BackKey() override;

  void TouchOkButton(int no, std::string_view str) override;
  // Leaves for the map without a TransitionData, so neither power nor gauges are handed on.
  void UseItemSmoke() override { FadeOutWhite(ScreenKbn::Map); }
  void NotifyClose() override;

  void FightLoop();
  void OpenReturnDialog();
  void MenuOpen();
  void ButtonsOff();

  void GameOver();
  void ClearNextStage();
  void FinishRun(int chapter);
  void TransitionNextStage();
  TransitionData CarriedState(int nextStageKbn) const;
  TransitionData ScoreRecord() const;

  bool IsStory() const { return gameModeKbn == GameModeKbn::Story; }
  // Valid only once characterManager is built; the constructor already uses it to make the menu.
  MyCharacter& Hero() const { return characterManager.GetFight().myChara; }

  // screen_main_input.cpp
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  // Unlike TouchRelease it skips the menu's selection, so a cancelled touch chooses nothing.
  bool TouchCancel(Point position) override { return MouseRelease(position); }
  bool MouseClick(Point position) override;
  bool MouseClickContinue(Point position) override;
  bool MouseMove(Point position) override;
  bool MouseRelease(Point position) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;
  void KeyNotPressed() override;

  void CrossKeyPress(CrossKeyDirection direction) override;
  void CrossKeyRelease(CrossKeyDirection direction) override;
  void ActionButtonKeyPress(VirtualButtonKbn button) override;
  void ActionButtonKeyRelease(VirtualButtonKbn button) override;

  void ReleaseKey(KeyCode keyCode);
  void ReleaseBriefKeys();
  void PressBinding(std::optional<BindingKbn> binding);
  void ReleaseBinding(std::optional<BindingKbn> binding);
  bool ButtonOn(Point position);
  bool CrossKeyDown(Point position);

  // Mode, area and character are fixed for the screen's life; moving to another area goes through
  // a new record and a fade.
  const GameModeKbn gameModeKbn;
  const int stageKbn;
  const int charaKbn;
  // Must stay above characterManager, whose constructor is handed this table.
  KeyStateTable keyDownKbnList;
  KeySet briefKeys;  // Pressed and let go within this frame.
  Canvas gameCanvas;
  // Must stay above the three managers, as two of them are built from it.
  const std::unique_ptr<StageManager> stageManager;
  StatusManager statusManager;
  StringsManager stringsManager;
  CharacterManager characterManager;
  SpriteButton exitButton;
  SpriteButton menuButton;
  VirtualCrossKeyManager virtualCrossKeyManager{*this};
  // Declared last because the factory needs the finished hero and statusManager. It also receives
  // this screen while the constructor is still running.
  const std::unique_ptr<PauseMenu> menuScreen;
};

}  // namespace dolgaran
