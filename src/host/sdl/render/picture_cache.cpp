#include "host/sdl/render/picture_cache.h"

#include <SDL_image.h>

namespace dolgaran {
namespace {

SurfaceHandle Decode(const std::string& file) {
  const SurfaceHandle decoded(Require(IMG_Load(file.c_str()), "read " + file));
  return SurfaceHandle(Require(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "read " + file));
}

}  // namespace

const Bitmap& PictureCache::Get(const Texture& texture) {
  if (const auto found = bitmaps.find(texture); found != bitmaps.end()) return found->second;
  return bitmaps[texture] = MakeBitmap(renderer, *Decode(data.Locate(texture->path, "png")));
}

void PictureCache::DropUnused() {
  std::erase_if(bitmaps, [](const auto& item) { return item.first.expired(); });
}

}  // namespace dolgaran
