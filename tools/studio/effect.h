#pragma once

#include <string>

#include "studio/recording.h"

namespace dolgaran::studio {

// Synthesises the mono effect that a recipe file describes (see assets/sounds/README.md). Throws on a mistake in the
// recipe, and if the effect starts late or would be lost under the music.
Samples Synthesise(const std::string& recipeFile);

}  // namespace dolgaran::studio
