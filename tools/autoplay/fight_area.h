#pragma once

#include <functional>

#include "autoplay/playthrough.h"
#include "stage/screen_main.h"

namespace dolgaran::autoplay {

// Lets the bot play the action screen that is showing, until that is left for whatever reason and the next screen
// takes input. `beforeFrame` may look on, or step in with input of its own.
void FightArea(Playthrough& game, const std::function<void(ScreenMain&)>& beforeFrame = {});

}  // namespace dolgaran::autoplay
