#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dolgaran {

// The player's own folder: a few small binary files, read and written whole.
class Files {
 public:
  virtual ~Files() = default;

  virtual bool Exists(std::string_view name) const = 0;
  // Nothing when the file is missing or cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  // All or nothing: after a failure the old file is as it was.
  [[nodiscard]] virtual bool Write(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace dolgaran
