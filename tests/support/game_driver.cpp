/*
 * Runs the game one frame at a time: a gesture queues input, and Step hands it to the game along
 * with a tick of the clock. The waits repeat Step until a condition holds, and throw through Fail
 * once patience runs out. Game boots on first use, so stepping needs no Start, but input queued
 * before that boot is lost, since Reboot clears it.
 */
#include "support/game_driver.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "app/screen_factory.h"

namespace dolgaran {
namespace {

constexpr int FingerId = 0;
constexpr int ReleaseSteps = 2;

constexpr KeySet AllKeys = [] {
  KeySet keys;
  for (const KeyCode key : AvailabilityKeyList) keys.Add(key);
  return keys;
}();

}  // namespace

std::string_view ScreenName(ScreenKbn screenKbn) {
  // Indexed by the enum's value, so the order must follow ScreenKbn; the assertion catches a wrong
  // count but not two names swapped.
  constexpr std::array Names{"fight",   "logo", "title", "map",        "ranking", "help",       "name",      "keys",
                             "options", "exit", "event", "staff-roll", "clear",   "story-free", "high-score"};
  static_assert(Names.size() == static_cast<std::size_t>(ScreenKbn::Highscore) + 1);
  return Names.at(static_cast<std::size_t>(screenKbn));
}

GameDriver::GameDriver(std::uint64_t seed) : HeadlessHost(seed), screenFactory(FactoryScreen) {}

void GameDriver::Start() {
  Boot();
  WaitForScreen(ScreenKbn::Title);
}

void GameDriver::StartAt(ScreenKbn screenKbn, std::optional<TransitionData> record) {
  JumpTo(screenKbn, std::move(record));
  WaitForScreen(screenKbn);
}

void GameDriver::JumpTo(ScreenKbn screenKbn, std::optional<TransitionData> record) {
  Property().adsManager.BannerHide();  // As the title does when it is left.
  Game().ChangeScreen({screenKbn, FadeKbn::Black, std::move(record)});
}

GameMain& GameDriver::Game() {
  if (!game) Boot();
  return *game;
}

void GameDriver::Boot() {
  // The old game goes first, because Reboot destroys the nodes and the advert service that it was
  // built on.
  game.reset();
  Reboot();
  game.emplace(Services(), settings, screenFactory);
}

void GameDriver::Step(int count) {
  for (; count > 0; --count) {
    GameMain& running = Game();
    running.Step(NextInput());
    ++frame;
    AfterStep();
  }
}

int GameDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int patience) {
  int steps = 0;
  for (; !condition(); ++steps) {
    // The condition is tested before each step, so one that already holds costs 0 steps. With a
    // patience of 600 it gets 601 tests, the last after the 600th step.
    if (steps == patience) Fail(fmt::format("waited {} frames for {}", steps, what));
    Step();
  }
  return steps;
}

int GameDriver::WaitForScreen(ScreenKbn screenKbn, int patience) {
  return WaitUntil([&] { return CurrentScreenKbn() == screenKbn && TakesInput(); },
                   fmt::format("the {} screen", ScreenName(screenKbn)), patience);
}

int GameDriver::WaitForText(std::string_view text, int patience) {
  return WaitUntil([&] { return TakesInput() && ShowsText(text); }, fmt::format("the text \"{}\"", text), patience);
}

void GameDriver::Tap(Point position) {
  input.BeginTouch(FingerId, position);
  Step();
  input.EndTouch(FingerId);
  Step(ReleaseSteps);
}

void GameDriver::Click(Point position) {
  // The press carries no position of its own, so the mouse has to be there first.
  input.MoveMouse(position);
  input.PressMouse();
  Step();
  input.ReleaseMouse();
  Step(ReleaseSteps);
}

void GameDriver::TapText(std::string_view text) {
  WaitForText(text);
  // WaitForText has just found the text and no step lies between, so the optional holds a point.
  Tap(*FindText(text));
}

void GameDriver::ClickText(std::string_view text) {
  WaitForText(text);
  Click(*FindText(text));
}

void GameDriver::Hold(std::initializer_list<KeyCode> keys, int steps) {
  for (const KeyCode key : keys) input.PressKey(key);
  Step(steps);
  // All the keys go up in the same step. Holding for 1 step thus takes 1 + 2 = 3 in all.
  for (const KeyCode key : keys) input.ReleaseKey(key);
  Step(ReleaseSteps);
}

void GameDriver::SetKeys(KeySet keys) { input.HoldKeys(keys, AllKeys); }

void GameDriver::PressBack() {
  input.PressBackKey();
  Step();
}

void GameDriver::Type(std::string_view text) {
  input.Type(text);
  Step();
}

void GameDriver::FinishTyping() {
  input.FinishTyping();
  Step();
}

void GameDriver::Fail(std::string_view what) const {
  std::string texts;
  for (const std::string& text : VisibleTexts()) texts += fmt::format(" [{}]", text);
  // Looks at `game` directly, since Game would boot one and hide that none was running.
  throw std::runtime_error(fmt::format("{} (screen={} frame={}); on view:{}", what,
                                       game ? ScreenName(game->GetScreenKbn()) : "none", frame, texts));
}

}  // namespace dolgaran
