/*
 * Shows the help as one wide canvas whose x follows the strip's offset, so page n is in view at
 * -ScreenWidth * n. A drag changes the offset directly and picks a page when it ends; buttons and
 * arrow keys come through TurnPage, and both ways meet in SlideToPage. dragX holds the last x of a
 * drag and is empty when there is none. It is never set during a slide: Touch refuses to start a
 * drag then, and SlideToPage clears it.
 */
#include "screens/help/screen_help.h"

#include <algorithm>
#include <string>

#include "frame/utility.h"
#include "screens/common/menu_look.h"

namespace dolgaran {
namespace {

constexpr Rect BodyRect{0, 130, 800, 220};
constexpr int FooterPositionY = 362;
constexpr int CounterTextSize = 24;
constexpr float PageTurnDistance = 100;

constexpr Point PageNumberPosition{385, FooterPositionY};
constexpr Point SlashPosition{400, FooterPositionY};
constexpr Point PageCountPosition{440, FooterPositionY};
constexpr ButtonLayout LeftButton{
    .position = {150, FooterPositionY}, .kbn = ButtonKbn::Left, .margins = {25, 10, 55, 30}};
constexpr ButtonLayout RightButton{
    .position = {600, FooterPositionY}, .kbn = ButtonKbn::Right, .margins = {55, 10, 25, 30}};

constexpr float GetPageOffset(int page) { return static_cast<float>(-ScreenWidth * page); }

}  // namespace

ScreenHelp::ScreenHelp(GameProperty& property, FadeKbn fadeKbn)
    : PagedScreen(property, fadeKbn, KeyCode::LeftArrow, KeyCode::RightArrow) {}

void ScreenHelp::InitDraw() {
  DrawMenuBackdrop(gameProperty, mainCanvas);
  Utility::DrawText("Help", TextSizeTitle, TitlePosition, mainCanvas);
  pageCounter = Utility::DrawNumberText(pageCnt + 1, CounterTextSize, PageNumberPosition, mainCanvas);
  Utility::DrawText("/", CounterTextSize, SlashPosition, mainCanvas);
  Utility::DrawNumberText(helpManager.GetPageCount(), CounterTextSize, PageCountPosition, mainCanvas);
  InitDrawButtons(LeftButton, RightButton);

  pageAllCanvas = mainCanvas.CreateCanvas();
  helpManager.DrawPages(pageAllCanvas);
}

void ScreenHelp::Loop() {
  strip.ScrollLoop();
  // Needed even when nothing slides, because a drag changes the offset too.
  pageAllCanvas.ChangePositionX(strip.GetOffset());
}

bool ScreenHelp::Touch(Point position) {
  if (strip.IsScroll()) return false;
  if (Utility::CheckTouch(position, BodyRect)) dragX = position.x;
  TouchButtons(position);
  return true;
}

bool ScreenHelp::TouchMove(Point position) {
  if (strip.IsScroll()) return false;
  if (!dragX) {
    buttons.PressOnlyAt(position);
    return false;
  }
  // Adds only the movement since the last event, so dragX must follow each time. The ends have no
  // stop here; the release brings the strip back.
  strip.SetOffset(strip.GetOffset() + position.x - *dragX);
  dragX = position.x;
  return true;
}

bool ScreenHelp::TouchRelease(Point position) {
  if (strip.IsScroll()) return false;
  if (!dragX) return ReleaseButtons(position);
  SlideRelease(position.x);
  return true;
}

bool ScreenHelp::TouchCancel(Point position) {
  // A cancelled touch ends its drag like a release, or the strip would be left between two pages.
  if (dragX) SlideRelease(position.x);
  return false;
}

bool ScreenHelp::TurnPage(int direction) {
  const int page = pageCnt + direction;
  if (strip.IsScroll() || page < 0 || page >= helpManager.GetPageCount()) return false;
  SlideToPage(page);
  return true;
}

void ScreenHelp::SlideRelease(float x) {
  // Measured from where the page rests, with the last stretch that TouchMove has not added yet. A
  // drag of 100 goes back a page and -101 goes on, but -100 stays.
  const float dragged = strip.GetOffset() + (x - *dragX) - GetPageOffset(pageCnt);
  const int step = dragged >= PageTurnDistance ? -1 : dragged < -PageTurnDistance ? 1 : 0;
  // On the first page a drag to the right gives -1, which becomes 0, so the page slides back into
  // place.
  SlideToPage(std::clamp(pageCnt + step, 0, helpManager.GetPageCount() - 1));
}

void ScreenHelp::SlideToPage(int page) {
  pageCnt = page;
  pageCounter.SetText(std::to_string(page + 1));
  dragX.reset();
  // After a tap without movement the target equals the offset, and the next ScrollLoop ends the
  // slide.
  strip.SetScroll(GetPageOffset(page));
}

}  // namespace dolgaran
