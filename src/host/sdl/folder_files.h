#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "host/files.h"

namespace dolgaran {

// Nothing when the file is missing, cannot be read, is not a regular file or holds more than `bound` bytes. A FIFO or
// a device is refused as soon as it is opened, without waiting on it or reading from it.
std::optional<std::string> ReadWholeFile(const std::string& file,
                                         std::size_t bound = std::numeric_limits<std::size_t>::max());

// The system calls that a write is made of, so that a test can fail each in turn.
struct WriteCalls {
  std::function<int(const char*, int, mode_t)> open = ::open;
  std::function<ssize_t(int, const void*, size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(int)> close = ::close;
  std::function<int(const char*, const char*)> rename = std::rename;
};

// The player's files in a folder on disk. A write goes to a draft that it creates itself, which is synced and then
// renamed over the old file, so a crash at any moment leaves the old file or the new one, and at most one draft.
class FolderFiles final : public Files {
 public:
  // The options, the largest file the game writes, take under 200 bytes. Anything far larger is not the game's.
  static constexpr std::size_t MaxFileSize = 64 * 1024;

  // With an empty folder name there are no files, and every write fails.
  explicit FolderFiles(std::string folder, WriteCalls calls = {});

  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view bytes) override;

 private:
  std::string FileOf(std::string_view name) const;
  int CreateDraft(const std::string& draft);
  bool WriteDraft(const std::string& draft, std::string_view bytes);
  void SyncFolder();

  std::string folder;
  WriteCalls calls;
};

}  // namespace dolgaran
