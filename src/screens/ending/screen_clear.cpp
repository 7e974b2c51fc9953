/*
 * Stops the music, shows one picture and fades to the high scores on a touch, a click, a decide
 * key or Back. The character and mode are kept from the entry data because the score transition
 * needs them.
 */
#include "screens/ending/screen_clear.h"

#include "frame/utility.h"

namespace dolgaran {

ScreenClear::ScreenClear(GameProperty& property, FadeKbn fadeKbn, const TransitionData& data)
    : ScreenBase(property, fadeKbn), charaKbn(data.CharacterKbn), styleKbn(data.Mode) {
  gameProperty.audio.StopBGM();
}

void ScreenClear::InitDraw() {
  Utility::DrawFillView(Colors::White, mainCanvas);
  Utility::DrawImage(gameProperty.LoadTexture("Image/help/final"), {ScreenWidth / 2, 0}, mainCanvas);
}

void ScreenClear::BackKey() {
  // Ignored during a fade, so Back starts no second transition.
  if (!IsFade()) TransitionNextScreen();
}

bool ScreenClear::TransitionNextScreen() {
  FadeOutBlack(ScreenKbn::Highscore, TransitionData::ForScore(charaKbn, styleKbn));
  return true;
}

}  // namespace dolgaran
