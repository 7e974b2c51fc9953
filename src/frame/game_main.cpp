#include "frame/game_main.h"

#include <utility>

namespace dolgaran {
namespace {

constexpr int StatusIntervalFrames = 60;

}  // namespace

GameMain::GameMain(const Host& host, Settings settings, ScreenFactory screenFactory)
    : gameProperty(host, std::move(settings)), factoryScreen(std::move(screenFactory)) {
  ChangeScreen({ScreenKbn::Title, FadeKbn::Black});
}

void GameMain::Step(const InputSnapshot& input) {
  inputPoll.Observe(input);
  if (gameProperty.host.ads.Step(input)) return;

  if (!gameScreen->IsInitLoop()) inputPoll.KeyProcess(input, *gameScreen);
  if (const std::optional<ScreenRequest> next = gameScreen->MainLoop(input.backKey)) ChangeScreen(*next);

  if (++framesSinceStatus == StatusIntervalFrames) UpdateStatus();
}

void GameMain::ChangeScreen(const ScreenRequest& request) {
  gameProperty.adsManager.ClearRewardListener();
  // The old screen goes only once the new one stands, so the pictures that they share stay loaded.
  gameScreen = factoryScreen(gameProperty, request);
  screenKbn = request.screenKbn;
}

void GameMain::UpdateStatus() {
  framesSinceStatus = 0;
  // A screen that has not yet drawn itself waits for the next second.
  if (gameScreen->IsInitLoop()) return;
  gameProperty.batteryLevel = gameProperty.host.device.BatteryLevel();
  gameScreen->DrawingLoop();
}

}  // namespace dolgaran
