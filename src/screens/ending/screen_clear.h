#pragma once

#include "frame/screen_base.h"

namespace dolgaran {

// The picture that rewards a finished Hell run. Every way out leads to the high scores, which record the run.
class ScreenClear final : public ScreenBase {
 public:
  ScreenClear(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data);

 private:
  void InitDraw() override;
  bool Touch(Point /*position*/) override { return TransitionNextScreen(); }
  bool MouseClick(Point /*position*/) override { return TransitionNextScreen(); }
  bool KeyDown(KeyCode keyCode) override { return IsDecideKey(keyCode) && TransitionNextScreen(); }
  void BackKey() override;

  bool TransitionNextScreen();

  const int charaKbn;
  const int styleKbn;
};

}  // namespace dolgaran
