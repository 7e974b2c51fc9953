#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dolgaran {

inline constexpr std::string_view FontPath = "Font/mplus-2c-bold";

// A loaded picture as the game sees it. Each host derives from it to keep the pixels.
class Picture {
 public:
  Picture(std::string resourcePath, int pixelWidth, int pixelHeight)
      : path(std::move(resourcePath)), width(pixelWidth), height(pixelHeight) {}
  virtual ~Picture() = default;

  const std::string path;
  const int width;
  const int height;
};

// A picture stays loaded for as long as someone holds its texture.
using Texture = std::shared_ptr<const Picture>;

// The game's own read-only data, by resource path without an extension: "Image/button", "Data/Event/1/101".
class Resources {
 public:
  virtual ~Resources() = default;

  // Never null: the game cannot go on without a picture, so a missing one throws.
  virtual Texture LoadTexture(std::string_view path) = 0;
  virtual std::optional<std::string> LoadText(std::string_view path) = 0;
};

}  // namespace dolgaran
