#include "host/sdl/data_folder.h"

#include <SDL_image.h>  // TEMPORARY: for StandIn.
#include <fmt/core.h>
#include <unistd.h>

#include "host/sdl/folder_files.h"
#include "host/sdl/sdl_handles.h"

namespace dolgaran {
namespace {

bool IsReadable(const std::string& file) { return access(file.c_str(), R_OK) == 0; }

std::string FindFolder() {
  const Handle<char, SDL_free> programFolder(Require(SDL_GetBasePath(), "tell where the game is"));
  for (const char* place : {"data", "../share/dolgaran"}) {
    std::string folder = std::string(programFolder.get()) + place;
    if (IsReadable(folder)) return folder;
  }
  return fmt::format("{}data", programFolder.get());  // Locate then names the first file that is missed.
}

// TEMPORARY: a flat picture, a silence or the system's font for an asset that has not been made yet.
std::string StandIn(std::string_view path, std::string_view extension) {
  if (extension == "ttf") return "/usr/share/fonts/truetype/migmix/migmix-2p-bold.ttf";
  const bool large = path.find("background") != path.npos || path.find("interlude") != path.npos;
  const SDL_Point size = large                      ? SDL_Point{800, 480}
                         : path.ends_with("banner") ? SDL_Point{320, 40}
                                                    : SDL_Point{400, 208};
  const std::string file = fmt::format("/tmp/dolgaran-stand-in-{}.{}", size.x, extension == "png" ? "png" : "wav");
  if (IsReadable(file)) return file;
  const std::string draft = fmt::format("{}.{}", file, getpid());
  if (extension == "png") {
    const SurfaceHandle flat(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(flat.get(), nullptr, large ? 0xFF405060 : 0x80A060C0);
    IMG_SavePNG(flat.get(), draft.c_str());
  } else {
    using namespace std::string_literals;
    const std::string wave =
        "RIFF\x24\x40\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\0\x40\0\0"s;
    if (!FolderFiles("/").Write(draft, wave + std::string(0x4000, '\0'))) return file;
  }
  rename(draft.c_str(), file.c_str());
  return file;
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

std::optional<std::string> DataFolder::LoadText(std::string_view path) { return ReadWholeFile(FileOf(path, "txt")); }

std::string DataFolder::Locate(std::string_view path, std::string_view extension) const {
  std::string file = FileOf(path, extension);
  if (!IsReadable(file) && !SDL_getenv("DOLGARAN_STRICT")) return StandIn(path, extension);  // TEMPORARY
  if (!IsReadable(file)) throw std::runtime_error("missing asset: " + file);
  return file;
}

std::string DataFolder::FileOf(std::string_view path, std::string_view extension) const {
  return fmt::format("{}/{}.{}", folder, path, extension);
}

}  // namespace dolgaran
