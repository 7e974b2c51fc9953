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
    {94, 2, 130, 214, 65, 0},  // 1 walks
    {226, 2, 130, 214, 65, 0},  // 2 walks
    {358, 2, 130, 214, 65, 0},  // 3 walks
    {490, 2, 130, 214, 65, 0},  // 4 walks
}};

// Image/npc/npccharactor02: Mei at rest
inline constexpr std::array<CharacterImageRange, 6> Npc03Cells{{
    {2, 2, 100, 216, 50, 0},  // 0 stands
    {104, 2, 130, 216, 65, 0},  // 1 walks
    {236, 2, 130, 216, 65, 0},  // 2 walks
    {368, 2, 130, 216, 65, 0},  // 3 walks
    {500, 2, 130, 216, 65, 0},  // 4 walks
    {632, 2, 105, 109, 52, 0},  // 5 on one knee; size fixed
}};

// Image/npc/npccharactor03: the cafe's master
inline constexpr std::array<CharacterImageRange, 1> Npc06Cells{{
    {2, 2, 110, 230, 55, 0},  // 0
}};

// Image/npc/npccharactor04: Koharu
inline constexpr std::array<CharacterImageRange, 4> Npc08Cells{{
    {2, 2, 100, 190, 50, 0},  // 0 stands
    {104, 2, 180, 130, 90, 0},  // 1 flung
    {286, 2, 1, 1, 0, 0},  // 2 unused
    {289, 2, 193, 60, 95, 0},  // 3 lies; size and anchor fixed
}};

// Image/npc/npccharactor05: old Gon
inline constexpr std::array<CharacterImageRange, 13> Npc05Cells{{
    {2, 2, 100, 195, 50, 0},  // 0 stands
    {104, 2, 130, 195, 65, 0},  // 1 walks
    {236, 2, 130, 195, 65, 0},  // 2 walks
    {368, 2, 130, 195, 65, 0},  // 3 walks
    {500, 2, 130, 195, 65, 0},  // 4 walks
    {632, 2, 120, 130, 60, 0},  // 5 on one knee
    {2, 200, 130, 195, 60, 0},  // 6 winds up
    {134, 200, 170, 195, 60, 0},  // 7 strikes
    {306, 200, 140, 210, 70, -10},  // 8 second strike; anchor y fixed
    {448, 200, 150, 210, 70, -10},  // 9 second strike; anchor y fixed
    {600, 200, 190, 210, 70, -10},  // 10 its hit; anchor y fixed
    {792, 200, 150, 210, 70, -10},  // 11 second strike; anchor y fixed
    {944, 200, 140, 210, 70, -10},  // 12 second strike; anchor y fixed
}};

// Image/npc/npccharactor06, shared by the four figures of ten years ago: Genzan
inline constexpr std::array<CharacterImageRange, 2> Npc02Cells{{
    {2, 2, 92, 107, 46, 0},  // 0 kneels; size fixed
    {96, 2, 88, 204, 44, 0},  // 1 upright; size fixed
}};

// Ren
inline constexpr std::array<CharacterImageRange, 1> Npc04Cells{{
    {188, 2, 110, 214, 55, 0},  // 0
}};

// Little Tentaro
inline constexpr std::array<CharacterImageRange, 1> Npc07Cells{{
    {300, 2, 92, 102, 46, 0},  // 0 size fixed
}};

// The cafe's master as a pupil, lying
inline constexpr std::array<CharacterImageRange, 1> Npc09Cells{{
    {394, 2, 204, 67, 100, 12},  // 0 size and anchor fixed
}};

// Image/npc/npccharactor07: Katai
inline constexpr std::array<CharacterImageRange, 6> Npc10Cells{{
    {2, 2, 100, 205, 50, 0},  // 0 stands
    {104, 2, 130, 205, 65, 0},  // 1 walks
    {236, 2, 130, 205, 65, 0},  // 2 walks
    {368, 2, 130, 205, 65, 0},  // 3 walks
    {500, 2, 130, 205, 65, 0},  // 4 walks
    {632, 2, 170, 170, 60, 0},  // 5 bows and offers a letter
}};

// Image/npc/npccharactor08: Reika
inline constexpr std::array<CharacterImageRange, 7> Npc11Cells{{
    {2, 2, 100, 220, 50, 0},  // 0 stands
    {104, 2, 130, 220, 65, 0},  // 1 walks
    {236, 2, 130, 220, 65, 0},  // 2 walks
    {368, 2, 130, 220, 65, 0},  // 3 walks
    {500, 2, 130, 220, 65, 0},  // 4 walks
    {632, 2, 130, 220, 60, 0},  // 5 raises her fan
    {764, 2, 170, 220, 60, 0},  // 6 points it
}};

// Image/npc/npccharactor09: Dr Otonashi
inline constexpr std::array<CharacterImageRange, 4> Npc12Cells{{
    {2, 2, 110, 210, 55, 0},  // 0 stands
    {114, 2, 130, 168, 65, 0},  // 1 sinks; height fixed
    {246, 2, 160, 104, 80, 0},  // 2 sinks; height fixed
    {408, 2, 243, 74, 90, 40},  // 3 lies; size and anchor fixed
}};

// Image/npc/npccharactor10: Inukai
inline constexpr std::array<CharacterImageRange, 1> Npc13Cells{{
    {2, 2, 116, 210, 58, 0},  // 0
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
