#pragma once

#include <vector>

#include "frame/saves/key_bindings.h"
#include "player/key_skill_manager.h"

namespace dolgaran::autoplay {

// The keyboard's key for a direction or an action.
KeyCode KeyFor(KeyKbn key, const KeyBindings& bindings);

// The keys to hold, frame by frame, to enter a command as fast as it can be.
std::vector<KeySet> CommandKeys(const KeySkillManager& command, const KeyBindings& bindings);

}  // namespace dolgaran::autoplay
