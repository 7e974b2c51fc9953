#pragma once

#include <string_view>

#include "painter/scenery/kit/shading.h"

// Dr Otonashi's apparatus, and the shell of the rooms that hold it.
namespace dolgaran::painter::scenery {

inline constexpr Color Gunmetal = 0x687488;
inline constexpr Color Phosphor = 0x70f8b8;
inline constexpr Color DollMint = 0x98dcc0;
inline constexpr Color Warning = 0xe8b838;
inline constexpr Color Alarm = 0xff4840;

// Riveted panels from the ceiling to the floor, under a run of pipes.
void PlatedWall(Canvas& canvas, Color plates, Color stripe);
void HazardStripes(Canvas& canvas, const Rect& area);
// An upright girder at `x`.
void Girder(Canvas& canvas, double x, Color color);
// Sliding steel doors in a striped frame, standing on the floor at `x`.
void BlastDoor(Canvas& canvas, double x, std::string_view label);
// Slack cables between two points.
void Cables(Canvas& canvas, Vec from, Vec to, double sag);
void Cone(Canvas& canvas, Vec center, double radius);
// A cabinet with as many cones as fit.
void Loudspeaker(Canvas& canvas, const Rect& cabinet);
// A screen with a sound wave on it.
void Oscilloscope(Canvas& canvas, const Rect& screen, Color trace = Phosphor);
void Dial(Canvas& canvas, Vec center, double radius);
// A man-high cabinet of tape reels, screens and lamps.
void Computer(Canvas& canvas, double x);
void Console(Canvas& canvas, double x, double width);
// A Garan doll about 170 high, hanging from its `neck`, with the first `limbs` of its four limbs fitted.
void Doll(Canvas& canvas, Vec neck, int limbs);
void DollHead(Canvas& canvas, Vec center, double degrees = 0);
// A doll afloat in a glass tube.
void Incubator(Canvas& canvas, double x, int limbs);
// The doctor's drawing of the cup. He has it upside down.
void CupDiagram(Canvas& canvas, const Rect& sheet, Color paper, Color line);

}  // namespace dolgaran::painter::scenery
