#pragma once

#include "painter/common/canvas.h"
#include "painter/figures/rig/mark.h"

namespace dolgaran::painter::figures {

// How far the ink may reach beyond a drawing's bounds.
inline constexpr double InkMargin = 2;

// Inks and cel-shades a drawing, back to front, on a new picture. The drawing's origin lands on the pixel `origin`.
Canvas Inked(const Marks& drawing, int width, int height, Vec origin, double zoom = 1);

}  // namespace dolgaran::painter::figures
