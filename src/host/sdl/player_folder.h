#pragma once

#include <functional>
#include <string>

namespace dolgaran {

// Reads one variable of the environment; null when it is not set.
using Environment = std::function<const char*(const char* name)>;

// The folder of the player's files: $XDG_DATA_HOME/Corvellan/Dolgaran, or else ~/.local/share/Corvellan/Dolgaran
// with the home from $HOME or the account. A variable that is empty or not an absolute path counts as unset, so the
// saves never depend on the folder that the game was started from. Empty when there is no home to be found.
std::string PlayerFolderPath(const Environment& environment);

// That folder, made if it is missing; empty when it cannot be.
std::string MakePlayerFolder(const Environment& environment = std::getenv);

}  // namespace dolgaran
