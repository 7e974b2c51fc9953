#pragma once

#include <string_view>

#include "painter/common/geometry.h"
#include "painter/common/path.h"

// Lettering in the game's font, as outlines: fill, ink, skew or blur it like any other shape.
namespace dolgaran::painter {

enum class Align { Left, Center, Right };

// One line of UTF-8, with `at` halfway up its letters. A kanji is `size` across; `spacing` is added between letters.
Path Text(std::string_view text, Vec at, double size, Align align = Align::Center, double spacing = 0);

// Centred in `box` and as high as it; narrowed if it would not fit.
Path FittedText(std::string_view text, const Rect& box, double spacing = 0);

// A column of letters, read downward, with its middle at `center`.
Path VerticalText(std::string_view text, Vec center, double size, double spacing = 0);

double TextWidth(std::string_view text, double size, double spacing = 0);

}  // namespace dolgaran::painter
