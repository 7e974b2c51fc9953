/*
 * Keeps the list's offset between 0 and maxOffset while three movers change it: a page slide, a
 * finger, and a fling made from the finger's last moves. ScrollLoop has to be called repeatedly to
 * advance a slide or a fling, and a slide goes first. BeginDrag stops both.
 */
#include "screens/ranking/ranking_scroll.h"

#include <algorithm>
#include <numeric>

namespace dolgaran {

RankingScroll::RankingScroll(int windowHeight, int listHeight)
    : pageHeight(static_cast<float>(windowHeight)), maxOffset(static_cast<float>(listHeight - windowHeight)) {}

bool RankingScroll::TurnPage(int direction) {
  const float target = Clamp(GetOffset() + static_cast<float>(direction) * pageHeight);
  if (IsScroll() || target == GetOffset()) return false;
  scrollSwipeY = 0;
  slide.SetScroll(target);
  return true;
}

void RankingScroll::BeginDrag(float y) {
  slide.ClearScroll();
  scrollSwipeY = 0;
  swipeSpeedCheckY = {};
  dragY = y;
}

void RankingScroll::Drag(float y) {
  const float move = y - dragY.value_or(y);
  slide.SetOffset(Clamp(GetOffset() - move));
  swipeSpeedCheckY[swipeSpeedCheckCount] = static_cast<int>(move);
  swipeSpeedCheckCount = (swipeSpeedCheckCount + 1) % swipeSpeedCheckY.size();
  dragY = y;
}

void RankingScroll::SlideRelease() {
  // Twice the mean of the last moves.
  const int sum = std::accumulate(swipeSpeedCheckY.begin(), swipeSpeedCheckY.end(), 0);
  // Moves of 6, 6 and 9 sum to 21, so the speed is 14. Losing 1 a step, the fling covers 14 + 13 +
  // ... + 1 = 105 in all, unless clamped.
  scrollSwipeY = 2 * sum / static_cast<int>(swipeSpeedCheckY.size());
  dragY.reset();
}

void RankingScroll::ScrollLoop() {
  if (IsScroll()) {
    slide.ScrollLoop();
  } else if (scrollSwipeY != 0) {
    slide.SetOffset(Clamp(GetOffset() - static_cast<float>(scrollSwipeY)));
    scrollSwipeY += scrollSwipeY > 0 ? -1 : 1;
  }
}

float RankingScroll::Clamp(float offset) const { return std::clamp(offset, 0.0F, maxOffset); }

}  // namespace dolgaran
