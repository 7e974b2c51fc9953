/*
 * Names the music tracks and sounds, and gives the resource path of each. The audio manager uses
 * an enum value as the index into the matching path table, so each pair must keep the same order.
 */
#pragma once

#include <array>
#include <string_view>

namespace dolgaran {

enum class BgmKbn {
  Main,
  Stage1,
  Stage2,
  Stage3,
  Stage4,
  Stage5,
  Stage6,
  Stage7,
  Stage8,
  Stage9,
  Boss,
  Boss2,
  LastBoss,
  Victory,
  Shop,
  Event1,
  Event2,
  Event3,
  Event4,
};

// In rising order of importance: of the sounds that one frame asks for, only the last in this list is heard.
enum class SeKbn { Attack, Down, Hit, SHit, SSHit, Stab, Gun, Burn, Knife, Bike, Skill, CursorMove, Select, Shock };

// Boss is value 10 and so picks "Audio/boss1". The size follows from the entries, so the compiler
// does not notice a path left out.
inline constexpr auto AudioBGMPath = std::to_array<std::string_view>({
    "Audio/main",    "Audio/stage01", "Audio/stage02",  "Audio/stage03", "Audio/stage04",
    "Audio/stage05", "Audio/stage06", "Audio/stage07",  "Audio/stage08", "Audio/stage09",
    "Audio/boss1",   "Audio/boss2",   "Audio/lastboss", "Audio/victory", "Audio/shop",
    "Audio/event1",  "Audio/event2",  "Audio/event3",   "Audio/event4",
});

// Moving a sound in SeKbn to change its importance means moving its path here too.
inline constexpr auto AudioSEPath = std::to_array<std::string_view>({
    "Audio/sound/soundattack",
    "Audio/sound/sounddown",
    "Audio/sound/soundhit",
    "Audio/sound/soundshit",
    "Audio/sound/soundsshit",
    "Audio/sound/soundstab",
    "Audio/sound/soundgun",
    "Audio/sound/soundburn",
    "Audio/sound/soundknife",
    "Audio/sound/soundbike",
    "Audio/sound/soundskill",
    "Audio/sound/soundcursormove",
    "Audio/sound/soundselect",
    "Audio/sound/shock",
});

}  // namespace dolgaran
