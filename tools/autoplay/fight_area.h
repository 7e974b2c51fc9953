#pragma once

#include <functional>

#include "autoplay/playthrough.h"
#include "stage/screen_main.h"

namespace dolgaran::autoplay {

// Lets the bot play the action screen that is showing, from when the input that came before has come out, until that
// screen is left for whatever reason and the next takes input. `beforeFrame` may look on, and overrule the keys that
// the bot has chosen.
void FightArea(Playthrough& game, const std::function<void(ScreenMain&, KeySet&)>& beforeFrame = {});

}  // namespace dolgaran::autoplay
