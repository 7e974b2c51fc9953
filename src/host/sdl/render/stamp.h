#pragma once

#include "host/color.h"
#include "host/geometry.h"
#include "host/sdl/render/bitmap.h"

namespace dolgaran {

// A cut-out of a bitmap, or a plain fill, placed on the surface's pixels.
struct Stamp {
  const Bitmap* bitmap = nullptr;  // None for a fill.
  Rect source;                     // May leave the bitmap, whose edge pixels then go on.
  SDL_Rect target{};
  bool mirrorX = false;
  bool mirrorY = false;
  float rotation = 0;  // Degrees anticlockwise about the pivot.
  Point pivot;
  Color color = Colors::White;
  Color addColor = Colors::Black;
  SDL_Rect clip{};

  // No pixel outside this is touched.
  SDL_Rect Bounds() const;
  // Whether nothing that lies under it in that area shows through.
  bool Hides(const SDL_Rect& area) const;
};

SDL_Color ToSdl(Color color);
// The colour's four bytes as one number, for a cache's key.
Uint32 Packed(Color color);

}  // namespace dolgaran
