#pragma once

#include <functional>
#include <string_view>

#include "app/screen_factory.h"
#include "support/game_driver.h"

namespace dolgaran {

// The whole game, for those who work its menus: it notes which screen was asked for, and waits for panels to settle.
class MenuPlayer : public GameDriver {
 public:
  // Long enough for a panel to grow or shrink, a list to scroll or the title's buttons to slide in.
  static constexpr int SettleFrames = 12;

  MenuPlayer() {
    screenFactory = [this](GameProperty& property, const ScreenRequest& next) {
      request = next;
      return FactoryScreen(property, next);
    };
  }

  SaveData& Save() { return Property().saveData; }

  // Each gesture is followed by the time to settle.
  void Choose(Point position) {
    Tap(position);
    Step(SettleFrames);
  }
  void Choose(std::string_view text) {
    TapText(text);
    Step(SettleFrames);
  }
  void Choose(KeyCode key, int times = 1) {
    for (; times > 0; --times) {
      Press(key);
      Step(SettleFrames);
    }
  }
  // A finger that stays down for a second before it lifts.
  void Rest(Point position) {
    input.BeginTouch(0, position);
    Step(60);
    input.EndTouch(0);
    Step(SettleFrames);
  }

  // Taps through a scene's messages.
  void ReadUntil(const std::function<bool()>& isDone) {
    for (int taps = 0; !isDone(); ++taps) {
      if (taps == 20'000) Fail("the scene does not end");
      Tap({60, 200});
    }
  }
  void ReadUntil(ScreenKbn screenKbn) {
    ReadUntil([&] { return CurrentScreenKbn() == screenKbn; });
    WaitForScreen(screenKbn);
  }

  void OpenTitleMenu() {
    Start();
    Choose("please touch screen");
  }
  // Waits for that screen, and gives the record that it was handed.
  const TransitionData& RecordFor(ScreenKbn screenKbn) {
    WaitForScreen(screenKbn);
    return request.data.value();
  }

  ScreenRequest request;
};

}  // namespace dolgaran
