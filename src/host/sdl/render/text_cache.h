#pragma once

#include <SDL_ttf.h>

#include <string>
#include <tuple>

#include "host/draw_list.h"
#include "host/sdl/render/bitmap.h"

namespace dolgaran {

// Strings rasterised in their colour and at the window's real scale, so that they are sharp at any size.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::string fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Starts afresh, with that many pixels to a unit of the view.
  void Reset(float newScale);
  // Without the text's alpha. A string that has no width gives a bitmap without a texture.
  const Bitmap& Get(const DrawItem& text);
  void EndFrame() { bitmaps.EndFrame(); }

 private:
  TTF_Font* Font(int size, bool italic);

  SDL_Renderer* renderer;
  std::string fontFile;
  float scale = 1;
  std::map<std::pair<int, bool>, Handle<TTF_Font, TTF_CloseFont>> fonts;
  BitmapCache<std::tuple<Uint32, int, bool, std::string>> bitmaps;
};

}  // namespace dolgaran
