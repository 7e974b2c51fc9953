#pragma once

#include <array>
#include <string_view>

#include "events/typewriter.h"
#include "frame/widgets/frame_text.h"
#include "frame/widgets/sprite_cursor.h"

namespace dolgaran {

// The window at the top of a scene: the speaker's face and name, three rows of text and a blinking cursor.
class MessageWindow {
 public:
  static constexpr int BlankFace = 0;

  void InitDraw(const GameProperty& gameProperty, Canvas canvas);
  void Loop() { cursor.Loop(); }

  void ShowFace(int faceNo);
  void ShowName(std::string_view name);
  void ShowText(const Typewriter& typewriter);
  // Empties the name and the rows.
  void Clear();

 private:
  Image faceImage;
  FrameText nameText;
  std::array<FrameText, Typewriter::RowCount> messageLineText;
  SpriteCursor cursor;
};

}  // namespace dolgaran
