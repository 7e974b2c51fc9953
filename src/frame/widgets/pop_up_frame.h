#pragma once

#include "host/object.h"

namespace dolgaran {

// The frame of a dialog or sub-screen: a picture in the middle of the view that grows to open and shrinks to close.
class PopUpFrame {
 public:
  enum class State { Hidden, Growing, Open, Shrinking };
  enum class Step { Nothing, Opened, Closed };

  // Draws it hidden.
  void InitDraw(const Texture& picture, Canvas canvas);

  void Open();
  void Close();
  Step Loop();

  State GetState() const { return state; }
  bool IsShown() const { return state != State::Hidden; }
  bool IsOpen() const { return state == State::Open; }
  // Where it lies in the view at full size.
  Rect GetRect() const;

 private:
  void AddScale(float step);

  State state = State::Hidden;
  Image dialogImage;
};

}  // namespace dolgaran
