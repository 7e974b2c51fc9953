#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "painter/common/color.h"
#include "painter/common/geometry.h"

// Figures are drawn facing right with y growing UPWARD from the floor, so Vec::Rotated turns anticlockwise here.
namespace dolgaran::painter::figures {

using Outline = std::vector<Vec>;
using Mapping = std::function<Vec(Vec)>;

struct Mark;
using Marks = std::vector<Mark>;

// One element of a drawing, with the details that lie on it. Marks are written in the coordinates of the surface they
// belong to (head, torso, limb, hand, foot) and mapped onto the posed body.
struct Mark {
  enum class Kind {
    Solid,  // has volume: ink, cel shadow, rim light, and a shadow cast on what is behind it
    Patch,  // an inked area of another colour, clipped to its parent and shaded with it
    Flat,   // the same without ink
    Shade,  // an area, or with a width a tapering fold, where the parent is in shadow
    Line,   // a tapering stroke
    Band,   // an even, inked stroke: cords, piping and buttons
    Smear,  // the trail of a fast blow: behind the figure, and not outlined
  };
  // Where a solid grows out of another: its ink fades in from `from` to `to`.
  struct Root {
    Vec from;
    Vec to;
  };

  Kind kind = Kind::Solid;
  Color color{};
  Outline points{};
  double width = 0;  // Of a stroke, or of a solid's cel shadow.
  Marks marks{};
  Outline joined{};  // A neighbour that a solid is shaded with as one form.
  std::optional<Root> root{};

  // `scale` multiplies the widths.
  Mark Mapped(const Mapping& mapping, double scale = 1) const;
  // Half in shadow, for the limbs on the far side.
  Mark Dimmed() const;
  Mark Depth(double shadowWidth) const;
};

// A path is a list of "x,y" points with a smooth curve through them; "x,y!" is a corner.
Outline Trace(std::string_view path, bool closed = true);
Outline Polygon(const std::vector<Vec>& corners);
// Spiky hair: every point of the path is a corner, and the edges between them bow toward `sweep`.
Outline Locks(std::string_view path, Vec sweep = {0.04, 0.13});
Outline Oval(Vec center, double radiusX, double radiusY);
// An oval with a scalloped edge: frizzy hair, frills and fur.
Outline Puff(Vec center, double radiusX, double radiusY, int scallops = 13);
Outline Box(double left, double bottom, double right, double top);

// Either a path or a ready outline.
struct Shape {
  Shape(const char* path) : outline(Trace(path)) {}
  Shape(Outline points) : outline(std::move(points)) {}

  Outline outline;
};

Mark Solid(Color color, Shape shape, Marks marks = {});
Mark Patch(Color color, Shape shape, Marks marks = {});
Mark Flat(Color color, Shape shape, Marks marks = {});
Mark Shade(Shape shape);
Mark Fold(std::string_view path, double width = 3);
Mark Line(std::string_view path, double width = 1, Color color = Ink.Alpha(0.85));
Mark Band(Color color, std::string_view path, double width);
Mark Dot(Color color, Vec at, double diameter);

Marks& operator+=(Marks& marks, const Marks& more);
Marks operator+(Marks marks, const Marks& more);
Marks Mapped(const Marks& marks, const Mapping& mapping, double scale = 1);
Marks Dimmed(const Marks& marks);
// A box round the marks, without their ink. With y upward its Bottom() is the highest point.
Rect BoundsOf(const Marks& marks);

Color ShadowTone(Color color);
Color SheenTone(Color color);

// A smooth function through points that are sorted by x, and level beyond them.
double Profile(std::initializer_list<Vec> stations, double x);

}  // namespace dolgaran::painter::figures
