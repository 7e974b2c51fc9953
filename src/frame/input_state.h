#pragma once

#include "host/input.h"

namespace dolgaran {

// What an input handler's own argument does not tell it: handlers hear of a held key or a resting finger in every
// frame, and some must act only once a press.
struct InputState {
  KeySet newKeys;             // Went down in this frame.
  KeySet downKeys;            // Are still down as this frame ends.
  bool isTouchBegin = false;  // The touch or click now being handled began in this frame.
  TextInput text;
};

}  // namespace dolgaran
