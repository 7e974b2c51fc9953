#pragma once

#include "screens/common/button_list.h"
#include "screens/common/touch_screen.h"

namespace dolgaran {

// A screen that is read page by page: two arrow buttons, each with its arrow key, turn the pages, and a third button
// leads back to the title. Return and Space always mean that one, so the cursor never leaves it.
class PagedScreen : public TouchScreen {
 protected:
  enum Button { Previous, Next, Return };

  PagedScreen(GameProperty& property, FadeKbn fadeKbn, KeyCode previousPageKey, KeyCode nextPageKey);

  // Back (-1) or on (1). False if there is no such page, or the pages are still sliding.
  virtual bool TurnPage(int direction) = 0;
  virtual void ReturnLogic() { ReturnToTitle(); }

  void InitDrawButtons(const ButtonLayout& previous, const ButtonLayout& next);
  void TouchButtons(Point position);
  // Says whether one of them fired.
  bool ReleaseButtons(Point position);

  ButtonList buttons;

 private:
  void FinishFade() override { buttons.AllButtonOff(); }
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;
  void BackKey() override { ReturnLogic(); }

  std::optional<Button> FindArrow(KeyCode keyCode) const;
  void SelectLogic(Button button);

  const KeyCode previousKey;
  const KeyCode nextKey;
};

}  // namespace dolgaran
