#pragma once

#include "frame/game_property.h"
#include "screens/slots/sub_screen_slots.h"

namespace dolgaran {

class ILoadScreen {
 public:
  // The chosen slot is now the current save record.
  virtual void TouchOkButton() = 0;

 protected:
  ~ILoadScreen() = default;
};

// The title's panel for going on with a saved game.
class SubScreenLoad final : public SubScreenSlots {
 public:
  SubScreenLoad(GameProperty& property, ILoadScreen& owner)
      : SubScreenSlots(property, "ロードするデータを選んでください", "をロードします。"), iLoadScreenOk(owner) {}

 private:
  void SlotLogic(int slot) override {
    gameProperty.LoadSaveData(slot);
    iLoadScreenOk.TouchOkButton();
  }

  ILoadScreen& iLoadScreenOk;
};

}  // namespace dolgaran
