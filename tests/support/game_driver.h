#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "frame/game_main.h"
#include "support/headless_host.h"

namespace dolgaran {

std::string_view ScreenName(ScreenKbn screenKbn);

// Plays the whole game on the headless host, as a player would. Whatever does not come about throws, which fails a
// test with the screen, the frame and the texts on view.
//
//   GameDriver game;
//   game.Start();
//   game.TapText("Option");
//   game.WaitForScreen(ScreenKbn::Option);
//   EXPECT_EQ(game.audio.sounds.back(), "Audio/sound/soundselect");
class GameDriver : public HeadlessHost {
 public:
  static constexpr int DefaultPatience = 600;

  explicit GameDriver(std::uint64_t seed = 1);
  virtual ~GameDriver() = default;

  // Starts the game, or starts it again on the same files, and waits until the title takes input.
  void Start();
  // Jumps to a screen and waits until it takes input; starts the game first if need be.
  void StartAt(ScreenKbn screenKbn, std::optional<TransitionData> record = std::nullopt);
  // The same without a single step, for those who count a screen's frames from its first.
  void JumpTo(ScreenKbn screenKbn, std::optional<TransitionData> record = std::nullopt);

  // These write the player's files; the options are read at the next start.
  void PutOptions(const OptionData& options) { files.Put(GameProperty::OptionDataFile, options.GetBytes()); }
  void PutSlot(int no, const SaveData& save) { files.Put(GameProperty::SaveDataFile.at(no), save.GetBytes()); }

  // Both start the game if need be, so a save record can be set up before StartAt.
  GameMain& Game();
  GameProperty& Property() { return Game().GetGameProperty(); }
  ScreenKbn CurrentScreenKbn() { return Game().GetScreenKbn(); }
  template <typename Screen>
  Screen& CurrentScreen() {
    auto* screen = dynamic_cast<Screen*>(&Game().GetScreen());
    if (!screen) Fail("another screen is showing");
    return *screen;
  }
  // False in a screen's first frame and during its fades.
  bool TakesInput() { return !Game().GetScreen().IsInitLoop() && !Game().GetScreen().IsFade(); }
  int Frame() const { return frame; }

  void Step(int count = 1);
  // Gives the number of steps that it took.
  int WaitUntil(const std::function<bool()>& condition, std::string_view what, int patience = DefaultPatience);
  // Until that screen has faded in.
  int WaitForScreen(ScreenKbn screenKbn, int patience = DefaultPatience);
  int WaitForText(std::string_view text, int patience = DefaultPatience);

  // Each gesture takes three steps: down, up, and one without input, which clears the key repeat delays. Anything
  // finer, such as a drag or a second finger, goes through `input` and Step.
  void Press(KeyCode key) { Hold({key}, 1); }
  void Tap(Point position);
  void Click(Point position);
  // These wait for the text to show.
  void TapText(std::string_view text);
  void ClickText(std::string_view text);

  // Keeps the keys down for that many steps, then lets go as Press does.
  void Hold(std::initializer_list<KeyCode> keys, int steps);
  // From the next step on, exactly these keys are down. Takes no step.
  void SetKeys(KeySet keys);
  // These take one step each.
  void PressBack();
  void Type(std::string_view text);
  void FinishTyping();

  [[noreturn]] void Fail(std::string_view what) const;

  Settings settings{.creditName = "Corvellan", .creditNotice = "© Corvellan"};  // Read at each start.
  ScreenFactory screenFactory;  // The game's own, unless a test brings screens of its own.

 protected:
  virtual void AfterStep() {}

 private:
  void Boot();

  std::optional<GameMain> game;
  int frame = 0;
};

}  // namespace dolgaran
