#pragma once

#include <array>
#include <string_view>

#include "host/object.h"

namespace dolgaran {

// Outlined text, readable on any background: two black copies under the coloured one. Like the handles it is made
// of, it may be copied, and an empty one does nothing.
class FrameText {
 public:
  FrameText() = default;
  FrameText(std::string_view text, int textSize, Point position, Pivot pivot, Canvas canvas,
            Color color = Colors::White);
  // Placed by its top centre.
  FrameText(std::string_view text, int textSize, Point position, Canvas canvas, Color color = Colors::White);

  explicit operator bool() const { return static_cast<bool>(frameText.back()); }

  void SetText(std::string_view text);
  void SetTextSize(int size);
  // Of the top layer; the outline stays black.
  void SetColor(Color color);
  // The opacity of all three layers.
  void SetTrance(float trance);
  void SetActive(bool active);

  Point GetPosition() const { return frameText.back().GetPosition(); }
  void ChangePosition(Point position);
  void ChangePositionX(float x) { ChangePosition({x, GetPosition().y}); }
  void AddPosition(Point offset) { ChangePosition(GetPosition() + offset); }
  void AddPositionY(float addY) { AddPosition({0, addY}); }

  void Destroy();

 private:
  std::array<Text, 3> frameText;
};

// Outlined text that ends at its position, for numbers.
class FrameNumberText : public FrameText {
 public:
  FrameNumberText() = default;
  FrameNumberText(std::string_view text, int textSize, Point position, Canvas canvas, Color color = Colors::White)
      : FrameText(text, textSize, position, PivotTopRight, canvas, color) {}
};

}  // namespace dolgaran
