/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dolgaran {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "dolgaran-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace dolgaran
