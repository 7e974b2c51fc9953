#pragma once

#include "screens/common/button_screen.h"

namespace dolgaran {

// Asks whether to quit, and offers the maker's site, a review and an announcement to share.
class ScreenFinish final : public ButtonScreen {
 public:
  using ButtonScreen::ButtonScreen;

 private:
  void InitDraw() override;
  void FinishFade() override { buttons.AllButtonOff(); }
  void BackKey() override { Quit(); }
  void SelectLogic() override;
  std::optional<int> GetArrowTarget(KeyCode arrow) override;

  void Quit();
  void Share();
};

}  // namespace dolgaran
