#pragma once

#include <vector>

#include "painter/figures/sheets/sheet.h"

// Everyone who is drawn on the rig. docs/story.md says who they are.
namespace dolgaran::painter::figures {

Costume Tentaro();
Costume Mei();

// The bosses.
Costume Ikari();
Costume Tsubaki();
Costume Tobi();
Costume Daruma();
Costume Kaido();
Costume Kocho();
Costume Todoroki();
Costume GaranZero();
Costume Tentei();

// Those who appear only in the story's scenes.
Costume Master();
Costume Koharu();
Costume Gon();
Costume Genzan();
Costume Ren();
Costume Katai();
Costume Reika();
Costume Inukai();
Costume Otonashi();

// The two Umibozu who ride.
Costume WhiteCoatBiker();
Costume HelmetBiker();

std::vector<Sheet> HeroSheets();
std::vector<Sheet> DelinquentSheets();
std::vector<Sheet> BikerSheets();
std::vector<Sheet> GangsterSheets();
std::vector<Sheet> SecuritySheets();
std::vector<Sheet> RobotSheets();
std::vector<Sheet> DojoSheets();
std::vector<Sheet> TownsfolkSheets();

std::vector<Sheet> Cast();

}  // namespace dolgaran::painter::figures
