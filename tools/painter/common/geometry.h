#pragma once

#include <cmath>
#include <numbers>

// Lengths are pixels, y grows downward, and angles are degrees, clockwise from the x axis.
namespace dolgaran::painter {

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
constexpr double Lerp(double from, double to, double t) { return from + (to - from) * t; }

// A point, or the step between two points.
struct Vec {
  double x = 0;
  double y = 0;

  constexpr Vec() = default;
  // A constructor, so that integers may stand in braces.
  constexpr Vec(auto xValue, auto yValue) : x(xValue), y(yValue) {}

  static Vec Polar(double degrees, double length = 1) {
    return {std::cos(Radians(degrees)) * length, std::sin(Radians(degrees)) * length};
  }

  constexpr Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  constexpr Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  constexpr Vec operator-() const { return {-x, -y}; }
  constexpr Vec operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
  constexpr Vec& operator-=(Vec other) { return *this = *this - other; }
  constexpr bool operator==(const Vec&) const = default;

  constexpr double Dot(Vec other) const { return x * other.x + y * other.y; }
  // A quarter turn clockwise.
  constexpr Vec Perpendicular() const { return {-y, x}; }
  double Length() const { return std::hypot(x, y); }
  double Angle() const { return Degrees(std::atan2(y, x)); }
  Vec Unit() const { return Length() > 0 ? *this / Length() : Vec{}; }
  Vec Rotated(double degrees) const {
    const Vec turn = Polar(degrees);
    return *this * turn.x + Perpendicular() * turn.y;
  }
};

constexpr Vec Lerp(Vec from, Vec to, double t) { return from + (to - from) * t; }

// An upright rectangle.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(auto left, auto top, auto wide, auto high) : x(left), y(top), width(wide), height(high) {}

  static constexpr Rect Around(Vec center, double wide, double high) {
    return {center.x - wide / 2, center.y - high / 2, wide, high};
  }

  constexpr double Right() const { return x + width; }
  constexpr double Bottom() const { return y + height; }
  // The point at fractions of the width and height: At(0, 0) is the top left corner, At(1, 1) the bottom right.
  constexpr Vec At(double across, double down) const { return {x + width * across, y + height * down}; }
  constexpr Vec Center() const { return At(0.5, 0.5); }
  constexpr Rect Inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
  constexpr Rect Inset(double margin) const { return Inset(margin, margin); }
  constexpr Rect Moved(Vec by) const { return {x + by.x, y + by.y, width, height}; }
};

// An affine map, built as a chain that reads from the outside in: Transform::At(hip).Rotate(10).Scale(2) doubles a
// shape, turns it, and puts its origin at the hip.
struct Transform {
  Vec xAxis{1, 0};
  Vec yAxis{0, 1};
  Vec origin;

  static constexpr Transform At(Vec origin) { return {.origin = origin}; }

  constexpr Vec operator()(Vec point) const { return origin + xAxis * point.x + yAxis * point.y; }
  constexpr Transform operator*(const Transform& inner) const {
    return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
  }

  constexpr Transform Move(Vec by) const { return *this * At(by); }
  constexpr Transform Scale(double sx, double sy) const { return {xAxis * sx, yAxis * sy, origin}; }
  constexpr Transform Scale(double factor) const { return Scale(factor, factor); }
  // Shifts x by `dxPerY` for each unit of y, and y by `dyPerX` for each unit of x. Italics are Skew(-0.2).
  constexpr Transform Skew(double dxPerY, double dyPerX = 0) const {
    return *this * Transform{{1, dyPerX}, {dxPerY, 1}, {}};
  }
  Transform Rotate(double degrees) const {
    const Vec turn = Vec::Polar(degrees);
    return *this * Transform{turn, turn.Perpendicular(), {}};
  }
};

}  // namespace dolgaran::painter
