#pragma once

#include <array>

#include "stage/character_image_range.h"

// The cells of the sheets that only the story's scenes use. What is marked "fixed" is settled; the rest follows the
// drawings.
namespace dolgaran {

// clang-format off
// Image/npc/npccharactor01: Tentaro at rest
inline constexpr std::array<CharacterImageRange, 5> Npc01Cells{{
    {7, 3, 83, 211, 47, 0},  // 0 stands; fixed
    {92, 0, 73, 211, 39, 0},  // 1 walks
    {242, 0, 95, 207, 44, 0},  // 2 walks
    {167, 0, 73, 211, 39, 0},  // 3 walks
    {339, 0, 95, 207, 44, 0},  // 4 walks
}};

// Image/npc/npccharactor02: Mei at rest
inline constexpr std::array<CharacterImageRange, 6> Npc03Cells{{
    {3, 0, 72, 212, 39, 0},  // 0 stands
    {77, 0, 72, 212, 41, 0},  // 1 walks
    {225, 0, 96, 208, 46, 0},  // 2 walks
    {151, 0, 72, 212, 40, 0},  // 3 walks
    {323, 0, 94, 208, 44, 0},  // 4 walks
    {419, 0, 105, 109, 52, 0},  // 5 on one knee; size fixed
}};

// Image/npc/npccharactor03: the cafe's master
inline constexpr std::array<CharacterImageRange, 1> Npc06Cells{{
    {3, 0, 84, 221, 26, 0},  // 0
}};

// Image/npc/npccharactor04: Koharu
inline constexpr std::array<CharacterImageRange, 4> Npc08Cells{{
    {3, 0, 103, 189, 40, 0},  // 0 stands
    {108, 0, 160, 131, 75, 0},  // 1 flung
    {0, 0, 1, 1, 0, 0},  // 2 unused
    {270, 0, 193, 60, 95, 0},  // 3 lies; size and anchor fixed
}};

// Image/npc/npccharactor05: old Gon
inline constexpr std::array<CharacterImageRange, 13> Npc05Cells{{
    {381, 368, 74, 180, 37, 0},  // 0 stands
    {354, 0, 74, 182, 35, 0},  // 1 walks
    {147, 374, 83, 180, 38, 0},  // 2 walks
    {381, 184, 74, 182, 35, 0},  // 3 walks
    {232, 374, 83, 180, 38, 0},  // 4 walks
    {172, 556, 112, 127, 50, 0},  // 5 on one knee
    {0, 375, 140, 179, 68, 0},  // 6 winds up
    {317, 550, 162, 164, 54, 0},  // 7 strikes
    {0, 556, 170, 179, 85, -10},  // 8 second strike; anchor y fixed
    {3, 0, 170, 188, 88, -10},  // 9 second strike; anchor y fixed
    {175, 189, 204, 183, 100, -10},  // 10 its hit; anchor y fixed
    {175, 0, 177, 187, 95, -10},  // 11 second strike; anchor y fixed
    {0, 190, 145, 183, 56, -10},  // 12 second strike; anchor y fixed
}};

// Image/npc/npccharactor06, shared by the four figures of ten years ago: Genzan
inline constexpr std::array<CharacterImageRange, 2> Npc02Cells{{
    {175, 0, 92, 107, 46, 0},  // 0 kneels; size fixed
    {85, 0, 88, 204, 44, 0},  // 1 upright; size fixed
}};

// Ren
inline constexpr std::array<CharacterImageRange, 1> Npc04Cells{{
    {3, 0, 80, 215, 47, 0},  // 0
}};

// Little Tentaro
inline constexpr std::array<CharacterImageRange, 1> Npc07Cells{{
    {269, 0, 92, 102, 46, 0},  // 0 size fixed
}};

// The cafe's master as a pupil, lying
inline constexpr std::array<CharacterImageRange, 1> Npc09Cells{{
    {269, 104, 204, 67, 100, 12},  // 0 size and anchor fixed
}};

// Image/npc/npccharactor07: Katai
inline constexpr std::array<CharacterImageRange, 6> Npc10Cells{{
    {3, 0, 50, 211, 21, 0},  // 0 stands
    {55, 0, 53, 209, 27, 0},  // 1 walks
    {166, 0, 118, 205, 58, 0},  // 2 walks
    {110, 0, 54, 209, 27, 0},  // 3 walks
    {286, 0, 99, 205, 46, 0},  // 4 walks
    {166, 207, 156, 150, 33, 0},  // 5 bows and offers a letter
}};

// Image/npc/npccharactor08: Reika
inline constexpr std::array<CharacterImageRange, 7> Npc11Cells{{
    {126, 0, 110, 224, 45, 0},  // 0 stands
    {238, 0, 110, 223, 44, 0},  // 1 walks
    {0, 232, 121, 218, 54, 0},  // 2 walks
    {350, 0, 109, 223, 43, 0},  // 3 walks
    {123, 232, 112, 218, 47, 0},  // 4 walks
    {3, 0, 121, 230, 51, 0},  // 5 raises her fan
    {238, 225, 178, 220, 55, 0},  // 6 points it
}};

// Image/npc/npccharactor09: Dr Otonashi
inline constexpr std::array<CharacterImageRange, 4> Npc12Cells{{
    {3, 0, 93, 207, 33, 0},  // 0 stands
    {98, 0, 114, 168, 49, 0},  // 1 sinks; height fixed
    {214, 0, 192, 104, 104, 0},  // 2 sinks; height fixed
    {214, 106, 243, 74, 90, 40},  // 3 lies; size and anchor fixed
}};

// Image/npc/npccharactor10: Inukai
inline constexpr std::array<CharacterImageRange, 1> Npc13Cells{{
    {3, 0, 111, 206, 42, 0},  // 0
}};

// Image/npc/npccharactor11: two riders
inline constexpr std::array<CharacterImageRange, 1> Npc14Cells{{
    {10, 4, 269, 195, 116, 0},  // 0 fixed
}};

// The second rider
inline constexpr std::array<CharacterImageRange, 1> Npc15Cells{{
    {281, 4, 266, 193, 116, 0},  // 0 size and anchor fixed
}};

// Image/npc/npcwall; all fixed
inline constexpr std::array<CharacterImageRange, 8> Npc16Cells{{
    {0, 0, 320, 275, 0, 0},  // 0 whole
    {320, 0, 320, 275, 0, 0},  // 1 broken
    {0, 0, 320, 275, 0, 20},  // 2 shaken
    {0, 0, 320, 275, 0, -20},  // 3 shaken
    {0, 0, 320, 275, 0, 10},  // 4 shaken
    {0, 0, 320, 275, 0, -10},  // 5 shaken
    {0, 0, 320, 275, 0, 5},  // 6 shaken
    {0, 0, 320, 275, 0, -5},  // 7 shaken
}};

// Image/npc/npccaffe: the counter
inline constexpr std::array<CharacterImageRange, 1> NpcCaffeCells{{
    {0, 0, 800, 120, 0, 0},  // 0 fixed
}};
// clang-format on

}  // namespace dolgaran
