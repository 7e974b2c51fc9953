#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "painter/common/color.h"
#include "painter/common/geometry.h"
#include "painter/common/paint.h"
#include "painter/common/path.h"

struct _cairo;

namespace dolgaran::painter {

// How a layer meets what is already there.
enum class Blend {
  Normal,
  Multiply,
  Screen,
  Add,
  Overlay,
  SoftLight,
  Atop,    // only where something is already painted
  Behind,  // only where nothing is
  Erase,
};

// The ends and corners of a stroke.
enum class Corners { Round, Sharp };

// A picture being painted. It starts out transparent.
class Canvas {
 public:
  using Painting = std::function<void()>;

  Canvas(int width, int height);
  static Canvas Load(const std::string& pngFile);
  // Cloudy patches of `color`, about `cell` in size, that join up sideways. The noise lies round 0.5; it is clear below
  // `from` and fully coloured above `to`.
  static Canvas Noise(int width, int height, Vec cell, Color color, double from, double to, std::uint64_t seed);
  void Save(const std::string& pngFile) const;

  int Width() const;
  int Height() const;
  Rect Bounds() const { return {0, 0, Width(), Height()}; }

  void Fill(const Path& path, const Paint& paint);
  void Stroke(const Path& path, const Paint& paint, double width, Corners corners = Corners::Round);
  // Fills the path, with a line `inkWidth` wide round its outside. Also the way to outline text.
  void Inked(const Path& path, const Paint& paint, double inkWidth, const Paint& ink = Ink);
  // Fills the path with an edge that fades out over about `blur` to either side: soft shadows, haze and halos.
  void Soft(const Path& path, const Paint& paint, double blur);
  // A round pool of light that brightens what is under it.
  void Glow(Vec center, double radius, Color color);

  // Copies `picture`, or the part `source` of it, through the current transform.
  void Draw(const Canvas& picture, Vec at = {}, double opacity = 1);
  void Draw(const Canvas& picture, const Rect& source, const Rect& target, double opacity = 1);

  // Each of these runs `painting` under one more condition. They nest.
  void Clipped(const Path& clip, const Painting& painting);
  void Transformed(const Transform& transform, const Painting& painting);
  void At(Vec origin, const Painting& painting) { Transformed(Transform::At(origin), painting); }
  // Each shape is blended by itself, which is cheap.
  void Blended(Blend blend, const Painting& painting);
  // The rest paint on a layer as large as the clip and then merge it, so on a wide picture clip first.
  void Layer(double opacity, const Painting& painting) { Layer(Blend::Normal, opacity, painting); }
  void Layer(Blend blend, double opacity, const Painting& painting);
  void Blurred(double blur, const Painting& painting);
  // Keeps as much of the layer as `mask` is opaque.
  void Masked(const Paint& mask, const Painting& painting);

  // Roughens every painted pixel's brightness by up to `amount` (0 to 1), like paper.
  void Grain(double amount, std::uint64_t seed = 1);
  // Pushes the picture about by up to `reach`, in eddies about `cell` in size.
  void Warp(Vec reach, Vec cell, std::uint64_t seed);
  // Multiplies the colours by those of `light`, an opaque picture of the same size, and by `gain`. Opacity is kept.
  void Multiply(const Canvas& light, double gain);

  Color Pixel(int x, int y) const;
  // The smallest box round the pixels that are more opaque than `threshold`; empty if there are none.
  Rect PaintedBounds(double threshold = 0) const;

 private:
  struct Release {
    void operator()(_cairo* cairo) const;
  };

  std::span<std::uint32_t> Pixels() const;

  std::unique_ptr<_cairo, Release> context;
};

}  // namespace dolgaran::painter
