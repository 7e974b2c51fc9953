/*
 * Makes and alters pictures by writing their 32-bit pixels directly instead of drawing shapes.
 * Noise() turns a field from NoiseField() into alpha, while Warp() takes two such fields as shifts
 * across and down and blends the pixels around each spot with MixPixels(). Colour channels are
 * stored already multiplied by alpha. Each method marks the surface dirty after its last write, so
 * that cairo drops anything it has cached.
 */
#include <cairo.h>

#include <algorithm>
#include <vector>

#include "painter/common/canvas.h"
#include "painter/common/random.h"

namespace dolgaran::painter {
namespace {

// Fractal value noise, 0 to 1 for each pixel, that repeats from the right edge to the left.
std::vector<float> NoiseField(int width, int height, Vec cell, std::uint64_t seed) {
  constexpr int Octaves = 4;
  const auto eased = [](double t) { return static_cast<float>(t * t * (3 - 2 * t)); };
  Random random(seed);
  std::vector<float> field(static_cast<std::size_t>(width) * height);
  // The four weights are 8/15, 4/15, 2/15 and 1/15, which add up to 1 and so keep the sum within 0
  // to 1.
  float weight = 8.f / 15;
  for (int octave = 0; octave < Octaves; ++octave, weight /= 2, cell = cell / 2.1) {
    // A whole number of columns lets the last one blend into the first. A width of 100 and a cell
    // of 30 give 3 columns, and x = 99 lies between knots 2 and 0.
    const int columns = std::clamp(static_cast<int>(width / cell.x), 1, width);
    const double rowHeight = std::max(cell.y, 1.0);
    std::vector<float> knots(columns), above(width), below(width);
    const auto nextRow = [&] {
      above.swap(below);
      for (float& knot : knots) knot = weight * static_cast<float>(random.Range(0, 1));
      for (int x = 0; x < width; ++x) {
        const double at = static_cast<double>(x) * columns / width;
        const int left = static_cast<int>(at);
        below[x] = knots[left] + (knots[(left + 1) % columns] - knots[left]) * eased(at - left);
      }
    };
    // Starting at -2 runs nextRow() twice for the first line, which fills both `above` and
    // `below`.
    for (int y = 0, row = -2; y < height; ++y) {
      for (; row < static_cast<int>(y / rowHeight); ++row) nextRow();
      const float t = eased(y / rowHeight - row);
      float* line = &field[static_cast<std::size_t>(y) * width];
      for (int x = 0; x < width; ++x) line[x] += above[x] + (below[x] - above[x]) * t;
    }
  }
  return field;
}

// `t` is in 256ths. Two channels are mixed at a time.
std::uint32_t MixPixels(std::uint32_t from, std::uint32_t to, std::uint32_t t) {
  constexpr std::uint32_t Even = 0x00ff00ff;
  // A channel times 256 is at most 0xff00, so it cannot carry into its neighbour 16 bits up.
  return (((from & Even) * (256 - t) + (to & Even) * t) >> 8 & Even) |
         (((from >> 8 & Even) * (256 - t) + (to >> 8 & Even) * t) & ~Even);
}

}  // namespace

Canvas Canvas::Noise(int width, int height, Vec cell, Color color, double from, double to, std::uint64_t seed) {
  Canvas canvas(width, height);
  const std::vector<float> field = NoiseField(width, height, cell, seed);
  const float* level = field.data();
  for (std::uint32_t& pixel : canvas.Pixels()) {
    const double alpha = std::clamp((*level++ - from) / (to - from), 0.0, 1.0) * color.alpha * 255;
    const auto channel = [&](double value, int shift) { return static_cast<std::uint32_t>(value * alpha) << shift; };
    pixel = channel(1, 24) | channel(color.red, 16) | channel(color.green, 8) | channel(color.blue, 0);
  }
  cairo_surface_mark_dirty(cairo_get_target(canvas.context.get()));
  return canvas;
}

void Canvas::Warp(Vec reach, Vec cell, std::uint64_t seed) {
  const int width = Width();
  const int height = Height();
  const std::vector<float> across = NoiseField(width, height, cell, seed);
  const std::vector<float> down = NoiseField(width, height, cell, ~seed);
  const std::span<std::uint32_t> pixels = Pixels();
  // Reading from a copy keeps pixels that are already shifted out of the later ones.
  const std::vector<std::uint32_t> before(pixels.begin(), pixels.end());
  // A position along a line of `count` pixels, in 256ths of a pixel.
  const auto fixed = [](double at, int count) { return static_cast<int>(std::clamp(at, 0.0, count - 1.01) * 256); };
  for (int y = 0, index = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++index) {
      const int fromX = fixed(x + (across[index] * 2 - 1) * reach.x, width);
      const int fromY = fixed(y + (down[index] * 2 - 1) * reach.y, height);
      const std::uint32_t* near = &before[fromY / 256 * width + fromX / 256];
      pixels[index] = MixPixels(MixPixels(near[0], near[1], fromX % 256),
                                MixPixels(near[width], near[width + 1], fromX % 256), fromY % 256);
    }
  }
  cairo_surface_mark_dirty(cairo_get_target(context.get()));
}

void Canvas::Multiply(const Canvas& light, double gain) {
  const auto scale = static_cast<std::uint32_t>(gain * 257);
  const std::uint32_t* lit = light.Pixels().data();
  for (std::uint32_t& pixel : Pixels()) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
      // 257 / 65536 stands in for 1 / 255, so 200 under a light of 128 at gain 1 gives 100. A
      // premultiplied channel may not exceed its alpha, which caps a high gain.
      return std::min(alpha, (pixel >> shift & 0xff) * (*lit >> shift & 0xff) * scale >> 16) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    ++lit;
  }
  cairo_surface_mark_dirty(cairo_get_target(context.get()));
}

}  // namespace dolgaran::painter
