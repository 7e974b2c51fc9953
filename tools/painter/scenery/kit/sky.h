#pragma once

#include "painter/scenery/kit/shading.h"

// The sky and what stands far off against it.
namespace dolgaran::painter::scenery {

struct CloudTones {
  Color lit;
  Color shaded;
};
// A heaped cloud that fills `area`.
void Cumulus(Canvas& canvas, const Rect& area, const CloudTones& tones);
// Thin streaks of cloud; they join up sideways across `area`.
void Cirrus(Canvas& canvas, const Rect& area, Color color);
void Stars(Canvas& canvas, const Rect& area, int count);
void Sun(Canvas& canvas, Vec center, double radius, Color glare);
void Birds(Canvas& canvas, const Rect& area, int count, Color color);

// A range of hills that fills `area` and fades into `haze` at its foot. `treeSize` 0 leaves it bare.
void Hills(Canvas& canvas, const Rect& area, Color color, Color haze, double treeSize = 0);
// Office blocks standing on the bottom of `area`, with a share of their windows lit.
void Skyline(Canvas& canvas, const Rect& area, Color color, Color haze, double litShare = 0);
// A town seen from above: rows of small houses, `houseWidth` wide in the nearest row.
void Rooftops(Canvas& canvas, const Rect& area, double houseWidth, Color haze);
// Open water from the horizon at the top of `area`; it joins up sideways.
void Sea(Canvas& canvas, const Rect& area, Color far, Color near, Color crests);
// The path of sparks that a sun or moon lays on water.
void Glitter(Canvas& canvas, const Rect& area, Color color);

}  // namespace dolgaran::painter::scenery
