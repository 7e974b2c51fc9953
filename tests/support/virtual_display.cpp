#include "support/virtual_display.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "host/sdl/folder_files.h"

// Last, for the macros that it defines.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace dolgaran {

namespace {

// The server finds a free display, and prints its number when it is ready; nothing if it ends first.
std::optional<int> DisplayNumber(ChildProcess& server) {
  for (std::string line = server.ReadLine(); !line.empty(); line = server.ReadLine()) {
    if (std::isdigit(static_cast<unsigned char>(line.front()))) return std::stoi(line);
  }
  return std::nullopt;
}

// A mode of reduced blanking at 60 Hz: the dummy driver shows nothing, but the server checks the timings.
std::string Modeline(VirtualDisplay::Mode mode) {
  const int across = mode.width + 160;
  const int down = mode.height + 30;
  return fmt::format(R"(  Modeline "{}x{}" {:.2f} {} {} {} {} {} {} {} {})", mode.width, mode.height,
                     across * down * 60 / 1e6, mode.width, mode.width + 48, mode.width + 80, across, mode.height,
                     mode.height + 3, mode.height + 8, down);
}

// The server takes no input devices of the machine's, which as root it could: XTEST's keyboard and pointer remain.
std::string XorgConfig(VirtualDisplay::Mode first, const std::vector<VirtualDisplay::Mode>& modes) {
  VirtualDisplay::Mode most = first;
  std::string lines = Modeline(first) + '\n';
  for (const VirtualDisplay::Mode& mode : modes) {
    most = {std::max(most.width, mode.width), std::max(most.height, mode.height)};
    lines += Modeline(mode) + '\n';
  }
  const VirtualDisplay::Mode screen{2 * most.width, 2 * most.height};
  const int kibibytes = screen.width * screen.height * 4 / 1024 + 1024;
  return fmt::format(R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam {}
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Option "ReducedBlanking" "true"
{}EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "{}x{}"
    Virtual {} {}
  EndSubSection
EndSection
)",
                     kibibytes, lines, first.width, first.height, screen.width, screen.height);
}

// What the server said as it gave up, from its log.
std::string WhyXorgEnded(const std::string& log) {
  const std::string said = ReadWholeFile(log).value_or("");
  const std::size_t fatal = said.find("Fatal server error:");
  if (fatal == std::string::npos) return said.empty() ? "it did not start" : "it ended before it was ready";
  std::string why = said.substr(fatal);
  why = why.substr(0, why.find("\n(EE) \n", 20));
  std::erase(why, '\n');
  return why;
}

// Whether the tool ended on X's error for a window that had gone as it read it: Xlib's own handler says so in these
// words, naming the request, as it ends the program.
bool ReadAGoneWindow(const std::vector<std::string>& lines) {
  const auto said = [&](std::string_view words) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
  };
  if (!said("X Error of failed request:  BadWindow")) return false;
  return std::ranges::any_of(std::initializer_list<std::string_view>{"(X_QueryTree)", "(X_GetWindowAttributes)",
                                                                     "(X_GetProperty)", "(X_TranslateCoords)"},
                             said);
}

}  // namespace

XdotoolRun RunXdotool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xdotool");
  // Windows go as the tool reads them only now and then: this many times in a row would be something else, which the
  // caller then hears of.
  constexpr int MostTries = 100;
  XdotoolRun run;
  for (int tries = 1;; ++tries) {
    ChildProcess tool(arguments);
    run.lines.clear();
    for (std::string line = tool.ReadLine(); !line.empty(); line = tool.ReadLine()) run.lines.push_back(line);
    run.status = tool.Wait();
    if (tries == MostTries || !ReadAGoneWindow(run.lines)) return run;
  }
}

VirtualDisplay::VirtualDisplay(int width, int height) : width(width), height(height) {
  server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                          fmt::format("{}x{}x24", width, height), "-fbdir", folder.Path(), "-nolisten",
                                          "tcp", "-nocursor", "-noreset"});
  const std::optional<int> number = DisplayNumber(*server);
  if (!number) throw std::runtime_error("cannot start Xvfb");
  setenv("DISPLAY", fmt::format(":{}", *number).c_str(), 1);
}

// Not the wrapper that some systems put in Xorg's place, which may ask for a console: the server itself, which needs
// none for this driver, nor root.
VirtualDisplay::VirtualDisplay(int width, int height, const std::vector<Mode>& modes)
    : width(width), height(height), onXorg(true) {
  const std::string config = folder.Path() + "/xorg.conf";
  const std::string log = folder.Path() + "/Xorg.log";
  std::ofstream(config) << XorgConfig({width, height}, modes);
  const char* const real = "/usr/lib/xorg/Xorg";
  const std::string program = access(real, X_OK) == 0 ? real : "Xorg";
  // What it prints is in its log, where a line could pass for the display's number.
  server.emplace(std::vector<std::string>{"sh", "-c", R"(exec "$0" "$@" 2>/dev/null)", program, "-displayfd", "1",
                                          "-config", config, "-configdir", folder.Path(), "-logfile", log, "-nolisten",
                                          "tcp", "-noreset"});
  const std::optional<int> number = DisplayNumber(*server);
  if (!number) throw std::runtime_error("cannot start Xorg with its dummy driver: " + WhyXorgEnded(log));
  setenv("DISPLAY", fmt::format(":{}", *number).c_str(), 1);
  TakeInSize();
}

VirtualDisplay::~VirtualDisplay() { unsetenv("DISPLAY"); }

void VirtualDisplay::Xrandr(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "xrandr");
  ChildProcess tool(arguments);
  const std::string said = tool.ReadLine();
  if (tool.Wait() != 0) throw std::runtime_error("xrandr failed: " + said);
  TakeInSize();
}

void VirtualDisplay::TakeInSize() {
  Display* connection = XOpenDisplay(nullptr);
  if (!connection) throw std::runtime_error("cannot reach the display");
  width = DisplayWidth(connection, DefaultScreen(connection));
  height = DisplayHeight(connection, DefaultScreen(connection));
  XCloseDisplay(connection);
}

void VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  const XdotoolRun run = RunXdotool(std::move(arguments));
  if (run.status == 0) return;
  std::string said;
  for (const std::string& line : run.lines) said += (said.empty() ? "" : " / ") + line;
  throw std::runtime_error("xdotool failed: " + said);
}

std::optional<Rect> VirtualDisplay::WindowPlace(std::vector<std::string> search) const {
  search.insert(search.begin(), "search");
  search.insert(search.end(), {"getwindowgeometry", "--shell"});
  const XdotoolRun run = RunXdotool(std::move(search));
  if (run.status != 0) return std::nullopt;
  Rect place;
  for (const std::string& line : run.lines) {
    for (auto [name, field] :
         {std::pair{"X=", &place.x}, {"Y=", &place.y}, {"WIDTH=", &place.width}, {"HEIGHT=", &place.height}}) {
      if (line.starts_with(name)) *field = std::stoi(line.substr(std::string_view(name).size()));
    }
  }
  return place;
}

// Xvfb keeps its screen in a file that ends with the pixels; Xorg is asked for them.
std::vector<std::uint32_t> VirtualDisplay::Pixels() const {
  if (onXorg) return PixelsOfXorg();
  const std::string dump = ReadWholeFile(folder.Path() + "/Xvfb_screen0").value();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  const std::size_t size = pixels.size() * sizeof pixels.front();
  std::memcpy(pixels.data(), &dump.at(dump.size() - size), size);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

std::vector<std::uint32_t> VirtualDisplay::PixelsOfXorg() const {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  Display* connection = XOpenDisplay(nullptr);
  if (!connection) throw std::runtime_error("cannot reach the display");
  XImage* image = XGetImage(connection, DefaultRootWindow(connection), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image && image->bits_per_pixel == 32) {
    for (int y = 0; y < height; ++y) {
      std::memcpy(&pixels[static_cast<std::size_t>(y * width)], image->data + y * image->bytes_per_line,
                  static_cast<std::size_t>(width) * sizeof pixels.front());
    }
  }
  if (image) XDestroyImage(image);
  XCloseDisplay(connection);
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

}  // namespace dolgaran
