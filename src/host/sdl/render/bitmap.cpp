/*
 * Turns a surface into a texture that can be filtered smoothly, and records where it is
 * see-through. A first pass looks for any pixel that is not fully solid; only then are edge
 * colours spread, in the surface itself and before the upload, and the coverage of its squares
 * measured. The helpers rely on 32-bit pixels with alpha in the top byte, so comparing whole
 * pixels compares alpha first.
 */
#include "host/sdl/render/bitmap.h"

#include <algorithm>
#include <vector>

namespace dolgaran {
namespace {

constexpr Uint32 AlphaMask = 0xFF000000;

// Clamping y lets callers ask for the row above the first or below the last and get the edge row.
// The pitch is in bytes, hence the division by 4.
Uint32* Row(SDL_Surface& surface, int y) {
  return static_cast<Uint32*>(surface.pixels) + std::clamp(y, 0, surface.h - 1) * (surface.pitch / 4);
}

bool IsOpaque(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* row = Row(surface, y);
    if (std::any_of(row, row + surface.w, [](Uint32 pixel) { return pixel < AlphaMask; })) return false;
  }
  return true;
}

Uint32 Strongest(Uint32 a, Uint32 b, Uint32 c) { return std::max(std::max(a, b), c); }

// Filtering mixes in the colour of invisible pixels, as a rule black. Giving each the colour of its most solid
// neighbour keeps a dark fringe off every outline.
void SpreadEdgeColors(SDL_Surface& surface) {
  const int width = surface.w;
  std::vector<Uint32> columns(width + 2);  // The most solid of three rows, with an empty column at either end.
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* above = Row(surface, y - 1);
    const Uint32* below = Row(surface, y + 1);
    Uint32* row = Row(surface, y);
    for (int x = 0; x < width; ++x) {
      const Uint32 strongest = Strongest(above[x], row[x], below[x]);
      // The row above has already been rewritten, so its invisible pixels may hold a borrowed
      // colour. Dropping whatever has no alpha stops that colour from spreading further than one
      // pixel.
      columns[x + 1] = strongest & AlphaMask ? strongest : 0;
    }
    for (int x = 0; x < width; ++x) {
      const Uint32 neighbour = Strongest(columns[x], columns[x + 1], columns[x + 2]);
      // Only the colour is borrowed, the alpha stays 0: an empty pixel beside 0xFF804020 becomes
      // 0x00804020.
      row[x] = row[x] & AlphaMask ? row[x] : neighbour & ~AlphaMask;
    }
  }
}

// Worth keeping only where a bitmap spans several squares each way.
std::vector<Coverage> TileCoverage(SDL_Surface& surface) {
  constexpr int Size = Bitmap::TileSize;
  if (surface.w < 2 * Size || surface.h < 2 * Size) return {};
  // Rounded up, so a width of 100 gives 4 columns, the last one 4 pixels wide.
  const int columns = (surface.w + Size - 1) / Size;
  const int rows = (surface.h + Size - 1) / Size;
  std::vector<Coverage> tiles(columns * rows);
  std::vector<Uint32> least(columns);
  std::vector<Uint32> most(columns);
  for (int tileRow = 0; tileRow < rows; ++tileRow) {
    // Each starts at the opposite extreme, so that the first pixel of a square replaces it or
    // equals it.
    std::ranges::fill(least, AlphaMask);
    std::ranges::fill(most, 0);
    for (int y = tileRow * Size; y < std::min(surface.h, (tileRow + 1) * Size); ++y) {
      const Uint32* row = Row(surface, y);
      for (int column = 0; column < columns; ++column) {
        Uint32 low = least[column];
        Uint32 high = most[column];
        for (int x = column * Size; x < std::min(surface.w, (column + 1) * Size); ++x) {
          low = std::min(low, row[x] & AlphaMask);
          high = std::max(high, row[x] & AlphaMask);
        }
        least[column] = low;
        most[column] = high;
      }
    }
    for (int column = 0; column < columns; ++column) {
      tiles[tileRow * columns + column] = most[column] == 0            ? Coverage::Clear
                                          : least[column] == AlphaMask ? Coverage::Solid
                                                                       : Coverage::Partial;
    }
  }
  return tiles;
}

}  // namespace

Bitmap MakeBitmap(SDL_Renderer* renderer, SDL_Surface& surface) {
  const bool opaque = IsOpaque(surface);
  if (!opaque) SpreadEdgeColors(surface);
  // Without an alpha channel, the software renderer copies whole rows.
  const Uint32 format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  TextureHandle texture(
      Require(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h), "make a texture"));
  // Both formats keep red, green and blue in the same bits of a 32-bit pixel, so the same pixels
  // and pitch serve either.
  SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), surface.w, surface.h, opaque, opaque ? std::vector<Coverage>{} : TileCoverage(surface)};
}

}  // namespace dolgaran
