#pragma once

#include <vector>

#include "screens/common/button_list.h"

namespace dolgaran {

// One question of the story-free set-up: a label over a row of buttons, which may carry pictures. It is greyed out
// while another question is being asked, all but the answer that was given.
struct SelectStep {
  void Enable();
  void Disable();

  FrameText label;
  ButtonList buttons;
  std::vector<Image> pictures;  // One on each button, or none.
  bool isSelect = false;        // It has been answered.
};

}  // namespace dolgaran
