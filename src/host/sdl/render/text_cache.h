#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "host/draw_list.h"
#include "host/sdl/render/bitmap.h"

namespace dolgaran {

// Strings rasterised in their colour and at the window's real scale, so that they are sharp at any size. A string too
// large for one picture, such as a row that runs far out of the window, is rasterised only where it can be seen.
class TextCache {
 public:
  // A string's picture: the whole of it, or only its size where the whole would be too large.
  struct Picture {
    SDL_Point size{};    // Of the whole, in pixels, as measured.
    bool whole = false;  // Then `bitmap` holds it, or has no texture for a string that has no width.
    Bitmap bitmap;
  };

  TextCache(SDL_Renderer* renderer, std::string fontFile);
  // Throws, naming the file, unless the font opens and draws the game's name: a font that was cut short may still
  // open, and then draw every text blank.
  static void CheckFont(const std::string& fontFile);

  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Starts afresh, with that many pixels to a unit of the view, and pictures of no more than `largest` pixels.
  void Reset(float newScale, SDL_Point newLargest);
  SDL_Point Largest() const { return largest; }

  // Without the text's alpha.
  const Picture& Get(const DrawItem& text);
  // That rectangle, in the pixels of the whole, of a string whose whole is too large. It must be no larger than
  // `Largest()`, and may be empty. The bitmap lasts until the end of the frame after the last that asked for it.
  const Bitmap& Part(const DrawItem& text, const SDL_Rect& part);
  void EndFrame();

 private:
  using Key = std::tuple<Uint32, int, bool, std::string>;
  using PartKey = std::pair<Key, std::array<int, 4>>;
  struct PartEntry {
    Bitmap bitmap;
    bool used = true;
  };

  static Key KeyOf(const DrawItem& text);
  TTF_Font* Font(int size, bool italic);
  Bitmap Rasterise(const DrawItem& text, const SDL_Rect& part);
  // Says on stderr, the first time only, that a text could not be drawn, and why: it is then missing from the view.
  void TellFailure(const DrawItem& text);

  SDL_Renderer* renderer;
  std::string fontFile;
  float scale = 1;
  SDL_Point largest{ScreenWidth, ScreenHeight};
  std::map<std::pair<int, bool>, Handle<TTF_Font, TTF_CloseFont>> fonts;
  BitmapCache<Key, Picture> pictures;
  // Only those in use are kept: a large string that moves makes a new one each frame.
  std::map<PartKey, PartEntry> parts;
  bool failureTold = false;
};

}  // namespace dolgaran
