#pragma once

#include <tuple>

#include "host/sdl/render/stamp.h"

namespace dolgaran {

// Puts stamps on the surface, in the way that suits the renderer: as triangles on a graphics card, and as plain
// copies of rectangles in software, where anything else is several times slower.
class Stamper {
 public:
  explicit Stamper(SDL_Renderer* renderer);

  bool IsSoftware() const { return software; }

  void Draw(Stamp stamp);
  void EndFrame() { prepared.EndFrame(); }
  void Reset() { prepared.Clear(); }

 private:
  bool NeedsPreparing(const Stamp& stamp) const;
  Stamp Prepared(Stamp stamp);
  Bitmap Prepare(const Stamp& stamp);
  void Fill(const SDL_Rect& area, Color color, SDL_BlendMode blend);
  void DrawTriangles(const Stamp& stamp);
  void DrawCopies(const Stamp& stamp, SDL_BlendMode blend);
  void DrawTurned(const Stamp& stamp);

  SDL_Renderer* renderer;
  bool software;
  // Cut-outs with their mirroring and tints already applied. The key keeps the texture they were cut from alive.
  using PreparedKey = std::tuple<std::shared_ptr<SDL_Texture>, int, int, int, int, bool, bool, Uint32, Uint32>;
  BitmapCache<PreparedKey> prepared;
};

}  // namespace dolgaran
