#pragma once

#include <memory>

#include "frame/screen_base.h"

namespace dolgaran {

class StageManager;

// The action screen for the area that the request names, with its pause menu.
std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request);
// The same for an area that has been built already.
std::unique_ptr<ScreenBase> MakeActionScreen(GameProperty& gameProperty, const ScreenRequest& request,
                                             std::unique_ptr<StageManager> area);

}  // namespace dolgaran
