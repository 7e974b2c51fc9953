#pragma once

#include <string>

#include "frame/constants.h"
#include "stage/items/item_kbn.h"
#include "stage/items/sprite_base_item.h"

namespace dolgaran {

class MyCharacter;
class StatusManager;

// One item: a pickup lying in an area, a marker that shows the way, or an icon in a menu. One that is never drawn
// still serves to apply its kind's effect.
class SpriteItem final : public SpriteBaseItem {
 public:
  // No item: what an enemy that drops nothing carries.
  SpriteItem() = default;
  SpriteItem(float x, float y, ItemKbn kbn);
  // With a value of its own: the amount of a money drop.
  SpriteItem(float x, float y, int value, ItemKbn kbn);

  ItemKbn GetItemKbn() const { return itemKbn; }
  bool IsNull() const { return itemKbn == ItemKbn::Null; }

  // Stands the icon on that point of the floor.
  void SetLocation(float x, float y);
  float GetX() const { return itemPosition.x; }
  int GetBottomY() const { return static_cast<int>(itemPosition.y) + iconRect.height; }
  void SetImageSortNo(int sortNo) { itemImage.SetSiblingIndex(sortNo); }

  // One frame in an area: it bounces in, flashes and follows the scrolling.
  void Loop(float stageX);
  // The flash alone, for an icon that is fixed in the view.
  void Loop();
  // No bounce: it can be taken at once.
  void CancelJump();

  // Takes the pickup and hides it, if the hero stands on it and has room for it.
  bool GetItem(MyCharacter& myChara, float stageX, GameModeKbn gameModeKbn, StatusManager& status,
               GameProperty& gameProperty);
  // The text that floats up when it has been taken.
  std::string GetItemDescription(GameModeKbn gameModeKbn) const;
  using SpriteBaseItem::GetItemDescription;
  Color GetItemDescriptionColor() const;

  bool ItemGetCountUp(SaveData& saveData) const override;
  int GetItemCount(const SaveData& saveData) const override;
  bool IsQuantityOk(const SaveData& saveData) const override;
  // Applies the effect, leaving the stock to the caller. False for the smoke bomb: the caller must leave the area.
  bool UseItem(MyCharacter& myChara, StatusManager& status, GameProperty& gameProperty) const;

  // The Go arrow's three looks. The first two also show it if it was hidden.
  void ChangeGoRight();
  void ChangeGoLeft();
  void ChangeBattleMark() { ChangeKind(ItemKbn::BattleMark); }

 private:
  bool IsStockedIn(GameModeKbn gameModeKbn) const;
  bool CanBeTakenBy(const MyCharacter& myChara, float stageX) const;
  void ChangeKind(ItemKbn kbn);

  ItemKbn itemKbn = ItemKbn::Null;
  int itemValue = 0;
  int itemCount = 0;  // The frame of the bounce.
  int colorTranceCount = 0;
};

}  // namespace dolgaran
