#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace dolgaran {

// An X server of the test's own, for what needs a real window. DISPLAY names it for as long as it lives.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();

  // Sends real key and mouse events: Xdotool({"key", "Return"}).
  void Xdotool(std::vector<std::string> arguments) const;
  // Where the window system has the first window that xdotool's `search` finds; nothing when it finds none.
  std::optional<Rect> WindowPlace(std::vector<std::string> search) const;
  // What the display shows now, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Pixels() const;
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  int width;
  int height;
  TemporaryFolder folder;
  ChildProcess server;
};

}  // namespace dolgaran
