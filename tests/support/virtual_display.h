#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace dolgaran {

// What xdotool printed to either stream, line by line, and how it ended.
struct XdotoolRun {
  int status = 0;
  std::vector<std::string> lines;
};

// Runs xdotool with `arguments` on the display that DISPLAY names. Its search reads each window on the display in turn,
// and X's error for a window that has gone meanwhile ends it: a game that starts makes windows that it never shows and
// closes them again, and a busy machine may hold the tool up between two windows for as long as they last. Only a read
// fails so, and the tool reads what it needs of a window before it does anything with it, so it is then run again.
XdotoolRun RunXdotool(std::vector<std::string> arguments);

// An X server of the test's own, for what needs a real window. DISPLAY names it for as long as it lives.
class VirtualDisplay {
 public:
  struct Mode {
    int width = 0;
    int height = 0;
  };

  // Xvfb, whose screen keeps its size.
  VirtualDisplay(int width, int height);
  // Xorg with its dummy driver, as a player's X server runs: its one output shows `width` x `height` at first, and
  // xrandr can switch it to any of `modes` and make the screen up to twice as large each way as the largest of them,
  // as for a second output beside it. Throws with the server's own word where it cannot start, which it can as any
  // user where the dummy driver is installed.
  VirtualDisplay(int width, int height, const std::vector<Mode>& modes);
  ~VirtualDisplay();

  // Changes the screen as the xrandr command does with `arguments`, and takes in its new size.
  void Xrandr(std::vector<std::string> arguments);

  // Sends real key and mouse events: Xdotool({"key", "Return"}).
  void Xdotool(std::vector<std::string> arguments) const;
  // Where the window system has the first window that xdotool's `search` finds; nothing when it finds none.
  std::optional<Rect> WindowPlace(std::vector<std::string> search) const;
  // What the display shows now, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Pixels() const;
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  std::vector<std::uint32_t> PixelsOfXorg() const;
  void TakeInSize();

  int width;
  int height;
  bool onXorg = false;
  TemporaryFolder folder;
  std::optional<ChildProcess> server;
};

}  // namespace dolgaran
