#pragma once

#include "painter/figures/rig/mark.h"

// A head and shoulders of everyone who has a face in the message window. features.h explains the coordinates.
namespace dolgaran::painter::figures::portrait {

// friends.cpp
Marks Tentaro();
Marks Mei();
Marks Master();
Marks Koharu();
Marks Gon();
Marks Genzan();
Marks Ren();
Marks Katai();
Marks Inukai();

// What gives Ren away, ten years on.
Marks RensFace();
Marks RensScarf();

// rivals.cpp
Marks Ikari();
Marks Tsubaki();
Marks Tobi();
Marks Daruma();
Marks Kaido();
Marks Kocho();
Marks Todoroki();
Marks Reika();
Marks Otonashi();
Marks Tentei();

}  // namespace dolgaran::painter::figures::portrait
