#pragma once

#include <initializer_list>
#include <string_view>

#include "painter/scenery/kit/shading.h"

// Lettering and whatever carries it. Text runs downward on anything taller than it is wide.
namespace dolgaran::painter::scenery {

inline constexpr Color BrushInk = 0x342c3c;
inline constexpr Color Paper = 0xf4ecd8;

// The outlines of `text`, as large as fits in `area`.
Path Lettering(std::string_view text, const Rect& area);
void Sign(Canvas& canvas, const Rect& board, std::string_view text, Color color, Color letters = BrushInk);
// A sign that is lit from within.
void LightBox(Canvas& canvas, const Rect& board, std::string_view text, Color color, Color letters);
void Neon(Canvas& canvas, const Rect& area, std::string_view text, Color color);
// A sheet taped up a little askew: a headline, a picture and small print.
void Poster(Canvas& canvas, const Rect& sheet, std::string_view headline, Color color);
// A sheet with nothing but `lines` on it.
void Notice(Canvas& canvas, const Rect& sheet, std::initializer_list<std::string_view> lines, Color color = Paper,
            Color letters = BrushInk);
void Graffiti(Canvas& canvas, Vec center, double size, std::string_view text, Color color);
// A picture frame; returns the space inside it.
Rect Frame(Canvas& canvas, const Rect& outside, Color wood, const Paint& ground = Paper);
// A motto in a frame, with the writer's seal.
void Calligraphy(Canvas& canvas, const Rect& outside, std::string_view text);
// A shop curtain with one flap for each of `flaps`.
void Noren(Canvas& canvas, const Rect& area, std::initializer_list<std::string_view> flaps, Color color);
// A lit paper lantern that hangs from `hook`.
void PaperLantern(Canvas& canvas, Vec hook, double height, std::string_view text, Color color = 0xe8503c);
// A tall advertising flag on a pole.
void Flag(Canvas& canvas, Vec foot, std::string_view text, Color color);
void Awning(Canvas& canvas, const Rect& area, Color color, Color stripe);

}  // namespace dolgaran::painter::scenery
