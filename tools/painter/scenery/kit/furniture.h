#pragma once

#include "painter/scenery/kit/shading.h"

// Things that stand about indoors.
namespace dolgaran::painter::scenery {

// The ceiling's edge and the shadow under it.
void Cornice(Canvas& canvas, Color color, double height = 30);
// A fluorescent tube under the ceiling.
void StripLight(Canvas& canvas, Vec center, Color color = 0xe8fff4);
// A lit lamp on a cord, with its bulb at `bulb`.
void PendantLamp(Canvas& canvas, Vec bulb, Color shade);
void WallClock(Canvas& canvas, Vec center, double radius, double hour, Color rim = 0x8c9098);
void Lockers(Canvas& canvas, const Rect& face, int columns, int rows, Color color);
// An open case; `fill` is called for the space on each shelf.
void Shelves(Canvas& canvas, const Rect& face, int count, Color wood,
             const std::function<void(Canvas&, const Rect&)>& fill);
// Rows of things that stand on the bottom of `space`.
void Books(Canvas& canvas, const Rect& space);
void Bottles(Canvas& canvas, const Rect& space);
void Table(Canvas& canvas, const Rect& face, Color top, Color legs);
// Seen from the side, facing right; `facing` -1 turns it round.
void Chair(Canvas& canvas, Vec foot, Color wood, Color legs, double facing = 1);
void Sofa(Canvas& canvas, Vec foot, int seats, Color color);
void Vase(Canvas& canvas, Vec foot, double height, Color glaze, Color pattern);
void Extinguisher(Canvas& canvas, Vec foot);

}  // namespace dolgaran::painter::scenery
