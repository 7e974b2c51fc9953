#include "host/sdl/folder_files.h"

#include <cerrno>
#include <utility>

#include "host/sdl/sdl_handles.h"

namespace dolgaran {

std::optional<std::string> ReadWholeFile(const std::string& file) {
  const Handle<std::FILE, std::fclose> stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return std::nullopt;
  std::string bytes;
  char block[4096];
  while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
  if (std::ferror(stream.get())) return std::nullopt;
  return bytes;
}

FolderFiles::FolderFiles(std::string folder, WriteCalls calls) : folder(std::move(folder)), calls(std::move(calls)) {}

bool FolderFiles::Exists(std::string_view name) const { return access(FileOf(name).c_str(), F_OK) == 0; }

std::optional<std::string> FolderFiles::Read(std::string_view name) const { return ReadWholeFile(FileOf(name)); }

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

bool FolderFiles::WriteDraft(const std::string& draft, std::string_view bytes) {
  constexpr mode_t OwnerOnly = 0600;  // The options file holds the player's ranking id.
  const int descriptor = calls.open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, OwnerOnly);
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
