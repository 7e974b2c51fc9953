/*
 * Makes, combines and transforms the marks that drawings are built from. Path strings are parsed
 * into knots, and the knots are traced into closely spaced points, so that a later mapping can
 * bend straight sides as well as curves. Mapping and dimming return changed copies and reach down
 * into nested marks. Width depends on the kind: it is the depth of the shadow for a Solid, the
 * thickness for a Line, Fold or Band, and 0 for the plain filled shapes.
 */
#include "painter/figures/rig/mark.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace dolgaran::painter::figures {
namespace {

constexpr double SolidShadowWidth = 3;
constexpr double SampleSpacing = 3;
constexpr int LeastSamples = 4;

struct Knot {
  Vec at;
  bool corner = false;
};

// Reads "x,y" pairs, where "!" after a pair makes it a corner. The comma and a single space are
// optional, but std::from_chars skips no blanks, so two spaces in a row throw. An empty path gives
// no knots.
std::vector<Knot> ParseKnots(std::string_view path) {
  std::vector<Knot> knots;
  const char* next = path.data();
  const char* const end = next + path.size();
  const auto skip = [&](char letter) { return next != end && *next == letter && ++next; };
  const auto number = [&] {
    double value = 0;
    const auto [stop, error] = std::from_chars(next, end, value);
    if (error != std::errc{}) throw std::invalid_argument("bad path: " + std::string(path));
    next = stop;
    return value;
  };
  while (next != end) {
    Knot& knot = knots.emplace_back();
    knot.at.x = number();
    skip(',');
    knot.at.y = number();
    knot.corner = skip('!');
    skip(' ');
  }
  return knots;
}

Outline TraceKnots(std::vector<Knot> knots, bool closed) {
  // The ends of an open path become corners, so that they take no direction from the knot at the
  // opposite end. An open path needs at least one knot.
  if (!closed) knots.front().corner = knots.back().corner = true;
  const size_t count = knots.size();
  // The direction at a smooth knot lies midway between its two chords. Both curves that meet there
  // use it, so they join without a kink.
  const auto heading = [&](size_t i) {
    const Vec at = knots[i % count].at;
    return ((knots[(i + 1) % count].at - at).Unit() + (at - knots[(i + count - 1) % count].at).Unit()).Unit();
  };
  Outline points;
  for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
    const Knot& from = knots[i];
    const Knot& to = knots[(i + 1) % count];
    const Vec chord = to.at - from.at;
    Vec out = from.corner ? chord : heading(i) * chord.Length();
    Vec in = to.corner ? chord : heading(i + 1) * chord.Length();
    // A curve keeps bending up to a corner, which is what makes locks of hair sweep.
    if (from.corner && !to.corner) out = chord * 1.7 - in * 0.7;
    if (to.corner && !from.corner) in = chord * 1.7 - out * 0.7;
    // A chord of 30 gets 10 samples; one of 5 gets the least number, 4.
    const int samples = std::max(LeastSamples, static_cast<int>(chord.Length() / SampleSpacing));
    for (int sample = 0; sample < samples; ++sample) {
      const double t = static_cast<double>(sample) / samples;
      // A cubic Hermite curve with `out` and `in` as its end tangents. Between two corners both
      // equal the chord, and the sum reduces to chord * t, a straight line. The point at t 1 is
      // left to the next curve, or to the line after the loop if the path is open.
      points.push_back(from.at + chord * (t * t * (3 - 2 * t)) + (out * (1 - t) - in * t) * (t * (1 - t)));
    }
  }
  if (!closed) points.push_back(knots.back().at);
  return points;
}

void Enclose(const Marks& marks, Vec& low, Vec& high) {
  for (const Mark& mark : marks) {
    for (const Vec point : mark.points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // Nested marks other than solids are clipped to their parent when painted, so they can't widen
    // the bounds.
    Marks unclipped;
    std::ranges::copy_if(mark.marks, std::back_inserter(unclipped),
                         [](const Mark& detail) { return detail.kind == Mark::Kind::Solid; });
    Enclose(unclipped, low, high);
  }
}

}  // namespace

Mark Mark::Mapped(const Mapping& mapping, double scale) const {
  // A mapping moves points and says nothing about thickness, so the width has a scale of its own.
  // The free function needs its namespace here, as the member of the same name hides it.
  Mark mapped{kind, color, points, width * scale, figures::Mapped(marks, mapping, scale), joined};
  for (Vec& point : mapped.points) point = mapping(point);
  for (Vec& point : mapped.joined) point = mapping(point);
  if (root) mapped.root = Root{mapping(root->from), mapping(root->to)};
  return mapped;
}

Mark Mark::Dimmed() const {
  return {kind, color.Mix(ShadowTone(color), 0.3), points, width, figures::Dimmed(marks), joined, root};
}

Mark Mark::Depth(double shadowWidth) const { return {kind, color, points, shadowWidth, marks, joined, root}; }

Outline Trace(std::string_view path, bool closed) { return TraceKnots(ParseKnots(path), closed); }

Outline Polygon(const std::vector<Vec>& corners) {
  std::vector<Knot> knots;
  for (const Vec corner : corners) knots.push_back({corner, true});
  return TraceKnots(knots, true);
}

Outline Locks(std::string_view path, Vec sweep) {
  const std::vector<Knot> corners = ParseKnots(path);
  std::vector<Knot> knots;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec from = corners[i].at;
    const Vec edge = corners[(i + 1) % corners.size()].at - from;
    knots.push_back({from, true});
    // Shifts the middle of each edge by how far the edge lies across the sweep. With sweep 0,0.2
    // an edge of 10,0 moves up by 10 * 0.2 = 2, and so does one of -10,0, so one side of a lock
    // bulges where the other hollows. An edge along the sweep isn't shifted.
    knots.push_back({from + edge / 2 + edge.Perpendicular() * edge.Unit().Perpendicular().Dot(sweep)});
  }
  return TraceKnots(knots, true);
}

Outline Oval(Vec center, double radiusX, double radiusY) {
  Outline points;
  // A radiusX over 12 gives 60 points, a smaller one 24.
  for (int degrees = 0; degrees<360; degrees += radiusX> 12 ? 6 : 15) {
    const Vec turn = Vec::Polar(degrees);
    points.push_back(center + Vec{turn.x * radiusX, turn.y * radiusY});
  }
  return points;
}

Outline Puff(Vec center, double radiusX, double radiusY, int scallops) {
  Outline points;
  for (int degrees = 0; degrees < 360; degrees += 2) {
    // With 8 scallops the edge dips to the plain radius every 45 degrees and swells to 1 + 2 / 8 =
    // 1.25 times it in between.
    const Vec turn = Vec::Polar(degrees, 1 + std::abs(std::sin(Radians(degrees * scallops / 2.0))) * 2 / scallops);
    points.push_back(center + Vec{turn.x * radiusX, turn.y * radiusY});
  }
  return points;
}

Outline Box(double left, double bottom, double right, double top) {
  return Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

Mark Solid(Color color, Shape shape, Marks marks) {
  return {Mark::Kind::Solid, color, std::move(shape.outline), SolidShadowWidth, std::move(marks)};
}

Mark Patch(Color color, Shape shape, Marks marks) {
  return {Mark::Kind::Patch, color, std::move(shape.outline), 0, std::move(marks)};
}

Mark Flat(Color color, Shape shape, Marks marks) {
  return {Mark::Kind::Flat, color, std::move(shape.outline), 0, std::move(marks)};
}

Mark Shade(Shape shape) { return {Mark::Kind::Shade, {}, std::move(shape.outline)}; }

// The same kind as a Shade, but its positive width makes the inker brush it along the path instead
// of filling it.
Mark Fold(std::string_view path, double width) { return {Mark::Kind::Shade, {}, Trace(path, false), width}; }

Mark Line(std::string_view path, double width, Color color) {
  return {Mark::Kind::Line, color, Trace(path, false), width};
}

Mark Band(Color color, std::string_view path, double width) {
  return {Mark::Kind::Band, color, Trace(path, false), width};
}

// A Band of no length, so it gets the inked edge of a Band, and its diameter is the stroke width.
Mark Dot(Color color, Vec at, double diameter) { return {Mark::Kind::Band, color, {at, at}, diameter}; }

Marks& operator+=(Marks& marks, const Marks& more) {
  marks.insert(marks.end(), more.begin(), more.end());
  return marks;
}

// The sum is a reference to the local list, so without std::move it would be copied on return.
Marks operator+(Marks marks, const Marks& more) { return std::move(marks += more); }

Marks Mapped(const Marks& marks, const Mapping& mapping, double scale) {
  Marks mapped;
  for (const Mark& mark : marks) mapped.push_back(mark.Mapped(mapping, scale));
  return mapped;
}

Marks Dimmed(const Marks& marks) {
  Marks dimmed;
  for (const Mark& mark : marks) dimmed.push_back(mark.Dimmed());
  return dimmed;
}

// Goes by the points alone and leaves out stroke widths. An empty list keeps `low` above `high`,
// so its width and height come out negative.
Rect BoundsOf(const Marks& marks) {
  constexpr double Far = std::numeric_limits<double>::max();
  Vec low{Far, Far};
  Vec high = -low;
  Enclose(marks, low, high);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Warm colours, skin above all, shade toward red; the rest toward violet.
Color ShadowTone(Color color) {
  // Red 0.9 over blue 0.7 gives a warmth of 0.8; from a difference of 0.25 on it is 1.
  const double warmth = std::clamp((color.red - color.blue) * 4, 0.0, 1.0);
  return color.Times(Color(0x9c98c4).Mix(0xcc9294, warmth));
}

Color SheenTone(Color color) {
  // The glow lifts even a black channel, to 0.14 in red and green; a channel of 0.5 becomes 0.865
  // in these two.
  const auto lifted = [](double channel, double glow) { return std::min(1.0, channel * 1.45 + glow); };
  return Color::Rgb(lifted(color.red, 0.14), lifted(color.green, 0.14), lifted(color.blue, 0.12), color.alpha);
}

// A smooth curve through the stations, which must be listed by rising x; beyond the first and last
// it stays level.
double Profile(std::initializer_list<Vec> stations, double x) {
  const Vec* const first = stations.begin();
  const Vec* const last = stations.end() - 1;
  if (x <= first->x) return first->y;
  if (x >= last->x) return last->y;
  const Vec* from = first;
  while (from[1].x < x) ++from;
  // The slope at a station is that of the line between its neighbours, or to its one neighbour at
  // either end. For {20, 7.8}, {50, 6}, {64, 6.3} the slope at 50 is -1.5 / 44. Both stretches
  // share it, so the curve has no kink.
  const auto slope = [&](const Vec* at) {
    const Vec across = *std::min(at + 1, last) - *(at == first ? at : at - 1);
    return across.y / across.x;
  };
  const Vec chord = from[1] - from[0];
  const double t = (x - from->x) / chord.x;
  return from->y + chord.y * t * t * (3 - 2 * t) +
         (slope(from) * (1 - t) - slope(from + 1) * t) * t * (1 - t) * chord.x;
}

}  // namespace dolgaran::painter::figures
