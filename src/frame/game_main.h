#pragma once

#include <functional>
#include <memory>

#include "frame/game_property.h"
#include "frame/input_poll.h"
#include "frame/screen_base.h"
#include "frame/screen_request.h"

namespace dolgaran {

// Builds the screen that a request names. The frame knows no screen of its own.
using ScreenFactory = std::function<std::unique_ptr<ScreenBase>(GameProperty&, const ScreenRequest&)>;

// The running game: the shared state and one current screen, starting with the title. A host steps it 60 times a
// second, and the same seed, files and input always give the same run.
class GameMain {
 public:
  GameMain(const Host& host, Settings settings, ScreenFactory screenFactory);

  void Step(const InputSnapshot& input);
  // Replaces the current screen at once. Never call it from within a step: screens fade out instead.
  void ChangeScreen(const ScreenRequest& request);

  GameProperty& GetGameProperty() { return gameProperty; }
  const GameProperty& GetGameProperty() const { return gameProperty; }
  ScreenBase& GetScreen() { return *gameScreen; }
  const ScreenBase& GetScreen() const { return *gameScreen; }
  ScreenKbn GetScreenKbn() const { return screenKbn; }

 private:
  void UpdateStatus();

  GameProperty gameProperty;
  ScreenFactory factoryScreen;
  InputPoll inputPoll{gameProperty.input};
  std::unique_ptr<ScreenBase> gameScreen;
  ScreenKbn screenKbn = ScreenKbn::Title;
  int framesSinceStatus = 0;
};

}  // namespace dolgaran
