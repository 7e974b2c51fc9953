#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "painter/common/geometry.h"

namespace dolgaran::painter {

// An outline of straight and curved pieces, as a value. Overlapping closed parts that turn the same way fill as their
// union; the ready-made shapes all turn clockwise, and a Reversed() one cuts a hole.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };
  struct Step {
    Verb verb;
    Vec to;
    std::array<Vec, 2> handles;  // of a curve
  };

  Path() = default;
  // Implicit, so that a rectangle may stand wherever a path is wanted.
  Path(const Rect& rect);

  // From SVG path data, with the commands M L H V C S Q T Z in either case. Throws on anything else.
  static Path Svg(std::string_view data);
  static Path Line(Vec from, Vec to);
  static Path Polyline(const std::vector<Vec>& points);
  static Path Polygon(const std::vector<Vec>& points);
  // An open curve through the points. A point given twice is a corner.
  static Path Curve(const std::vector<Vec>& points);
  // A closed curve through the points. A point given twice is a corner.
  static Path Blob(const std::vector<Vec>& points);
  // A brush stroke through the points: `width` across at its middle, and pointed at both ends.
  static Path Brush(const std::vector<Vec>& points, double width);
  static Path Circle(Vec center, double radius);
  static Path Ellipse(Vec center, double radiusX, double radiusY);
  // An open piece of an ellipse, between two angles.
  static Path Arc(Vec center, double radiusX, double radiusY, double from, double to);
  static Path RoundRect(const Rect& rect, double radius);
  // With one of its points straight up.
  static Path Star(Vec center, int points, double outerRadius, double innerRadius);

  Path& MoveTo(Vec to);
  Path& LineTo(Vec to);
  Path& QuadTo(Vec handle, Vec to);
  Path& CurveTo(Vec firstHandle, Vec secondHandle, Vec to);
  Path& Close();
  Path& operator+=(const Path& other);
  Path operator+(const Path& other) const { return Path(*this) += other; }

  Path Transformed(const Transform& transform) const;
  Path Moved(Vec by) const { return Transformed(Transform::At(by)); }
  Path Reversed() const;
  // A box that holds the path and its handles.
  Rect Bounds() const;
  const std::vector<Step>& Steps() const { return steps; }

 private:
  std::vector<Step> steps;
};

}  // namespace dolgaran::painter
