#pragma once

#include <optional>

#include "screens/common/paged_screen.h"
#include "screens/common/scroll_slide.h"
#include "screens/help/help_manager.h"

namespace dolgaran {

// The help viewer: all the pages side by side on one strip, which is dragged or slid a page at a time.
class ScreenHelp final : public PagedScreen {
 public:
  ScreenHelp(GameProperty& property, FadeKbn fadeKbn);

 private:
  static constexpr int ScrollAnimeCount = 12;

  void InitDraw() override;
  void Loop() override;
  bool Touch(Point position) override;
  bool TouchMove(Point position) override;
  bool TouchRelease(Point position) override;
  bool TouchCancel(Point position) override;
  bool TurnPage(int direction) override;

  void SlideRelease(float x);
  void SlideToPage(int page);

  HelpManager helpManager{gameProperty};
  int pageCnt = 0;
  Canvas pageAllCanvas;
  Text pageCounter;
  ScrollSlide strip{ScrollAnimeCount};
  std::optional<float> dragX;
};

}  // namespace dolgaran
