#pragma once

#include <array>

#include "stage/character_image_range.h"

namespace dolgaran {

// The cells of the two heroes' sheets. The stage 8 boss and the story scenes draw the heroes with them too, and the
// figure painter paints the sheets to fit them. Cells marked "fixed" are settled; the others follow the drawings.
struct MyCharacterImageData {
  MyCharacterImageData() = delete;

  static constexpr std::array<CharacterImageRange, 75> MyCharacter1CharaImageRange{{
      {18, 4, 101, 209, 50, 0},        // 0 stance; fixed
      {1028, 215, 97, 208, 48, 0},     // 1 idle
      {1102, 427, 105, 207, 48, 0},    // 2 idle
      {106, 218, 104, 205, 48, 0},     // 3 idle
      {707, 0, 78, 212, 29, 0},        // 4 walk
      {0, 215, 104, 209, 48, 0},       // 5 walk
      {1142, 0, 78, 212, 29, 0},       // 6 walk
      {18, 4, 101, 209, 50, 0},        // 7 spare
      {759, 368, 133, 208, 46, 0},     // 8 first blow
      {1209, 427, 152, 205, 52, 0},    // 9 first blow, hits
      {0, 426, 122, 208, 70, 0},       // 10 second blow
      {705, 578, 112, 204, 49, 0},     // 11 second blow
      {1014, 723, 171, 197, 61, 0},    // 12 second blow, hits
      {38, 808, 88, 185, 42, -10},     // 13 spin kick; fixed
      {121, 0, 91, 216, 29, -10},      // 14 spin kick
      {214, 0, 98, 215, 29, -10},      // 15 spin kick
      {363, 590, 190, 201, 60, -10},   // 16 spin kick, hits
      {1142, 214, 154, 211, 49, -10},  // 17 spin kick
      {787, 0, 76, 210, 1, -10},       // 18 spin kick
      {1209, 634, 101, 201, 48, 0},    // 19 special blow
      {555, 637, 106, 197, 48, 0},     // 20 special blow
      {482, 836, 177, 191, 67, 0},     // 21 special blow, hits
      {0, 995, 118, 148, 40, 0},       // 22 crouch
      {214, 429, 116, 85, 58, 0},      // 23 somersault
      {120, 995, 108, 100, 54, 0},     // 24 somersault
      {486, 428, 80, 116, 40, 0},      // 25 somersault
      {363, 793, 117, 196, 40, 0},     // 26 take-off and landing
      {314, 0, 116, 215, 47, 0},       // 27 airborne
      {1014, 922, 144, 154, 70, 0},    // 28 tuck
      {789, 212, 113, 154, 65, -40},   // 29 jump attack; fixed
      {793, 926, 192, 160, 82, -40},   // 30 jump attack, hits
      {473, 217, 121, 209, 54, 0},     // 31 grab
      {214, 590, 147, 204, 66, 0},     // 32 grab blow
      {543, 0, 105, 214, 35, 0},       // 33 grab blow, hits
      {596, 427, 107, 208, 58, 0},     // 34 Tai grab
      {904, 0, 105, 213, 50, 0},       // 35 grab walk
      {650, 214, 107, 211, 50, 0},     // 36 grab walk
      {904, 0, 105, 213, 50, 0},       // 37 grab walk
      {1298, 214, 103, 211, 50, 0},    // 38 grab walk
      {214, 217, 122, 210, 58, 0},     // 39 Tai grab blow
      {338, 217, 133, 210, 68, 0},     // 40 Tai grab blow
      {663, 784, 128, 197, 58, 0},     // 41 Tai grab blow, hits
      {237, 796, 108, 182, 68, 0},     // 42 throw
      {878, 595, 222, 126, 150, 12},   // 43 throw; fixed
      {975, 1088, 174, 108, 114, 0},   // 44 throw
      {128, 796, 107, 195, 50, 0},     // 45 lift
      {439, 1029, 182, 118, 145, 0},   // 46 slam behind
      {432, 0, 109, 215, 35, 0},       // 47 grab jump
      {894, 428, 178, 165, 80, 0},     // 48 jump throw
      {904, 215, 122, 211, 60, 0},     // 49 weak flinch
      {0, 636, 108, 169, 57, 0},       // 50 strong flinch
      {237, 991, 200, 160, 96, 0},     // 51 falling
      {1160, 1023, 215, 128, 109, 0},  // 52 bounce
      {273, 524, 211, 64, 120, 4},     // 53 lying; fixed
      {785, 1088, 188, 111, 88, 0},    // 54 getting up
      {661, 983, 122, 151, 58, 0},     // 55 getting up
      {1222, 0, 170, 212, 60, 0},      // 56 dash or rising kick, hits
      {1222, 0, 170, 212, 60, 0},      // 57 spare
      {124, 425, 88, 205, 40, 0},      // 58 turning kick
      {1011, 0, 129, 213, 60, 0},      // 59 turning kick
      {819, 723, 193, 201, 83, 0},     // 60 turning kick, hits
      {214, 429, 116, 85, 58, -60},    // 61 23, raised
      {120, 995, 108, 100, 54, -60},   // 62 24, raised
      {486, 428, 80, 116, 40, -60},    // 63 25, raised
      {38, 808, 88, 185, 62, -10},     // 64 13, as the grab finisher
      {121, 0, 91, 216, 49, -10},      // 65 14, as the grab finisher
      {214, 0, 98, 215, 49, -10},      // 66 15, as the grab finisher
      {363, 590, 190, 201, 80, -10},   // 67 16, as the grab finisher
      {1142, 214, 154, 211, 69, -10},  // 68 17, as the grab finisher
      {787, 0, 76, 210, 21, -10},      // 69 18, as the grab finisher
      {1014, 922, 144, 154, 80, -40},  // 70 28, raised
      {894, 428, 178, 165, 40, 0},     // 71 48, further ahead
      {1187, 837, 137, 184, 49, 0},    // 72 thrown (as a boss)
      {0, 0, 1, 1, 0, 0},              // 73 nothing
      {0, 636, 108, 169, 53, 0},       // 74 50, shaking (as a boss)
  }};

  static constexpr std::array<CharacterImageRange, 73> MyCharacter2CharaImageRange{{
      {1, 4, 98, 205, 50, 0},          // 0 stance; fixed
      {1191, 209, 92, 204, 44, 0},     // 1 idle
      {1285, 209, 100, 202, 44, 0},    // 2 idle
      {722, 213, 99, 201, 44, 0},      // 3 idle
      {485, 0, 80, 207, 42, 0},        // 4 walk
      {1467, 0, 104, 205, 49, 0},      // 5 walk
      {1191, 0, 81, 207, 43, 0},       // 6 walk
      {1, 4, 98, 205, 50, 0},          // 7 spare
      {836, 211, 130, 204, 46, 0},     // 8 first blow
      {164, 218, 150, 202, 50, 0},     // 9 first blow, hits
      {968, 211, 135, 204, 65, 0},     // 10 second blow
      {1217, 415, 105, 200, 48, 0},    // 11 second blow
      {1200, 618, 172, 190, 62, 0},    // 12 second blow, hits
      {854, 804, 86, 184, 42, -10},    // 13 spin kick; fixed
      {248, 0, 103, 212, 41, -10},     // 14 spin kick
      {353, 0, 130, 211, 61, -10},     // 15 spin kick
      {987, 618, 211, 196, 81, -10},   // 16 spin kick, hits
      {101, 0, 145, 216, 39, -10},     // 17 spin kick
      {1390, 0, 75, 206, -10, -10},    // 18 spin kick
      {1469, 416, 108, 197, 48, 0},    // 19 special blow
      {346, 578, 106, 193, 48, 0},     // 20 special blow
      {0, 623, 176, 186, 66, 0},       // 21 special blow, hits
      {694, 801, 110, 143, 39, 0},     // 22 crouch
      {323, 419, 108, 67, 54, 0},      // 23 somersault
      {503, 802, 96, 96, 48, 0},       // 24 somersault
      {1105, 211, 74, 107, 37, 0},     // 25 somersault
      {1469, 615, 109, 190, 39, 0},    // 26 take-off and landing
      {836, 0, 109, 209, 43, 0},       // 27 airborne
      {208, 422, 113, 148, 45, 0},     // 28 tuck
      {765, 629, 109, 151, 65, -40},   // 29 jump attack; fixed
      {1374, 807, 201, 157, 91, -40},  // 30 jump attack, hits
      {485, 209, 112, 205, 52, 0},     // 31 grab
      {1324, 416, 143, 200, 66, 0},    // 32 grab blow
      {607, 0, 136, 211, 66, 0},       // 33 grab blow, hits
      {1105, 415, 110, 201, 66, 0},    // 34 Tai grab
      {1274, 0, 114, 207, 63, 0},      // 35 grab walk
      {353, 213, 122, 204, 69, 0},     // 36 grab walk
      {1274, 0, 114, 207, 63, 0},      // 37 grab walk
      {599, 213, 121, 204, 72, 0},     // 38 grab walk
      {722, 417, 120, 200, 60, 0},     // 39 Tai grab blow
      {544, 419, 127, 198, 66, 0},     // 40 Tai grab blow
      {208, 578, 136, 197, 66, 0},     // 41 Tai grab blow, hits
      {503, 619, 127, 181, 51, 0},     // 42 throw
      {601, 802, 91, 186, 48, 0},      // 43 throw; fixed
      {0, 218, 162, 203, 116, 0},      // 44 throw
      {503, 619, 127, 181, 51, 0},     // 45 lift
      {346, 773, 155, 186, 103, 0},    // 46 slam behind
      {947, 0, 118, 209, 51, 0},       // 47 grab jump
      {844, 417, 141, 200, 89, 0},     // 48 jump throw
      {987, 417, 111, 199, 57, 0},     // 49 weak flinch
      {876, 619, 95, 166, 57, 0},      // 50 strong flinch
      {0, 811, 194, 152, 89, 0},       // 51 falling
      {942, 816, 208, 114, 102, 0},    // 52 bounce
      {331, 515, 211, 61, 120, 4},     // 53 lying; fixed
      {1152, 816, 194, 102, 93, 0},    // 54 getting up
      {196, 777, 114, 146, 58, 0},     // 55 getting up
      {1390, 208, 165, 206, 55, 0},    // 56 dash or rising kick, hits
      {1390, 208, 165, 206, 55, 0},    // 57 spare
      {745, 0, 89, 210, 35, 0},        // 58 turning kick
      {1067, 0, 122, 209, 50, 0},      // 59 turning kick
      {0, 423, 206, 198, 96, 0},       // 60 turning kick, hits
      {323, 419, 108, 67, 54, -60},    // 61 23, raised
      {503, 802, 96, 96, 48, -60},     // 62 24, raised
      {1105, 211, 74, 107, 37, -60},   // 63 25, raised
      {854, 804, 86, 184, 62, -10},    // 64 13, as the grab finisher
      {248, 0, 103, 212, 61, -10},     // 65 14, as the grab finisher
      {353, 0, 130, 211, 81, -10},     // 66 15, as the grab finisher
      {987, 618, 211, 196, 101, -10},  // 67 16, as the grab finisher
      {101, 0, 145, 216, 59, -10},     // 68 17, as the grab finisher
      {1390, 0, 75, 206, -10, -10},    // 69 18, as the grab finisher
      {632, 619, 129, 180, 44, 0},     // 70 thrown (as a boss)
      {0, 0, 1, 1, 0, 0},              // 71 nothing
      {876, 619, 95, 166, 53, 0},      // 72 50, shaking (as a boss)
  }};
};

}  // namespace dolgaran
