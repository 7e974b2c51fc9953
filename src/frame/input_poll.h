#pragma once

#include <optional>
#include <vector>

#include "frame/input_state.h"
#include "host/input.h"

namespace dolgaran {

class ScreenBase;

// Turns each frame's input snapshot into calls of the current screen's routers.
class InputPoll {
 public:
  explicit InputPoll(InputState& sharedState) : state(sharedState) {}

  // Every frame, also in those in which the screen hears nothing.
  void Observe(const InputSnapshot& input);
  void KeyProcess(const InputSnapshot& input, ScreenBase& screen);

 private:
  // A stick axis, which holds one of two arrow keys down on the player's behalf.
  struct Axis {
    KeyCode negativeKey;
    KeyCode positiveKey;
    int held = 0;

    // A stick that is not heard is only let go of.
    void Process(int value, bool isHeard, const KeySet& heldKeys, ScreenBase& screen);
  };

  // Each says whether it had anything to report.
  bool ProcessTouches(const InputSnapshot& input, ScreenBase& screen);
  bool ProcessKeys(const InputSnapshot& input, ScreenBase& screen);
  bool ProcessAxes(const InputSnapshot& input, bool isHeard, ScreenBase& screen);
  void ProcessMouseButton(const MouseInput& mouse, bool hadOtherInput, ScreenBase& screen);

  InputState& state;
  std::vector<int> begunFingerList;
  Axis horizontal{KeyCode::LeftArrow, KeyCode::RightArrow};
  Axis vertical{KeyCode::DownArrow, KeyCode::UpArrow};
  std::optional<Point> prevMousePosition;
};

}  // namespace dolgaran
