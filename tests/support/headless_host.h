#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/draw_list.h"
#include "host/input_collector.h"
#include "host/local_ad_service.h"
#include "support/camera.h"
#include "support/fakes.h"

namespace dolgaran {

// A machine without a display, sound card or network, that runs as fast as it is stepped. It has the game's real
// assets, adverts and renderer; all the rest is there for a test to set and to inspect.
class HeadlessHost {
 public:
  explicit HeadlessHost(std::uint64_t seed = 1) : random(seed) {}

  Host Services() { return {view, data, audio, files, device, random, http, *ads}; }
  // Empties the object tree and restarts the adverts, as between two runs of the game. The files stay.
  void Reboot();

  // Moves the clock on by a step, and gives that step's input.
  InputSnapshot NextInput();

  // What is on view, from back to front.
  std::vector<DrawItem> VisibleItems() const;
  // An outlined text is listed once.
  std::vector<std::string> VisibleTexts() const;
  // The middle of the frontmost visible text that is the given one, or else of the frontmost that contains it.
  std::optional<Point> FindText(std::string_view text) const;
  bool ShowsText(std::string_view text) const { return FindText(text).has_value(); }
  bool ShowsPicture(std::string_view path) const;

  // Draws the view with the real renderer.
  const Camera& Render();
  void Screenshot(const std::string& pngFile) { Render().SavePng(pngFile); }

  DataFolder data;
  RecordedAudio audio{data};
  TemporaryFiles files;
  FakeDevice device;
  RandomSource random;
  FakeHttp http;
  InputCollector input;
  Node root{NodeKbn::Canvas};
  Canvas view = Canvas(root).CreateCanvas();

 private:
  Canvas advertLayer = Canvas(root).CreateCanvas();
  std::optional<LocalAdService> ads{std::in_place, advertLayer, data};
  std::optional<Camera> camera;
};

}  // namespace dolgaran
