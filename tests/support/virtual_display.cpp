#include "support/virtual_display.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "host/sdl/folder_files.h"

namespace dolgaran {

VirtualDisplay::VirtualDisplay(int width, int height)
    : width(width),
      height(height),
      server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
              folder.Path(), "-nolisten", "tcp", "-nocursor", "-noreset"}) {
  // The server finds a free display, and prints its number when it is ready.
  std::string line;
  do {
    line = server.ReadLine();
    if (line.empty()) throw std::runtime_error("cannot start Xvfb");
  } while (!std::isdigit(static_cast<unsigned char>(line.front())));
  setenv("DISPLAY", fmt::format(":{}", std::stoi(line)).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() { unsetenv("DISPLAY"); }

void VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess tool(arguments);
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + tool.ReadLine());
}

std::optional<Rect> VirtualDisplay::WindowPlace(std::vector<std::string> search) const {
  search.insert(search.begin(), {"xdotool", "search"});
  search.insert(search.end(), {"getwindowgeometry", "--shell"});
  ChildProcess tool(search);
  Rect place;
  for (std::string line = tool.ReadLine(); !line.empty(); line = tool.ReadLine()) {
    for (auto [name, field] :
         {std::pair{"X=", &place.x}, {"Y=", &place.y}, {"WIDTH=", &place.width}, {"HEIGHT=", &place.height}}) {
      if (line.starts_with(name)) *field = std::stoi(line.substr(std::string_view(name).size()));
    }
  }
  if (tool.Wait() != 0) return std::nullopt;
  return place;
}

// The server keeps its screen in a file that ends with the pixels.
std::vector<std::uint32_t> VirtualDisplay::Pixels() const {
  const std::string dump = ReadWholeFile(folder.Path() + "/Xvfb_screen0").value();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  const std::size_t size = pixels.size() * sizeof pixels.front();
  std::memcpy(pixels.data(), &dump.at(dump.size() - size), size);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

}  // namespace dolgaran
