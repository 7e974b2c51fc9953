/*
 * Plays the game by itself under one command and sums up the run in a single line. Run takes the
 * shared options first, reads the next word as the command, finds it in a table, and lets that
 * entry's function drive the Playthrough and take its own arguments. The exit status is 0 after a
 * finished run, 1 after a failed one and 2 for a wrong command line.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "autoplay/commands.h"

namespace dolgaran::autoplay {
namespace {

constexpr int ExitUsage = 2;

struct Command {
  std::string_view name;
  std::string_view usage;
  void (*play)(Playthrough&, Arguments&);
};

const std::vector<Command> Commands{
    {"stage", "N [--hero 0..1] [--style 0..2] [--mode 1..5] [--assist]", PlayStage},
    {"story", "", PlayStory},
    {"tour", "", PlayTour},
    {"monkey", "--frames N", PlayMonkey},
};

int Run(Arguments arguments) {
  // Declared outside the try block so that the failure line can still name the seed that the run
  // was played with.
  int seed = 1;
  try {
    seed = arguments.TakeOption("--seed", 0, std::numeric_limits<int>::max()).value_or(seed);
    Playthrough playthrough(seed, arguments.TakeOption("--shots").value_or(""));
    const std::string name = arguments.TakeWord("the command");
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == Commands.end()) throw UsageError("unknown command " + name);

    command->play(playthrough, arguments);
    fmt::print("{}\n", playthrough.ResultLine());
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    fmt::print(stderr, "{}\nusage: dolgaran-autoplay [--seed S] [--shots DIR] COMMAND\n", error.what());
    for (const Command& command : Commands) fmt::print(stderr, "  {} {}\n", command.name, command.usage);
    return ExitUsage;
  } catch (const std::exception& failure) {
    fmt::print("result=failed seed={} {}\n", seed, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace dolgaran::autoplay

int main(int argc, char** argv) {
  return dolgaran::autoplay::Run(dolgaran::autoplay::Arguments({argv + 1, argv + argc}));
}
