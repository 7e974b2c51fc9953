#pragma once

#include "painter/figures/sheets/sheet.h"

namespace dolgaran::painter::figures {

// A new cell table for the sheet: each free cell just holds its picture, and is packed round the fixed ones.
std::vector<CharacterImageRange> LaidOut(const Sheet& sheet);

}  // namespace dolgaran::painter::figures
