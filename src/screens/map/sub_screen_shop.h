#pragma once

#include <vector>

#include "frame/sub_screen_base.h"
#include "frame/widgets/sprite_dialog.h"
#include "screens/common/button_list.h"
#include "screens/common/scroll_slide.h"
#include "screens/map/shop_stock.h"

namespace dolgaran {

// The drugstore or the junk shop: a scrolling list of goods, each with a button to buy it.
class SubScreenShop final : public SubScreenBase, private ISpriteDialog {
 public:
  SubScreenShop(GameProperty& property, ShopStock shopStock);

  // For a touch or a click. A finger that merely rests chooses nothing.
  bool Touch(Point position);
  bool TouchMove(Point position);
  // Only the scroll arrows act on a release.
  bool TouchRelease(Point position);
  bool KeyDown(KeyCode keyCode);
  bool KeyUp(KeyCode keyCode);
  void KeyNotPressed() override;

 private:
  void InitSubDraw(Canvas canvas) override;
  void ViewObject() override;
  void Loop() override;
  void TouchOkButton(int no, std::string_view str) override;

  void InitDrawRow(int row);
  void InitDrawCaptions(Canvas canvas);
  void UpdateHoldings();
  SpriteDialog* GetShownDialog();

  int GetRowCount() const { return static_cast<int>(stock.goods.size()); }
  bool IsReturnSelected() const { return buyButtonList.GetLocation() == GetRowCount(); }
  std::optional<int> FindButton(Point position);
  void SetSelectLocation(int location);
  void SelectLogic();

  int GetTopRow() const;
  float GetMaxScroll() const;
  void ScrollRows(int rows);
  void SelectLastRow();
  void UpButtonLogic();
  void DownButtonLogic();
  void MoveByKey(int rows);

  ShopStock stock;
  Canvas bodyCanvas;
  ScrollSlide scroll;
  ButtonList buyButtonList;  // One for each row, then the return button.
  std::vector<FrameText> shopItemCountList;
  SpriteButton buttonUp;
  SpriteButton buttonDown;
  FrameText explanationText;
  FrameText moneyText;
  SpriteDialog confirmDialog;
  SpriteDialog notPurchaseDialog;
};

}  // namespace dolgaran
