#include "host/sdl/data_folder.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/sdl/folder_files.h"
#include "host/sdl/sdl_handles.h"

namespace dolgaran {
namespace {

// The longest script the game ships is about 2 KB.
constexpr std::size_t MaxScriptSize = 1024 * 1024;

bool IsReadable(const std::string& file) { return access(file.c_str(), R_OK) == 0; }

// SDL opens an asset without care for what it is, and would wait for ever on a FIFO.
bool IsReadableFile(const std::string& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && IsReadable(file);
}

std::string FindFolder() {
  const Handle<char, SDL_free> programFolder(Require(SDL_GetBasePath(), "tell where the game is"));
  for (const char* place : {"data", "../share/dolgaran"}) {
    std::string folder = std::string(programFolder.get()) + place;
    if (IsReadable(folder)) return folder;
  }
  return fmt::format("{}data", programFolder.get());  // Locate then names the first file that is missed.
}

// A PNG file gives its size right after its signature and the heading of its first chunk.
Picture MeasurePicture(std::string_view path, const std::string& file) {
  constexpr Uint64 PngSignature = 0x89504E470D0A1A0A;
  const Handle<SDL_RWops, SDL_RWclose> stream(Require(SDL_RWFromFile(file.c_str(), "rb"), "open " + file));
  const Uint64 signature = SDL_ReadBE64(stream.get());
  SDL_ReadBE64(stream.get());
  const int width = static_cast<int>(SDL_ReadBE32(stream.get()));
  const int height = static_cast<int>(SDL_ReadBE32(stream.get()));
  if (signature != PngSignature || width <= 0 || height <= 0) throw std::runtime_error("not a picture: " + file);
  return {std::string(path), width, height};
}

}  // namespace

DataFolder::DataFolder() : DataFolder(FindFolder()) {}

Texture DataFolder::LoadTexture(std::string_view path) {
  std::weak_ptr<const Picture>& known = pictures[std::string(path)];
  Texture texture = known.lock();
  if (!texture) {
    known = texture = std::make_shared<const Picture>(MeasurePicture(path, Locate(path, "png")));
    if (loadObserver) loadObserver(texture);
  }
  return texture;
}

std::optional<std::string> DataFolder::LoadText(std::string_view path) {
  return ReadWholeFile(FileOf(path, "txt"), MaxScriptSize);
}

std::string DataFolder::Locate(std::string_view path, std::string_view extension) const {
  std::string file = FileOf(path, extension);
  if (!IsReadableFile(file)) throw std::runtime_error("missing asset: " + file);
  return file;
}

std::string DataFolder::FileOf(std::string_view path, std::string_view extension) const {
  return fmt::format("{}/{}.{}", folder, path, extension);
}

}  // namespace dolgaran
