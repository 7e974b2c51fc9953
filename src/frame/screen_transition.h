#pragma once

#include <optional>

#include "frame/screen_request.h"
#include "host/object.h"

namespace dolgaran {

// A screen's fade driver: a panel over the whole view, opaque until the screen has faded in.
class ScreenTransition {
 public:
  enum class Step { Running, FadedIn, FadedOut };

  ScreenTransition(FadeKbn initFadeKbn, Canvas canvas);

  void FadeIn();
  // A fade-out that is already running starts again. Without a record, the one given before is kept.
  void FadeOut(ScreenRequest request);

  bool IsFading() const { return state != State::Idle; }
  Step Execute();

  const ScreenRequest& GetRequest() const { return next; }

 private:
  enum class State { Idle, FadingIn, FadingOut };

  void DrawPanel();

  State state = State::Idle;
  FadeKbn fadeKbn;
  int fadeCnt;
  Panel fadePanel;
  ScreenRequest next;
};

}  // namespace dolgaran
