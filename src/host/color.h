/*
 * Holds a colour as four floats, with a constexpr type so that tints can be built at compile time.
 */
#pragma once

namespace dolgaran {

// Each channel runs from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // Replaces the alpha and does not multiply it: Black.WithAlpha(0.5F) has 0.5 whatever the alpha
  // was before.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{0.5F, 0.5F, 0.5F};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92156863F, 0.015686275F};
inline constexpr Color Cyan{0, 1, 1};
}  // namespace Colors

}  // namespace dolgaran
