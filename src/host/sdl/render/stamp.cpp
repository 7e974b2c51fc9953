/*
 * Works out which pixels a stamp may touch and whether it fully covers an area, and turns colours
 * into bytes.
 */
#include "host/sdl/render/stamp.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace dolgaran {

SDL_Rect Stamp::Bounds() const {
  SDL_Rect reach = target;
  if (rotation != 0) {
    const Point corner = Point{target.x, target.y} - pivot;
    // The distance from the pivot to the farthest corner, plus 2 for rounding: a 30 by 40 target
    // with its pivot at the top left gives 52.
    const int radius = 2 + static_cast<int>(std::hypot(std::max(-corner.x, corner.x + target.w),
                                                       std::max(-corner.y, corner.y + target.h)));
    reach = {static_cast<int>(pivot.x) - radius, static_cast<int>(pivot.y) - radius, 2 * radius, 2 * radius};
  }
  SDL_Rect bounds{};
  return SDL_IntersectRect(&reach, &clip, &bounds) ? bounds : SDL_Rect{};
}

bool Stamp::Hides(const SDL_Rect& area) const {
  // When turned, the bounds are larger than what is drawn, so they prove no cover.
  if (color.a < 1 || rotation != 0 || (bitmap && !bitmap->opaque)) return false;
  const SDL_Rect bounds = Bounds();
  SDL_Rect covered{};
  return SDL_IntersectRect(&bounds, &area, &covered) && SDL_RectEquals(&covered, &area);
}

SDL_Color ToSdl(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Uint32 Packed(Color color) { return std::bit_cast<Uint32>(ToSdl(color)); }

}  // namespace dolgaran
