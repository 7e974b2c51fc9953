#pragma once

namespace dolgaran {

// The view that the whole game is drawn on. Its coordinates are top-down: (0, 0) is the top-left corner.
inline constexpr int ScreenWidth = 800;
inline constexpr int ScreenHeight = 480;

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  // Layout is written in whole numbers and motion in floats; both make a point without a cast.
  template <typename X, typename Y>
  constexpr Point(X pointX, Y pointY) : x(static_cast<float>(pointX)), y(static_cast<float>(pointY)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr bool operator==(const Point&) const = default;
};

// A rectangle of the view or of a sheet, by its top-left corner.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Rect&) const = default;
};

// The point of an object that its position names, as fractions of its size from its left and its BOTTOM edge.
struct Pivot {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Pivot&) const = default;
};

inline constexpr Pivot PivotTopLeft{0, 1};
inline constexpr Pivot PivotTopCenter{0.5F, 1};
inline constexpr Pivot PivotTopRight{1, 1};
inline constexpr Pivot PivotMiddleLeft{0, 0.5F};
inline constexpr Pivot PivotCenter{0.5F, 0.5F};
inline constexpr Pivot PivotMiddleRight{1, 0.5F};
inline constexpr Pivot PivotBottomLeft{0, 0};
inline constexpr Pivot PivotBottomCenter{0.5F, 0};
inline constexpr Pivot PivotBottomRight{1, 0};

}  // namespace dolgaran
