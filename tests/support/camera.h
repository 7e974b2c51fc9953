#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/node.h"
#include "host/sdl/data_folder.h"

namespace dolgaran {

// The game's real renderer, drawing in software into memory: pictures of an object tree without a display.
class Camera {
 public:
  explicit Camera(const DataFolder& data, int width = ScreenWidth, int height = ScreenHeight);
  ~Camera();

  // False when nothing has changed since the last picture.
  bool Draw(const Node& root);

  // As 0xRRGGBB.
  std::uint32_t PixelAt(int x, int y) const;
  int Width() const;
  int Height() const;
  void SavePng(const std::string& file) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace dolgaran
