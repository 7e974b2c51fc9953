#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "screens/common/scroll_slide.h"

namespace dolgaran {

// How far the ranking's list is scrolled: by the page, by dragging, or by a fling that runs out.
class RankingScroll {
 public:
  RankingScroll(int windowHeight, int listHeight);

  float GetOffset() const { return slide.GetOffset(); }
  bool IsScroll() const { return slide.IsScroll(); }
  bool IsDragging() const { return dragY.has_value(); }

  // One window up (-1) or down (1); false if there is no further to go, or a slide still runs.
  bool TurnPage(int direction);

  void BeginDrag(float y);
  void Drag(float y);
  void SlideRelease();

  void ScrollLoop();

 private:
  static constexpr int ScrollAnimeCount = 15;

  float Clamp(float offset) const;

  const float pageHeight;
  const float maxOffset;
  ScrollSlide slide{ScrollAnimeCount};
  std::optional<float> dragY;
  std::array<int, 3> swipeSpeedCheckY{};  // The drag's last moves, which give the fling its speed.
  std::size_t swipeSpeedCheckCount = 0;
  int scrollSwipeY = 0;
};

}  // namespace dolgaran
