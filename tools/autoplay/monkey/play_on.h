#pragma once

#include "autoplay/monkey/monkey_hands.h"

namespace dolgaran::autoplay {

// Plays the screen that is showing to its end, from whatever state it has been brought into, and waits for the next to
// take input. It never gives a game up, so a fight or a scene that can no longer go on fails the run as a stall.
void PlayOn(Playthrough& game, MonkeyHands& hands);

}  // namespace dolgaran::autoplay
