// What a player would feel, measured on the real game with the software renderer at 800 x 480.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "autoplay/fight_bot.h"
#include "stagedata/area_widths.h"
#include "support/game_driver.h"

namespace dolgaran {
namespace {

constexpr int BusiestArea = 902;  // Five enemies at once.
constexpr int FightFrames = 1800;

TransitionData FightRecord(int stageKbn) {
  return {.Mode = static_cast<int>(GameModeKbn::Hell),
          .StageKbn = stageKbn,
          .LifeCount = 5,
          .Power = SaveData::MaxPowerLimit};
}

// A hero who is hard to hurt and hits softly keeps the screen crowded.
void StartFight(GameDriver& game) {
  game.Property().saveData.maxPower = SaveData::MaxPowerLimit;
  game.Property().saveData.defence = SaveData::DefenceLimit;
  game.StartAt(ScreenKbn::Main, FightRecord(BusiestArea));
}

// The bot plays beforehand and its keys are replayed, so that its thinking is not measured.
std::vector<KeySet> RecordFight() {
  GameDriver game;
  StartFight(game);
  autoplay::FightBot bot(game.CurrentScreen<ScreenMain>());
  std::vector<KeySet> keys;
  while (keys.size() < FightFrames && game.TakesInput()) {
    game.SetKeys(keys.emplace_back(bot.Decide()));
    game.Step();
  }
  if (keys.size() < FightFrames) game.Fail("the fight ended early");
  return keys;
}

void ReplayFight(benchmark::State& state, bool drawn) {
  const std::vector<KeySet> keys = RecordFight();
  GameDriver game;
  StartFight(game);
  if (drawn) game.Render();
  for (auto next = keys.begin(); [[maybe_unused]] auto iteration : state) {
    game.SetKeys(*next++);
    game.Step();
    if (drawn) game.Render();
  }
}

void Step(benchmark::State& state) { ReplayFight(state, false); }
void Frame(benchmark::State& state) { ReplayFight(state, true); }

void Title(benchmark::State& state) {
  GameDriver game;
  game.Start();
  game.Render();
  for ([[maybe_unused]] auto iteration : state) {
    game.Step();
    game.Render();
  }
}

// From building a screen to the first picture that shows through its fade.
std::chrono::duration<double> TimeChange(GameDriver& game, ScreenKbn screenKbn, const TransitionData& record) {
  const auto start = std::chrono::steady_clock::now();
  game.JumpTo(screenKbn, record);
  for (int frame = 0; frame < 2; ++frame) {
    game.Step();
    game.Render();
  }
  return std::chrono::steady_clock::now() - start;
}

// The slowest change into an area, with every area entered in order. The label names it.
void ScreenChange(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    GameDriver game;
    game.Start();
    game.Render();
    std::vector<std::pair<double, int>> times;
    for (const AreaWidthEntry& area : AreaWidthList) {
      times.emplace_back(TimeChange(game, ScreenKbn::Main, FightRecord(area.stageKbn)).count(), area.stageKbn);
    }
    const auto [seconds, stageKbn] = std::ranges::max(times);
    state.SetIterationTime(seconds);
    state.SetLabel("area " + std::to_string(stageKbn));
  }
}

BENCHMARK(Title)->Unit(benchmark::kMillisecond);
BENCHMARK(Step)->Iterations(FightFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame)->Iterations(FightFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenChange)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dolgaran
