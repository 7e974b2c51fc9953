#pragma once

#include <string>

#include "studio/recording.h"

namespace dolgaran::studio {

// Plays a MIDI file of one tempo on the instruments of a sound font, in stereo. The result is exactly as long as the
// tune, and what rings on past its end sounds over its start, so that it loops without a seam.
Recording PlayLoop(const std::string& midiFile, const std::string& soundFont);

}  // namespace dolgaran::studio
