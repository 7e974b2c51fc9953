#pragma once

#include "painter/scenery/kit/shading.h"

// What money buys: the fittings that the mansion and the tower share.
namespace dolgaran::painter::scenery {

inline constexpr Color Gilt = 0xd8a848;
inline constexpr Color CandleLight = 0xffd494;

// `area` with a half circle for its top.
Path Arched(const Rect& area);
void Marble(Canvas& canvas, const Rect& area, Color color);
// A fluted column from `top` down to the floor.
void Column(Canvas& canvas, double x, double top, double width, Color stone, Color trim = Gilt);
// A toothed moulding.
void Moulding(Canvas& canvas, const Rect& area, Color color);
void Balustrade(Canvas& canvas, const Rect& area, Color stone);
// A pair of tied-back curtains and their pelmet, round the window `area`.
void Drapes(Canvas& canvas, const Rect& area, Color cloth);
// Panelled double doors under a pediment, standing on the floor at `x`.
void GrandDoor(Canvas& canvas, double x, Color wood, Color surround);
// These two shine, so they are painted after the lighting.
void Chandelier(Canvas& canvas, Vec center, double width);
void Sconce(Canvas& canvas, Vec at);
// The badge of Tentei's companies.
void GoldStar(Canvas& canvas, Vec center, double radius);
void StarBanner(Canvas& canvas, const Rect& area);
void HighBackedChair(Canvas& canvas, Vec foot, Color upholstery);
// A table under a cloth; `front` reaches from its edge to the floor.
void BanquetTable(Canvas& canvas, const Rect& front, Color cloth);
void Candelabrum(Canvas& canvas, Vec foot);
void Pedestal(Canvas& canvas, Vec foot, double width, double height, Color stone);
void Urn(Canvas& canvas, Vec foot, double height, Color color);

}  // namespace dolgaran::painter::scenery
