// Makes the game's music and sound effects, as raw samples for the Ogg encoder.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "studio/band.h"
#include "studio/effect.h"
#include "studio/mastering.h"

int main(int argc, char** argv) {
  using namespace dolgaran::studio;
  // The program name is dropped, so arguments[0] is the mode.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  try {
    if (arguments.size() == 4 && arguments[0] == "tune") {
      Recording loop = PlayLoop(arguments[1], arguments[2]);
      Master(loop);
      WriteRaw(loop, arguments[3]);
    } else if (arguments.size() == 3 && arguments[0] == "effect") {
      // The inner braces wrap the single channel in a one-channel Recording, so mono goes through
      // the same ceiling check and writer as a stereo tune.
      WriteRaw({Synthesise(arguments[1])}, arguments[2]);
    } else {
      std::fputs("usage: studio tune MIDI SOUND_FONT OUTPUT\n       studio effect RECIPE OUTPUT\n", stderr);
      return 2;
    }
  } catch (const std::exception& error) {
    // Only the two working modes can throw here, and both have checked the count, so arguments[1]
    // exists.
    std::fprintf(stderr, "%s: %s\n", arguments[1].c_str(), error.what());
    return 1;
  }
}
