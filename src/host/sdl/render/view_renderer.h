#pragma once

#include <optional>
#include <vector>

#include "host/draw_list.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/render/picture_cache.h"
#include "host/sdl/render/stamper.h"
#include "host/sdl/render/text_cache.h"

namespace dolgaran {

// `most`, cut on each side to the largest texture that the renderer takes, where it tells of one.
SDL_Point WithinLargestTexture(SDL_Renderer* renderer, SDL_Point most);

// Draws the object tree, letterboxed, with an SDL renderer. It redraws no more than has changed since the last frame.
class ViewRenderer {
 public:
  ViewRenderer(SDL_Renderer* renderer, const DataFolder& data);

  // False when the picture is the one drawn last, and so need not be presented.
  bool Draw(const Node& root);

  // Decodes a picture ahead of its first use.
  void Preload(const Texture& texture) { pictures.Get(texture); }
  // The surface has lost what was drawn on it.
  void Invalidate() { valid = false; }
  // The renderer has lost its textures.
  void Reset();

 private:
  void FollowSurfaceSize();
  void ResetTexts();
  Stamp Place(const DrawItem& item);
  Stamp PlaceTextPart(const DrawItem& item, SDL_Point size, Stamp stamp);
  // In the surface's pixels, unrounded.
  Box OnSurface(const Box& box) const;
  SDL_Rect ToPixels(const Box& box) const;
  static SDL_Rect Rounded(const Box& pixels);
  SDL_Rect ChangedArea() const;
  void DrawArea(const SDL_Rect& area);

  // One frame's items, and how each is drawn.
  struct Frame {
    std::vector<DrawItem> items;
    std::vector<Stamp> stamps;
  };

  SDL_Renderer* renderer;
  PictureCache pictures;
  TextCache texts;
  Stamper stamper;
  Letterbox letterbox{ScreenWidth, ScreenHeight};
  Frame current;
  Frame previous;
  bool valid = false;
};

}  // namespace dolgaran
