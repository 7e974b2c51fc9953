#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/geometry.h"
#include "host/sdl/letterbox.h"
#include "support/camera.h"
#include "support/game_driver.h"
#include "support/virtual_display.h"

namespace dolgaran {

// Installs the game built beside the running test into `prefix`, as a player would. False if that fails.
bool InstallGame(const std::string& prefix);

// Puts `bytes` in place of the installed game's data file at `path`, as a modder would, and gives it its new size in
// the list of the data. False if the list does not have it.
bool ReplaceInstalledFile(const std::string& prefix, std::string_view path, std::string_view bytes);

// The installed `program`, run from another folder by a player with a home of their own and no sound card, on
// `renderer` (empty for the one that the game picks). Each of `environment`, NAME=value, wins over these.
std::vector<std::string> PlayCommand(const std::string& program, const std::string& home,
                                     std::string_view renderer = "software",
                                     const std::vector<std::string>& environment = {});

// How long a window test waits for the game to show what it must. A wait ends as soon as it does, so this is only
// how slow a machine busy with other work may be: the game's first frame there may take tens of seconds.
constexpr std::chrono::steady_clock::duration WindowPatience = std::chrono::minutes(1);

// Looks at the display again and again, until what it looks for comes or that long has passed.
bool Poll(const std::function<bool()>& comes, std::chrono::steady_clock::duration patience = WindowPatience);

// In the view: the footer's top, below which the clocks of a window and its twin differ.
constexpr int FooterTop = 445;

// How far a pixel's channel may stray from a twin's, and how many pixels in a thousand may stray further.
struct Tolerance {
  int channel = 0;
  int perThousand = 0;
};
constexpr Tolerance Exact{};
// OpenGL rounds blends and filters in its own way, by a few steps and at the odd edge by more. The last step of a fade
// moves every bright pixel by more than that, so a window still fading, which drops keys, is no match.
constexpr Tolerance Blended{8, 1};

// What a window may show of its twin at a still moment: the twin's picture, and once it has been shown a pulse, its
// pictures of each step of that. A menu's cursor pulses and a prompt blinks, and a busy machine may draw its window
// only every third step, and so never show the one step of one picture: each channel of each pixel may then be
// anywhere from the lowest to the highest that it takes.
class TwinPictures {
 public:
  // Steps over a whole pulse of a cursor, which grows for thirty steps and fades for thirty.
  static constexpr int PulseSteps = 60;

  TwinPictures(GameDriver& twin, int width, int height);

  // Steps the twin over a pulse, and takes in its pictures.
  void TakeInAPulse();
  // Whether a pixel that the window shows, as 0xRRGGBB, could be the twin's, with `slack` on each channel.
  bool Holds(int x, int y, std::uint32_t shown, int slack) const;
  // The last that was taken in.
  const Camera& Picture() const { return camera; }

 private:
  GameDriver& twin;
  Camera camera;
  std::vector<std::uint32_t> lowest;
  std::vector<std::uint32_t> highest;
};

// A real window read off its display, set beside a headless twin's picture of the moment that it must come to show.
class WindowView {
 public:
  WindowView(const VirtualDisplay& display, Point corner, Tolerance tolerance = Exact)
      : display(display), corner(corner), tolerance(tolerance) {}

  // Whether the window shows `picture` from `from` up to `to`, both measured from the window's corner.
  bool Shows(const TwinPictures& picture, Point from, Point to) const;
  // Waits that long for it.
  bool WaitFor(const TwinPictures& picture, Point from, Point to, std::chrono::steady_clock::duration patience) const;
  // Waits that long for the window to show anything but what it showed in `before`, a picture of the whole display,
  // from `from` to `to`: that the game took what it was sent.
  bool WaitForChange(const std::vector<std::uint32_t>& before, Point from, Point to,
                     std::chrono::steady_clock::duration patience = WindowPatience) const;
  // For a failure: writes what the window shows and the picture as PNGs to a folder that is kept, and says where and
  // how many pixels stray.
  std::string Evidence(const TwinPictures& picture, Point from, Point to) const;
  // The twin is first given time to finish any slide or fade, and must then have that text on view; then the window,
  // drawn through `letterbox`, must come to show the twin's picture within `patience`: all of it above the footer,
  // whose clocks differ, or only `part` of the view where the rest moves on its own. What pulses on its own may show
  // any step of its pulse, once the window has not come to show the twin's first picture within a few seconds.
  testing::AssertionResult ShowsTwin(GameDriver& twin, const Letterbox& letterbox, std::string_view text,
                                     std::optional<Rect> part = std::nullopt,
                                     std::chrono::steady_clock::duration patience = WindowPatience) const;

  const VirtualDisplay& display;
  Point corner;
  Tolerance tolerance;

 private:
  int Straying(const std::vector<std::uint32_t>& pixels, const TwinPictures& picture, Point from, Point to) const;
};

}  // namespace dolgaran
