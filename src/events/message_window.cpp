/*
 * Builds the pieces of the message window once, in InitDraw; the later calls only swap their
 * content, which is the cut of the face sheet, the name and the rows of text. InitDraw must come
 * first, since it replaces the widgets that the others change. The rows take what the Typewriter
 * holds at that moment, so ShowText is needed again after each change to it.
 */
#include "events/message_window.h"

#include <utf8cpp/utf8.h>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {
namespace {

constexpr std::string_view MessageWindowImagePath = "Image/messagewindow";
constexpr Point WindowViewPosition{120, 12};
constexpr Point FacePosition{144, 44};
constexpr Point NamePosition{240, 32};
constexpr Point FirstLinePosition{272, 56};
constexpr Point CursorPosition{640, 132};
constexpr int LineHeight = 24;
constexpr int MessageTextSize = 22;

// Faces run left to right, five to a row: face 7 is in column 2 of row 1, so its cut starts at
// (144, 96).
constexpr Rect FaceRect(int faceNo) {
  constexpr int Width = 72;
  constexpr int Height = 96;
  constexpr int Columns = 5;
  return {faceNo % Columns * Width, faceNo / Columns * Height, Width, Height};
}

}  // namespace

void MessageWindow::InitDraw(const GameProperty& gameProperty, Canvas canvas) {
  Utility::DrawImageLeft(gameProperty.LoadTexture(MessageWindowImagePath), WindowViewPosition, canvas);
  faceImage = Utility::DrawRawImageLeft(gameProperty.image.face, FacePosition, FaceRect(BlankFace), canvas);
  nameText = FrameText("", MessageTextSize, NamePosition, PivotTopLeft, canvas);
  Point position = FirstLinePosition;
  for (FrameText& line : messageLineText) {
    line = FrameText("", MessageTextSize, position, PivotTopLeft, canvas);
    position.y += LineHeight;
  }
  cursor = SpriteCursor(CursorPosition, gameProperty, canvas, CursorKbn::Down);
}

void MessageWindow::ShowFace(int faceNo) { faceImage.SetRawImageRect(FaceRect(faceNo)); }

void MessageWindow::ShowName(std::string_view name) { nameText.SetText('<' + std::string(name) + '>'); }

void MessageWindow::ShowText(const Typewriter& typewriter) {
  for (std::size_t row = 0; row < Typewriter::RowCount; ++row) {
    messageLineText[row].SetText(utf8::utf32to8(typewriter.GetRows()[row]));
  }
}

void MessageWindow::Clear() {
  // Set directly, because ShowName would leave an empty pair of brackets.
  nameText.SetText("");
  ShowText({});
}

}  // namespace dolgaran
