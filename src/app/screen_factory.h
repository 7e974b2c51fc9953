#pragma once

#include <memory>

#include "frame/screen_base.h"

namespace dolgaran {

// Builds any screen of the game. This is where screens are handed what they need from folders that they cannot see.
std::unique_ptr<ScreenBase> FactoryScreen(GameProperty& gameProperty, const ScreenRequest& request);

}  // namespace dolgaran
