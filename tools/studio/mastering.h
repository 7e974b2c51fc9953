#pragma once

#include "studio/recording.h"

namespace dolgaran::studio {

// Brings a stereo loop to `MusicLevel` and its peaks under the ceiling. Throws if it falls silent anywhere.
void Master(Recording& loop);

}  // namespace dolgaran::studio
