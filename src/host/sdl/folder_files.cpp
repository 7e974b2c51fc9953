#include "host/sdl/folder_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

namespace dolgaran {
namespace {

// Owns an open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int number) : number(number) {}
  ~Descriptor() {
    if (number >= 0) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Number() const { return number; }

 private:
  int number;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& file, std::size_t bound) {
  // Without O_NONBLOCK, a FIFO would wait at open for a writer that never comes.
  const Descriptor descriptor(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  // The descriptor's own status, not the path's: the name may point elsewhere by now.
  if (descriptor.Number() < 0 || fstat(descriptor.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uintmax_t>(status.st_size) > bound) {
    return std::nullopt;
  }
  // One byte past the bound is asked for, so that a file that grows while it is read is caught too.
  constexpr std::size_t BlockSize = 64 * 1024;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  while (bytes.size() <= bound) {
    const std::size_t room = bound - bytes.size();
    const std::size_t wanted = room < BlockSize ? room + 1 : BlockSize;
    const std::size_t start = bytes.size();
    bytes.resize(start + wanted);
    const ssize_t count = read(descriptor.Number(), bytes.data() + start, wanted);
    bytes.resize(start + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
  }
  return std::nullopt;
}

FolderFiles::FolderFiles(std::string folder, WriteCalls calls) : folder(std::move(folder)), calls(std::move(calls)) {}

// Anything at the name counts, a link that leads nowhere as much as a file: a slot kept on a drive that is not there
// yet must not be replaced by an empty one.
bool FolderFiles::Exists(std::string_view name) const {
  struct stat status {};
  return lstat(FileOf(name).c_str(), &status) == 0;
}

std::optional<std::string> FolderFiles::Read(std::string_view name) const {
  return ReadWholeFile(FileOf(name), MaxFileSize);
}

bool FolderFiles::Write(std::string_view name, std::string_view bytes) {
  if (folder.empty()) return false;
  const std::string file = FileOf(name);
  const std::string draft = file + ".tmp";
  if (!WriteDraft(draft, bytes) || calls.rename(draft.c_str(), file.c_str()) != 0) {
    unlink(draft.c_str());
    return false;
  }
  SyncFolder();
  return true;
}

std::string FolderFiles::FileOf(std::string_view name) const {
  return folder.empty() ? std::string() : folder + '/' + std::string(name);
}

// The draft is always a file of the game's own making. Opening whatever stood at its name would write through a link
// into another file, truncate a file that shares its name with another slot, or wait on a FIFO for a reader that
// never comes, so something already there is removed (a link goes, not what it leads to) and the draft is made anew.
int FolderFiles::CreateDraft(const std::string& draft) {
  constexpr mode_t OwnerOnly = 0600;  // The options file holds the player's ranking id.
  constexpr int Fresh = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const int descriptor = calls.open(draft.c_str(), Fresh, OwnerOnly);
  if (descriptor >= 0 || errno != EEXIST || unlink(draft.c_str()) != 0) return descriptor;
  return calls.open(draft.c_str(), Fresh, OwnerOnly);
}

bool FolderFiles::WriteDraft(const std::string& draft, std::string_view bytes) {
  const int descriptor = CreateDraft(draft);
  if (descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t count = calls.write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  const bool stored = bytes.empty() && calls.sync(descriptor) == 0;
  return calls.close(descriptor) == 0 && stored;
}

// Makes the new name survive a power cut. The file is in place by now, so failing here does not fail the write.
void FolderFiles::SyncFolder() {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  calls.sync(descriptor);
  close(descriptor);
}

}  // namespace dolgaran
