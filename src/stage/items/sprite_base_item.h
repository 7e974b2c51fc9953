#pragma once

#include <string>

#include "host/object.h"

namespace dolgaran {

class GameProperty;
struct SaveData;

// An item or a piece of equipment shown somewhere: its icon, its texts and price, and its place in the hero's stock.
class SpriteBaseItem {
 public:
  virtual ~SpriteBaseItem() = default;

  // In an area, by the icon's top centre.
  void InitDraw(float stageX, const GameProperty& gameProperty, Canvas canvas);
  // At a fixed point of the view.
  void InitDraw(Pivot pivot, const GameProperty& gameProperty, Canvas canvas);

  // Centred on that point of a menu.
  void InitDrawIcon(Point center, const GameProperty& gameProperty, Canvas canvas);

  void SetActive(bool active) { itemImage.SetActive(active); }
  bool GetActive() const { return itemImage.IsActive(); }

  const std::string& GetItemName() const { return itemName; }
  const std::string& GetItemDescription() const { return itemDescription; }
  int GetItemPrice() const { return itemPrice; }
  bool IsPriceOk(int money) const { return money >= itemPrice; }

  // Takes one into the stock; false when there is no room for it.
  virtual bool ItemGetCountUp(SaveData& saveData) const = 0;
  virtual int GetItemCount(const SaveData& saveData) const = 0;
  // Whether one more may be taken.
  virtual bool IsQuantityOk(const SaveData& saveData) const = 0;

 protected:
  SpriteBaseItem() = default;
  SpriteBaseItem(Point position, int sheetNo, Rect icon) : itemPosition(position), textureNo(sheetNo), iconRect(icon) {}
  SpriteBaseItem(const SpriteBaseItem&) = default;
  SpriteBaseItem& operator=(const SpriteBaseItem&) = default;

  Image itemImage;
  Point itemPosition;
  int textureNo = 0;
  Rect iconRect;
  std::string itemName;
  std::string itemDescription;
  int itemPrice = 0;
};

}  // namespace dolgaran
