#pragma once

#include <algorithm>

namespace dolgaran {

// The offset of a scrolling list or strip of pages, which can slide to a target in a fixed number of frames.
class ScrollSlide {
 public:
  explicit constexpr ScrollSlide(int scrollAnimeCount) : frameCount(static_cast<float>(scrollAnimeCount)) {}

  constexpr float GetOffset() const { return offset; }
  constexpr void SetOffset(float newOffset) { offset = newOffset; }
  constexpr bool IsScroll() const { return isScroll; }

  constexpr void SetScroll(float target) {
    isScroll = true;
    toScroll = target;
    scrollSplit = (target - offset) / frameCount;
  }
  constexpr void ClearScroll() { isScroll = false; }

  constexpr void ScrollLoop() {
    if (!isScroll) return;
    // A step too small to change a float would never arrive.
    const float next = offset + scrollSplit == offset ? toScroll : offset + scrollSplit;
    offset = scrollSplit < 0 ? std::max(next, toScroll) : std::min(next, toScroll);
    isScroll = offset != toScroll;
  }

 private:
  float frameCount;
  float offset = 0;
  float toScroll = 0;
  float scrollSplit = 0;
  bool isScroll = false;
};

}  // namespace dolgaran
