/*
 * Sets the pixels of a real game window beside pictures drawn by a headless twin, and prepares the
 * installed game that such a window belongs to. ShowsTwin lets the twin settle, has TwinPictures
 * draw it, and polls the display through WaitFor, Shows and Straying. Only when that first look
 * fails does TakeInAPulse widen the range of colours that Holds accepts, and only a second failure
 * calls Evidence. Pixels lie row by row throughout, those of a picture by its own width and those
 * of the screen by the display's.
 */
#include "support/real_window.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "host/sdl/data_folder.h"
#include "host/sdl/folder_files.h"
#include "host/sdl/sdl_handles.h"
#include "support/child_process.h"

namespace dolgaran {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool InstallGame(const std::string& prefix) {
  // The folder of the running test is taken for CMake's build folder, so the test has to lie at
  // the top of the build tree.
  const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path();
  return ChildProcess({"cmake", "--install", buildFolder, "--prefix", prefix}).Wait() == 0;
}

bool ReplaceInstalledFile(const std::string& prefix, std::string_view path, std::string_view bytes) {
  const fs::path folder = prefix + "/share/dolgaran";
  const fs::path manifest = folder / DataFolder::ManifestName;
  std::string list = ReadWholeFile(manifest).value_or("");
  // The space before and the line break after make the whole path match: "a.png" does not match a
  // line that ends in "art/a.png".
  const std::string ending = fmt::format(" {}\n", path);
  const std::size_t end = list.find(ending);
  if (end == std::string::npos) return false;
  // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the list. In "12
  // a\n345 b\n" with path "b", end is 8 and start is 5, so just "345" is replaced.
  const std::size_t start = list.rfind('\n', end) + 1;
  list.replace(start, end - start, std::to_string(bytes.size()));
  // With the old name gone the stream makes a new file, so a link that stood here is replaced and
  // its target keeps its bytes.
  fs::remove(folder / path);
  std::ofstream(folder / path) << bytes;
  std::ofstream(manifest) << list;
  return true;
}

std::vector<std::string> PlayCommand(const std::string& program, const std::string& home, std::string_view renderer,
                                     const std::vector<std::string>& environment) {
  // The order matters to env: its options come first, then the NAME=value pairs, then the program.
  std::vector<std::string> command{"env",
                                   "--chdir=/",
                                   "--unset=WAYLAND_DISPLAY",
                                   "--unset=SDL_VIDEODRIVER",
                                   "--unset=SDL_RENDER_DRIVER",
                                   "XDG_DATA_HOME=" + home,
                                   "XDG_RUNTIME_DIR=" + home,
                                   "SDL_AUDIODRIVER=dummy",
                                   "ASAN_OPTIONS=detect_leaks=0",  // The X libraries keep what they allocate.
                                   "LP_NUM_THREADS=0"};
  if (!renderer.empty()) command.push_back(fmt::format("SDL_RENDER_DRIVER={}", renderer));
  // Of two values for one name env keeps the later, so these must follow the defaults and the
  // renderer.
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back(program);
  return command;
}

bool Poll(const std::function<bool()>& comes, Clock::duration patience) {
  // Time is checked before each look, so with no patience it returns false without looking. A look
  // that begins in time counts even if it ends late.
  for (const Clock::time_point end = Clock::now() + patience; Clock::now() < end;) {
    if (comes()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return false;
}

// With one picture taken in, lowest and highest are equal, and Holds accepts that picture alone,
// give or take the slack. The twin is kept by reference and must outlive this.
TwinPictures::TwinPictures(GameDriver& twin, int width, int height) : twin(twin), camera(twin.data, width, height) {
  camera.Draw(twin.root);
  lowest.reserve(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) lowest.push_back(camera.PixelAt(x, y));
  }
  highest = lowest;
}

// Leaves the twin PulseSteps further on. The ranges only ever widen, so whatever Holds accepted
// before, it still accepts.
void TwinPictures::TakeInAPulse() {
  // Picks channel by channel, as comparing whole pixels would let red decide for all three. Of
  // 0x102030 and 0x201040 the lowest is 0x101030 and the highest 0x202040.
  const auto channels = [](std::uint32_t a, std::uint32_t b, const auto& pick) {
    std::uint32_t picked = 0;
    for (const int shift : {0, 8, 16}) picked |= pick(a >> shift & 0xFF, b >> shift & 0xFF) << shift;
    return picked;
  };
  for (int step = 0; step < PulseSteps; ++step) {
    twin.Step();
    if (!camera.Draw(twin.root)) continue;
    for (int y = 0, at = 0; y < camera.Height(); ++y) {
      for (int x = 0; x < camera.Width(); ++x, ++at) {
        const std::uint32_t pixel = camera.PixelAt(x, y);
        lowest[at] = channels(lowest[at], pixel, [](std::uint32_t a, std::uint32_t b) { return std::min(a, b); });
        highest[at] = channels(highest[at], pixel, [](std::uint32_t a, std::uint32_t b) { return std::max(a, b); });
      }
    }
  }
}

bool TwinPictures::Holds(int x, int y, std::uint32_t shown, int slack) const {
  const std::size_t at = static_cast<std::size_t>(y * camera.Width() + x);
  for (const int shift : {0, 8, 16}) {
    const int channel = static_cast<int>(shown >> shift & 0xFF);
    // Signed on purpose: a lowest of 3 with a slack of 8 gives -5, which no channel is below.
    // Unsigned, it would wrap round and refuse every value.
    if (channel < static_cast<int>(lowest[at] >> shift & 0xFF) - slack) return false;
    if (channel > static_cast<int>(highest[at] >> shift & 0xFF) + slack) return false;
  }
  return true;
}

// Counts the pixels from `from` up to but not including `to` that the twin could not show.
// `pixels` is the whole display, while x and y count from the window's corner; the part asked for
// must lie on the display and within the picture.
int WindowView::Straying(const std::vector<std::uint32_t>& pixels, const TwinPictures& picture, Point from,
                         Point to) const {
  // A window may lie partly off the display, its corner too.
  const int width = display.Width();
  const int left = static_cast<int>(corner.x);
  const int top = static_cast<int>(corner.y);
  int straying = 0;
  for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
    for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
      // With the corner at -100,50 on a display 1280 wide, the window's pixel 120,10 is at 60 *
      // 1280 + 20 = 76820.
      const auto at = static_cast<std::size_t>((top + y) * width + left + x);
      straying += !picture.Holds(x, y, pixels[at], tolerance.channel);
    }
  }
  return straying;
}

bool WindowView::Shows(const TwinPictures& picture, Point from, Point to) const {
  const int area = static_cast<int>(to.x - from.x) * static_cast<int>(to.y - from.y);
  // The division rounds down: of 640 x 445 pixels one in a thousand allows 284, and of fewer than
  // 1000 it allows none.
  return Straying(display.Pixels(), picture, from, to) <= area * tolerance.perThousand / 1000;
}

bool WindowView::WaitFor(const TwinPictures& picture, Point from, Point to, Clock::duration patience) const {
  return Poll([&] { return Shows(picture, from, to); }, patience);
}

bool WindowView::WaitForChange(const std::vector<std::uint32_t>& before, Point from, Point to,
                               Clock::duration patience) const {
  // `before` must come from the same display, as one index serves both pictures. No tolerance
  // applies here: a single differing pixel is a change.
  const auto changed = [&](const std::vector<std::uint32_t>& pixels) {
    for (int y = static_cast<int>(corner.y + from.y); y < static_cast<int>(corner.y + to.y); ++y) {
      const auto row = static_cast<std::size_t>(y * display.Width());
      const auto left = row + static_cast<std::size_t>(corner.x + from.x);
      const auto right = row + static_cast<std::size_t>(corner.x + to.x);
      if (!std::equal(pixels.begin() + left, pixels.begin() + right, before.begin() + left)) return true;
    }
    return false;
  };
  return Poll([&] { return changed(display.Pixels()); }, patience);
}

std::string WindowView::Evidence(const TwinPictures& pictures, Point from, Point to) const {
  const Camera& picture = pictures.Picture();
  // The count and the PNG come from this one reading, so they agree with each other, though the
  // display may have moved on since the last poll.
  std::vector<std::uint32_t> pixels = display.Pixels();
  const int straying = Straying(pixels, pictures, from, to);
  std::string folder = (fs::temp_directory_path() / "dolgaran-window-XXXXXX").string();
  // mkdtemp writes the name that it chose over the X's, so `folder` is the real path from here on.
  if (!mkdtemp(folder.data())) return fmt::format("{} pixels stray", straying);
  const int width = display.Width();
  // Of a window partly off the display, what lies on it.
  const int left = std::max(static_cast<int>(corner.x), 0);
  const int top = std::max(static_cast<int>(corner.y), 0);
  // The surface borrows the memory of `pixels`, which must outlive it. Its pitch is a whole row of
  // the display, so each row of the narrower window starts in the right place.
  const SurfaceHandle shown(SDL_CreateRGBSurfaceWithFormatFrom(
      &pixels[top * width + left], std::min(picture.Width(), width - left),
      std::min(picture.Height(), display.Height() - top), 32, width * 4, SDL_PIXELFORMAT_RGB888));
  if (shown) IMG_SavePNG(shown.get(), (folder + "/window.png").c_str());
  // After a pulse this is the last picture taken in, so it may differ from the window in places
  // that were not counted as straying.
  picture.SavePng(folder + "/twin.png");
  return fmt::format("{} pixels stray from {:.0f},{:.0f} to {:.0f},{:.0f}; see {}/window.png and twin.png", straying,
                     from.x, from.y, to.x, to.y, folder);
}

testing::AssertionResult WindowView::ShowsTwin(GameDriver& twin, const Letterbox& letterbox, std::string_view text,
                                               std::optional<Rect> part, Clock::duration patience) const {
  constexpr int SettlingSteps = 40;
  twin.Step(SettlingSteps);
  twin.WaitForText(text);
  // Drawn only now, once the twin has settled and has the text, since this first picture is the
  // one to match.
  TwinPictures picture(twin, letterbox.width, letterbox.height);
  Point from{0, 0};
  Point to{static_cast<float>(letterbox.width), letterbox.ToPixels({0, FooterTop}).y};
  if (part) {
    from = letterbox.ToPixels({static_cast<float>(part->x), static_cast<float>(part->y)});
    to = letterbox.ToPixels({static_cast<float>(part->x + part->width), static_cast<float>(part->y + part->height)});
  }
  // An idle machine shows the first picture at once, and spares the twin the pulse.
  constexpr Clock::duration FirstLook = std::chrono::seconds(5);
  // The shorter of the two, so that a small patience is not overrun here. A failure may take this
  // look and then the full patience again.
  if (WaitFor(picture, from, to, std::min(patience, FirstLook))) return testing::AssertionSuccess();
  picture.TakeInAPulse();
  if (WaitFor(picture, from, to, patience)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the window never showed the picture with " << text.substr(0, 40) << ": "
                                     << Evidence(picture, from, to);
}

}  // namespace dolgaran
