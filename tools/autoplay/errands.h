#pragma once

#include "autoplay/playthrough.h"
#include "stage/screen_main.h"

namespace dolgaran::autoplay {

// What a careful player does in the story's menus. Each checks that the game did as it was told.

// On the map: buys the best gear that the money allows, then fills up on medicine and drinks.
void GoShopping(Playthrough& game);
// On the map: puts on the best piece of each group that is owned.
void WearBestGear(Playthrough& game);
// On the open save panel: saves, and closes it.
void SaveGame(Playthrough& game, int slot);
// In a fight: when life runs low, takes medicine through the pause menu.
void TendWounds(Playthrough& game, ScreenMain& screen);

}  // namespace dolgaran::autoplay
