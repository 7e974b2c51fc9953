/*
 * Builds a modal dialog, runs its opening and turns touches and keys into a choice of OK or
 * CANCEL. One of the InitDraw methods must run first, since they make the parts that the rest
 * works on. Opening only starts the frame: Loop has to run until the frame is open before the
 * contents show and the input handlers react. Touches and arrow keys both store their choice in
 * locationKbn, and SelectLogic acts on it.
 */
#include "frame/widgets/sprite_dialog.h"

#include <algorithm>
#include <cstddef>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr int DialogTextX = 400;
constexpr int DialogButtonX = 355;
constexpr int DialogButtonSpaceWidth = 70;
constexpr int DialogTextAreaUpDownSpace = 24;
constexpr int DialogTextButtonSpace = 16;
constexpr int TextSizeCancel = 16;
constexpr Color WallpaperColor = Colors::Black.WithAlpha(0.5F);

}  // namespace

void SpriteDialog::InitDraw(const DialogLines& lines, int textSize, DialogButtons buttons, DialogBackdrop backdrop,
                            Canvas canvas) {
  InitDrawFrame(backdrop, canvas);
  const Rect box = frame.GetRect();
  // The height left for the lines: a box 300 high gives 300 - 48 - 16 - 50 = 186, so three lines
  // stand 62 apart.
  const int textHeight =
      box.height - 2 * DialogTextAreaUpDownSpace - DialogTextButtonSpace - SpriteButton::ButtonHeight;
  int y = box.y + DialogTextAreaUpDownSpace;
  for (const std::string& line : lines) {
    dialogLabel.emplace_back(line, textSize, Point{DialogTextX, y}, contentCanvas);
    // The division drops its remainder, which moves the buttons up by that much. With no lines it
    // never runs, so it cannot divide by zero.
    y += textHeight / static_cast<int>(lines.size());
  }
  InitDrawButtons(buttons, y + DialogTextAreaUpDownSpace);
}

void SpriteDialog::InitDrawInputField(std::string_view text, int textSize, DialogBackdrop backdrop, Canvas canvas) {
  InitDrawFrame(backdrop, canvas);
  const Rect box = frame.GetRect();
  InitDrawButtons(DialogButtons::OkCancel, box.y + box.height - DialogTextAreaUpDownSpace - SpriteButton::ButtonHeight);
  // Overrides the CANCEL that InitDrawButtons has just chosen, so a decide key answers OK.
  SetLocation(LocationKbn::Ok);
  const Point center{DialogTextX, box.y + DialogTextAreaUpDownSpace + 2 * textSize};
  inputField.emplace(text, textSize, center, contentCanvas, gameProperty.host.device);
}

void SpriteDialog::InitDrawFrame(DialogBackdrop backdrop, Canvas canvas) {
  // Takes down the earlier build and empties the optional parts, since the other methods ask those
  // parts which kind of dialog this is.
  dialogCanvas.Destroy();
  dialogLabel.clear();
  dialogCancelButton.reset();
  inputField.reset();

  dialogCanvas = canvas.CreateCanvas();
  if (backdrop == DialogBackdrop::Dark) blackWallpaper = Utility::DrawFillView(WallpaperColor, dialogCanvas);
  blackWallpaper.SetActive(false);
  frame.InitDraw(gameProperty.image.dialog, dialogCanvas);
  contentCanvas = dialogCanvas.CreateCanvas();
  contentCanvas.SetActive(false);
}

void SpriteDialog::InitDrawButtons(DialogButtons buttons, int y) {
  const bool hasCancel = buttons == DialogButtons::OkCancel;
  // With both buttons, OK stands at x 355 + 70 = 425 and CANCEL at 285; alone, OK stays at 355.
  const int spread = hasCancel ? DialogButtonSpaceWidth : 0;
  const ButtonLayout ok{.label = "OK", .position = {DialogButtonX + spread, y}, .kbn = ButtonKbn::Small};
  const ButtonLayout cancel{"CANCEL", TextSizeCancel, {DialogButtonX - spread, y}, ButtonKbn::Small};
  dialogOkButton = SpriteButton(ok, contentCanvas, gameProperty);
  if (hasCancel) dialogCancelButton.emplace(cancel, contentCanvas, gameProperty);
  cursor = SpriteCursor({}, gameProperty, contentCanvas);
  // The new cursor has not been placed yet, so this must follow both it and the buttons whose
  // position it takes.
  SetLocation(hasCancel ? LocationKbn::Cancel : LocationKbn::Ok);
}

void SpriteDialog::OpenDialog(const DialogLines& lines) {
  ReplaceLines(lines);
  // The key that opened the dialog may still be down; without this its release could reach KeyUp
  // and choose a button.
  spentKeys = gameProperty.input.downKeys;
  frame.Open();
  blackWallpaper.SetActive(true);
}

void SpriteDialog::OpenDialog(int no, const DialogLines& lines) {
  dialogNo = no;
  OpenDialog(lines);
}

void SpriteDialog::OpenTextFieldDialog(std::string_view text) {
  if (inputField) inputField->SetText(text);
  OpenDialog();
}

void SpriteDialog::CloseDialog() {
  frame.Close();
  blackWallpaper.SetActive(false);
  contentCanvas.SetActive(false);
  if (inputField) inputField->SetFocus(false);
}

void SpriteDialog::SetText(DialogLines lines) {
  lines.resize(dialogLabel.size());
  ReplaceLines(lines);
}

void SpriteDialog::ReplaceLines(const DialogLines& lines) {
  for (std::size_t line = 0; line < std::min(lines.size(), dialogLabel.size()); ++line) {
    dialogLabel[line].SetText(lines[line]);
  }
}

void SpriteDialog::Loop() {
  // Forgets a spent key once it is up. The KeyUp for that release has to arrive before this, or it
  // would count as a choice.
  spentKeys = spentKeys & gameProperty.input.downKeys;
  if (frame.IsOpen()) {
    cursor.Loop();
    if (IsTyping()) TypingLoop();
  } else if (frame.Loop()) {
    contentCanvas.SetActive(true);
    if (inputField) inputField->SetFocus(true);
  }
}

void SpriteDialog::TypingLoop() {
  inputField->Loop(gameProperty.input.text);
  if (!gameProperty.input.text.done) return;
  inputField->SetFocus(false);
  // A key that ended the typing may still be down, and its release must not also choose a button.
  spentKeys = gameProperty.input.downKeys;
  // A copy, since the listener may build the dialog anew.
  if (iSpriteDialog) iSpriteDialog->InputFieldEndEdit(std::string(inputField->GetText()));
}

bool SpriteDialog::CursorMove(Point touchPosition) {
  if (!IsValidDialogControl()) return false;
  const std::optional<LocationKbn> location = FindButton(touchPosition);
  ShowPressed(location);
  if (location) SetLocation(*location);
  return location.has_value();
}

bool SpriteDialog::CursorSelect(Point touchPosition) {
  if (!IsValidDialogControl()) return false;
  if (inputField) {
    // A touch outside the field ends the typing and goes on to the buttons, so one touch can leave
    // the field and choose OK.
    inputField->SetFocus(inputField->IsWithinRange(touchPosition));
    if (IsTyping()) return true;
  }
  const std::optional<LocationKbn> location = FindButton(touchPosition);
  if (!location) return false;
  SetLocation(*location);
  SelectLogic();
  return true;
}

bool SpriteDialog::KeyDown(KeyCode keyCode) {
  if (!IsValidDialogControl() || IsTyping()) return false;
  if (IsDecideKey(keyCode)) {
    if (!spentKeys.Contains(keyCode)) ShowPressed(locationKbn);
    return true;
  }
  if (keyCode != KeyCode::RightArrow && keyCode != KeyCode::LeftArrow) return false;
  // A held arrow counts as used but moves nothing while the sleep lasts.
  if (keySleep.IsKeySleep()) return true;
  if (IsCancelView()) {
    GetButton(locationKbn).ButtonOff();
    SetLocation(locationKbn == LocationKbn::Ok ? LocationKbn::Cancel : LocationKbn::Ok);
  }
  keySleep.SetKeySleep();
  return true;
}

bool SpriteDialog::KeyUp(KeyCode keyCode) {
  if (!IsValidDialogControl() || spentKeys.Contains(keyCode)) return false;
  if (keyCode == KeyCode::Tab && inputField) {
    // Tab is handled whether or not the field has the focus, so it leads both into the field and
    // out of it.
    inputField->SetFocus(!IsTyping());
  } else if (IsDecideKey(keyCode) && !IsTyping()) {
    SelectLogic();
  } else if (keyCode == KeyCode::Escape) {
    // While typing, Escape counts as used but leaves the dialog open.
    if (!IsTyping()) CloseDialog();
  } else {
    return false;
  }
  return true;
}

std::optional<SpriteDialog::LocationKbn> SpriteDialog::FindButton(Point position) const {
  if (dialogOkButton.IsWithinRange(position)) return LocationKbn::Ok;
  if (dialogCancelButton && dialogCancelButton->IsWithinRange(position)) return LocationKbn::Cancel;
  return std::nullopt;
}

SpriteButton& SpriteDialog::GetButton(LocationKbn location) {
  // Falls back to OK when there is no CANCEL, so the empty optional is never read.
  return location == LocationKbn::Cancel && dialogCancelButton ? *dialogCancelButton : dialogOkButton;
}

void SpriteDialog::ShowPressed(std::optional<LocationKbn> location) {
  dialogOkButton.ButtonOff();
  if (dialogCancelButton) dialogCancelButton->ButtonOff();
  if (location) GetButton(*location).ButtonOn();
}

void SpriteDialog::SetLocation(LocationKbn location) {
  locationKbn = location;
  cursor.SetLocation(GetButton(location).GetCursorPosition());
}

// Acts on locationKbn alone, so a caller that starts from a touch must set it first, as
// CursorSelect does.
void SpriteDialog::SelectLogic() {
  const bool isOk = locationKbn == LocationKbn::Ok;
  gameProperty.audio.PlaySound(isOk ? SeKbn::Select : SeKbn::CursorMove);
  if (isOk && iSpriteDialog) {
    iSpriteDialog->TouchOkButton(dialogNo, inputField ? inputField->GetText() : std::string());
  } else {
    CloseDialog();
  }
}

}  // namespace dolgaran
