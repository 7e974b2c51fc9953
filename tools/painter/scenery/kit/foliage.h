#pragma once

#include "painter/scenery/kit/shading.h"

namespace dolgaran::painter::scenery {

// The tones of a plant, from its depths to where the sun strikes it, and the length of one leaf.
struct Leaves {
  Color dark;
  Color middle;
  Color lit;
  double size = 9;

  constexpr Leaves Sized(double leafSize) const { return {dark, middle, lit, leafSize}; }
};
inline constexpr Leaves SummerLeaves{0x244c48, 0x4c8c48, 0xbcd868};
inline constexpr Leaves DeepLeaves{0x1c3c44, 0x35704c, 0x84b060};
inline constexpr Leaves CherryBlossom{0xa8608c, 0xeca0bc, 0xffecec, 8};
inline constexpr Leaves MapleLeaves{0x70283c, 0xcc5434, 0xffbc58};
inline constexpr Leaves GinkgoLeaves{0x7c6c34, 0xd4ac38, 0xfff090};

// A mass of leaves that fills the ellipse in `area`.
void Canopy(Canvas& canvas, const Rect& area, const Leaves& leaves);
// Bushes side by side along the bottom of `area`: a hedge, or from afar a wood.
void Thicket(Canvas& canvas, const Rect& area, const Leaves& leaves);
// A broad tree whose trunk stands on `foot` and forks into `crown`.
void Tree(Canvas& canvas, Vec foot, const Rect& crown, const Leaves& leaves);
// A garden pine: a bent trunk under flat pads of needles.
void Pine(Canvas& canvas, Vec foot, double height);
// A straight trunk that leaves the top of the picture.
void Trunk(Canvas& canvas, Vec foot, double width, Color bark);
// A whole fir tree, for the middle distance.
void Conifer(Canvas& canvas, Vec foot, double height, const Leaves& leaves);
void BambooGrove(Canvas& canvas, const Rect& area, int stems);
// Arching fronds from one point: a fern, or the head of a palm.
void Fronds(Canvas& canvas, Vec root, double length, const Leaves& leaves);
// Tufts that root within `area`.
void Grass(Canvas& canvas, const Rect& area, double height, const Leaves& leaves = SummerLeaves);
void Flowers(Canvas& canvas, const Rect& area, Color color);
void PottedPlant(Canvas& canvas, Vec foot, double height, Color pot = 0xb8704c);
// Creeper hanging from the top of `area`.
void Ivy(Canvas& canvas, const Rect& area, const Leaves& leaves = SummerLeaves);

}  // namespace dolgaran::painter::scenery
