#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "app/screen_factory.h"
#include "stage/items/item_kbn.h"
#include "support/game_driver.h"

namespace dolgaran {

// The buttons that have no label of their own: in the shops, and on the pause menu's pages.
inline constexpr Point ShopUpArrow{645, 80};
inline constexpr Point ShopDownArrow{645, 365};
constexpr Point BuyButton(int visibleRow) { return {645, 132 + 54 * visibleRow}; }
constexpr Point Cell(ItemKbn kbn) { return {250 + 120 * (Index(kbn) % 4), 133 + 58 * (Index(kbn) / 4)}; }
constexpr Point Cell(EquipmentKbn kbn) {
  int column = Index(kbn);
  int row = 0;
  for (const int cellsInRow : {5, 5, 4, 4}) {
    if (column < cellsInRow) break;
    column -= cellsInRow;
    ++row;
  }
  return {237 + 100 * column, 113 + 50 * row};
}

// The whole game, for those who work its menus: it notes which screen was asked for, and waits for panels to settle.
class MenuPlayer : public GameDriver {
 public:
  // Long enough for a panel to grow or shrink, a list to scroll or the title's buttons to slide in.
  static constexpr int SettleFrames = 12;

  explicit MenuPlayer(std::uint64_t seed = 1) : GameDriver(seed) {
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
  void ChooseInTurn(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) Choose(text);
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
  // From the map, into the scene or the area that its next stage begins with.
  void SetOut(int styleKbn) {
    Choose(Point{400, 433});
    Choose(Point{300 + 100 * styleKbn, 215});
    WaitUntil([this] { return TakesInput(); }, "the stage");
  }
  // Waits for that screen, and gives the record that it was handed.
  const TransitionData& RecordFor(ScreenKbn screenKbn) {
    WaitForScreen(screenKbn);
    return request.data.value();
  }

  ScreenRequest request;
};

}  // namespace dolgaran
