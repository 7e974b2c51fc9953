#include "host/sdl/render/stamper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace dolgaran {
namespace {

// One axis of a stamp: the bitmap's pixels from `from` up to `to` are spread over `length` pixels from `start`.
struct Axis {
  int from;
  int to;
  int bitmapLength;
  int start;
  int length;
  bool mirrored;

  // The first and last of those pixels that the bitmap really has.
  int First() const { return std::clamp(from, 0, bitmapLength - 1); }
  int Last() const { return std::clamp(to - 1, 0, bitmapLength - 1); }

  double OnSurface(double pixel) const { return start + (mirrored ? to - pixel : pixel - from) * length / (to - from); }
  double InBitmap(double pixel) const {
    const double along = (pixel - start) * (to - from) / length;
    return mirrored ? to - along : from + along;
  }
};

Axis Horizontal(const Stamp& s) {
  return {s.source.x, s.source.x + s.source.width, s.bitmap->width, s.target.x, s.target.w, s.mirrorX};
}

Axis Vertical(const Stamp& s) {
  return {s.source.y, s.source.y + s.source.height, s.bitmap->height, s.target.y, s.target.h, s.mirrorY};
}

bool IsUnscaled(const Axis& axis) { return axis.length == axis.to - axis.from; }

// Where the bitmap's pixels from `begin` up to `end` land on the surface: the first pixel and how many.
std::pair<int, int> OnSurface(const Axis& axis, int begin, int end) {
  const int a = static_cast<int>(std::lround(axis.OnSurface(begin)));
  const int b = static_cast<int>(std::lround(axis.OnSurface(end)));
  return {std::min(a, b), std::abs(b - a)};
}

// A line of the grid of triangles: where it lies on the surface, and what fraction of the bitmap it shows.
struct GridLine {
  float position;
  float fraction;
};

// Outside the centres of the first and last pixel, the grid keeps showing those. So the filter never reaches a
// neighbouring cell, and a cut-out that leaves its picture is filled with the picture's edge.
std::array<GridLine, 4> GridLines(const Axis& axis) {
  const double first = axis.First() + 0.5;
  const double last = axis.Last() + 0.5;
  const auto line = [&](double pixel, double shown) {
    return GridLine{static_cast<float>(axis.OnSurface(std::clamp<double>(pixel, axis.from, axis.to))),
                    static_cast<float>(shown / axis.bitmapLength)};
  };
  return {line(axis.from, first), line(first, first), line(last, last), line(axis.to, last)};
}

constexpr auto GridTriangles = [] {
  std::array<int, 3 * 3 * 6> indices{};
  auto next = indices.begin();
  for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
    for (const int offset : {0, 1, 4, 1, 5, 4}) *next++ = corner + offset;
  }
  return indices;
}();

// A run of the bitmap's pixels and the run of the surface's that it is copied to.
struct Span {
  int source;
  int sourceLength;
  int target;
  int targetLength;
};

// What lies before the bitmap, in it and after it; each cut down to what the clip lets through, and possibly empty.
std::array<Span, 3> Spans(const Axis& axis, int clipStart, int clipLength) {
  const double one = axis.InBitmap(clipStart);
  const double other = axis.InBitmap(clipStart + clipLength);
  const int from = std::clamp(static_cast<int>(std::floor(std::min(one, other))), axis.from, axis.to);
  const int to = std::clamp(static_cast<int>(std::ceil(std::max(one, other))), from, axis.to);
  const auto span = [&](int begin, int end, int source, int sourceLength) {
    const auto [target, targetLength] = OnSurface(axis, begin, end);
    return Span{source, sourceLength, target, targetLength};
  };
  const int inFrom = std::clamp(0, from, to);
  const int inTo = std::clamp(axis.bitmapLength, from, to);
  return {span(from, inFrom, 0, 1), span(inFrom, inTo, inFrom, inTo - inFrom),
          span(inTo, to, axis.bitmapLength - 1, 1)};
}

SDL_RendererFlip Flip(const Stamp& stamp) {
  return static_cast<SDL_RendererFlip>((stamp.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                       (stamp.mirrorY ? SDL_FLIP_VERTICAL : 0));
}

void SetTint(SDL_Texture* texture, Color color) {
  const SDL_Color tint = ToSdl(color);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Copies a part of an unscaled bitmap square by square: what is clear is left out, and what is solid is copied
// without blending, which leaves the same pixels several times faster.
void DrawTiles(SDL_Renderer* renderer, const Stamp& stamp, const SDL_Rect& source, const Axis& horizontal,
               const Axis& vertical) {
  constexpr int Size = Bitmap::TileSize;
  const Bitmap& bitmap = *stamp.bitmap;
  SDL_Texture* texture = bitmap.texture.get();
  const bool seeThrough = stamp.color.a < 1;
  for (int top = source.y; top < source.y + source.h;) {
    const int tileRow = top / Size;
    const int bottom = std::min(source.y + source.h, (tileRow + 1) * Size);
    const auto [targetY, targetH] = OnSurface(vertical, top, bottom);
    for (int left = source.x; left < source.x + source.w;) {
      const Coverage coverage = bitmap.TileAt(left / Size, tileRow);
      int right = std::min(source.x + source.w, (left / Size + 1) * Size);
      while (right < source.x + source.w && bitmap.TileAt(right / Size, tileRow) == coverage) {
        right = std::min(source.x + source.w, right + Size);
      }
      if (coverage != Coverage::Clear) {
        const bool blended = coverage == Coverage::Partial || seeThrough;
        SDL_SetTextureBlendMode(texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const auto [targetX, targetW] = OnSurface(horizontal, left, right);
        const SDL_Rect part{left, top, right - left, bottom - top};
        const SDL_Rect target{targetX, targetY, targetW, targetH};
        SDL_RenderCopyEx(renderer, texture, &part, &target, 0, nullptr, Flip(stamp));
      }
      left = right;
    }
    top = bottom;
  }
}

// A whole picture keeps its clear squares through a tint; what was solid is solid no more where the tint lets the
// layer below show through.
std::vector<Coverage> PreparedTiles(const Stamp& stamp) {
  const Bitmap& from = *stamp.bitmap;
  const bool whole = stamp.source.x == 0 && stamp.source.y == 0 && stamp.source.width == from.width &&
                     stamp.source.height == from.height;
  if (!whole || stamp.mirrorX || stamp.mirrorY) return {};
  std::vector<Coverage> tiles = from.tiles;
  if (stamp.color.a < 1) std::ranges::replace(tiles, Coverage::Solid, Coverage::Partial);
  return tiles;
}

}  // namespace

Stamper::Stamper(SDL_Renderer* renderer) : renderer(renderer), software(IsSoftwareRenderer(renderer)) {}

void Stamper::Draw(Stamp stamp) {
  if (stamp.bitmap && NeedsPreparing(stamp)) stamp = Prepared(stamp);
  const bool solid = stamp.color.a >= 1 && (!stamp.bitmap || (stamp.bitmap->opaque && stamp.rotation == 0));
  const SDL_BlendMode blend = solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_RenderSetClipRect(renderer, &stamp.clip);
  if (!stamp.bitmap) return Fill(stamp.target, stamp.color, blend);

  SDL_SetTextureBlendMode(stamp.bitmap->texture.get(), blend);
  if (!software) return DrawTriangles(stamp);
  stamp.rotation == 0 ? DrawCopies(stamp, blend) : DrawTurned(stamp);
}

// SDL has no additive tint at all. Its software renderer has the rest, but so slow that doing it once and keeping the
// result pays, for a fighter as for a layer drawn half through.
bool Stamper::NeedsPreparing(const Stamp& stamp) const {
  if (stamp.addColor.WithAlpha(1) != Colors::Black) return true;
  return software && (stamp.mirrorX || stamp.mirrorY || stamp.color != Colors::White);
}

Stamp Stamper::Prepared(Stamp stamp) {
  // Of a picture larger than a fighter only the latest look is kept: one that fades would fill the memory.
  constexpr int LargestKeptInMany = 400 * 300;
  const auto [x, y, width, height] = stamp.source;
  const PreparedKey key{stamp.bitmap->texture, x, y, width, height, stamp.mirrorX, stamp.mirrorY, Packed(stamp.color),
                        Packed(stamp.addColor)};
  stamp.bitmap = &prepared.Get(key, [&] {
    if (width * height > LargestKeptInMany) {
      prepared.Forget([&](const PreparedKey& other) { return std::get<0>(other) == std::get<0>(key); });
    }
    return Prepare(stamp);
  });
  stamp.source = {0, 0, width, height};
  stamp.mirrorX = stamp.mirrorY = false;
  stamp.color = Colors::White;
  return stamp;
}

Bitmap Stamper::Prepare(const Stamp& stamp) {
  const SDL_Rect whole{0, 0, stamp.source.width, stamp.source.height};
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, whole.w, whole.h);
  Bitmap bitmap{TextureHandle(Require(texture, "make a texture")), whole.w, whole.h};
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  Stamp copy = stamp;
  copy.target = copy.clip = whole;
  copy.rotation = 0;
  SDL_SetRenderTarget(renderer, texture);
  SDL_SetTextureBlendMode(stamp.bitmap->texture.get(), SDL_BLENDMODE_NONE);
  software ? DrawCopies(copy, SDL_BLENDMODE_NONE) : DrawTriangles(copy);
  const Color added = stamp.addColor.WithAlpha(1);
  if (added != Colors::Black) Fill(whole, added, SDL_BLENDMODE_ADD);  // Adding leaves the alpha as it is.
  SDL_SetRenderTarget(renderer, nullptr);
  bitmap.tiles = PreparedTiles(stamp);
  return bitmap;
}

void Stamper::Fill(const SDL_Rect& area, Color color, SDL_BlendMode blend) {
  const SDL_Color bytes = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderFillRect(renderer, &area);
}

void Stamper::DrawTriangles(const Stamp& stamp) {
  const float angle = stamp.rotation * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(angle);
  const float cosine = std::cos(angle);
  const SDL_Color color = ToSdl(stamp.color);

  std::array<SDL_Vertex, 4 * 4> vertices{};
  auto next = vertices.begin();
  for (const GridLine row : GridLines(Vertical(stamp))) {
    for (const GridLine column : GridLines(Horizontal(stamp))) {
      const Point arm = Point{column.position, row.position} - stamp.pivot;
      const Point at = stamp.pivot + Point{arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine};
      *next++ = {{at.x, at.y}, color, {column.fraction, row.fraction}};
    }
  }
  SDL_RenderGeometry(renderer, stamp.bitmap->texture.get(), vertices.data(), vertices.size(), GridTriangles.data(),
                     GridTriangles.size());
}

void Stamper::DrawCopies(const Stamp& stamp, SDL_BlendMode blend) {
  SDL_Texture* texture = stamp.bitmap->texture.get();
  SetTint(texture, stamp.color);
  const Axis vertical = Vertical(stamp);
  const Axis horizontal = Horizontal(stamp);
  const bool byTiles =
      blend == SDL_BLENDMODE_BLEND && !stamp.bitmap->tiles.empty() && IsUnscaled(vertical) && IsUnscaled(horizontal);
  for (const Span row : Spans(vertical, stamp.clip.y, stamp.clip.h)) {
    for (const Span column : Spans(horizontal, stamp.clip.x, stamp.clip.w)) {
      if (row.targetLength == 0 || column.targetLength == 0) continue;
      const SDL_Rect source{column.source, row.source, column.sourceLength, row.sourceLength};
      if (byTiles && row.sourceLength == row.targetLength && column.sourceLength == column.targetLength) {
        DrawTiles(renderer, stamp, source, horizontal, vertical);
        continue;
      }
      const SDL_Rect target{column.target, row.target, column.targetLength, row.targetLength};
      SDL_RenderCopyEx(renderer, texture, &source, &target, 0, nullptr, Flip(stamp));
    }
  }
}

void Stamper::DrawTurned(const Stamp& stamp) {
  SDL_Texture* texture = stamp.bitmap->texture.get();
  SetTint(texture, stamp.color);
  const SDL_Rect source{stamp.source.x, stamp.source.y, stamp.source.width, stamp.source.height};
  const SDL_Point centre{static_cast<int>(stamp.pivot.x) - stamp.target.x,
                         static_cast<int>(stamp.pivot.y) - stamp.target.y};
  SDL_RenderCopyEx(renderer, texture, &source, &stamp.target, -stamp.rotation, &centre, Flip(stamp));
}

}  // namespace dolgaran
