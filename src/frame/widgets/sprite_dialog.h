#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/widgets/frame_text.h"
#include "frame/widgets/input_field.h"
#include "frame/widgets/key_sleep.h"
#include "frame/widgets/pop_up_frame.h"
#include "frame/widgets/sprite_button.h"
#include "frame/widgets/sprite_cursor.h"
#include "host/key_code.h"

namespace dolgaran {

class GameProperty;

// Hears a dialog's OK. The dialog stays open: it is for the listener to close it, or to leave the screen.
class ISpriteDialog {
 public:
  // The number that the dialog was opened with, and the text of its field if it has one.
  virtual void TouchOkButton(int no, std::string_view str) = 0;
  // Typing was ended with Done.
  virtual void InputFieldEndEdit(std::string_view /*str*/) {}

 protected:
  ~ISpriteDialog() = default;
};

using DialogLines = std::vector<std::string>;

enum class DialogButtons { Ok, OkCancel };
enum class DialogBackdrop { Clear, Dark };

// The modal dialog: a few centred lines or a text field, with OK and perhaps CANCEL. It takes input only while it is
// fully open, and every input handler says whether it used the event.
class SpriteDialog {
 public:
  explicit SpriteDialog(GameProperty& property) : gameProperty(property) {}
  virtual ~SpriteDialog() = default;

  // Each builds the dialog hidden, in place of whatever it was before. The number of lines is fixed from then on.
  void InitDraw(const DialogLines& lines, int textSize, DialogButtons buttons, DialogBackdrop backdrop, Canvas canvas);
  void InitDrawInputField(std::string_view text, int textSize, DialogBackdrop backdrop, Canvas canvas);

  // Without a listener, OK just closes the dialog.
  void RegisterSpriteDialog(ISpriteDialog* listener) { iSpriteDialog = listener; }

  // Lines that are given replace the first ones; the rest stay.
  void OpenDialog(const DialogLines& lines = {});
  void OpenDialog(int no, const DialogLines& lines = {});
  void OpenTextFieldDialog(std::string_view text);
  virtual void CloseDialog();
  // Replaces all the lines, emptying those that are not given.
  void SetText(DialogLines lines);

  bool IsDialogView() const { return frame.IsShown(); }
  bool IsValidDialogControl() const { return frame.IsOpen(); }
  bool IsCancelView() const { return dialogCancelButton.has_value(); }

  virtual void Loop();

  // Lights the button under the point.
  virtual bool CursorMove(Point touchPosition);
  // Chooses the button under the point.
  virtual bool CursorSelect(Point touchPosition);
  virtual bool KeyDown(KeyCode keyCode);
  virtual bool KeyUp(KeyCode keyCode);
  void KeyNotPressed() { keySleep.ClearKeySleep(); }

 protected:
  static constexpr int KeySleepCountMax = 30;

  // For dialogs with contents of their own: draws the backdrop and the frame, and an empty canvas for the contents.
  // That canvas shows exactly while the dialog is fully open.
  void InitDrawFrame(DialogBackdrop backdrop, Canvas canvas);

  GameProperty& gameProperty;
  PopUpFrame frame;
  Canvas contentCanvas;
  KeySleep keySleep{KeySleepCountMax};

 private:
  enum class LocationKbn { Ok, Cancel };

  void InitDrawButtons(DialogButtons buttons, int y);
  void ReplaceLines(const DialogLines& lines);
  std::optional<LocationKbn> FindButton(Point position) const;
  SpriteButton& GetButton(LocationKbn location);
  void ShowPressed(std::optional<LocationKbn> location);
  void SetLocation(LocationKbn location);
  void SelectLogic();
  bool IsTyping() const { return inputField && inputField->IsFocused(); }
  void TypingLoop();

  Canvas dialogCanvas;
  Panel blackWallpaper;
  std::vector<FrameText> dialogLabel;
  SpriteButton dialogOkButton;
  std::optional<SpriteButton> dialogCancelButton;
  std::optional<InputField> inputField;
  SpriteCursor cursor;
  LocationKbn locationKbn = LocationKbn::Cancel;
  ISpriteDialog* iSpriteDialog = nullptr;
  KeySet spentKeys;  // Still down from opening the dialog or from ending the typing: their release means nothing.
  int dialogNo = 0;
};

}  // namespace dolgaran
