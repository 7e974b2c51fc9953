#pragma once

#include <vector>

#include "painter/figures/sheets/sheet.h"

// Everyone who is drawn on the rig. docs/story.md says who they are.
namespace dolgaran::painter::figures {

Costume Tentaro();
Costume Mei();

std::vector<Sheet> HeroSheets();

std::vector<Sheet> Cast();

}  // namespace dolgaran::painter::figures
