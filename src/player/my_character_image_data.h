#pragma once

#include <array>

#include "stage/character_image_range.h"

namespace dolgaran {

// The cells of the two heroes' sheets. The stage 8 boss and the story scenes draw the heroes with them too, and the
// figure painter paints the sheets to fit them.
struct MyCharacterImageData {
  MyCharacterImageData() = delete;

  static constexpr std::array<CharacterImageRange, 75> MyCharacter1CharaImageRange{{
      {18, 4, 101, 209, 50, 0},        // 0 stance
      {310, 0, 100, 200, 50, 0},       // 1 idle
      {490, 0, 100, 200, 50, 0},       // 2 idle
      {670, 0, 100, 200, 50, 0},       // 3 idle
      {850, 0, 100, 200, 50, 0},       // 4 walk
      {1030, 0, 100, 200, 50, 0},      // 5 walk
      {1210, 0, 100, 200, 50, 0},      // 6 walk
      {1390, 0, 100, 200, 50, 0},      // 7 spare
      {130, 120, 100, 200, 50, 0},     // 8 first blow
      {310, 120, 150, 200, 50, 0},     // 9 first blow, hits
      {490, 120, 100, 200, 50, 0},     // 10 second blow
      {670, 120, 100, 200, 50, 0},     // 11 second blow
      {850, 120, 160, 200, 50, 0},     // 12 second blow, hits
      {38, 808, 88, 185, 42, -10},     // 13 spin kick
      {1210, 120, 100, 200, 50, -10},  // 14 spin kick
      {1390, 120, 100, 200, 50, -10},  // 15 spin kick
      {130, 240, 180, 200, 50, -10},   // 16 spin kick, hits
      {310, 240, 100, 200, 50, -10},   // 17 spin kick
      {490, 240, 100, 200, 50, -10},   // 18 spin kick
      {670, 240, 100, 200, 50, 0},     // 19 special blow
      {850, 240, 100, 200, 50, 0},     // 20 special blow
      {1030, 240, 160, 200, 50, 0},    // 21 special blow, hits
      {1210, 240, 100, 200, 50, 0},    // 22 crouch
      {1390, 240, 100, 200, 50, 0},    // 23 somersault
      {130, 360, 100, 200, 50, 0},     // 24 somersault
      {310, 360, 100, 200, 50, 0},     // 25 somersault
      {490, 360, 100, 200, 50, 0},     // 26 take-off and landing
      {670, 360, 100, 200, 50, 0},     // 27 airborne
      {850, 360, 120, 200, 70, 0},     // 28 tuck
      {789, 212, 113, 154, 65, -40},   // 29 jump attack
      {1210, 360, 160, 200, 50, -40},  // 30 jump attack, hits
      {1390, 360, 100, 200, 50, 0},    // 31 grab
      {130, 480, 100, 200, 50, 0},     // 32 grab blow
      {310, 480, 120, 200, 50, 0},     // 33 grab blow, hits
      {490, 480, 100, 200, 50, 0},     // 34 Tai grab
      {670, 480, 100, 200, 50, 0},     // 35 grab walk
      {850, 480, 100, 200, 50, 0},     // 36 grab walk
      {1030, 480, 100, 200, 50, 0},    // 37 grab walk
      {1210, 480, 100, 200, 50, 0},    // 38 grab walk
      {1390, 480, 100, 200, 50, 0},    // 39 Tai grab blow
      {130, 600, 100, 200, 50, 0},     // 40 Tai grab blow
      {310, 600, 120, 200, 50, 0},     // 41 Tai grab blow, hits
      {490, 600, 100, 200, 50, 0},     // 42 throw
      {878, 595, 222, 126, 150, 12},   // 43 throw
      {850, 600, 100, 200, 50, 0},     // 44 throw
      {1030, 600, 100, 200, 50, 0},    // 45 lift
      {1210, 600, 100, 200, 50, 0},    // 46 slam behind
      {1390, 600, 100, 200, 50, 0},    // 47 grab jump
      {130, 720, 100, 200, 80, 0},     // 48 jump throw
      {310, 720, 100, 200, 50, 0},     // 49 weak flinch
      {490, 720, 100, 200, 57, 0},     // 50 strong flinch
      {670, 720, 100, 200, 50, 0},     // 51 falling
      {850, 720, 100, 200, 50, 0},     // 52 bounce
      {273, 524, 211, 64, 120, 4},     // 53 lying
      {1210, 720, 100, 200, 50, 0},    // 54 getting up
      {1390, 720, 100, 200, 50, 0},    // 55 getting up
      {130, 840, 160, 200, 50, 0},     // 56 dash or rising kick, hits
      {310, 840, 100, 200, 50, 0},     // 57 spare
      {490, 840, 100, 200, 50, 0},     // 58 turning kick
      {670, 840, 100, 200, 50, 0},     // 59 turning kick
      {850, 840, 160, 200, 50, 0},     // 60 turning kick, hits
      {1390, 240, 100, 200, 50, -60},  // 61 23, raised
      {130, 360, 100, 200, 50, -60},   // 62 24, raised
      {310, 360, 100, 200, 50, -60},   // 63 25, raised
      {38, 808, 88, 185, 62, -10},     // 64 13, as the grab finisher
      {1210, 120, 100, 200, 70, -10},  // 65 14, as the grab finisher
      {1390, 120, 100, 200, 70, -10},  // 66 15, as the grab finisher
      {130, 240, 180, 200, 70, -10},   // 67 16, as the grab finisher
      {310, 240, 100, 200, 70, -10},   // 68 17, as the grab finisher
      {490, 240, 100, 200, 70, -10},   // 69 18, as the grab finisher
      {850, 360, 120, 200, 80, -40},   // 70 28, raised
      {130, 720, 100, 200, 40, 0},     // 71 48, further ahead
      {1300, 840, 120, 150, 40, 0},    // 72 thrown (as a boss)
      {0, 0, 1, 1, 0, 0},              // 73 nothing
      {490, 720, 100, 200, 53, 0},     // 74 50, shaking (as a boss)
  }};

  static constexpr std::array<CharacterImageRange, 73> MyCharacter2CharaImageRange{{
      {1, 4, 98, 205, 50, 0},          // 0 stance
      {310, 0, 100, 200, 50, 0},       // 1 idle
      {490, 0, 100, 200, 50, 0},       // 2 idle
      {670, 0, 100, 200, 50, 0},       // 3 idle
      {850, 0, 100, 200, 50, 0},       // 4 walk
      {1030, 0, 100, 200, 50, 0},      // 5 walk
      {1210, 0, 100, 200, 50, 0},      // 6 walk
      {1390, 0, 100, 200, 50, 0},      // 7 spare
      {130, 120, 100, 200, 50, 0},     // 8 first blow
      {310, 120, 150, 200, 50, 0},     // 9 first blow, hits
      {490, 120, 100, 200, 50, 0},     // 10 second blow
      {670, 120, 100, 200, 50, 0},     // 11 second blow
      {850, 120, 160, 200, 50, 0},     // 12 second blow, hits
      {854, 804, 86, 184, 42, -10},    // 13 spin kick
      {1210, 120, 100, 200, 50, -10},  // 14 spin kick
      {1390, 120, 100, 200, 50, -10},  // 15 spin kick
      {130, 240, 180, 200, 50, -10},   // 16 spin kick, hits
      {310, 240, 100, 200, 50, -10},   // 17 spin kick
      {490, 240, 100, 200, -10, -10},  // 18 spin kick
      {670, 240, 100, 200, 50, 0},     // 19 special blow
      {850, 240, 100, 200, 50, 0},     // 20 special blow
      {1030, 240, 160, 200, 50, 0},    // 21 special blow, hits
      {1210, 240, 100, 200, 50, 0},    // 22 crouch
      {1390, 240, 100, 200, 50, 0},    // 23 somersault
      {130, 360, 100, 200, 50, 0},     // 24 somersault
      {310, 360, 100, 200, 50, 0},     // 25 somersault
      {490, 360, 100, 200, 50, 0},     // 26 take-off and landing
      {670, 360, 100, 200, 50, 0},     // 27 airborne
      {850, 360, 120, 200, 70, 0},     // 28 tuck
      {765, 629, 109, 151, 65, -40},   // 29 jump attack
      {1210, 360, 160, 200, 50, -40},  // 30 jump attack, hits
      {1390, 360, 100, 200, 50, 0},    // 31 grab
      {130, 480, 100, 200, 50, 0},     // 32 grab blow
      {310, 480, 120, 200, 50, 0},     // 33 grab blow, hits
      {490, 480, 100, 200, 50, 0},     // 34 Tai grab
      {670, 480, 100, 200, 50, 0},     // 35 grab walk
      {850, 480, 100, 200, 50, 0},     // 36 grab walk
      {1030, 480, 100, 200, 50, 0},    // 37 grab walk
      {1210, 480, 100, 200, 50, 0},    // 38 grab walk
      {1390, 480, 100, 200, 50, 0},    // 39 Tai grab blow
      {130, 600, 100, 200, 50, 0},     // 40 Tai grab blow
      {310, 600, 120, 200, 50, 0},     // 41 Tai grab blow, hits
      {490, 600, 100, 200, 50, 0},     // 42 throw
      {601, 802, 91, 186, 48, 0},      // 43 throw
      {850, 600, 100, 200, 50, 0},     // 44 throw
      {1030, 600, 100, 200, 50, 0},    // 45 lift
      {1210, 600, 100, 200, 50, 0},    // 46 slam behind
      {1390, 600, 100, 200, 50, 0},    // 47 grab jump
      {130, 720, 100, 200, 50, 0},     // 48 jump throw
      {310, 720, 100, 200, 50, 0},     // 49 weak flinch
      {490, 720, 100, 200, 57, 0},     // 50 strong flinch
      {670, 720, 100, 200, 50, 0},     // 51 falling
      {850, 720, 100, 200, 50, 0},     // 52 bounce
      {331, 515, 211, 61, 120, 4},     // 53 lying
      {1210, 720, 100, 200, 50, 0},    // 54 getting up
      {1390, 720, 100, 200, 50, 0},    // 55 getting up
      {130, 840, 160, 200, 50, 0},     // 56 dash or rising kick, hits
      {310, 840, 100, 200, 50, 0},     // 57 spare
      {490, 840, 100, 200, 50, 0},     // 58 turning kick
      {670, 840, 100, 200, 50, 0},     // 59 turning kick
      {850, 840, 160, 200, 50, 0},     // 60 turning kick, hits
      {1390, 240, 100, 200, 50, -60},  // 61 23, raised
      {130, 360, 100, 200, 50, -60},   // 62 24, raised
      {310, 360, 100, 200, 50, -60},   // 63 25, raised
      {854, 804, 86, 184, 62, -10},    // 64 13, as the grab finisher
      {1210, 120, 100, 200, 70, -10},  // 65 14, as the grab finisher
      {1390, 120, 100, 200, 70, -10},  // 66 15, as the grab finisher
      {130, 240, 180, 200, 70, -10},   // 67 16, as the grab finisher
      {310, 240, 100, 200, 70, -10},   // 68 17, as the grab finisher
      {490, 240, 100, 200, -10, -10},  // 69 18, as the grab finisher
      {1300, 840, 120, 150, 40, 0},    // 70 thrown (as a boss)
      {0, 0, 1, 1, 0, 0},              // 71 nothing
      {490, 720, 100, 200, 53, 0},     // 72 50, shaking (as a boss)
  }};
};

}  // namespace dolgaran
