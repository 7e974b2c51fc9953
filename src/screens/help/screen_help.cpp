#include "screens/help/screen_help.h"

#include <algorithm>
#include <string>

#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr Rect BodyRect{0, 130, 800, 220};
constexpr int FooterPositionY = 362;
constexpr int CounterTextSize = 24;
constexpr float PageTurnDistance = 100;

constexpr std::array<ButtonLayout, 3> ButtonLayoutList{{
    {.position = {600, FooterPositionY}, .kbn = ButtonKbn::Right, .margins = {55, 10, 25, 30}},
    {.position = {150, FooterPositionY}, .kbn = ButtonKbn::Left, .margins = {25, 10, 55, 30}},
    {.label = "タイトルへ戻る", .position = ScreenBase::ReturnPosition},
}};

constexpr float GetPageOffset(int page) { return static_cast<float>(-ScreenWidth * page); }

}  // namespace

void ScreenHelp::InitDraw() {
  Utility::DrawText("Help", TextSizeTitle, TitlePosition, mainCanvas);
  pageCounter = Utility::DrawNumberText(pageCnt + 1, CounterTextSize, {385, FooterPositionY}, mainCanvas);
  Utility::DrawText("/", CounterTextSize, {400, FooterPositionY}, mainCanvas);
  Utility::DrawNumberText(helpManager.GetPageCount(), CounterTextSize, {440, FooterPositionY}, mainCanvas);
  for (const ButtonLayout& layout : ButtonLayoutList) buttons.Add(layout, mainCanvas, gameProperty);
  buttons.InitDrawCursor(Return, mainCanvas, gameProperty);

  pageAllCanvas = mainCanvas.CreateCanvas();
  helpManager.DrawPages(pageAllCanvas);
}

void ScreenHelp::Loop() {
  strip.ScrollLoop();
  pageAllCanvas.ChangePositionX(strip.GetOffset());
}

bool ScreenHelp::Touch(Point position) {
  if (strip.IsScroll()) return false;
  if (Utility::CheckTouch(position, BodyRect)) dragX = position.x;
  for (SpriteButton& button : buttons) button.ButtonTouch(position);
  return true;
}

bool ScreenHelp::TouchMove(Point position) {
  if (strip.IsScroll()) return false;
  if (!dragX) {
    buttons.PressOnlyAt(position);
    return false;
  }
  strip.SetOffset(strip.GetOffset() + position.x - *dragX);
  dragX = position.x;
  return true;
}

bool ScreenHelp::TouchRelease(Point position) {
  if (strip.IsScroll()) return false;
  if (dragX) {
    SlideRelease(position.x);
    return true;
  }
  for (const Button button : {Next, Previous, Return}) {
    if (!buttons[button].ButtonRelease(position)) continue;
    SelectLogic(button);
    return true;
  }
  return false;
}

bool ScreenHelp::TouchCancel(Point position) {
  if (dragX) SlideRelease(position.x);
  return false;
}

bool ScreenHelp::KeyDown(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    buttons.PressOnly(Return);
    return true;
  }
  if (keyCode != KeyCode::RightArrow && keyCode != KeyCode::LeftArrow) return false;
  if (IsKeySleep()) return true;
  const Button arrow = keyCode == KeyCode::RightArrow ? Next : Previous;
  buttons[arrow].ButtonOn();
  SelectLogic(arrow);
  SetKeySleep();
  return true;
}

bool ScreenHelp::KeyUp(KeyCode keyCode) {
  if (IsDecideKey(keyCode)) {
    SelectLogic(Return);
  } else if (keyCode == KeyCode::RightArrow || keyCode == KeyCode::LeftArrow) {
    buttons[keyCode == KeyCode::RightArrow ? Next : Previous].ButtonOff();
  } else {
    return false;
  }
  return true;
}

void ScreenHelp::SelectLogic(Button button) {
  if (button == Return) return ReturnToTitle();
  const int page = pageCnt + (button == Next ? 1 : -1);
  if (strip.IsScroll() || page < 0 || page >= helpManager.GetPageCount()) return;
  SlideToPage(page);
  gameProperty.audio.PlaySound(SeKbn::CursorMove);
}

void ScreenHelp::SlideRelease(float x) {
  const float dragged = strip.GetOffset() + (x - *dragX) - GetPageOffset(pageCnt);
  const int step = dragged >= PageTurnDistance ? -1 : dragged < -PageTurnDistance ? 1 : 0;
  SlideToPage(std::clamp(pageCnt + step, 0, helpManager.GetPageCount() - 1));
}

void ScreenHelp::SlideToPage(int page) {
  pageCnt = page;
  pageCounter.SetText(std::to_string(page + 1));
  dragX.reset();
  strip.SetScroll(GetPageOffset(page));
}

}  // namespace dolgaran
