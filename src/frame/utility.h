#pragma once

#include <string_view>

#include "frame/constants.h"
#include "host/object.h"

// Drawing in one call, and the hit tests. Every position is that of the new object's pivot on its canvas.
namespace dolgaran::Utility {

// A whole picture at its own size.
Image DrawImage(const Texture& picture, Point position, Pivot pivot, Canvas canvas);
Image DrawImage(const Texture& picture, Point position, Canvas canvas);
Image DrawImageLeft(const Texture& picture, Point position, Canvas canvas);

// A cut-out of a sheet.
Image DrawRawImage(const Texture& sheet, Point position, Pivot pivot, Rect rect, Canvas canvas);
Image DrawRawImage(const Texture& sheet, Point position, Rect rect, Canvas canvas);
Image DrawRawImageLeft(const Texture& sheet, Point position, Rect rect, Canvas canvas);

Text DrawText(std::string_view text, int textSize, Point position, Pivot pivot, Canvas canvas,
              Color color = Colors::White);
Text DrawText(std::string_view text, int textSize, Point position, Canvas canvas, Color color = Colors::White);
Text DrawTextLeft(std::string_view text, int textSize, Point position, Canvas canvas, Color color = Colors::White);
Text DrawTextRight(std::string_view text, int textSize, Point position, Canvas canvas, Color color = Colors::White);
Text DrawNumberText(int number, int textSize, Point position, Canvas canvas, Color color = Colors::White);

Panel DrawFillRect(Point corner, Point size, Color color, Canvas canvas);
Panel DrawFillView(Color color, Canvas canvas);
Panel DrawHorizonLine(Point start, float endX, float lineWidth, Color color, Canvas canvas);

// The four sides of a frame.
struct RectOutline {
  Panel left;
  Panel right;
  Panel top;
  Panel bottom;
};

// A frame, whose right and bottom sides lie just outside the given size.
RectOutline DrawRect(Point corner, Point size, float lineWidth, Color color, Canvas canvas);
// Moves and resizes a frame. Each side keeps its thickness, and the upright ones are made lineWidth longer than the
// height, so the frame closes only when lineWidth is that thickness.
void UpdateDrawRect(RectOutline& rect, Point corner, Point size, float lineWidth);

// Whether two boxes meet, edges included. Not a plain intersection: a stone's box has negative width and must
// still hit, which it does when its corner lies within the other box.
constexpr bool HitJudgement(Rect first, Rect second) {
  const auto spansMeet = [](int start1, int length1, int start2, int length2) {
    return (start1 <= start2 && start2 <= start1 + length1) || (start2 <= start1 && start1 <= start2 + length2);
  };
  return spansMeet(first.x, first.width, second.x, second.width) &&
         spansMeet(first.y, first.height, second.y, second.height);
}

// A fingertip is a small box, not a point.
constexpr bool CheckTouch(Point location, Rect area) {
  return HitJudgement({static_cast<int>(location.x) - 2, static_cast<int>(location.y) - 2, 6, 5}, area);
}

constexpr int GetNumberDigit(int number) {
  int digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

// Digit 1 is the units.
constexpr int AskDigitNumber(int number, int askDigit) {
  for (; askDigit > 1; --askDigit) number /= 10;
  return number % 10;
}

}  // namespace dolgaran::Utility
