#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/sdl/sdl_handles.h"

namespace dolgaran {

// How much of what lies under a square of a bitmap shows through it.
enum class Coverage : std::uint8_t { Clear, Partial, Solid };

// Pixels that the renderer can draw from.
struct Bitmap {
  // The side of the squares whose coverage a large bitmap with holes keeps, so that the software renderer can skip
  // what is clear and copy what is solid instead of blending every pixel of a layer the size of the view.
  static constexpr int TileSize = 32;

  std::shared_ptr<SDL_Texture> texture;
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::vector<Coverage> tiles;  // Row by row; empty for an opaque or a small bitmap.

  int TileColumns() const { return (width + TileSize - 1) / TileSize; }
  Coverage TileAt(int column, int row) const { return tiles[row * TileColumns() + column]; }
};

// Takes ARGB8888 pixels, and changes the colour of the invisible ones.
Bitmap MakeBitmap(SDL_Renderer* renderer, SDL_Surface& surface);

// Bitmaps, or what holds them, made on demand and dropped once they have gone unused for a while.
template <typename Key, typename Value = Bitmap>
class BitmapCache {
 public:
  // `make` may forget other entries.
  template <typename Maker>
  Value& Get(const Key& key, Maker make) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Entry{make()}).first;
    found->second.idleFrames = 0;
    return found->second.bitmap;
  }

  void EndFrame() {
    for (auto& [key, entry] : entries) ++entry.idleFrames;
    std::erase_if(entries, [](const auto& item) { return item.second.idleFrames > MaxIdleFrames; });
  }

  template <typename Predicate>
  void Forget(Predicate isForgotten) {
    std::erase_if(entries, [&](const auto& item) { return isForgotten(item.first); });
  }

  void Clear() { entries.clear(); }

 private:
  static constexpr int MaxIdleFrames = 60;

  struct Entry {
    Value bitmap;
    int idleFrames = 0;
  };

  std::map<Key, Entry> entries;
};

}  // namespace dolgaran
