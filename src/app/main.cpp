#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/build_settings.h"
#include "app/screen_factory.h"
#include "frame/game_main.h"
#include "host/sdl/desktop_host.h"

int main() {
  using namespace dolgaran;
  try {
    DesktopHost host;
    GameMain game(host.Services(), BuildSettings(), FactoryScreen);
    host.Run([&game](const InputSnapshot& input) { game.Step(input); });
    return EXIT_SUCCESS;
  } catch (const std::exception& trouble) {
    std::fprintf(stderr, "dolgaran: %s\n", trouble.what());
    return EXIT_FAILURE;
  }
}
