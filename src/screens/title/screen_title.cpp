/*
 * Runs the title in three phases: a blinking prompt, a short slide that brings in the buttons, and
 * a menu that takes choices. A touch release, click or key leaves the prompt, and Loop carries the
 * slide through to the menu. Progress and saved games decide how many rows of the entry table
 * become buttons, and a button's location serves as LocationKbn and table index alike. While the
 * load screen's dialog is open, touches, moves and clicks go to it instead of the buttons.
 * Starting and resuming a game both leave through StartStory.
 */
#include "screens/title/screen_title.h"

#include <array>

#include "frame/utility.h"
#include "screens/common/arrow_targets.h"

namespace dolgaran {
namespace {

// The menu's entries, in the order in which they become available.
enum LocationKbn { NormalStart, Help, NameInput, KeyConfig, Option, Exit, NormalLoad, StoryShikato, Highscore };

// Selects both the button count and the column of yByLayout. Each layout shows a leading run of
// the table, so an entry that unlocks later must also stand later in LocationKbn.
enum Layout { FirstStart, GameSaved, StoryCleared };

// How many entries each layout has.
constexpr std::array GameProgressKbnButtonView{6, 7, 9};

struct Entry {
  std::string_view label;
  int textSize;
  ButtonKbn kbn;
  int startX;
  std::array<int, GameProgressKbnButtonView.size()> yByLayout;
  int moveX;  // Per frame of the slide.
  ArrowTargets arrows;
};

// A y of 0 belongs to a layout that leaves the entry out: NormalLoad has index 6, just past the
// six buttons of FirstStart.
constexpr std::array<Entry, 9> EntryList{{
    {"ゲーム　スタート", 20, ButtonKbn::Large, 200, {220, 180, 150}, 20, {NormalLoad, NormalLoad, Option, Option}},
    {"Help", 20, ButtonKbn::Small, 150, {60, 60, 60}, -10, {Exit, NameInput, NormalStart, NormalStart}},
    {"Name", 20, ButtonKbn::Small, 150, {120, 120, 120}, -7, {Help, KeyConfig, NormalStart, NormalStart}},
    {"KeyConfig", 14, ButtonKbn::Small, 150, {180, 180, 180}, -4, {NameInput, Option, NormalLoad, NormalLoad}},
    {"Option", 18, ButtonKbn::Small, 150, {240, 240, 240}, -1, {KeyConfig, Exit, NormalLoad, NormalLoad}},
    {"Exit", 20, ButtonKbn::Small, 150, {300, 300, 300}, -6, {Option, Help, StoryShikato, StoryShikato}},
    {"ゲーム　ロード", 20, ButtonKbn::Large, 200, {0, 260, 220}, 15, {NormalStart, NormalStart, Option, Option}},
    {"Story Shikato Mode", 18, ButtonKbn::Large, 200, {0, 0, 290}, 10, {NormalLoad, NormalLoad, Option, Option}},
    {"ハイスコア", 20, ButtonKbn::Middle, 80, {0, 0, 370}, 5, {Exit, Help, StoryShikato, StoryShikato}},
}};

constexpr Point TitleImagePosition{400, 60};
constexpr Point TouchScreenTextPosition{400, 350};
constexpr Point LogoTextPosition{400, 425};
constexpr int TouchScreenTextSize = 24;
constexpr int PreparationCountMax = 10;
constexpr int FlashingChangeCount = 50;
constexpr float BehindMenuAlpha = 0.5F;

}  // namespace

ScreenTitle::ScreenTitle(GameProperty& property, FadeKbn fadeKbn)
    : ButtonScreen(property, fadeKbn), loadScreen(property, *this) {
  gameProperty.audio.PlayBGM(BgmKbn::Main);
}

void ScreenTitle::InitDraw() {
  // Runs before InitDrawButtons, which chooses its layout from gameProgressKbn. The lines it may
  // return are held back until the rest is drawn, and then open as a dialog.
  const std::optional<DialogLines> unlockLines = ProgressGameKbn();
  titleImage = Utility::DrawImage(gameProperty.LoadTexture("Image/title"), TitleImagePosition, mainCanvas);
  InitDrawButtons();
  touchScreenText = Utility::DrawText("please touch screen", TouchScreenTextSize, TouchScreenTextPosition, mainCanvas);
  logoText = Utility::DrawText(gameProperty.settings.creditNotice, TextSize, LogoTextPosition, mainCanvas);
  loadScreen.InitDraw(mainCanvas);
  if (unlockLines) {
    InitDrawDialog(*unlockLines);
    OpenDialog();
  }
  gameProperty.adsManager.BannerShow();
}

void ScreenTitle::InitDrawButtons() {
  const bool isStoryCleared = gameProperty.optionData.gameProgressKbn != GameProgressKbn::Init;
  const Layout layout = isStoryCleared ? StoryCleared : loadScreen.IsValidSaveData() ? GameSaved : FirstStart;
  for (int location = 0; location < GameProgressKbnButtonView[layout]; ++location) {
    const Entry& entry = EntryList[location];
    const Point position{entry.startX, entry.yByLayout[layout]};
    buttons.Add({entry.label, entry.textSize, position, entry.kbn}, mainCanvas, gameProperty).SetTrance(0);
  }
  buttons.InitDrawCursor(NormalStart, mainCanvas, gameProperty);
  buttons.Cursor().SetActive(false);
}

void ScreenTitle::Loop() {
  loadScreen.CommonDialogLoop();
  if (titleKbn == TitleKbn::Preparation) PreparationLoop();
  // The prompt toggles on every 51st frame, when the counter passes 50. Outside Init the counter
  // stands still, so a prompt hidden by StartPreparation stays hidden.
  if (titleKbn == TitleKbn::Init && ++flashingCount > FlashingChangeCount) {
    flashingCount = 0;
    touchScreenText.SetActive(!touchScreenText.IsActive());
  }
}

// True only for the one call that leaves Init. Callers stop there, so the input that brings in the
// menu does not also press a button in it.
bool ScreenTitle::StartPreparation() {
  if (titleKbn != TitleKbn::Init) return false;
  titleKbn = TitleKbn::Preparation;
  titleImage.SetAlpha(BehindMenuAlpha);
  logoText.SetAlpha(BehindMenuAlpha);
  touchScreenText.SetActive(false);
  return true;
}

// Takes 11 frames, as preparationCount runs from 0 to 10: SetTrance receives 0, 0.1 and so on up
// to 1, and each button moves 11 times. The start button goes from x 200 to 200 + 11 * 20 = 420,
// Help from 150 to 40. The cursor appears only once the buttons have arrived.
void ScreenTitle::PreparationLoop() {
  for (int location = 0; location < buttons.GetCount(); ++location) {
    buttons[location].SetTrance(static_cast<float>(preparationCount) / PreparationCountMax);
    buttons[location].MovePosition(EntryList[location].moveX, 0);
  }
  if (++preparationCount <= PreparationCountMax) return;
  titleKbn = TitleKbn::Select;
  buttons.Select(NormalStart);
  buttons.Cursor().SetActive(true);
}

bool ScreenTitle::Touch(Point touchPosition) {
  return loadScreen.IsDialogOpen() ? loadScreen.CursorSelectLogic(touchPosition) : ButtonScreen::Touch(touchPosition);
}

bool ScreenTitle::TouchMove(Point touchPosition) {
  return loadScreen.IsDialogOpen() ? loadScreen.CursorMoveLogic(touchPosition) : ButtonScreen::TouchMove(touchPosition);
}

bool ScreenTitle::TouchRelease(Point touchPosition) {
  return StartPreparation() || ButtonScreen::TouchRelease(touchPosition);
}

bool ScreenTitle::MouseClick(Point touchPosition) {
  if (loadScreen.IsDialogOpen()) return loadScreen.CursorSelectLogic(touchPosition);
  return StartPreparation() || ButtonScreen::MouseClick(touchPosition);
}

bool ScreenTitle::KeyUp(KeyCode keyCode) { return StartPreparation() || ButtonScreen::KeyUp(keyCode); }

void ScreenTitle::BackKey() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  FadeOutBlack(ScreenKbn::Finish);
}

std::optional<int> ScreenTitle::GetArrowTarget(KeyCode arrow) {
  const int target = EntryList[buttons.GetLocation()].arrows.For(arrow);
  // An arrow may name an entry that this layout lacks. From Exit to StoryShikato (7), a menu of
  // seven buttons gives NormalLoad (6), and a menu of six gives NormalStart.
  if (target < buttons.GetCount()) return target;
  // Not available yet: the nearest large button above it stands in.
  return NormalLoad < buttons.GetCount() ? NormalLoad : NormalStart;
}

void ScreenTitle::SelectLogic() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  switch (buttons.GetLocation()) {
    case NormalStart: return StartGame();
    case Help: return FadeOutBlack(ScreenKbn::Help);
    case NameInput: return FadeOutBlack(ScreenKbn::NameInput);
    case KeyConfig: return FadeOutBlack(ScreenKbn::KeyConfig);
    case Option: return FadeOutBlack(ScreenKbn::Option);
    case Exit: return FadeOutBlack(ScreenKbn::Finish);
    case NormalLoad: return loadScreen.OpenDialog();
    case StoryShikato: gameProperty.adsManager.BannerHide(); return FadeOutBlack(ScreenKbn::StoryShikato);
    case Highscore: return FadeOutBlack(ScreenKbn::Highscore);
  }
}

void ScreenTitle::TouchOkButton() {
  // A record whose scenarioKbn is 0 has no scene to resume, so it begins a new game, which also
  // resets the save data.
  if (gameProperty.saveData.scenarioKbn == 0) return StartGame();
  StartStory(ResumeEvent);
}

// The reset comes before the opening event is requested. Resuming skips this method, and so keeps
// the loaded data.
void ScreenTitle::StartGame() {
  gameProperty.audio.StartFadeOutBGM();
  gameProperty.saveData.InitSaveData();
  StartStory(OpeningEvent);
}

void ScreenTitle::StartStory(StoryEvent event) {
  gameProperty.adsManager.BannerHide();
  gameProperty.image.ChangeMyCharacter(0);
  FadeOutBlack(ScreenKbn::Event, TransitionData::ForEvent(event.script, event.eventKbn));
}

}  // namespace dolgaran
