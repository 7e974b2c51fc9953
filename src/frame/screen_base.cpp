/*
 * Runs a screen frame by frame. The first MainLoop call only draws the screen and starts its
 * fade-in; later calls advance the fade, then the visible dialog or the screen's own Loop, then
 * the back key, until a finished fade-out hands back the request for the next screen. Input events
 * go through Route, which checks for a fade and a visible dialog before a handler hears of them,
 * except mouse releases and idle frames, which make their own tests.
 */
#include "frame/screen_base.h"

#include <array>
#include <utility>

namespace dolgaran {
namespace {

struct Unlock {
  GameProgressKbn from;
  int scenarioKbn;
  GameProgressKbn to;
  const char* firstLine;
  const char* secondLine;
};

// Each step starts from the progress the one before leads to, so unlocks come in this order and
// none can be skipped: reaching ScenarioKbnClearHard while still at Init changes nothing.
constexpr std::array<Unlock, 3> UnlockList{{
    {GameProgressKbn::Init, SaveData::ScenarioKbnClearStory, GameProgressKbn::ClearStory,  //
     "STORY SHIKATO MODE", " が追加されました"},
    {GameProgressKbn::ClearStory, SaveData::ScenarioKbnClearHard, GameProgressKbn::ClearHard,  //
     "難易度設定に", "「CRAZY」モードが追加されました"},
    {GameProgressKbn::ClearHard, SaveData::ScenarioKbnClearCrazy, GameProgressKbn::ClearCrazy,  //
     "難易度設定に", "「HELL」モードが追加されました"},
}};

}  // namespace

// Members are built in the order the class declares them, so frontCanvas exists before the fade
// panel and the footer drawings that are given it.
ScreenBase::ScreenBase(GameProperty& property, FadeKbn fadeKbn)
    : KeySleep(KeySleepCountMax),
      gameProperty(property),
      mainCanvas(Canvas(property.host.view).CreateCanvas()),
      spriteDialog(property),
      dialogCanvas(Canvas(property.host.view).CreateCanvas()),
      frontCanvas(Canvas(property.host.view).CreateCanvas()),
      saveFailureDialog(property),
      screenTransition(fadeKbn, frontCanvas),
      drawingCurrentTime(property, frontCanvas),
      drawingBattery(property, frontCanvas) {}

ScreenBase::~ScreenBase() {
  for (Canvas layer : {mainCanvas, dialogCanvas, frontCanvas}) layer.Destroy();
}

std::optional<ScreenRequest> ScreenBase::MainLoop(bool isBackKeyPressed) {
  if (isInitLoop) {
    // InitDraw is virtual, so it waits for the first frame; called from the constructor it would
    // run this class's empty version.
    InitDraw();
    screenTransition.FadeIn();
    isInitLoop = false;
    return std::nullopt;
  }

  gameProperty.audio.BgmFadeOut();
  gameProperty.audio.CheckFinishedAndNextBGMPlay();

  // Kept from before the fade advances, so that Loop still rests in the frame in which the fade-in
  // ends and first runs in a later one.
  const bool wasFading = IsFade();
  if (wasFading) {
    const ScreenTransition::Step step = screenTransition.Execute();
    if (step == ScreenTransition::Step::FadedOut) return screenTransition.GetRequest();
    if (step == ScreenTransition::Step::FadedIn) FinishFade();
  }

  if (!IsFade() && !IsDialogView() && gameProperty.TakeOptionSaveFailure()) TellOfOptionSaveFailure();
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->Loop();
  } else if (!wasFading) {
    Loop();
  }

  if (isBackKeyPressed) BackKey();
  return std::nullopt;
}

void ScreenBase::DrawingLoop() {
  drawingCurrentTime.DrawCurrentTime();
  drawingBattery.DrawBattery();
}

// The failure notice goes first if both dialogs are open, and the screen's own gets its turn after
// it closes.
SpriteDialog* ScreenBase::GetShownDialog() {
  if (saveFailureDialog.IsDialogView()) return &saveFailureDialog;
  return spriteDialog.IsDialogView() ? &spriteDialog : nullptr;
}

// Gives false during a fade, as for an unused event. The call through toScreen is still virtual,
// so a derived screen's override runs.
template <typename Event>
bool ScreenBase::Route(Event event, bool (SpriteDialog::*toDialog)(Event), bool (ScreenBase::*toScreen)(Event)) {
  if (IsFade()) return false;
  SpriteDialog* dialog = GetShownDialog();
  return dialog ? (dialog->*toDialog)(event) : (this->*toScreen)(event);
}

void ScreenBase::MainTouch(Point position) { Route(position, &SpriteDialog::CursorMove, &ScreenBase::Touch); }

void ScreenBase::MainTouchMove(Point position) { Route(position, &SpriteDialog::CursorMove, &ScreenBase::TouchMove); }

void ScreenBase::MainTouchRelease(Point position) {
  Route(position, &SpriteDialog::CursorSelect, &ScreenBase::TouchRelease);
}

void ScreenBase::MainTouchCancel(Point position) {
  Route(position, &SpriteDialog::CursorSelect, &ScreenBase::TouchCancel);
}

bool ScreenBase::MainMouseClick(Point position) {
  return Route(position, &SpriteDialog::CursorSelect, &ScreenBase::MouseClick);
}

bool ScreenBase::MainMouseClickContinue(Point position) {
  return Route(position, &SpriteDialog::CursorSelect, &ScreenBase::MouseClickContinue);
}

bool ScreenBase::MainMouseRelease(Point position) { return !IsFade() && !IsDialogView() && MouseRelease(position); }

void ScreenBase::MainMouseMove(Point position) { Route(position, &SpriteDialog::CursorMove, &ScreenBase::MouseMove); }

void ScreenBase::MainKeyDown(KeyCode keyCode) { Route(keyCode, &SpriteDialog::KeyDown, &ScreenBase::KeyDown); }

void ScreenBase::MainKeyUp(KeyCode keyCode) { Route(keyCode, &SpriteDialog::KeyUp, &ScreenBase::KeyUp); }

// Not gated by the fade, so the key sleep is also cleared while one runs.
void ScreenBase::MainKeyNotPressed() {
  ClearKeySleep();
  if (SpriteDialog* dialog = GetShownDialog()) {
    dialog->KeyNotPressed();
  } else {
    KeyNotPressed();
  }
}

void ScreenBase::BackKey() { ReturnToTitle(); }

void ScreenBase::FadeOutBlack(ScreenKbn afterScreenKbn, std::optional<TransitionData> data) {
  screenTransition.FadeOut({afterScreenKbn, FadeKbn::Black, std::move(data)});
}

void ScreenBase::FadeOutWhite(ScreenKbn afterScreenKbn, std::optional<TransitionData> data) {
  screenTransition.FadeOut({afterScreenKbn, FadeKbn::White, std::move(data)});
}

void ScreenBase::ReturnToTitle() {
  gameProperty.audio.PlaySound(SeKbn::Select);
  FadeOutBlack(ScreenKbn::Title);
}

void ScreenBase::InitDrawDialog(const DialogLines& lines) {
  spriteDialog.InitDraw(lines, TextSizeDialog, DialogButtons::Ok, DialogBackdrop::Dark, dialogCanvas);
}

void ScreenBase::InitDrawOkCancelDialog(const DialogLines& lines) {
  spriteDialog.InitDraw(lines, TextSizeDialog, DialogButtons::OkCancel, DialogBackdrop::Dark, dialogCanvas);
}

void ScreenBase::InitDrawTitleReturnDialog() { InitDrawOkCancelDialog({"タイトルへ戻ります", "よろしいですか？"}); }

void ScreenBase::InitDrawInputFieldDialog(std::string_view text) {
  spriteDialog.InitDrawInputField(text, TextSizeDialog, DialogBackdrop::Dark, dialogCanvas);
}

// Uses a dialog of its own, so the text and listener the screen gave spriteDialog stay in place.
void ScreenBase::TellOfOptionSaveFailure() {
  saveFailureDialog.InitDraw({"設定と記録を", "保存できませんでした"}, TextSizeDialog, DialogButtons::Ok,
                             DialogBackdrop::Dark, dialogCanvas);
  saveFailureDialog.OpenDialog();
}

std::optional<DialogLines> ScreenBase::ProgressGameKbn() {
  GameProgressKbn& progress = gameProperty.optionData.gameProgressKbn;
  for (const Unlock& unlock : UnlockList) {
    if (progress != unlock.from || gameProperty.saveData.scenarioKbn != unlock.scenarioKbn) continue;
    // progress refers into the option data, so the save below includes the new value, and a second
    // call no longer matches this entry.
    progress = unlock.to;
    gameProperty.SaveOptionData();
    return DialogLines{unlock.firstLine, unlock.secondLine};
  }
  return std::nullopt;
}

}  // namespace dolgaran
