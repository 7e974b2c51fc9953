#pragma once

#include <cstdint>

#include "painter/common/geometry.h"

namespace dolgaran::painter {

// An sRGB colour with straight alpha, each channel 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  constexpr Color() = default;
  // From 0xRRGGBB. Implicit, so that a hex number may stand wherever a colour is wanted.
  constexpr Color(std::uint32_t hex, double opacity = 1)
      : red((hex >> 16 & 0xff) / 255.0), green((hex >> 8 & 0xff) / 255.0), blue((hex & 0xff) / 255.0), alpha(opacity) {}

  static constexpr Color Rgb(double r, double g, double b, double opacity = 1) {
    Color color;
    color.red = r;
    color.green = g;
    color.blue = b;
    color.alpha = opacity;
    return color;
  }

  // The same colour, `opacity` times as opaque.
  constexpr Color Alpha(double opacity) const { return Rgb(red, green, blue, alpha * opacity); }
  constexpr Color Mix(Color other, double t) const {
    return Rgb(Lerp(red, other.red, t), Lerp(green, other.green, t), Lerp(blue, other.blue, t),
               Lerp(alpha, other.alpha, t));
  }
  // As seen under a light of the colour `light`.
  constexpr Color Times(Color light) const {
    return Rgb(red * light.red, green * light.green, blue * light.blue, alpha);
  }
  // The shadow tone: darker, and leaning to purple. 0.3 is an ordinary cel shadow, 1 nearly ink.
  constexpr Color Shade(double amount) const { return Mix(Times(0x241c58), amount).Mix({0x1c1030, alpha}, amount / 4); }
  // The lit tone: paler, and leaning to cream.
  constexpr Color Light(double amount) const { return Mix({0xfff8e4, alpha}, amount); }
};

inline constexpr Color White = 0xffffff;
inline constexpr Color Black = 0x000000;
// The colour of every outline.
inline constexpr Color Ink = 0x1e1428;

}  // namespace dolgaran::painter
