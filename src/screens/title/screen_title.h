#pragma once

#include "screens/common/button_screen.h"
#include "screens/slots/sub_screen_load.h"
#include "stage/story_flow.h"

namespace dolgaran {

// The first screen and the main menu. It waits with a blinking prompt, then slides its buttons in; the more the player
// has saved and unlocked, the more of them there are.
class ScreenTitle final : public ButtonScreen, private ILoadScreen {
 public:
  ScreenTitle(GameProperty& property, FadeKbn fadeKbn);

 private:
  enum class TitleKbn { Init, Preparation, Select };

  void InitDraw() override;
  void Loop() override;
  void FinishFade() override { buttons.AllButtonOff(); }
  bool Touch(Point touchPosition) override;
  bool TouchMove(Point touchPosition) override;
  bool MouseMove(Point touchPosition) override { return TouchMove(touchPosition); }
  bool TouchRelease(Point touchPosition) override;
  bool MouseClick(Point touchPosition) override;
  bool KeyUp(KeyCode keyCode) override;
  void BackKey() override;

  void SelectLogic() override;
  std::optional<int> GetArrowTarget(KeyCode arrow) override;
  bool IsMenuActive() const override { return titleKbn == TitleKbn::Select && !loadScreen.IsDialogOpen(); }
  void TouchOkButton() override;

  void InitDrawButtons();
  bool StartPreparation();
  void PreparationLoop();
  void StartGame();
  void StartStory(StoryEvent event);

  TitleKbn titleKbn = TitleKbn::Init;
  int preparationCount = 0;
  int flashingCount = 0;
  Image titleImage;
  Text touchScreenText;
  Text logoText;
  SubScreenLoad loadScreen;
};

}  // namespace dolgaran
