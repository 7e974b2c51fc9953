#include "host/sdl/render/picture_cache.h"

#include <SDL_image.h>

#include <span>

namespace dolgaran {
namespace {

// ABGR8888 to ARGB8888 in place. SDL would make a second copy, and fresh memory is a good part of a load's time.
void SwapRedAndBlue(SDL_Surface& surface) {
  for (Uint32& pixel : std::span(static_cast<Uint32*>(surface.pixels), surface.pitch / 4 * surface.h)) {
    pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
  }
}

// Gives ARGB8888 pixels.
SurfaceHandle Decode(const std::string& file) {
  SurfaceHandle decoded(Require(IMG_Load(file.c_str()), "read " + file));
  if (decoded->format->format == SDL_PIXELFORMAT_ABGR8888) {
    SwapRedAndBlue(*decoded);
    return decoded;
  }
  return SurfaceHandle(Require(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0), "read " + file));
}

}  // namespace

const Bitmap& PictureCache::Get(const Texture& texture) {
  if (const auto found = bitmaps.find(texture); found != bitmaps.end()) return found->second;
  return bitmaps[texture] = MakeBitmap(renderer, *Decode(data.Locate(texture->path, "png")));
}

bool PictureCache::DropUnused() {
  return std::erase_if(bitmaps, [](const auto& item) { return item.first.expired(); }) > 0;
}

}  // namespace dolgaran
