#pragma once

#include <array>

#include "frame/screen_base.h"
#include "screens/shikato/select_step.h"

namespace dolgaran {

// The set-up of a story-free run. It asks, one after another, for the hero, the style, the difficulty, whether to play
// all stages, and if not, which one; the last answer starts the run.
class ScreenShikatoSelect final : public ScreenBase {
 public:
  ScreenShikatoSelect(GameProperty& property, FadeKbn fadeKbn);

 private:
  enum LocationKbn { Character, Style, Difficult, StageCategory, StageIndividual, LocationCount };

  void InitDraw() override;
  bool Touch(Point touchPosition) override { return CursorMove(touchPosition); }
  bool TouchMove(Point touchPosition) override { return CursorMove(touchPosition); }
  bool MouseMove(Point touchPosition) override { return CursorMove(touchPosition); }
  bool TouchRelease(Point touchPosition) override { return CursorSelect(touchPosition); }
  bool MouseClick(Point touchPosition) override { return CursorSelect(touchPosition); }
  bool KeyDown(KeyCode keyCode) override;
  bool KeyUp(KeyCode keyCode) override;
  void BackKey() override { ReturnLogic(); }

  void InitDrawPictureButtons();
  void InitDrawTextButtons();
  bool CursorMove(Point position);
  bool CursorSelect(Point position);
  void UpDownLogic();
  void SelectLogic();
  void ReturnLogic();
  void SetLocation(int location);
  int GetAnswer(LocationKbn location) const { return steps[location].buttons.GetLocation(); }
  void StartGame(int stageIndex);
  void PlayCountUp(int charaKbn, int styleKbn);

  std::array<SelectStep, LocationCount> steps;
  int locationKbn = Character;
  SpriteButton returnButton;
};

}  // namespace dolgaran
