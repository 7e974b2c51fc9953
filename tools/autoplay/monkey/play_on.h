#pragma once

#include "autoplay/monkey/monkey_hands.h"
#include "stage/screen_main.h"

namespace dolgaran::autoplay {

// Plays the screen that is showing to its end, from whatever state it has been brought into, and waits for the next to
// take input. It never gives a game up, so a fight or a scene that can no longer go on fails the run as a stall.
void PlayOn(Playthrough& game, MonkeyHands& hands);

// The help that the bot needs to finish any fight, for FightArea to call before each frame. A record may leave the hero
// too weak to hurt anybody; and a boss may draw a wait that it never passes, and then only keeps its distance and
// punches, which is more than the bot can answer, so in the end whoever is left is knocked out.
class FightHelp {
 public:
  void operator()(ScreenMain& screen, KeySet& keys);

 private:
  int enemyLife = 0;
  int framesUnhurt = 0;
};

}  // namespace dolgaran::autoplay
