/*
 * Lets the player pick a fighting style or go back, by pointer or by keys. Both move one selection
 * in buttons through SetLocation, and SelectLogic then either closes the dialog or hands the
 * style's number to the owner. The press of a decide key only lights the button; its release makes
 * the choice.
 */
#include "screens/map/sub_screen_select_style.h"

#include <array>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "player/style_kbn.h"
#include "screens/help/help_texts.h"
#include "stage/status/style_cells.h"

namespace dolgaran {
namespace {

// The return button is added after the styles, so its location is one past the last style and must
// not index the style lists.
constexpr int LocationKbnReturn = StyleCount;
constexpr int TextSize = 20;
constexpr int ExplanationTextSize = 18;

// From the top-left corner of a box of this width, centred in the frame.
constexpr int ContentWidth = 330;
constexpr int LabelPositionY = 20;
constexpr std::array<Point, StyleCount + 1> ButtonPosition{{{20, 56}, {120, 56}, {220, 56}, {120, 140}}};
constexpr Point ExplanationPosition{20, 108};
constexpr Point IconOffset{44, 10};

}  // namespace

void SubScreenSelectStyle::InitDraw(Canvas canvas) {
  InitDrawFrame(DialogBackdrop::Dark, canvas);
  // InitDrawFrame must run first, as y is taken from the frame. With a ScreenWidth of 800, x would
  // be (800 - 330) / 2 = 235.
  const Point corner{(ScreenWidth - ContentWidth) / 2, frame.GetRect().y};
  FrameText("型を選択してください", TextSize, {ScreenWidth / 2, corner.y + LabelPositionY}, contentCanvas);
  for (int styleKbn = 0; styleKbn < StyleCount; ++styleKbn) {
    const Point position = corner + ButtonPosition[styleKbn];
    buttons.Add({StyleNameList[styleKbn], TextSize, position, ButtonKbn::Small}, contentCanvas, gameProperty);
    Utility::DrawRawImage(gameProperty.image.style, position + IconOffset, StyleImageRect[styleKbn], contentCanvas);
  }
  buttons.Add({"戻る", TextSize, corner + ButtonPosition[LocationKbnReturn], ButtonKbn::Small}, contentCanvas,
              gameProperty);
  explanationText = FrameText("", ExplanationTextSize, corner + ExplanationPosition, PivotTopLeft, contentCanvas);
  buttons.InitDrawCursor(LocationKbnReturn, contentCanvas, gameProperty);
}

void SubScreenSelectStyle::CloseDialog() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  SpriteDialog::CloseDialog();
}

void SubScreenSelectStyle::Loop() {
  if (IsValidDialogControl()) buttons.Cursor().Loop();
  SpriteDialog::Loop();
}

bool SubScreenSelectStyle::CursorMove(Point touchPosition) {
  const std::optional<int> location = buttons.Find(touchPosition);
  if (!IsValidDialogControl() || !location) return false;
  SetLocation(*location);
  return true;
}

bool SubScreenSelectStyle::CursorSelect(Point touchPosition) {
  // CursorMove fails where no button lies, so a touch beside the buttons cannot choose the one
  // still highlighted.
  if (!CursorMove(touchPosition)) return false;
  SelectLogic();
  return true;
}

bool SubScreenSelectStyle::KeyDown(KeyCode keyCode) {
  if (!IsValidDialogControl()) return false;
  if (IsDecideKey(keyCode)) {
    buttons.Selected().ButtonOn();
  } else if (!IsArrowKey(keyCode)) {
    return false;
  } else if (!keySleep.IsKeySleep()) {
    MoveByArrow(keyCode);
    keySleep.SetKeySleep();
  }
  return true;
}

bool SubScreenSelectStyle::KeyUp(KeyCode keyCode) {
  if (!IsValidDialogControl()) return false;
  if (IsDecideKey(keyCode)) {
    SelectLogic();
  } else if (keyCode == KeyCode::Escape) {
    CloseDialog();
  } else {
    return false;
  }
  return true;
}

// With three styles, Right from location 2 wraps to 0 and Left from 0 wraps to 2. The return
// button is 3, so from there Right also gives 0 and Left gives 2. Up and Down switch between the
// return button and the style last left that way.
void SubScreenSelectStyle::MoveByArrow(KeyCode arrow) {
  constexpr int LastStyle = StyleCount - 1;
  const int location = buttons.GetLocation();
  if (arrow == KeyCode::RightArrow) {
    SetLocation(location < LastStyle ? location + 1 : 0);
  } else if (arrow == KeyCode::LeftArrow) {
    SetLocation(location > 0 ? location - 1 : LastStyle);
  } else if (location == LocationKbnReturn) {
    SetLocation(lastSelectLocationKbn);
  } else {
    lastSelectLocationKbn = location;
    SetLocation(LocationKbnReturn);
  }
}

void SubScreenSelectStyle::SetLocation(int location) {
  buttons.Highlight(location);
  explanationText.SetText(location == LocationKbnReturn ? "" : StyleExplanationStringList[location]);
}

void SubScreenSelectStyle::SelectLogic() {
  // CloseDialog plays its own sound, so this path leaves before the one below.
  if (buttons.GetLocation() == LocationKbnReturn) return CloseDialog();
  gameProperty.audio.PlaySound(SeKbn::Select);
  iSelectStyle.TouchOkButton(buttons.GetLocation());
}

}  // namespace dolgaran
