/*
 * Runs the opening and closing banners as a state machine that takes one step per ImageDrawLoop
 * call. START comes in, leaves and gives way to Normal; CLEAR comes in and then either ends the
 * stage or hands over to the bonus tally and its payout. The states share one frame counter, which
 * Wait resets when a state's time is up. The words must be drawn by InitStartClearDraw before a
 * banner runs, and the tally exists only if InitScoreDraw was called.
 */
#include "stage/banners/strings_manager.h"

#include <algorithm>

#include "frame/game_property.h"
#include "frame/utility.h"
#include "stage/banners/banner_cells.h"
#include "stage/sprite_character.h"
#include "stage/status/status_manager.h"

namespace dolgaran {
namespace {

constexpr int ImageStringOverY = 160;
constexpr int ImageStringUnderY = 240;
constexpr int StageStartX = -220;
constexpr int StageRestX = 320;
constexpr int StageNoX = 520;
constexpr int StartClearStartX = 920;
constexpr int StartClearRestX = 400;

// A word covers this fraction of its remaining way in a frame.
constexpr int StageSlideLag = 16;
constexpr int StartClearSlideLag = 12;

constexpr float QuickFade = 0.05F;
constexpr float SlowFade = 0.025F;

constexpr int StartClearDelay = 80;
constexpr int ImageStringWaitCountStart = 160;
constexpr int ImageStringWaitCountStartEnd = 120;
constexpr int ImageStringWaitCountScore = 60;
constexpr int ImageStringWaitCountEnd = 120;

}  // namespace

void StringsManager::Word::Change(float addX, float addAlpha) {
  x += addX;
  alpha = std::clamp(alpha + addAlpha, 0.0F, 1.0F);
  image.ChangePositionX(x);
  image.SetAlpha(alpha);
}

StringsManager::StringsManager(GameProperty& property, bool startDraw)
    : gameProperty(property),
      isStartBanner(startDraw),
      imageStringKbn(startDraw ? ImageStringKbn::Start : ImageStringKbn::Normal) {}

void StringsManager::InitStartClearDraw(Canvas canvas, int stageNo) {
  const auto draw = [&](const CharacterImageRange& cell, int x, int y) {
    Word word{Utility::DrawRawImage(gameProperty.image.strings, {x, y}, SheetRect(cell), canvas),
              static_cast<float>(x)};
    word.image.SetAlpha(0);
    return word;
  };
  imageStage = draw(ImageStageRect, StageStartX, ImageStringOverY);
  // Takes the units digit only, so the banner has room for a single figure.
  imageStageNo = draw(ImageNumberList[Utility::AskDigitNumber(stageNo, 1)], StageNoX, ImageStringOverY);
  imageStartClear = draw(isStartBanner ? ImageStartRect : ImageClearRect, StartClearStartX, ImageStringUnderY);
  imageStringWaitCnt = 0;
}

void StringsManager::InitScoreDraw(Canvas canvas, const StageBonus& bonus) {
  tally.emplace(bonus, gameProperty.image.strings, canvas);
}

void StringsManager::StartDrawClearString() {
  imageStringKbn = ImageStringKbn::Start;
  imageStringWaitCnt = 0;
  gameProperty.audio.PlayBGM(BgmKbn::Victory);
}

bool StringsManager::ImageDrawLoop(StatusManager& status) {
  switch (imageStringKbn) {
    case ImageStringKbn::Normal: break;
    case ImageStringKbn::Start:
      ComeIn();
      if (!Wait(ImageStringWaitCountStart)) break;
      if (isStartBanner) {
        imageStringKbn = ImageStringKbn::StartEnd;
        break;
      }
      // Without a tally the stage ends as soon as CLEAR has had its time.
      if (!tally) return true;
      HideBanner();
      imageStringKbn = ImageStringKbn::Bonus;
      break;
    case ImageStringKbn::StartEnd:
      Leave();
      if (!Wait(ImageStringWaitCountStartEnd)) break;
      HideBanner();
      imageStringKbn = ImageStringKbn::Normal;
      break;
    case ImageStringKbn::Bonus:
      // The short circuit keeps Wait from counting until Appear has no line left to move. The next
      // case holds its count back in the same way until the total is paid.
      if (!tally->Appear() && Wait(ImageStringWaitCountScore)) imageStringKbn = ImageStringKbn::TotalPoint;
      break;
    case ImageStringKbn::TotalPoint: return !PayOut(status) && Wait(ImageStringWaitCountEnd);
  }
  return false;
}

void StringsManager::ComeIn() {
  // The step shrinks with the distance left: the first is (320 + 220) / 16 = 33.75, and later ones
  // get ever smaller. The number beside it only fades in, over 40 frames.
  imageStage.Change((StageRestX - imageStage.x) / StageSlideLag, QuickFade);
  imageStageNo.Change(0, SlowFade);
  // Reads the counter that Wait advances after this call, so START or CLEAR sets off once the
  // count has passed 80.
  if (imageStringWaitCnt <= StartClearDelay) return;
  imageStartClear.Change((StartClearRestX - imageStartClear.x) / StartClearSlideLag, QuickFade);
}

void StringsManager::Leave() {
  // One step serves all three words, so the upper two leave to the right together while the lower
  // one goes left at the same pace.
  const float step = (ScreenWidth - imageStage.x) / StageSlideLag;
  imageStage.Change(step, -SlowFade);
  imageStageNo.Change(step, -SlowFade);
  imageStartClear.Change(-step, -SlowFade);
}

void StringsManager::HideBanner() {
  for (Word* word : {&imageStage, &imageStageNo, &imageStartClear}) word->image.SetActive(false);
}

// False when nothing was left to pay.
bool StringsManager::PayOut(StatusManager& status) {
  if (tally->IsPaid()) return false;
  // What leaves the tally goes straight into the saved experience, so the two numbers on screen
  // move in the same frame.
  gameProperty.saveData.experience += tally->Pay();
  status.SetExperienceText(gameProperty.saveData.experience);
  return true;
}

bool StringsManager::Wait(int frames) {
  // Compares before counting, so Wait(60) returns false 60 times and true on the 61st call.
  if (imageStringWaitCnt++ < frames) return false;
  imageStringWaitCnt = 0;
  return true;
}

}  // namespace dolgaran
