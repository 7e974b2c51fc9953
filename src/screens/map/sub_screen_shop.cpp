/*
 * Sells goods from a list that shows four rows at a time and scrolls. Presses and keys pick an
 * entry of buyButtonList through SetSelectLocation, and SelectLogic then leaves the shop, refuses
 * the purchase or opens confirmDialog; the save data changes only in TouchOkButton, once the
 * player agrees. Selection and scroll offset are separate, and the arrow buttons and the keys each
 * move one and adjust the other. A dialog in view gets the touches and keys in place of the list.
 */
#include "screens/map/sub_screen_shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int ItemViewCount = 4;
constexpr int ItemListHeight = 54;
constexpr int BodyHeight = ItemViewCount * ItemListHeight;
constexpr int ScrollAnimeCount = 6;
// The clip ends at 104 + 216 = 320. The touch area starts 24 higher and is 24 taller, so it ends
// there too.
constexpr Rect BodyClipRect{0, 104, 728, BodyHeight};
constexpr Rect BodyTouchRect{120, 80, 728, BodyHeight + 24};

constexpr int ItemHeaderY = 108;
constexpr int FirstRowY = 132;  // Its middle.
constexpr int ItemImageX = 172;
constexpr int ItemNameX = 240;
constexpr int ItemCountX = 460;
constexpr int ItemPriceX = 560;
constexpr int ItemBuyButtonX = 600;
constexpr TouchMargins BuyButtonMargins{.top = -2, .bottom = 2};

constexpr TouchMargins UpDownButtonMargins{.left = 30, .right = 30};
constexpr ButtonLayout UpButton{.position = {620, 60}, .kbn = ButtonKbn::Up, .margins = UpDownButtonMargins};
constexpr ButtonLayout DownButton{.position = {620, 344}, .kbn = ButtonKbn::Down, .margins = UpDownButtonMargins};
constexpr ButtonLayout ReturnButton{.label = "戻る", .position = {280, 376}};

}  // namespace

SubScreenShop::SubScreenShop(GameProperty& property, ShopStock shopStock)
    : SubScreenBase(property),
      stock(std::move(shopStock)),
      scroll(ScrollAnimeCount),
      confirmDialog(property),
      notPurchaseDialog(property) {
  confirmDialog.RegisterSpriteDialog(this);
}

void SubScreenShop::InitSubDraw(Canvas canvas) {
  // The clip belongs to the outer canvas, which stays still, while Loop moves the inner one with
  // the rows. On a single canvas the visible window would move along with its content.
  Canvas clipCanvas = canvas.CreateCanvas();
  clipCanvas.SetClip(BodyClipRect);
  bodyCanvas = clipCanvas.CreateCanvas();
  for (int row = 0; row < GetRowCount(); ++row) InitDrawRow(row);
  // Added after the rows, so its location equals GetRowCount(), which IsReturnSelected and
  // FindButton rely on.
  buyButtonList.Add(ReturnButton, canvas, gameProperty);
  buttonUp = SpriteButton(UpButton, canvas, gameProperty);
  buttonDown = SpriteButton(DownButton, canvas, gameProperty);
  InitDrawCaptions(canvas);
  confirmDialog.InitDraw({"", "よろしいですか？"}, TextSize, DialogButtons::OkCancel, DialogBackdrop::Dark, canvas);
  notPurchaseDialog.InitDraw({"", ""}, TextSize, DialogButtons::Ok, DialogBackdrop::Dark, canvas);
}

void SubScreenShop::InitDrawRow(int row) {
  SpriteBaseItem& good = *stock.goods[row];
  const int y = FirstRowY + row * ItemListHeight;
  good.InitDrawIcon({ItemImageX, y}, gameProperty, bodyCanvas);
  FrameText(good.GetItemName(), TextSize, {ItemNameX, y}, PivotMiddleLeft, bodyCanvas);
  shopItemCountList.emplace_back("", TextSize, Point{ItemCountX, y}, PivotCenter, bodyCanvas);
  FrameText(std::to_string(good.GetItemPrice()), TextSize, {ItemPriceX, y}, PivotMiddleRight, bodyCanvas);
  const Point corner{ItemBuyButtonX, y - SpriteButton::ButtonHeight / 2};
  buyButtonList.Add({"購入", TextSize, corner, ButtonKbn::Small, BuyButtonMargins}, bodyCanvas, gameProperty);
}

void SubScreenShop::InitDrawCaptions(Canvas canvas) {
  constexpr int TitleTextSize = 26;
  constexpr int HeaderTextSize = 18;
  constexpr Point TitlePosition{400, 72};
  constexpr Point PositionExplanation{152, 352};
  constexpr Point MoneyTitlePosition{424, 352};
  constexpr Point MoneyPosition{592, 350};

  FrameText(stock.title, TitleTextSize, TitlePosition, PivotCenter, canvas);
  FrameText("名称", HeaderTextSize, {ItemNameX, ItemHeaderY}, PivotMiddleLeft, canvas);
  FrameText("所持数", HeaderTextSize, {ItemCountX, ItemHeaderY}, PivotCenter, canvas);
  FrameText("金額", HeaderTextSize, {ItemPriceX, ItemHeaderY}, PivotMiddleRight, canvas);
  FrameText("所持金", HeaderTextSize, MoneyTitlePosition, PivotMiddleLeft, canvas);
  explanationText = FrameText("", TextSize, PositionExplanation, PivotMiddleLeft, canvas);
  moneyText = FrameText("", TextSize, MoneyPosition, PivotMiddleRight, canvas);
}

void SubScreenShop::ViewObject() {
  UpdateHoldings();
  SetSelectLocation(0);
}

void SubScreenShop::UpdateHoldings() {
  moneyText.SetText(fmt::format("{} 円", gameProperty.saveData.money));
  for (int row = 0; row < GetRowCount(); ++row) {
    shopItemCountList[row].SetText(std::to_string(stock.goods[row]->GetItemCount(gameProperty.saveData)));
  }
}

void SubScreenShop::Loop() {
  if (SpriteDialog* dialog = GetShownDialog()) dialog->Loop();
  scroll.ScrollLoop();
  bodyCanvas.ChangePositionY(ScreenHeight - scroll.GetOffset());
}

SpriteDialog* SubScreenShop::GetShownDialog() {
  if (notPurchaseDialog.IsDialogView()) return &notPurchaseDialog;
  return confirmDialog.IsDialogView() ? &confirmDialog : nullptr;
}

// The return button does not scroll and is tested as it stands. The rows are tested with the
// scroll offset taken off: at offset 54, row 1 with its middle at 186 is hit around 132. The check
// of BodyTouchRect keeps rows scrolled out of view from being hit.
std::optional<int> SubScreenShop::FindButton(Point position) {
  if (buyButtonList[GetRowCount()].IsWithinRange(position)) return GetRowCount();
  if (!Utility::CheckTouch(position, BodyTouchRect)) return std::nullopt;
  for (int row = 0; row < GetRowCount(); ++row) {
    if (buyButtonList[row].IsWithinRange(position, -static_cast<int>(scroll.GetOffset()))) return row;
  }
  return std::nullopt;
}

bool SubScreenShop::Touch(Point position) {
  if (!IsFullSize() || !gameProperty.input.isTouchBegin) return false;
  // The dialog takes the press even if it hits none of its buttons, so nothing beneath it reacts.
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->CursorSelect(position);
    return true;
  }
  for (SpriteButton* arrow : {&buttonUp, &buttonDown}) {
    if (!arrow->IsWithinRange(position)) continue;
    arrow->ButtonOn();
    return true;
  }
  const std::optional<int> location = FindButton(position);
  if (!location) return false;
  SetSelectLocation(*location);
  SelectLogic();
  return true;
}

bool SubScreenShop::TouchMove(Point position) {
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->CursorMove(position);
    return true;
  }
  // Rows sliding past a resting pointer must not change the selection.
  if (!IsFullSize() || scroll.IsScroll()) return false;
  const std::optional<int> location = FindButton(position);
  if (location) {
    SetSelectLocation(*location);
  } else if (IsReturnSelected()) {
    // Only the return button goes dark when the pointer leaves; a row stays lit, along with its
    // explanation.
    buyButtonList.Selected().ButtonOff();
  }
  return location.has_value();
}

bool SubScreenShop::TouchRelease(Point position) {
  // Both arrows hear of the release before any test, so it reaches them even when a dialog or a
  // running slide keeps the list from moving.
  const bool isUpFired = buttonUp.ButtonRelease(position);
  const bool isDownFired = buttonDown.ButtonRelease(position);
  if (GetShownDialog() || scroll.IsScroll()) return false;
  if (isUpFired) UpButtonLogic();
  if (isDownFired) DownButtonLogic();
  return isUpFired || isDownFired;
}

bool SubScreenShop::KeyDown(KeyCode keyCode) {
  if (SpriteDialog* dialog = GetShownDialog()) return dialog->KeyDown(keyCode);
  if (!IsFullSize()) return false;
  if (IsDecideKey(keyCode)) {
    buttonUp.ButtonOff();
    buttonDown.ButtonOff();
  } else if (keyCode != KeyCode::UpArrow && keyCode != KeyCode::DownArrow) {
    return false;
  } else if (!IsKeySleep()) {
    MoveByKey(keyCode == KeyCode::UpArrow ? -1 : 1);
    SetKeySleep();
  }
  return true;
}

bool SubScreenShop::KeyUp(KeyCode keyCode) {
  // Comes before the dialog check: MoveByKey may have lit the arrow, and the release must switch
  // it off even if a dialog has opened since.
  if (keyCode == KeyCode::UpArrow) buttonUp.ButtonOff();
  if (keyCode == KeyCode::DownArrow) buttonDown.ButtonOff();
  if (SpriteDialog* dialog = GetShownDialog()) return dialog->KeyUp(keyCode);
  if (!IsFullSize() || !IsDecideKey(keyCode)) return false;
  SelectLogic();
  return true;
}

void SubScreenShop::KeyNotPressed() {
  ClearKeySleep();
  confirmDialog.KeyNotPressed();
}

void SubScreenShop::SetSelectLocation(int location) {
  buyButtonList.Highlight(location);
  // Highlight has to run first, since IsReturnSelected reads the new location. The return button
  // has no entry in goods.
  explanationText.SetText(IsReturnSelected() ? "" : stock.goods[location]->GetItemDescription());
}

void SubScreenShop::SelectLogic() {
  if (IsReturnSelected()) {
    gameProperty.audio.PlaySound(SeKbn::CursorMove);
    CloseDialog();
    return;
  }
  gameProperty.audio.PlaySound(SeKbn::Select);
  const int row = buyButtonList.GetLocation();
  const SpriteBaseItem& good = *stock.goods[row];
  // If both money and quantity stand in the way, the player is told about the money.
  if (!good.IsPriceOk(gameProperty.saveData.money)) {
    notPurchaseDialog.OpenDialog({"", "お金が足りません"});
  } else if (!good.IsQuantityOk(gameProperty.saveData)) {
    notPurchaseDialog.OpenDialog({good.GetItemName() + "はこれ以上", "購入できません"});
  } else {
    confirmDialog.OpenDialog(row, {good.GetItemName() + "を購入します。"});
  }
}

// The dialog's number is the row that it named.
void SubScreenShop::TouchOkButton(int no, std::string_view /*str*/) {
  // Price and quantity are not tested again here: SelectLogic must have checked them before it
  // opened the dialog.
  const SpriteBaseItem& good = *stock.goods[no];
  gameProperty.saveData.money -= good.GetItemPrice();
  good.ItemGetCountUp(gameProperty.saveData);
  UpdateHoldings();
  confirmDialog.CloseDialog();
}

// Truncates, so during a slide a partly hidden row counts as the top one: offset 107 gives 1, and
// 108 gives 2.
int SubScreenShop::GetTopRow() const { return static_cast<int>(scroll.GetOffset()) / ItemListHeight; }

// Seven rows give 7 * 54 - 216 = 162, three rows of travel, and four give 0. Fewer would make it
// negative and break the clamp in ScrollRows, whose upper bound may not lie below its lower one.
float SubScreenShop::GetMaxScroll() const { return static_cast<float>(GetRowCount() * ItemListHeight - BodyHeight); }

void SubScreenShop::ScrollRows(int rows) {
  const float target = std::clamp(scroll.GetOffset() + static_cast<float>(rows * ItemListHeight), 0.0F, GetMaxScroll());
  if (scroll.IsScroll() || target == scroll.GetOffset()) return;
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
  scroll.SetScroll(target);
}

void SubScreenShop::SelectLastRow() {
  SetSelectLocation(GetRowCount() - 1);
  scroll.SetScroll(GetMaxScroll());
}

// The arrows move the list, and the selection only where it would leave the view.
void SubScreenShop::UpButtonLogic() {
  if (IsReturnSelected()) return SelectLastRow();
  const int row = buyButtonList.GetLocation();
  // With rows 2 to 5 in view and row 5 selected, the selection goes to 4 first, because the list
  // then shows rows 1 to 4.
  if (row >= GetTopRow() + ItemViewCount - 1) SetSelectLocation(row - 1);
  ScrollRows(-1);
}

void SubScreenShop::DownButtonLogic() {
  const int row = buyButtonList.GetLocation();
  // With row 2 on top and selected, the selection moves to 3 before row 2 scrolls out. The return
  // button's location lies beyond the rows, so it stays selected.
  if (row <= GetTopRow()) SetSelectLocation(row + 1);
  ScrollRows(1);
}

// The keys move the selection, and the list only where the selection would leave the view.
void SubScreenShop::MoveByKey(int rows) {
  const bool isUp = rows < 0;
  if (isUp && IsReturnSelected()) return SelectLastRow();
  const int from = buyButtonList.GetLocation();
  const int row = std::clamp(from + rows, 0, GetRowCount() - 1);
  SetSelectLocation(row);
  // With rows 0 to 3 in view, Down from 3 selects 4, and as 4 >= 0 + 4 the list follows by one
  // row.
  const bool leavesView = isUp ? row < GetTopRow() : row >= GetTopRow() + ItemViewCount;
  // Where the clamp held the selection at the first or last row, the list stays as it is.
  if (row != from + rows || !leavesView) return;
  (isUp ? buttonUp : buttonDown).ButtonOn();
  (isUp ? buttonDown : buttonUp).ButtonOff();
  ScrollRows(rows);
}

}  // namespace dolgaran
