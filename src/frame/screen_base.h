#pragma once

#include <optional>
#include <string_view>

#include "frame/footer/drawing_battery.h"
#include "frame/footer/drawing_current_time.h"
#include "frame/game_property.h"
#include "frame/screen_request.h"
#include "frame/screen_transition.h"
#include "frame/widgets/key_sleep.h"
#include "frame/widgets/sprite_dialog.h"

namespace dolgaran {

// The base of every screen. From the bottom up a screen is its own content, its modal dialog, the fade panel and the
// footer. Input is dropped while it fades, goes to the dialog while that shows, and otherwise reaches its handlers.
class ScreenBase : protected KeySleep {
 public:
  static constexpr int TextSizeTitle = 32;
  static constexpr int TextSize = 20;
  static constexpr int TextSizeDialog = 24;
  static constexpr Point TitlePosition{400, 52};    // The top centre of a menu's heading.
  static constexpr Point ReturnPosition{280, 400};  // The corner of a menu's return button.

  ScreenBase(GameProperty& property, FadeKbn fadeKbn);
  virtual ~ScreenBase();
  ScreenBase(const ScreenBase&) = delete;
  ScreenBase& operator=(const ScreenBase&) = delete;

  // One frame. Once the screen has faded out, gives the screen to put in its place.
  std::optional<ScreenRequest> MainLoop(bool isBackKeyPressed);
  // Refreshes the footer.
  void DrawingLoop();

  // The routers, for the input poll. Those with a result say whether the event was used.
  void MainTouch(Point position);
  void MainTouchMove(Point position);
  void MainTouchRelease(Point position);
  void MainTouchCancel(Point position);
  bool MainMouseClick(Point position);
  bool MainMouseClickContinue(Point position);
  bool MainMouseRelease(Point position);
  void MainMouseMove(Point position);
  void MainKeyDown(KeyCode keyCode);
  void MainKeyUp(KeyCode keyCode);
  void MainKeyNotPressed();

  bool IsInitLoop() const { return isInitLoop; }
  bool IsFade() const { return screenTransition.IsFading(); }
  bool IsDialogView() const { return spriteDialog.IsDialogView() || saveFailureDialog.IsDialogView(); }

 protected:
  // Runs once, in the screen's first frame.
  virtual void InitDraw() {}
  // Runs in every later frame, unless the screen is fading or its dialog shows.
  virtual void Loop() {}
  virtual void FinishFade() {}

  // A touch began, or rests: gameProperty.input tells which.
  virtual bool Touch(Point /*touchPosition*/) { return true; }
  virtual bool TouchMove(Point /*touchPosition*/) { return false; }
  virtual bool TouchRelease(Point /*touchPosition*/) { return false; }
  virtual bool TouchCancel(Point /*touchPosition*/) { return false; }
  virtual bool MouseClick(Point /*touchPosition*/) { return false; }
  virtual bool MouseClickContinue(Point /*touchPosition*/) { return false; }
  virtual bool MouseMove(Point /*touchPosition*/) { return false; }
  virtual bool MouseRelease(Point /*touchPosition*/) { return false; }
  // Comes in every frame while the key is held. The stick arrives as the arrow keys.
  virtual bool KeyDown(KeyCode /*keyCode*/) { return false; }
  virtual bool KeyUp(KeyCode /*keyCode*/) { return false; }
  // A frame without handled input.
  virtual void KeyNotPressed() {}
  // The system's back key, which also comes during fades and under the dialog. By default it leads to the title.
  virtual void BackKey();

  void FadeOutBlack(ScreenKbn afterScreenKbn, std::optional<TransitionData> data = std::nullopt);
  void FadeOutWhite(ScreenKbn afterScreenKbn, std::optional<TransitionData> data = std::nullopt);
  // With the select sound, as a menu's return button does.
  void ReturnToTitle();

  void RegisterSpriteDialog(ISpriteDialog* listener) { spriteDialog.RegisterSpriteDialog(listener); }
  void InitDrawDialog(const DialogLines& lines);
  void InitDrawOkCancelDialog(const DialogLines& lines);
  void InitDrawTitleReturnDialog();
  void InitDrawInputFieldDialog(std::string_view text);
  void OpenDialog() { spriteDialog.OpenDialog(); }
  void OpenInputFieldDialog(std::string_view text) { spriteDialog.OpenTextFieldDialog(text); }
  void CloseDialog() { spriteDialog.CloseDialog(); }

  // Turns a finished story or run into its unlock, and gives the lines that announce it.
  std::optional<DialogLines> ProgressGameKbn();

  GameProperty& gameProperty;
  Canvas mainCanvas;
  SpriteDialog spriteDialog;

 private:
  static constexpr int KeySleepCountMax = 30;

  SpriteDialog* GetShownDialog();
  void TellOfOptionSaveFailure();
  template <typename Event>
  bool Route(Event event, bool (SpriteDialog::*toDialog)(Event), bool (ScreenBase::*toScreen)(Event));

  Canvas dialogCanvas;
  Canvas frontCanvas;
  SpriteDialog saveFailureDialog;
  ScreenTransition screenTransition;
  DrawingCurrentTime drawingCurrentTime;
  DrawingBattery drawingBattery;
  bool isInitLoop = true;
};

}  // namespace dolgaran
