/*
 * Holds a colour or a gradient as one value: a kind, two points and a list of colour stops. A
 * plain colour converts implicitly and becomes a single stop, while gradients come from the static
 * functions, which all lead to the private constructor.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "painter/common/color.h"
#include "painter/common/geometry.h"

namespace dolgaran::painter {

// What a shape is filled or stroked with: one colour, or a gradient.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  struct Stop {
    double at;  // 0 to 1
    Color color;
  };
  using Stops = std::vector<Stop>;

  Paint(Color color) : stops{{0, color}} {}
  // Needed beside the constructor above, since C++ does not chain two user-defined conversions to
  // turn a hex number into a Paint.
  Paint(std::uint32_t hex) : Paint(Color(hex)) {}

  static Paint Linear(Vec from, Vec to, Stops stops) { return {Kind::Linear, from, to, std::move(stops)}; }
  static Paint Linear(Vec from, Vec to, Color first, Color last) { return Linear(from, to, {{0, first}, {1, last}}); }
  static Paint Vertical(double top, double bottom, Stops stops) {
    return Linear({0, top}, {0, bottom}, std::move(stops));
  }
  static Paint Vertical(double top, double bottom, Color first, Color last) {
    return Linear({0, top}, {0, bottom}, first, last);
  }
  static Paint Horizontal(double left, double right, Stops stops) {
    return Linear({left, 0}, {right, 0}, std::move(stops));
  }
  static Paint Horizontal(double left, double right, Color first, Color last) {
    return Linear({left, 0}, {right, 0}, first, last);
  }
  static Paint Radial(Vec center, double radius, Stops stops) {
    // `to` is a point on the rim, so the radius is its distance from `from`: centre (10, 10) and
    // radius 5 store (15, 10).
    return {Kind::Radial, center, center + Vec{radius, 0}, std::move(stops)};
  }
  static Paint Radial(Vec center, double radius, Color inner, Color outer) {
    return Radial(center, radius, {{0, inner}, {1, outer}});
  }

  Kind kind = Kind::Solid;
  Vec from;
  Vec to;
  Stops stops;

 private:
  Paint(Kind gradient, Vec start, Vec end, Stops colors)
      : kind(gradient), from(start), to(end), stops(std::move(colors)) {}
};

}  // namespace dolgaran::painter
