#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "stage/character_image_data.h"

// The frame records of every enemy sheet. Patterns, here and in the story's scenes, name them by number. An enemy's
// move kind multiplies its speed.
namespace dolgaran::records {

using enum AttackDownKbn;

constexpr CharacterImageData Flung(int cell) { return Cell(cell).Hits(1, ThrowsAttack); }
constexpr CharacterImageData Grab(int cell) { return Cell(cell).Holds(HoldKbn::Normal, 64, 0); }

template <std::size_t FirstCount, std::size_t OwnCount>
constexpr auto Extend(const std::array<CharacterImageData, FirstCount>& first,
                      const CharacterImageData (&own)[OwnCount]) {
  std::array<CharacterImageData, FirstCount + OwnCount> all{};
  std::ranges::copy(own, std::ranges::copy(first, all.begin()).out);
  return all;
}

// clang-format off
inline constexpr std::array Standard{
    Cell(0).Ready(),                                                         // 0 standing
    Cell(1).Moves(1), Cell(2).Moves(1), Cell(3).Moves(1), Cell(4).Moves(1),  // 1-4 walking
    Cell(5), Cell(6),                                                        // 5-6 flinching
    Cell(8), Flung(8),                                                       // 7-8 knocked down
    Cell(7), Flung(7),                                                       // 9-10 thrown
    Cell(11), Cell(12), Cell(13), Cell(14),                                  // 11-14 lying, getting up
    Cell(9), Flung(9),                                                       // 15-16 bouncing
    Cell(10),                                                                // 17 held face down
    Cell(15),                                                                // 18 blinked out
};

// A stalking boss is moved by its routine, which therefore decides on every step of the walk.
inline constexpr auto Stalking = [] {
  auto all = Standard;
  for (std::size_t walk = 1; walk <= 4; ++walk) all[walk] = all[walk].Moves(0).Ready();
  return all;
}();

inline constexpr auto Enemy0101Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Normal), Cell(17),  // 19-21 punch
    Cell(0),                                       // 22 pause between dashes
});

inline constexpr auto Enemy0102Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Normal), Cell(18),                  // 19-22 punch
    Cell(19).Hits(1, Sliding).Moves(2), Cell(19).Hits(1, Sliding).Moves(1),  // 23-24 slide
    Cell(20), Cell(21), Cell(22).Hits(1, FlyItemStone), Cell(22),            // 25-28 throw
});

inline constexpr auto Enemy0103Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Strong), Cell(17),                              // 19-21 punch
    Cell(18), Cell(19), Cell(20), Cell(21), Cell(22), Cell(23).Hits(2, Down),  // 22-27 somersault and kick
    Cell(24), Cell(25), Cell(26),                                              // 28-30 side-step
});

inline constexpr auto Enemy0104Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(2, Strong), Cell(17),  // 19-21 punch
});

inline constexpr auto Enemy0201Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Normal), Cell(17),  // 19-21 punch
    Cell(18).Hits(1, Down).Moves(1), Cell(18),     // 22-23 riding, revving
    Cell(0),                                       // 24 pause between dashes
});

inline constexpr auto Enemy0202Records = Enemy0103Records;

inline constexpr auto Enemy0203Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Down), Cell(18), Cell(19),          // 19-23 punch
    Cell(20).Hits(1, Sliding).Moves(2), Cell(20).Hits(1, Sliding).Moves(1),  // 24-25 slide
    Cell(21).Hits(1, Down).Moves(1), Cell(21),                               // 26-27 riding, revving
});

inline constexpr auto Enemy0301Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Normal), Cell(18),        // 19-22 punch
    Cell(19), Cell(20), Cell(21).Hits(1, FlyItemStone), Cell(21),  // 23-26 throw
});

inline constexpr auto Enemy0302Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Normal), Cell(18),  // 19-22 punch
    Cell(19), Cell(20).Hits(1, Slash).Moves(1),              // 23-24 draw and slash
});

inline constexpr auto Enemy0303Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Normal), Cell(17), Cell(18),          // 19-22 punch
    Cell(19).Hits(1, Strong), Cell(19),                              // 23-24 strong punch
    Cell(17).Hits(1, Down).Moves(1),                                 // 25 end of the charge
    Cell(20), Cell(21), Cell(22), Cell(23), Cell(19).Hits(2, Down),  // 26-30 somersault and kick
    Cell(17).Hits(1, Down).Moves(2),                                 // 31 charge
    Cell(0),                                                         // 32 pause between dashes
});

inline constexpr auto Enemy0304Records = Extend(Standard, {
    Cell(16),                                                          // 19 crouch
    Cell(17).Hits(1, Down).Moves(2), Cell(18).Hits(1, Down).Moves(2),  // 20-23 roll
    Cell(19).Hits(1, Down).Moves(2), Cell(20).Hits(1, Down).Moves(2),
    Cell(18).Moves(1),                                                 // 24 rolling out
});

inline constexpr auto Enemy0401Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Normal), Cell(17),                // 19-21 punch
    Cell(18), Cell(19), Cell(20).Hits(1, FlyItemGun), Cell(20),  // 22-25 draw, aim, fire
    Cell(0),                                                     // 26 pause between dashes
});

inline constexpr auto Enemy0402Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Strong), Cell(18),                  // 19-22 punch
    Cell(19).Hits(1, Sliding).Moves(2), Cell(19).Hits(1, Sliding).Moves(1),  // 23-24 slide
    Cell(20), Cell(21), Cell(22), Cell(23), Cell(29).Hits(2, Down),          // 25-29 jump and kick
    Cell(24), Cell(25), Cell(26), Cell(27),                                  // 30-33 side-step
    Cell(28),                                                                // 34 top of the jump
});

inline constexpr auto Enemy0403Records = Enemy0304Records;

inline constexpr auto Enemy0501Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Normal), Cell(17),                                // 19-21 punch
    Cell(23), Cell(24), Cell(25), Cell(26),                                      // 22-25 side-step
    Cell(23).Hits(1, Sliding).Moves(2), Cell(24).Hits(1, Sliding).Moves(2),      // 26-29 slide
    Cell(25).Hits(1, Sliding).Moves(1), Cell(26).Hits(1, Sliding).Moves(1),
    Cell(27).Hits(1, Down).Moves(2), Cell(28).Hits(1, Down).Moves(2),            // 30-33 roll
    Cell(29).Hits(1, Down).Moves(2), Cell(30).Hits(1, Down).Moves(2),
    Cell(27), Cell(28), Cell(29), Cell(30),                                      // 34-37 jump, rising
    Cell(27).Hits(2, Down), Cell(28).Hits(2, Down),                              // 38-41 jump, striking
    Cell(29).Hits(2, Down), Cell(30).Hits(2, Down),
    Cell(18).Ready(),                                                            // 42 hunched stance
    Cell(19).Moves(1), Cell(20).Moves(1), Cell(21).Moves(1), Cell(22).Moves(1),  // 43-46 hunched walk
    Cell(6).Moves(1),                                                            // 47 rolling out
    Cell(0),                                                                     // 48 pause between dashes
});

// Standard up to record 13; he gets up in one pose fewer.
inline constexpr std::array Enemy1001Records{
    Cell(0).Ready(), Cell(1).Moves(1), Cell(2).Moves(1), Cell(3).Moves(1), Cell(4).Moves(1),
    Cell(5), Cell(6), Cell(8), Flung(8), Cell(7), Flung(7), Cell(11), Cell(12), Cell(13),
    Cell(9), Flung(9), Cell(10), Cell(14),                                       // 14-17 bouncing, face down, blinked out
    Cell(15).Hits(1, Down).Moves(1), Cell(15), Cell(16),                         // 18-20 blow, wind-up
    Cell(17).Hits(1, Down).Moves(2), Cell(18).Hits(1, Down).Moves(2),            // 21-24 charge
    Cell(19).Hits(1, Down).Moves(2), Cell(20).Hits(1, Down).Moves(2),
    Cell(17), Cell(21),                                                          // 25-26 start of the punch, shaking
    Cell(17).Moves(2), Cell(18).Moves(2), Cell(19).Moves(2), Cell(20).Moves(2),  // 27-30 the charge in a scene
};

inline constexpr auto Enemy1002Records = Extend(Stalking, {
    Cell(16), Cell(17), Cell(18).Hits(2, Down).Moves(1), Cell(18),  // 19-22 punch
    Grab(19), Cell(17), Cell(20).Hits(1, Strong), Cell(20),         // 23-26 grab and beat
    Cell(18).Hits(1, Down).Moves(1),                                // 27 last blow of the beating
    Cell(21).Moves(3), Cell(24),                                    // 28-29 dash, shaking
});

inline constexpr auto Enemy1003Records = Extend(Standard, {
    Cell(16), Cell(17), Cell(18).Hits(1, Down), Cell(18), Cell(19),  // 19-23 strike
    Cell(20), Cell(21), Cell(22), Cell(23), Cell(24), Cell(25),      // 24-29 dodge jump
    Cell(26),                                                        // 30 shaking
});

inline constexpr auto Enemy1004Records = Extend(Stalking, {
    Cell(16), Cell(17), Cell(18), Cell(19).Hits(2, Down), Cell(19), Cell(20),  // 19-24 punch
    Grab(21), Cell(22), Cell(23), Cell(24).Hits(1, Strong), Cell(24),          // 25-29 grab and beat
    Cell(25).Hits(3, Down).Moves(3), Cell(26).Hits(3, Down).Moves(3),          // 30-35 roll, slowing down
    Cell(25).Hits(2, Down).Moves(2), Cell(26).Hits(2, Down).Moves(2),
    Cell(25).Hits(2, Down).Moves(1), Cell(26).Hits(2, Down).Moves(1),
    Cell(27),                                                                  // 36 shaking
});

inline constexpr auto Enemy1005Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(1, Strong), Cell(17),               // 19-21 blow
    Cell(18), Cell(19).Hits(1, FlyItemGun), Cell(19), Cell(20), // 22-25 raise, fire, aim, recoil
    Cell(21),                                                   // 26 shaking
});

inline constexpr auto Enemy1006Records = Extend(Standard, {
    Cell(16), Cell(17).Hits(2, Down), Cell(17),  // 19-21 tuck, kick
    Cell(18), Cell(19), Cell(20), Cell(21),      // 22-25 somersault
    Cell(22),                                    // 26 shaking
});

inline constexpr auto Enemy1007Records = Extend(Stalking, {
    Cell(16), Cell(17).Hits(2, Down), Cell(17),  // 19-21 blow
    Cell(17).Hits(2, Down).Moves(1), Cell(18),   // 22-23 charge, shaking
});

inline constexpr auto Enemy1008Records = Extend(Stalking, {
    Cell(16), Cell(17).Hits(2, Normal), Cell(17),                               // 19-21 punch
    Cell(16).Moves(2), Cell(17).Hits(1, Normal).Moves(2), Cell(17).Moves(2),    // 22-24 the run's first blow
    Cell(18).Moves(2), Cell(19).Hits(1, Down).Moves(2), Cell(19).Moves(2),      // 25-28 its second
    Cell(20).Moves(2),
    Cell(17).Hits(1, DownHitAttack).Moves(2), Cell(17).Hits(1, Down).Moves(2),  // 29-30 its third
    Cell(21),                                                                   // 31 shaking
});

// On a hero's cells. The last three of those (thrown, empty, shaking) are numbered differently for the two heroes.
constexpr auto HeroDouble(int thrownCell, int heavyPower, int lightPower) {
  return std::array{
      Cell(0).Ready(), Cell(1).Ready(), Cell(2).Ready(), Cell(3).Ready(), Cell(4).Ready(),
      Cell(49), Cell(50), Cell(51), Flung(51), Cell(thrownCell), Flung(thrownCell),
      Cell(53), Cell(54), Cell(55), Cell(22), Cell(52), Flung(52), Cell(28), Cell(thrownCell + 1),
      Cell(13), Cell(14), Cell(15), Cell(16).Hits(heavyPower, Down),  // 19-25 punch
      Cell(16), Cell(17), Cell(18),
      Cell(19), Cell(56).Hits(lightPower, Down).Moves(3),             // 26-28 dash and flurry
      Cell(16).Hits(heavyPower, DownHitAttack),
      Grab(31), Cell(32), Cell(33).Hits(1, Strong),                   // 29-32 grab and blows
      Cell(16).Hits(lightPower, Down),
      Cell(thrownCell + 2),                                           // 33 shaking
  };
}

inline constexpr auto Enemy1009Records = HeroDouble(70, 3, 2);   // The second hero's double.
inline constexpr auto Enemy1009Records2 = HeroDouble(72, 2, 1);  // The first hero's.

constexpr CharacterImageData SideStep(int cell) { return Cell(cell).Ready(AttackReadyKbn::Combo); }

// Standard up to record 11; he has no poses for getting up.
inline constexpr std::array Enemy1010Records{
    Cell(0).Ready(), Cell(1).Moves(1), Cell(2).Moves(1), Cell(3).Moves(1), Cell(4).Moves(1),
    Cell(5), Cell(6), Cell(8), Flung(8), Cell(7), Flung(7), Cell(11),
    Cell(9), Flung(9), Cell(10), Cell(12),                          // 12-15 bouncing, face down, blinked out
    Cell(13), Cell(14), Cell(14).Hits(1, FlyItemKnife), Cell(15),   // 16-19 knife throw
    SideStep(25), SideStep(26), SideStep(27), SideStep(28),         // 20-23
    Cell(16), Cell(17).Moves(2), Cell(18).Hits(2, Slash).Moves(2),  // 24-28 slashing dash
    Cell(19), Cell(20),
    Cell(21), Cell(22), Cell(23), Cell(24),                         // 29-32 somersault
    Cell(16).Moves(6), Cell(29),                                    // 33-34 lunge, shaking
};
// clang-format on

}  // namespace dolgaran::records
