#pragma once

#include "host/object.h"

namespace dolgaran {

// The frame of a dialog or sub-screen: a picture in the middle of the view that grows to open and shrinks to close.
class PopUpFrame {
 public:
  // Draws it hidden.
  void InitDraw(const Texture& picture, Canvas canvas);

  void Open();
  void Close();
  // One frame of growing or shrinking; true in the one in which it reaches full size.
  bool Loop();

  bool IsShown() const { return state != State::Hidden; }
  bool IsOpen() const { return state == State::Open; }
  // Where it lies in the view at full size.
  Rect GetRect() const;

 private:
  enum class State { Hidden, Growing, Open, Shrinking };

  void AddScale(float step);

  State state = State::Hidden;
  Image dialogImage;
};

}  // namespace dolgaran
