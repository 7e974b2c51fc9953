#pragma once

#include <memory>
#include <vector>

#include "frame/constants.h"
#include "stage/stage_manager.h"

namespace dolgaran {

// Builds an area with all its enemies, and starts its music. The first area of a stage loads the stage's enemy sheets;
// the others go on with `textures`, the sheets handed on to them.
std::unique_ptr<StageManager> GetStageManager(GameProperty& gameProperty, GameModeKbn gameModeKbn, int stageKbn,
                                              int charaKbn, std::vector<Texture> textures);

}  // namespace dolgaran
