#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "frame/widgets/sprite_dialog.h"
#include "screens/common/button_list.h"
#include "stage/items/item_kbn.h"
#include "stage/status/energy_gauge_manager.h"
#include "stage/status/power_gauge_manager.h"

namespace dolgaran {

class MyCharacter;

// Carries out what the player chose in the item dialog.
class IItemConfirm {
 public:
  virtual void UseItemButton(ItemKbn itemKbn) = 0;
  // Puts the item on the item key.
  virtual void EquipmentItemButton(ItemKbn itemKbn) = 0;
  virtual void EquipmentButton(EquipmentKbn equipmentKbn) = 0;

 protected:
  ~IItemConfirm() = default;
};

// The pause menu's dialog about one item or piece of equipment: what it does, and whether to use it or put it on.
// After a use it lingers a moment to show the effect on the menu's own gauge, which it borrows and moves into itself.
// It is worked by touch and mouse alone.
class SubScreenItemConfirm final : public SpriteDialog {
 public:
  SubScreenItemConfirm(GameProperty& property, const MyCharacter& hero, IItemConfirm& listener,
                       PowerGaugeManager& menuPowerGauge, EnergyGaugeManager& menuEnergyGauge);

  void InitDraw(Canvas canvas);
  void OpenDialog(ItemKbn itemKbn);
  void OpenDialog(EquipmentKbn equipmentKbn);
  void CloseDialog() override;
  void Loop() override;

  bool CursorMove(Point touchPosition) override;
  bool CursorSelect(Point touchPosition) override;

 private:
  // The x of each button, or nothing for one that is not offered.
  using ButtonRow = std::array<std::optional<int>, 3>;

  Point GetCorner() const { return {frame.GetRect().x, frame.GetRect().y}; }
  void Present(int sheetNo, Rect icon, std::string_view name, const ButtonRow& row);
  std::string GetEffectText(ItemKbn itemKbn) const;
  std::string GetEffectText(EquipmentKbn equipmentKbn) const;
  void UseLogic(ItemKbn itemKbn);
  void EquipmentLogic();
  void ShowGauge();

  const MyCharacter& myChara;
  IItemConfirm& iItemConfirm;
  std::variant<ItemKbn, EquipmentKbn> selectItemKbn;
  int closeCount = 0;  // Frames left to linger.
  Image itemImage;
  FrameText itemNameText;
  FrameText explanationText;
  ButtonList buttons;
  PowerGaugeManager& powerGauge;
  EnergyGaugeManager& energyGauge;
};

}  // namespace dolgaran
