/*
 * Animates a centred picture by changing its scale a step per Loop call. Open and Close only set
 * the direction; Loop moves the scale and settles the state at either end.
 */
#include "frame/widgets/pop_up_frame.h"

#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int DialogX = ScreenWidth / 2;
constexpr int DialogY = ScreenHeight / 2;
constexpr float DialogInitScale = 0.2F;
constexpr float DialogAddScale = 0.1F;

}  // namespace

void PopUpFrame::InitDraw(const Texture& picture, Canvas canvas) {
  state = State::Hidden;
  dialogImage = Utility::DrawImage(picture, {DialogX, DialogY}, PivotCenter, canvas);
  dialogImage.ChangeObjectScale(DialogInitScale, DialogInitScale);
  dialogImage.SetActive(false);
}

void PopUpFrame::Open() {
  // The scale is left alone, so a frame reopened while shrinking grows on from its current size.
  state = State::Growing;
  dialogImage.SetActive(true);
}

void PopUpFrame::Close() {
  // A hidden frame must stay hidden, or IsShown would report it as shown until the next Loop.
  if (IsShown()) state = State::Shrinking;
}

bool PopUpFrame::Loop() {
  if (state == State::Growing) {
    // A frame that is opened again while at full size has no further to grow.
    if (dialogImage.GetScale().x < 1) AddScale(DialogAddScale);
    // From 0.2 it takes about eight steps of 0.1. Float sums may miss 1 slightly, hence no test
    // for equality.
    if (dialogImage.GetScale().x >= 1) state = State::Open;
    return IsOpen();
  }
  if (state == State::Shrinking) {
    AddScale(-DialogAddScale);
    if (dialogImage.GetScale().x <= DialogInitScale) state = State::Hidden;
    dialogImage.SetActive(IsShown());
  }
  return false;
}

Rect PopUpFrame::GetRect() const {
  // Taken from the unscaled cut-out, so the result is the same while the frame grows or shrinks.
  const Rect picture = dialogImage.GetRawImageRect();
  return {DialogX - picture.width / 2, DialogY - picture.height / 2, picture.width, picture.height};
}

void PopUpFrame::AddScale(float step) {
  const float scale = dialogImage.GetScale().x + step;
  dialogImage.ChangeObjectScale(scale, scale);
}

}  // namespace dolgaran
