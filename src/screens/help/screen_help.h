#pragma once

#include <optional>

#include "frame/screen_base.h"
#include "screens/common/button_list.h"
#include "screens/common/scroll_slide.h"
#include "screens/help/help_manager.h"

namespace dolgaran {

// The help viewer: all the pages side by side on one strip, which is dragged or slid a page at a time.
class ScreenHelp final : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

 private:
  enum Button { Next, Previous, Return };

  static constexpr int ScrollAnimeCount = 12;

  void InitDraw() override;
  void Loop() override;
  void FinishFade() override { buttons.AllButtonOff(); }
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  bool TouchCancel(Point position) override;
  bool MouseClick(Point position) override { return Touch(position); }
  bool MouseMove(Point position) override { return TouchMove(position); }
  bool MouseRelease(Point position) override { return TouchRelease(position); }
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;

  void SelectLogic(Button button);
  void SlideRelease(float x);
  void SlideToPage(int page);

  HelpManager helpManager{gameProperty};
  int pageCnt = 0;
  Canvas pageAllCanvas;
  Text pageCounter;
  ButtonList buttons;
  ScrollSlide strip{ScrollAnimeCount};
  std::optional<float> dragX;
};

}  // namespace dolgaran
