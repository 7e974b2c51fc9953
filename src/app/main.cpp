#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/build_settings.h"
#include "app/screen_factory.h"
#include "frame/game_main.h"
#include "host/sdl/desktop_host.h"

namespace {

// A launcher may start the game with its input or output closed. The first files opened would then take those
// numbers, and what the game or a library writes to stderr would go into the connection to the window system. Each
// is opened in turn, so it takes the lowest number free: its own. Nothing opens a file before main: the globals of the
// game and of its libraries open none.
void OpenClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) < 0) open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

}  // namespace

int main() {
  OpenClosedStandardStreams();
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
