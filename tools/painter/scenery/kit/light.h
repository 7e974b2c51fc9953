#pragma once

#include <vector>

#include "painter/scenery/kit/shading.h"

// Props are painted in their daylight colours; these give a finished picture its hour. Paint what shines by itself
// after Relight or Illuminate.
namespace dolgaran::painter::scenery {

// Under this light colours stay as they were painted. Brighter light overexposes them.
inline constexpr Color PlainLight = 0xd4d4d4;

struct Lamp {
  Vec at;
  double radius;
  Color color;
};

// Multiplies the picture by a map of light that starts as `ambient`, and on which `lights` paints.
void Relight(Canvas& canvas, const Paint& ambient, const Painter& lights = {});
// Relights by lamps, each of which also throws a pool on the floor below it and a faint halo.
void Illuminate(Canvas& canvas, const Paint& ambient, const std::vector<Lamp>& lamps);
// Paints `things` on a layer and sets it down, with the long shadow that a sun behind it throws toward the viewer.
// `reach` is how far the shadow goes, across and down, for each pixel of height.
void Backlit(Canvas& canvas, Vec reach, double strength, const Painter& things, double foot = WallFoot + 6);
// Paints `things` on a layer, as seen through `air` (its alpha is the distance).
void Distant(Canvas& canvas, const Paint& air, const Painter& things);
// Mirrors what stands above `foot` in the floor. `ripple` breaks the image up, as water does.
void Reflect(Canvas& canvas, double strength, double ripple = 0, double foot = WallFoot + 4);
// A ray of dusty light that starts `width` wide at `from`.
void Shaft(Canvas& canvas, Vec from, Vec to, double width, double endWidth, Color color);
// A round glow squashed flat, for light on the ground.
void Pool(Canvas& canvas, Vec center, double radius, Color color);
// Drifting wisps that are thickest halfway down `area`.
void Mist(Canvas& canvas, const Rect& area, Color color);

}  // namespace dolgaran::painter::scenery
