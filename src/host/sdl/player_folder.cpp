#include "host/sdl/player_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace dolgaran {
namespace {

std::string AbsoluteOrNothing(const char* path) { return path && path[0] == '/' ? path : ""; }

// The home of the account, for when the environment names none that can be used.
std::string AccountHome() {
  std::vector<char> buffer(16 * 1024);
  passwd account{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found);
  return found ? AbsoluteOrNothing(found->pw_dir) : "";
}

std::string DataHome(const Environment& environment) {
  if (std::string home = AbsoluteOrNothing(environment("XDG_DATA_HOME")); !home.empty()) return home;
  std::string home = AbsoluteOrNothing(environment("HOME"));
  if (home.empty()) home = AccountHome();
  return home.empty() ? "" : home + "/.local/share";
}

// Makes each folder on the way that is missing, for the player's eyes only, as the base-directory rules ask.
bool MakeFolders(const std::string& path) {
  constexpr mode_t OwnerOnly = 0700;
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (mkdir(folder.c_str(), OwnerOnly) != 0 && errno != EEXIST) return false;
    if (end == std::string::npos) break;
  }
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string PlayerFolderPath(const Environment& environment) {
  const std::string home = DataHome(environment);
  return home.empty() ? "" : home + "/Corvellan/Dolgaran";
}

std::string MakePlayerFolder(const Environment& environment) {
  std::string folder = PlayerFolderPath(environment);
  return !folder.empty() && MakeFolders(folder) ? folder : "";
}

}  // namespace dolgaran
