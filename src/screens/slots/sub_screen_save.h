#pragma once

#include "frame/game_property.h"
#include "screens/slots/sub_screen_slots.h"

namespace dolgaran {

// The cafe's panel for saving the game. It stays open after a save, until the player leaves it.
class SubScreenSave final : public SubScreenSlots {
 public:
  explicit SubScreenSave(GameProperty& property)
      : SubScreenSlots(property, "セーブするデータを選んでください", "に保存します。") {}

 private:
  void SlotLogic(int slot) override {
    if (gameProperty.SaveSaveData(slot)) {
      ShowSummary(slot, gameProperty.saveData);
    } else {
      OpenNotice({"保存できませんでした。", "データは元のままです。"});
    }
  }
};

}  // namespace dolgaran
