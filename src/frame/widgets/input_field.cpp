/*
 * Edits a line of text from the typing that the owner passes in each frame, and switches the
 * device's text input along with the focus. Loop changes the stored text, and Draw derives from it
 * what is visible: the printable end that fits, the caret and the placeholder. The stored text
 * itself may be longer than what is shown.
 */
#include "frame/widgets/input_field.h"

#include <cstddef>

#include "frame/utf8_text.h"
#include "frame/utility.h"
#include "host/device.h"

namespace dolgaran {
namespace {

constexpr int InputFieldWidth = 240;
constexpr int InputFieldHeight = 48;
constexpr int TextInset = 10;
constexpr int CaretBlinkFrames = 30;
// Far more than any nickname needs; it only stops a key that is left lying on.
constexpr std::size_t MaxTextBytes = 256;

}  // namespace

InputField::InputField(std::string_view initialText, int fontSize, Point center, Canvas canvas, Device& inputDevice)
    : device(inputDevice),
      area{static_cast<int>(center.x) - InputFieldWidth / 2, static_cast<int>(center.y) - InputFieldHeight / 2,
           InputFieldWidth, InputFieldHeight},
      textSize(fontSize) {
  Utility::DrawFillRect({area.x, area.y}, {area.width, area.height}, Colors::White, canvas);
  const Point textStart{area.x + TextInset, center.y};
  placeholder = Utility::DrawText("ニックネーム入力", textSize, textStart, PivotMiddleLeft, canvas,
                                  Colors::Black.WithAlpha(0.5F));
  placeholder.SetItalic(true);
  label = Utility::DrawText("", textSize, textStart, PivotMiddleLeft, canvas, Colors::Black);
  // Comes last because it draws at once and needs both the label and the placeholder.
  SetText(initialText);
}

// Gives up the device's text input if the field still holds it.
InputField::~InputField() { SetFocus(false); }

void InputField::SetText(std::string_view newText) {
  text = newText;
  Draw();
}

void InputField::SetFocus(bool focus) {
  // Without this, taking the focus from a field that has none would switch off the device's text
  // input while another field uses it.
  if (focus == isFocused) return;
  isFocused = focus;
  caretCount = 0;
  device.SetTextInput(focus);
  Draw();
}

bool InputField::IsWithinRange(Point position) const {
  return Utility::HitJudgement({static_cast<int>(position.x), static_cast<int>(position.y), 1, 1}, area);
}

void InputField::Loop(const TextInput& typed) {
  if (!isFocused) return;
  // Backspaces are applied before the new characters of the same frame.
  for (int count = 0; count < typed.backspaceCount; ++count) Utf8Text::DropLastCharacter(text);
  // Counted in bytes and taken whole or not at all, so no character is cut in two: at 250 bytes, a
  // commit of 9 is dropped entirely.
  if (text.size() + typed.committed.size() <= MaxTextBytes) text += typed.committed;
  caretCount = (caretCount + 1) % (2 * CaretBlinkFrames);
  // The composition is only shown; it joins the text once it is committed.
  Draw(typed.composition);
}

void InputField::Draw(std::string_view composition) {
  const std::string whole = Utf8Text::MakePrintable(text + std::string(composition));
  const int caretRoom = textSize / 3;
  // At text size 24 the caret gets 8, leaving 240 - 20 - 8 = 212 for the text. Keeping the tail
  // leaves the place where typing goes on in view.
  const std::string shown = Utf8Text::TailThatFits(whole, textSize, InputFieldWidth - 2 * TextInset - caretRoom);
  // The count runs from 0 to 59 and the caret shows in the first half. SetFocus resets it, so the
  // caret appears at once.
  label.SetText(isFocused && caretCount < CaretBlinkFrames ? shown + '|' : shown);
  placeholder.SetActive(whole.empty());
}

}  // namespace dolgaran
