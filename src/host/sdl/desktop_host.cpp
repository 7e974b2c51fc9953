#include "host/sdl/desktop_host.h"

#include <sys/random.h>

#include <chrono>
#include <thread>

#include "host/sdl/frame_pacer.h"
#include "host/sdl/player_folder.h"

namespace dolgaran {
namespace {

FramePacer::Time Now() { return std::chrono::steady_clock::now().time_since_epoch(); }

// The ranking id comes from these dice, so their seed must not be guessable.
std::uint64_t FreshSeed() {
  std::uint64_t seed = 0;
  return getentropy(&seed, sizeof seed) == 0 ? seed : SDL_GetPerformanceCounter();
}

}  // namespace

DesktopHost::Library::Library() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Dolgaran");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

DesktopHost::Library::~Library() { SDL_Quit(); }

DataFolder DesktopHost::CheckedDataFolder() {
  DataFolder data;
  data.CheckFiles();
  TextCache::CheckFont(data.Locate(FontPath, "ttf"));
  return data;
}

// Without a player's folder the game still plays, and says so when it cannot save.
DesktopHost::DesktopHost() : files(MakePlayerFolder()), random(FreshSeed()) {}

void DesktopHost::Run(const std::function<void(const InputSnapshot&)>& step) {
  // What the game loaded at start-up waits until it is drawn: the title needs little of it.
  data.SetLoadObserver([this](const Texture& texture) { window.Expect(texture); });

  FramePacer pacer(Now());
  while (!device.IsQuitting()) {
    PumpEvents();
    for (int steps = pacer.TakeSteps(Now()); steps > 0 && !device.IsQuitting(); --steps) step(input.TakeSnapshot());
    window.Show(root);

    const FramePacer::Time now = Now();
    std::this_thread::sleep_for(pacer.WakeTime(now, window.RefreshRate()) - now);
  }
}

void DesktopHost::PumpEvents() {
  input.SetWindow(window.Pixels(), window.PixelsPerPoint());
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) device.Quit();
    window.Accept(event);
    input.Accept(event);
  }
  window.Settle();
}

}  // namespace dolgaran
