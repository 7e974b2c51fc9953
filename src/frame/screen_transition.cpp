/*
 * Fades a screen by counting a panel's opacity down from FadeMaxCount to 0 or up again, one step
 * per Execute, and holds the request for the screen that comes next.
 */
#include "frame/screen_transition.h"

#include <utility>

#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int FadeMaxCount = 12;

}  // namespace

ScreenTransition::ScreenTransition(FadeKbn initFadeKbn, Canvas canvas)
    : fadeKbn(initFadeKbn), fadeCnt(FadeMaxCount), fadePanel(Utility::DrawFillView(Colors::Black, canvas)) {
  DrawPanel();
}

void ScreenTransition::FadeIn() {
  // A screen that found it cannot run may have asked to leave while it drew itself.
  if (state == State::Idle) state = State::FadingIn;
}

void ScreenTransition::FadeOut(ScreenRequest request) {
  // A request without data takes over the data of an earlier one, which would otherwise be lost
  // when next is overwritten.
  if (!request.data) request.data = std::move(next.data);
  next = std::move(request);
  state = State::FadingOut;
  fadeKbn = next.fadeKbn;
  fadeCnt = 0;
}

ScreenTransition::Step ScreenTransition::Execute() {
  fadeCnt += state == State::FadingOut ? 1 : -1;
  // Count 12 is still drawn, fully opaque; the step to 13 reports the end, so the full colour has
  // had its frame.
  if (fadeCnt > FadeMaxCount) return Step::FadedOut;
  DrawPanel();
  if (fadeCnt > 0) return Step::Running;
  state = State::Idle;
  return Step::FadedIn;
}

void ScreenTransition::DrawPanel() {
  const Color color = fadeKbn == FadeKbn::White ? Colors::White : Colors::Black;
  fadePanel.SetColor(color.WithAlpha(static_cast<float>(fadeCnt) / FadeMaxCount));
  fadePanel.SetActive(fadeCnt > 0);
}

}  // namespace dolgaran
