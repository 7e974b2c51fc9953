#pragma once

#include "autoplay/arguments.h"
#include "autoplay/playthrough.h"

namespace dolgaran::autoplay {

// Each command takes its own arguments, then plays. It may read the game's state, but acts only through input.
// Returning is success; Playthrough::Fail ends the run as a failure.

// One stage of the story-free mode, to its clear.
void PlayStage(Playthrough& game, Arguments& arguments);
// From the title of a first start to the finished story, never assisted.
void PlayStory(Playthrough& game, Arguments& arguments);
// Opens every screen, sub-screen, dialog and help page, and leaves it again.
void PlayTour(Playthrough& game, Arguments& arguments);
// Random input, from screens, scenes and areas all over the game. It sets its own records, and helps out a weak hero.
void PlayMonkey(Playthrough& game, Arguments& arguments);

}  // namespace dolgaran::autoplay
