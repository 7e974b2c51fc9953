#pragma once

#include "frame/screen_base.h"
#include "player/my_character.h"
#include "screens/map/reward_offer.h"
#include "screens/map/sub_screen_select_style.h"
#include "screens/map/sub_screen_shop.h"
#include "screens/map/town_map.h"
#include "screens/pause/sub_screen_menu.h"
#include "stage/status/status_manager.h"

namespace dolgaran {

// The story's hub between stages: from here the player goes to the cafe to save, to the shops, or on to the next fight.
// Input goes to the first that is open of its dialogs, its shops and the pause menu, and otherwise to the map itself.
class ScreenMap final : public ScreenBase, private ISelectStyle, private ISpriteDialog {
 public:
  ScreenMap(GameProperty& property, FadeKbn fadeKbn);

 private:
  void InitDraw() override;
  void Loop() override;
  bool Touch(Point touchPosition) override;
  bool TouchMove(Point touchPosition) override;
  bool MouseMove(Point touchPosition) override { return TouchMove(touchPosition); }
  bool TouchRelease(Point touchPosition) override;
  bool MouseClick(Point touchPosition) override;
  bool MouseRelease(Point touchPosition) override;
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;
  void KeyNotPressed() override;
  void BackKey() override {}

  // A style was chosen.
  void TouchOkButton(int styleKbn) override;
  // The player agreed to go back to the title.
  void TouchOkButton(int no, std::string_view str) override;

  void InitDrawPlaceWindow();
  SpriteDialog* GetOpenDialog();
  SubScreenShop* GetOpenShop();
  bool CursorMove(Point position);
  bool CursorSelect(Point position);
  void SetStageSelectCursor(int location);
  void SelectLogic();
  void OpenReturnDialog();
  void StartGame();

  int chapter;
  TownMap townMap;
  ButtonList placeButtons;
  FrameText explanationText;
  SpriteButton exitButton;
  SpriteButton menuButton;
  RewardOffer reward;

  // The pause menu needs a hero to show, and a status display for its items to act on. Neither is ever drawn.
  MyCharacter myChara;
  StatusManager statusManager;
  SubScreenMenu menuScreen;
  SubScreenShop shopDrugScreen;
  SubScreenShop shopJunkScreen;
  SubScreenSelectStyle selectStyleDialog;

  // The shops and the menu close on a press. Its release may come after they are gone, and is not meant for the map.
  bool isTouchSpent = false;
  KeySet spentKeys;
};

}  // namespace dolgaran
