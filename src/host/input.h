#pragma once

#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/key_code.h"

namespace dolgaran {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one step. A finger is listed in every step from its Began to its Ended or Canceled, with one phase
// a step: a tap shorter than a step ends in the step after.
struct TouchInput {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position;
};

// The first mouse button. Like a tap, a click shorter than a step is released in the step after.
struct MouseInput {
  Point position;
  bool pressed = false;
  bool held = false;
  bool released = false;
};

// What was typed during the step, while the host's text input is on.
struct TextInput {
  std::string committed;    // Finished UTF-8 text, to be appended.
  std::string composition;  // What the input method is still converting; the whole of it, in every step.
  int backspaceCount = 0;   // Applied before the committed text.
  bool done = false;        // Return, outside a conversion.
};

// Everything the player did in one step. Positions are view coordinates, whatever the window's size.
struct InputSnapshot {
  KeySet heldKeys;  // A press shorter than the step is both held and released.
  KeySet releasedKeys;
  std::vector<TouchInput> touches;
  MouseInput mouse;
  int horizontalAxis = 0;  // -1 left, 1 right.
  int verticalAxis = 0;    // -1 down, 1 up.
  bool backKey = false;    // The system's back key went down.
  TextInput text;
};

}  // namespace dolgaran
