/*
 * Walks through a series of questions and turns the answers into a new run. All steps are drawn at
 * once, and locationKbn names the one that takes input. An answer is not copied anywhere: it is
 * the location that the step's button list keeps, and StartGame reads the locations back when the
 * last needed answer is in. Button order therefore has to match the tables here, because a
 * location serves directly as hero, style, difficulty, category or stage index.
 */
#include "screens/shikato/screen_shikato_select.h"

#include <fmt/format.h>

#include <string>

#include "frame/utility.h"
#include "player/hero_limits.h"
#include "screens/common/menu_look.h"
#include "stage/stage_kbn.h"
#include "stage/status/status_manager.h"
#include "stage/status/style_cells.h"
#include "stage/story_flow.h"

namespace dolgaran {
namespace {

// Views its text and does not own it. The stage labels view a temporary string, which lives only
// until the statement that calls add has finished.
struct Caption {
  std::string_view text;
  Point position;
};

// In the order of LocationKbn, which indexes it in InitDraw.
constexpr std::array<Caption, 5> StepLabelList{{
    {"キャラクター選択", {140, 32}},
    {"型選択", {400, 32}},
    {"難易度選択", {200, 112}},
    {"ゲーム形式選択", {200, 182}},
    {"ステージ選択", {200, 252}},
}};

constexpr std::array<Point, HeroCount> CharacterSelectPositionList{{{140, 56}, {240, 56}}};
constexpr Rect CharaFaceRect{0, 14, 48, 40};
constexpr Point CharaFaceOffset{46, 4};

constexpr std::array<Point, StyleCount> StyleSelectPositionList{{{400, 56}, {500, 56}, {600, 56}}};
constexpr Point StyleImageOffset{22, 10};

constexpr std::array<Caption, 5> DifficultySelectList{{
    {"Easy", {150, 136}},
    {"Normal", {250, 136}},
    {"Hard", {350, 136}},
    {"Crazy", {450, 136}},
    {"Hell", {550, 136}},
}};
// How many entries of DifficultySelectList are offered, by gameProgressKbn. A value of 2 gives 4,
// so Easy to Crazy; no count may exceed that list's length.
constexpr std::array DifficultyCountByProgress{3, 3, 4, 5};

constexpr int StageCategorySelectKbnOverall = 0;
constexpr std::array<Caption, 2> StageCategorySelectList{
    {{"全てのステージ", {150, 206}}, {"個別のステージのみ", {450, 206}}}};
// This table and the next are indexed by the answer to StageCategory: a run of all stages starts
// with 5 lives, a single stage with 2.
constexpr std::array StageCategoryInitLife{5, 2};
// A single stage is played as if it came after the ninth, so that its clear ends the run.
constexpr std::array StageCategoryScenarioKbn{0, 1000};

constexpr std::array<Point, StageCount> StageIndividualSelectPositionList{
    {{165, 276}, {265, 276}, {365, 276}, {465, 276}, {565, 276}, {220, 332}, {320, 332}, {420, 332}, {520, 332}}};
constexpr int StageRowCount = 5;
constexpr std::array<int, StageCount> StageInitLevelList{1, 2, 3, 4, 5, 6, 8, 10, 12};

}  // namespace

ScreenShikatoSelect::ScreenShikatoSelect(GameProperty& property, FadeKbn fadeKbn) : ScreenBase(property, fadeKbn) {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenShikatoSelect::InitDraw() {
  DrawTitleBackdrop(gameProperty, mainCanvas);
  for (int location = 0; location < LocationCount; ++location) {
    const Caption& label = StepLabelList[location];
    steps[location].label = FrameText(label.text, TextSize, label.position, PivotTopLeft, mainCanvas);
  }
  InitDrawPictureButtons();
  InitDrawTextButtons();
  // Disable works on the cursor as well as the buttons, so it comes after both are drawn. Nothing
  // is answered yet, so each step turns fully grey before the first is enabled.
  for (SelectStep& step : steps) {
    step.buttons.InitDrawCursor(0, mainCanvas, gameProperty);
    step.Disable();
  }
  returnButton = SpriteButton({.label = "戻る", .position = ReturnPosition}, mainCanvas, gameProperty);
  steps[locationKbn].Enable();
}

// Each picture is pushed together with its button, so that a button's location also finds its
// picture in SelectStep::Disable.
void ScreenShikatoSelect::InitDrawPictureButtons() {
  for (int charaKbn = 0; charaKbn < HeroCount; ++charaKbn) {
    const Point corner = CharacterSelectPositionList[charaKbn];
    const Texture face = gameProperty.LoadTexture(ImagePathMyCharaFace[charaKbn]);
    steps[Character].buttons.Add({std::to_string(charaKbn), TextSize, corner, ButtonKbn::Small}, mainCanvas,
                                 gameProperty);
    steps[Character].pictures.push_back(
        Utility::DrawRawImage(face, corner + CharaFaceOffset, CharaFaceRect, mainCanvas));
  }
  for (int styleKbn = 0; styleKbn < StyleCount; ++styleKbn) {
    const Point corner = StyleSelectPositionList[styleKbn];
    steps[Style].buttons.Add({.position = corner, .kbn = ButtonKbn::Small}, mainCanvas, gameProperty);
    steps[Style].pictures.push_back(Utility::DrawRawImageLeft(gameProperty.image.style, corner + StyleImageOffset,
                                                              StyleImageRect[styleKbn], mainCanvas));
  }
}

void ScreenShikatoSelect::InitDrawTextButtons() {
  const auto add = [this](LocationKbn location, Caption caption, ButtonKbn kbn) {
    steps[location].buttons.Add({caption.text, TextSize, caption.position, kbn}, mainCanvas, gameProperty);
  };
  const int difficultyCount = DifficultyCountByProgress[static_cast<int>(gameProperty.optionData.gameProgressKbn)];
  for (int no = 0; no < difficultyCount; ++no) add(Difficult, DifficultySelectList[no], ButtonKbn::Small);
  for (const Caption& category : StageCategorySelectList) add(StageCategory, category, ButtonKbn::Large);
  for (int no = 0; no < StageCount; ++no) {
    add(StageIndividual, {fmt::format("Stage {}", no + 1), StageIndividualSelectPositionList[no]}, ButtonKbn::Small);
  }
}

bool ScreenShikatoSelect::CursorMove(Point position) {
  returnButton.ButtonOff();
  return returnButton.ButtonTouch(position) || steps[locationKbn].buttons.Hover(position);
}

bool ScreenShikatoSelect::CursorSelect(Point position) {
  if (returnButton.IsWithinRange(position)) ReturnLogic();
  steps[locationKbn].isSelect = true;
  if (!steps[locationKbn].buttons.Hover(position)) return false;
  SelectLogic();
  return true;
}

// A decide key is reported as handled but acts on release, in KeyUp. The arrow keys work within
// the current step and never change it.
bool ScreenShikatoSelect::KeyDown(KeyCode keyCode) {
  if (IsKeySleep() || IsDecideKey(keyCode)) return true;
  ButtonList& buttons = steps[locationKbn].buttons;
  switch (keyCode) {
    case KeyCode::RightArrow: buttons.Highlight(buttons.GetNeighbour(1)); break;
    case KeyCode::LeftArrow: buttons.Highlight(buttons.GetNeighbour(-1)); break;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow: UpDownLogic(); break;
    default: return false;
  }
  InvalidKeyBarrage();
  return true;
}

// Only the stages have two rows. The lower is a button shorter, so the upper row's last goes to the lower row's last.
void ScreenShikatoSelect::UpDownLogic() {
  if (locationKbn != StageIndividual) return;
  ButtonList& buttons = steps[locationKbn].buttons;
  // Index 4 ends the upper row. Adding 5 would give 9, one past the last stage at 8, so the cursor
  // is sent to 8 directly.
  const bool isUpperRowEnd = buttons.GetLocation() == StageRowCount - 1;
  buttons.Highlight(isUpperRowEnd ? StageCount - 1 : buttons.GetNeighbour(StageRowCount));
}

bool ScreenShikatoSelect::KeyUp(KeyCode keyCode) {
  if (!IsDecideKey(keyCode)) return false;
  SelectLogic();
  return true;
}

void ScreenShikatoSelect::SelectLogic() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  // Set before SetLocation, as Disable reads it to keep the chosen answer lit.
  steps[locationKbn].isSelect = true;
  if (locationKbn == StageIndividual) {
    StartGame(GetAnswer(StageIndividual));
  } else if (locationKbn == StageCategory && GetAnswer(StageCategory) == StageCategorySelectKbnOverall) {
    // Playing all stages needs no fifth answer and starts with the first stage.
    StartGame(0);
  } else {
    SetLocation(locationKbn + 1);
  }
}

void ScreenShikatoSelect::ReturnLogic() {
  if (locationKbn == Character) return ReturnToTitle();
  gameProperty.audio.PlaySound(SeKbn::Select);
  SetLocation(locationKbn - 1);
}

// The old step is disabled while locationKbn still points to it. Enable clears the new step's
// isSelect, so going back reopens a question as unanswered.
void ScreenShikatoSelect::SetLocation(int location) {
  steps[locationKbn].Disable();
  locationKbn = location;
  steps[locationKbn].Enable();
}

void ScreenShikatoSelect::StartGame(int stageIndex) {
  const int charaKbn = GetAnswer(Character);
  const int category = GetAnswer(StageCategory);
  gameProperty.audio.StartFadeOutBGM();
  gameProperty.image.ChangeMyCharacter(charaKbn);

  SaveData& save = gameProperty.saveData;
  // InitSaveData goes first: the fields below are set on top of it, and maxPower is read from the
  // record afterwards. The third stage played singly has index 2, so it gets 1000 + 2 *
  // StepsPerChapter and level 3.
  save.InitSaveData();
  save.scenarioKbn = StageCategoryScenarioKbn[category] + stageIndex * StepsPerChapter;
  save.level = StageInitLevelList[stageIndex];
  save.styleKbn = GetAnswer(Style);
  save.offence = ShikatoOffence[stageIndex];
  save.defence = ShikatoDefence[stageIndex];
  PlayCountUp(charaKbn, save.styleKbn);

  // Adding the answer to Easy relies on the difficulties being consecutive in GameModeKbn, in
  // button order; Hard is Easy + 2.
  FadeOutBlack(ScreenKbn::Main, TransitionData{.Mode = static_cast<int>(GameModeKbn::Easy) + GetAnswer(Difficult),
                                               .StageKbn = StageStartStageKbnList[stageIndex],
                                               .CharacterKbn = charaKbn,
                                               .LifeCount = StageCategoryInitLife[category],
                                               .Power = save.maxPower,
                                               .Energy = EnergyMax});
}

// At the cap the options are not written either, as nothing has changed.
void ScreenShikatoSelect::PlayCountUp(int charaKbn, int styleKbn) {
  int& playCount = gameProperty.optionData.playCount[OptionData::BoardIndex(charaKbn, styleKbn)];
  if (playCount >= OptionData::PlayCountMax) return;
  ++playCount;
  gameProperty.SaveOptionData();
}

}  // namespace dolgaran
