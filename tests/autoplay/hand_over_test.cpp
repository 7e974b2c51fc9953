#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "autoplay/monkey/play_on.h"

namespace dolgaran::autoplay {
namespace {

// After a stall, the input collector still holds back what the monkey pressed when it lets go. None of that may come
// out under the fight bot that it hands the fight to, such as a press that opens the pause menu or the question whether
// to go back to the title, which the bot never answers. The hand-over is tried at every step of the stall's coming out.
TEST(AutoplayHandOver, NothingThatTheMonkeyPressedComesOutUnderTheFightBot) {
  const KeyBindings monkeys;
  const std::pair<const char*, std::function<void(InputCollector&)>> lastPresses[]{
      {"the menu key",
       [&](InputCollector& input) {
         input.PressKey(monkeys.GamepadKey(BindingKbn::Menu));
         input.ReleaseKey(monkeys.GamepadKey(BindingKbn::Menu));
       }},
      {"the title key",
       [&](InputCollector& input) {
         input.PressKey(monkeys.KeyboardKey(BindingKbn::Title));
         input.ReleaseKey(monkeys.KeyboardKey(BindingKbn::Title));
       }},
  };
  for (const auto& [what, press] : lastPresses) {
    for (int stepsBefore = 0; stepsBefore < 10; ++stepsBefore) {
      SCOPED_TRACE(testing::Message() << what << " after " << stepsBefore << " steps");
      Playthrough game(1, "");
      game.StartAt(ScreenKbn::Main, TransitionData{.StageKbn = 101});
      const ScreenMain& screen = game.CurrentScreen<ScreenMain>();
      game.WaitUntil([&] { return screen.GetStringsManager().IsPossibleInputKey(); }, "the fight to begin");
      game.Property().optionData.keys = monkeys;

      for (int tap = 0; tap < 3; ++tap) {
        game.input.PressKey(KeyCode::LeftArrow);
        game.input.ReleaseKey(KeyCode::LeftArrow);
      }
      press(game.input);
      game.Step(stepsBefore);
      RandomSource dice(1);
      MonkeyHands hands(game, dice);
      EXPECT_NO_THROW(PlayOn(game, hands));
      EXPECT_NE(game.CurrentScreenKbn(), ScreenKbn::Title);
    }
  }
}

}  // namespace
}  // namespace dolgaran::autoplay
