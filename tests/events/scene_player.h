#pragma once

#include <memory>
#include <optional>

#include "app/screen_factory.h"
#include "events/screen_event.h"
#include "support/game_driver.h"

namespace dolgaran {

// The game with no screen but the event screen: whatever else a script asks for is only noted.
class ScenePlayer : public GameDriver {
 public:
  ScenePlayer() {
    screenFactory = [this](GameProperty& property, const ScreenRequest& next) -> std::unique_ptr<ScreenBase> {
      request = next;
      ++screenCount;
      if (next.screenKbn == ScreenKbn::Event) return FactoryScreen(property, next);
      return std::make_unique<ScreenBase>(property, next.fadeKbn);
    };
  }

  ScreenEvent& Screen() { return CurrentScreen<ScreenEvent>(); }
  const EventManager& Stage() { return Screen().GetEventManager(); }

  // Waits for the fade to whatever follows.
  const ScreenRequest& NextScreen() {
    WaitUntil([this, before = screenCount] { return screenCount != before; }, "the next screen");
    return request;
  }

 private:
  ScreenRequest request;
  int screenCount = 0;
};

}  // namespace dolgaran
