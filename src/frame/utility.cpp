/*
 * Creates pictures, texts and panels on a canvas and places them at once. The shorter overloads
 * only fill in a pivot or a rectangle and end in three functions that do the work: DrawRawImage
 * and DrawText with an explicit pivot, and DrawFillRect. Lines and frames are built from filled
 * panels, and UpdateDrawRect later moves the four panels that DrawRect returned.
 */
#include "frame/utility.h"

#include <string>

namespace dolgaran::Utility {

Image DrawImage(const Texture& picture, Point position, Pivot pivot, Canvas canvas) {
  // Reads the picture's size through the handle, so the texture must not be empty.
  return DrawRawImage(picture, position, pivot, {0, 0, picture->width, picture->height}, canvas);
}

Image DrawImage(const Texture& picture, Point position, Canvas canvas) {
  return DrawImage(picture, position, Constants::InitImagePivot, canvas);
}

Image DrawImageLeft(const Texture& picture, Point position, Canvas canvas) {
  return DrawImage(picture, position, PivotTopLeft, canvas);
}

// The rectangle selects the part of the sheet, while the position is where the pivot of that
// cut-out goes on the canvas.
Image DrawRawImage(const Texture& sheet, Point position, Pivot pivot, Rect rect, Canvas canvas) {
  Image image = canvas.CreateImage(sheet, rect, pivot);
  image.ChangePosition(position);
  return image;
}

Image DrawRawImage(const Texture& sheet, Point position, Rect rect, Canvas canvas) {
  return DrawRawImage(sheet, position, Constants::InitImagePivot, rect, canvas);
}

Image DrawRawImageLeft(const Texture& sheet, Point position, Rect rect, Canvas canvas) {
  return DrawRawImage(sheet, position, PivotTopLeft, rect, canvas);
}

Text DrawText(std::string_view text, int textSize, Point position, Pivot pivot, Canvas canvas, Color color) {
  Text label = canvas.CreateText(text, textSize, pivot);
  label.SetColor(color);
  label.ChangePosition(position);
  return label;
}

Text DrawText(std::string_view text, int textSize, Point position, Canvas canvas, Color color) {
  return DrawText(text, textSize, position, Constants::InitTextPivot, canvas, color);
}

Text DrawTextLeft(std::string_view text, int textSize, Point position, Canvas canvas, Color color) {
  return DrawText(text, textSize, position, PivotTopLeft, canvas, color);
}

Text DrawTextRight(std::string_view text, int textSize, Point position, Canvas canvas, Color color) {
  return DrawText(text, textSize, position, PivotTopRight, canvas, color);
}

// Aligned at its right end, so the units digit keeps its place when the number gains or loses a
// digit.
Text DrawNumberText(int number, int textSize, Point position, Canvas canvas, Color color) {
  return DrawTextRight(std::to_string(number), textSize, position, canvas, color);
}

Panel DrawFillRect(Point corner, Point size, Color color, Canvas canvas) {
  Panel panel = canvas.CreatePanel(size, PivotTopLeft);
  panel.SetColor(color);
  panel.ChangePosition(corner);
  return panel;
}

// Starts at the canvas's own origin, so it covers the view only on a canvas that starts at the
// view's corner.
Panel DrawFillView(Color color, Canvas canvas) {
  return DrawFillRect({0, 0}, {ScreenWidth, ScreenHeight}, color, canvas);
}

// The start is the line's top left corner and thickness grows downwards. endX is a coordinate, not
// a length: from x 20 to endX 120 the panel is 100 wide, so endX must lie to the right of the
// start.
Panel DrawHorizonLine(Point start, float endX, float lineWidth, Color color, Canvas canvas) {
  return DrawFillRect(start, {endX - start.x, lineWidth}, color, canvas);
}

RectOutline DrawRect(Point corner, Point size, float lineWidth, Color color, Canvas canvas) {
  // The extra lineWidth fills the bottom right corner. For corner (10, 10), size 100 by 50 and
  // width 2, the right side covers x 110 to 112 and y 10 to 62, while the bottom side stops at x
  // 110.
  const Point upright{lineWidth, size.y + lineWidth};
  const Point across{size.x, lineWidth};
  RectOutline rect;
  rect.left = DrawFillRect(corner, upright, color, canvas);
  rect.right = DrawFillRect(corner + Point{size.x, 0}, upright, color, canvas);
  rect.top = DrawFillRect(corner, across, color, canvas);
  rect.bottom = DrawFillRect(corner + Point{0, size.y}, across, color, canvas);
  return rect;
}

void UpdateDrawRect(RectOutline& rect, Point corner, Point size, float lineWidth) {
  const auto place = [](Panel& side, Point position, Point newSize) {
    side.ChangePosition(position);
    side.SetSize(newSize);
  };
  // Thickness is read back from each panel, because RectOutline stores none. The argument is
  // evaluated before the panel gets its new size.
  place(rect.left, corner, {rect.left.GetSize().x, size.y + lineWidth});
  place(rect.right, corner + Point{size.x, 0}, {rect.right.GetSize().x, size.y + lineWidth});
  place(rect.top, corner, {size.x, rect.top.GetSize().y});
  place(rect.bottom, corner + Point{0, size.y}, {size.x, rect.bottom.GetSize().y});
}

}  // namespace dolgaran::Utility
