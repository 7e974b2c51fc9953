#pragma once

#include <map>

#include "host/sdl/sdl_handles.h"

namespace dolgaran {

// Pixels that the renderer can draw from.
struct Bitmap {
  std::shared_ptr<SDL_Texture> texture;
  int width = 0;
  int height = 0;
  bool opaque = false;
};

// Takes ARGB8888 pixels, and changes the colour of the invisible ones.
Bitmap MakeBitmap(SDL_Renderer* renderer, SDL_Surface& surface);

// Bitmaps that are made on demand, and dropped once they have gone unused for a while.
template <typename Key>
class BitmapCache {
 public:
  template <typename Maker>
  const Bitmap& Get(const Key& key, Maker make) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{make()}).first;
    found->second.idleFrames = 0;
    return found->second.bitmap;
  }

  void EndFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > MaxIdleFrames; });
  }

  void Clear() { entries.clear(); }

 private:
  static constexpr int MaxIdleFrames = 60;

  struct Entry {
    Bitmap bitmap;
    int idleFrames = 0;
  };

  std::map<Key, Entry> entries;
};

}  // namespace dolgaran
