/*
 * Records what reaches a screen as short strings and runs a game made wholly of such screens. A
 * test feeds input or steps the driver, handlers append to one list in order of arrival, and Heard
 * empties that list, so each check sees only what came since the last. Loop and idle calls are
 * counted instead, as they would swamp the list.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/game_driver.h"

namespace dolgaran {

// An empty screen that writes down what reaches it, and lets a test use its protected means.
class ProbeScreen final : public ScreenBase, public ISpriteDialog {
 public:
  using ScreenBase::FadeOutWhite, ScreenBase::InitDrawInputFieldDialog, ScreenBase::InitDrawTitleReturnDialog,
      ScreenBase::mainCanvas, ScreenBase::OpenDialog, ScreenBase::ProgressGameKbn;

  // The base is built before request, so fadeKbn is read before the move empties madeFor.
  ProbeScreen(GameProperty& property, ScreenRequest madeFor)
      : ScreenBase(property, madeFor.fadeKbn), request(std::move(madeFor)) {
    RegisterSpriteDialog(this);
  }

  // What has happened since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  const ScreenRequest request;
  int loopCount = 0;
  int idleCount = 0;

 private:
  // Always true, so a bool handler can return it directly.
  bool Note(std::string event) {
    heard.push_back(std::move(event));
    return true;
  }
  // Keeps x alone, cut to a whole number: {100, 400} gives " 100". Touches that differ only in y
  // read the same.
  static std::string At(Point position) { return " " + std::to_string(static_cast<int>(position.x)); }
  static std::string Of(KeyCode key) { return " " + std::to_string(static_cast<int>(key)); }

  void Loop() override { ++loopCount; }
  void KeyNotPressed() override { ++idleCount; }
  bool Touch(Point at) override { return Note((gameProperty.input.isTouchBegin ? "begin" : "rest") + At(at)); }
  bool TouchRelease(Point at) override { return Note("lift" + At(at)); }
  bool MouseClick(Point /*at*/) override { return Note("click"); }
  bool MouseRelease(Point /*at*/) override { return Note("unclick"); }
  bool MouseMove(Point at) override { return Note("move" + At(at)); }
  bool KeyDown(KeyCode key) override { return Note("down" + Of(key)); }
  bool KeyUp(KeyCode key) override { return Note("up" + Of(key)); }
  void TouchOkButton(int /*no*/, std::string_view text) override { Note("ok " + std::string(text)); }
  void InputFieldEndEdit(std::string_view text) override { Note("done " + std::string(text)); }

  std::vector<std::string> heard;
};

// A game all of whose screens are probes.
class ProbeTest : public testing::Test {
 protected:
  ProbeTest() {
    // Must be set before Start, or the first screen would not be the ProbeScreen that Screen()
    // expects.
    game.screenFactory = [](GameProperty& property, const ScreenRequest& request) {
      return std::make_unique<ProbeScreen>(property, request);
    };
    game.Start();
  }

  ProbeScreen& Screen() { return game.CurrentScreen<ProbeScreen>(); }

  GameDriver game;
};

}  // namespace dolgaran
