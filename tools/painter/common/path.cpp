/*
 * Builds outlines as lists of steps, each with a verb, an end point and two handles. The
 * ready-made shapes are put together from the basic drawing methods or from one another, and
 * quadratic curves and arcs become cubic ones on the way. Svg() reads its text through SvgReader
 * and takes its pen position from the end of the last step.
 */
#include "painter/common/path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace dolgaran::painter {
namespace {

// Splits SVG path data into command letters and numbers.
class SvgReader {
 public:
  explicit SvgReader(std::string_view text) : data(text), rest(text) {}

  bool AtEnd() {
    rest.remove_prefix(std::min(rest.find_first_not_of(" ,\n"), rest.size()));
    return rest.empty();
  }

  // The next command, or `repeated` when numbers follow at once.
  char Command(char repeated) {
    // AtEnd() has to come first: it skips the separators and tells whether a character is left.
    const char letter = rest.front();
    if (!std::isalpha(static_cast<unsigned char>(letter))) return repeated;
    rest.remove_prefix(1);
    return letter;
  }

  double Number() {
    double number = 0;
    if (AtEnd()) Fail();
    // from_chars stops where the number does, so "10-5" reads as 10 and then -5.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (error != std::errc{}) Fail();
    rest.remove_prefix(end - rest.data());
    return number;
  }

  Vec Point() { return {Number(), Number()}; }

  [[noreturn]] void Fail() const {
    throw std::invalid_argument("bad path \"" + std::string(data) + "\" before \"" + std::string(rest) + '"');
  }

 private:
  std::string_view data;
  std::string_view rest;
};

// A Catmull-Rom spline whose handles are scaled to each span, so that uneven spacing makes no loops.
Path Spline(const std::vector<Vec>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Beyond its ends a closed curve wraps round, while an open one repeats its end point.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  const auto handle = [](Vec before, Vec point, Vec after) {
    const double span = (after - point).Length();
    // For points at 0, 10 and 40 on a line, the handles of the middle one lie at 6.67 and 20, a
    // third of the way along each span.
    return point + (after - before) * (span / (span + (point - before).Length()) / 3);
  };
  Path path;
  if (points.empty()) return path;
  path.MoveTo(points.front());
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // A doubled point draws nothing here, and skipping it keeps `span` above zero in handle(). The
    // pieces on either side see the double as their neighbour, so their handles aim straight along
    // the span and make the corner.
    if (at(i) == at(i + 1)) continue;
    path.CurveTo(handle(at(i - 1), at(i), at(i + 1)), handle(at(i + 2), at(i + 1), at(i)), at(i + 1));
  }
  return closed ? path.Close() : path;
}

}  // namespace

Path::Path(const Rect& rect) : Path(Polygon({rect.At(0, 0), rect.At(1, 0), rect.At(1, 1), rect.At(0, 1)})) {}

Path Path::Svg(std::string_view data) {
  Path path;
  SvgReader reader(data);
  Vec pen;
  Vec start;
  Vec handle;  // the last one, which S and T mirror
  char command = 0;
  while (!reader.AtEnd()) {
    command = reader.Command(command);
    const bool relative = std::islower(command);
    const auto point = [&, base = relative ? pen : Vec{}] { return base + reader.Point(); };
    // After a line or a move the last handle equals the pen, and so does its mirror image.
    const Vec mirrored = pen * 2 - handle;
    switch (const int verb = std::toupper(command)) {
      case 'M':
        path.MoveTo(handle = start = point());
        command = relative ? 'l' : 'L';
        break;
      case 'L': path.LineTo(handle = point()); break;
      case 'H': path.LineTo(handle = {reader.Number() + (relative ? pen.x : 0), pen.y}); break;
      case 'V': path.LineTo(handle = {pen.x, reader.Number() + (relative ? pen.y : 0)}); break;
      case 'C':
      case 'S': {
        const Vec first = verb == 'C' ? point() : mirrored;
        handle = point();
        path.CurveTo(first, handle, point());
        break;
      }
      case 'Q':
      case 'T':
        handle = verb == 'Q' ? point() : mirrored;
        path.QuadTo(handle, point());
        break;
      case 'Z':
        // Close() leaves its end at the last point. It is set to the start because the pen is read
        // from it below. Clearing the command makes a number straight after Z fail.
        path.Close().steps.back().to = handle = start;
        command = 0;
        break;
      default: reader.Fail();
    }
    pen = path.steps.back().to;
  }
  return path;
}

Path Path::Line(Vec from, Vec to) { return Path().MoveTo(from).LineTo(to); }

Path Path::Polyline(const std::vector<Vec>& points) {
  Path path;
  for (const Vec point : points) path.LineTo(point);
  return path;
}

Path Path::Polygon(const std::vector<Vec>& points) { return Polyline(points).Close(); }
Path Path::Curve(const std::vector<Vec>& points) { return Spline(points, false); }
Path Path::Blob(const std::vector<Vec>& points) { return Spline(points, true); }

Path Path::Brush(const std::vector<Vec>& points, double width) {
  // Two points have no inner one to carry the width, so a middle is added.
  if (points.size() == 2) return Brush({points[0], Lerp(points[0], points[1], 0.5), points[1]}, width);
  const int last = static_cast<int>(points.size()) - 1;
  const auto side = [&](int i) {
    // With 5 points and a width of 8, the inner points are offset by 2.83, 4 and 2.83.
    return (points[i + 1] - points[i - 1]).Unit().Perpendicular() * (width / 2 * std::sin(Radians(180.0 * i / last)));
  };
  // The outline runs out along one side and back along the other. Both tips go in twice, which
  // Blob() turns into corners.
  std::vector<Vec> outline(2, points.front());
  for (int i = 1; i < last; ++i) outline.push_back(points[i] - side(i));
  outline.insert(outline.end(), 2, points.back());
  for (int i = last - 1; i > 0; --i) outline.push_back(points[i] + side(i));
  return Blob(outline);
}

Path Path::Circle(Vec center, double radius) { return Ellipse(center, radius, radius); }
Path Path::Ellipse(Vec center, double radiusX, double radiusY) { return Arc(center, radiusX, radiusY, 0, 360).Close(); }

Path Path::Arc(Vec center, double radiusX, double radiusY, double from, double to) {
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
  const double sweep = (to - from) / pieces;
  // The handle length for a unit circle: about 0.552 for a quarter turn, and negative when the
  // angles run backward.
  const double reach = 4.0 / 3 * std::tan(Radians(sweep) / 4);
  Path path;
  path.MoveTo(Vec::Polar(from));
  for (int i = 0; i < pieces; ++i) {
    const Vec a = Vec::Polar(from + sweep * i);
    const Vec b = a.Rotated(sweep);
    path.CurveTo(a + a.Perpendicular() * reach, b - b.Perpendicular() * reach, b);
  }
  return path.Transformed(Transform::At(center).Scale(radiusX, radiusY));
}

Path Path::RoundRect(const Rect& rect, double radius) {
  radius = std::max(0.0, std::min({radius, rect.width / 2, rect.height / 2}));
  const Rect core = rect.Inset(radius);
  Path path;
  double angle = 180;
  for (const Vec center : {core.At(0, 0), core.At(1, 0), core.At(1, 1), core.At(0, 1)}) {
    const Path corner = Arc(center, radius, radius, angle, angle + 90);
    // A quarter turn is a single curve, so `corner` is just a move and that curve. The line to its
    // start draws the side of the rectangle.
    path.LineTo(corner.steps.front().to).steps.push_back(corner.steps.back());
    angle += 90;
  }
  return path.Close();
}

Path Path::Star(Vec center, int points, double outerRadius, double innerRadius) {
  Path path;
  for (int i = 0; i < points * 2; ++i) {
    path.LineTo(center + Vec::Polar(180.0 * i / points - 90, i % 2 == 0 ? outerRadius : innerRadius));
  }
  return path.Close();
}

Path& Path::MoveTo(Vec to) {
  steps.push_back({Verb::Move, to, {to, to}});
  return *this;
}

Path& Path::LineTo(Vec to) {
  // The first point of an empty path becomes a move, which lets Polyline(), RoundRect() and Star()
  // use LineTo() throughout.
  steps.push_back({steps.empty() ? Verb::Move : Verb::Line, to, {to, to}});
  return *this;
}

Path& Path::QuadTo(Vec handle, Vec to) {
  const Vec from = steps.empty() ? handle : steps.back().to;
  // A cubic curve with its handles two thirds of the way to the quadratic one has exactly the same
  // shape.
  return CurveTo(Lerp(from, handle, 2.0 / 3), Lerp(to, handle, 2.0 / 3), to);
}

Path& Path::CurveTo(Vec firstHandle, Vec secondHandle, Vec to) {
  steps.push_back({Verb::Curve, to, {firstHandle, secondHandle}});
  return *this;
}

Path& Path::Close() {
  if (steps.empty()) return *this;
  const Vec pen = steps.back().to;
  steps.push_back({Verb::Close, pen, {pen, pen}});
  return *this;
}

Path& Path::operator+=(const Path& other) {
  steps.insert(steps.end(), other.steps.begin(), other.steps.end());
  return *this;
}

Path Path::Transformed(const Transform& transform) const {
  Path path = *this;
  for (Step& step : path.steps) {
    step.to = transform(step.to);
    for (Vec& handle : step.handles) handle = transform(handle);
  }
  return path;
}

Path Path::Reversed() const {
  Path path;
  bool starting = true;
  bool closed = false;
  // Each piece is redrawn towards the end of the step before it, with its handles swapped, so each
  // part must begin with a move. A closed A, B, C becomes a closed C, B, A.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (step->verb == Verb::Close) {
      closed = true;
      continue;
    }
    if (starting) path.MoveTo(step->to);
    starting = step->verb == Verb::Move;
    if (!starting) {
      path.steps.push_back({step->verb, std::next(step)->to, {step->handles[1], step->handles[0]}});
    } else if (closed) {
      // Going backward, the Close is met first. It is held in `closed` until the part's own move
      // shows that the part is complete.
      path.Close();
      closed = false;
    }
  }
  return path;
}

Rect Path::Bounds() const {
  if (steps.empty()) return {};
  Vec low = steps.front().to;
  Vec high = low;
  for (const Step& step : steps) {
    // A cubic curve stays within the hull of its ends and handles, so the box holds it, perhaps
    // with room to spare.
    for (const Vec point : {step.to, step.handles[0], step.handles[1]}) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace dolgaran::painter
