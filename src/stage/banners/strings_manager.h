#pragma once

#include <optional>

#include "host/object.h"
#include "stage/banners/bonus_tally.h"

namespace dolgaran {

class GameProperty;
class StatusManager;

enum class ImageStringKbn {
  Normal,      // No banner.
  Start,       // START or CLEAR comes in.
  StartEnd,    // START leaves.
  Bonus,       // The tally's lines appear.
  TotalPoint,  // Its total is paid out.
};

// The banners that open and close a stage. They also decide when the fight may run and when the stage is over.
class StringsManager {
 public:
  // An area shows START from its first frame, or CLEAR at its end, or neither.
  StringsManager(GameProperty& property, bool startDraw);

  void InitStartClearDraw(Canvas canvas, int stageNo);
  void InitScoreDraw(Canvas canvas, const StageBonus& bonus);
  void StartDrawClearString();

  // One frame; true once, when the stage is over.
  bool ImageDrawLoop(StatusManager& status);

  ImageStringKbn GetImageStringKbn() const { return imageStringKbn; }
  bool IsPossibleInputKey() const {
    return imageStringKbn == ImageStringKbn::Normal || imageStringKbn == ImageStringKbn::StartEnd;
  }
  bool IsPossibleLoop() const { return imageStringKbn != ImageStringKbn::Start; }

 private:
  // One picture of the banner.
  struct Word {
    Image image;
    float x = 0;
    float alpha = 0;

    void Change(float addX, float addAlpha);
  };

  void ComeIn();
  void Leave();
  void HideBanner();
  bool PayOut(StatusManager& status);
  // Counts a frame; true, and counting anew, once that many have passed.
  bool Wait(int frames);

  GameProperty& gameProperty;
  const bool isStartBanner;
  ImageStringKbn imageStringKbn;
  int imageStringWaitCnt = 0;
  Word imageStage;
  Word imageStageNo;
  Word imageStartClear;
  std::optional<BonusTally> tally;
};

}  // namespace dolgaran
