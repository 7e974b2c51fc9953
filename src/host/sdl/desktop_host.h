#pragma once

#include <functional>

#include "host/host.h"
#include "host/local_ad_service.h"
#include "host/node.h"
#include "host/sdl/curl_http.h"
#include "host/sdl/folder_files.h"
#include "host/sdl/sdl_audio.h"
#include "host/sdl/sdl_device.h"
#include "host/sdl/sdl_input.h"
#include "host/sdl/window.h"

namespace dolgaran {

// The machine that players have: a window, a sound card, their own folder and the network.
class DesktopHost {
 public:
  // Throws when there is no display.
  DesktopHost();

  Host& Services() { return host; }

  // Calls `step` sixty times a second and shows the object tree, until the game quits or its window is closed.
  void Run(const std::function<void(const InputSnapshot&)>& step);

 private:
  // Sets SDL up before any of its subsystems starts, and shuts it down after the last.
  struct Library {
    Library();
    ~Library();
  };

  // Throws, naming the file, unless every file of the data is in place and the font draws.
  static DataFolder CheckedDataFolder();
  void PumpEvents();

  Library library;
  // Checked before the window opens: a damaged install stops at once, naming the file.
  DataFolder data = CheckedDataFolder();
  Window window{data};
  SdlInput input;
  SdlAudio audio{data};
  FolderFiles files;
  SdlDevice device;
  RandomSource random;
  CurlHttp http;
  Node root{NodeKbn::Canvas};
  Canvas gameLayer = Canvas(root).CreateCanvas();
  LocalAdService ads{Canvas(root).CreateCanvas(), data};
  Host host{gameLayer, data, audio, files, device, random, http, ads};
};

}  // namespace dolgaran
