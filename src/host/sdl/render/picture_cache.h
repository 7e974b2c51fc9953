#pragma once

#include <map>
#include <memory>

#include "host/sdl/data_folder.h"
#include "host/sdl/render/bitmap.h"

namespace dolgaran {

// The pixels of the game's pictures: decoded when first needed, and freed once the game has let go of the picture.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, const DataFolder& data) : renderer(renderer), data(data) {}

  const Bitmap& Get(const Texture& texture);
  // Says whether there were any.
  bool DropUnused();
  void Clear() { bitmaps.clear(); }

 private:
  SDL_Renderer* renderer;
  const DataFolder& data;
  std::map<std::weak_ptr<const Picture>, Bitmap, std::owner_less<>> bitmaps;
};

}  // namespace dolgaran
