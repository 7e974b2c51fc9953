#pragma once

#include <array>
#include <cstddef>

#include "enemies/enemy_cells.h"
#include "enemies/enemy_records.h"
#include "events/actors/npc_kind.h"
#include "events/npc_cells.h"
#include "player/hero_frames.h"
#include "player/my_character_image_data.h"

// The story's actors; docs/story.md says who they are. The patterns of those who look like a fighter name that
// fighter's frame records.
namespace dolgaran::npc {

// Record n shows cell n; the extra records follow.
template <std::size_t CellCount, CharacterImageData... extras>
inline constexpr auto Records = [] {
  std::array<CharacterImageData, CellCount + sizeof...(extras)> records{};
  std::size_t next = 0;
  for (; next < CellCount; ++next) records[next] = Cell(static_cast<int>(next));
  ((records[next++] = extras), ...);
  return records;
}();

inline constexpr int DashMoveKbn = 3;

inline constexpr PatternEntries Stroll = Pattern<Run{1, 5}, Run{2, 8}, Run{3, 5}, Run{4, 8}>;
inline constexpr PatternEntries Stride = Pattern<Run{1, 4}, Run{2, 5}, Run{3, 4}, Run{4, 5}>;
inline constexpr PatternEntries Halt = Pattern<0>;
inline constexpr PatternEntries ShortWalk = Joined<Stride, Halt>;
inline constexpr PatternEntries LongWalk = Joined<Stride, Stride, Halt>;
inline constexpr PatternEntries BossWalk = Joined<Stroll, Halt>;
inline constexpr PatternEntries Fall = Pattern<Run{7, 25}, Run{11, 3}>;
inline constexpr PatternEntries RiseToCrouch = Pattern<11, Run{12, 4}, Run{13, 4}, Run{14, 4}>;
inline constexpr PatternEntries Crouch = Pattern<Run{14, 3}>;
inline constexpr PatternEntries LieDown = Pattern<Run{11, 5}>;

// The heroes.

// Tentaro, ready to fight: a punch that stops short, and one that lands.
inline constexpr NpcKind Npc00{
    .cells = MyCharacterImageData::MyCharacter1CharaImageRange,
    .records = MyCharacter1CharaImageData,
    .walk = Pattern<Run{1, 4}, Run{2, 6}, Run{3, 4}, Run{4, 6}>,
    .attack1 = Pattern<Run{19, 3}, Run{20, 3}, Run{22, 6}, Run{23, 8}>,
    .attack2 = Pattern<Run{19, 3}, Run{20, 3}, 22, 21, Run{22, 4}, Run{23, 8}, 0>,
};

// Tentaro at rest.
inline constexpr NpcKind Npc01{.cells = Npc01Cells, .records = Records<5>, .walk = Stroll};

// Mei, ready to fight.
inline constexpr NpcKind Npc32{
    .cells = MyCharacterImageData::MyCharacter2CharaImageRange,
    .records = MyCharacter1CharaImageData,
};

// Mei at rest.
inline constexpr NpcKind Npc03{
    .cells = Npc03Cells, .records = Records<6>, .walk = Stroll, .standUp = Pattern<Run{5, 5}>};

// The cafe and the dojo.

// The cafe's master.
inline constexpr NpcKind Npc06{.cells = Npc06Cells, .records = Records<1>};

// Koharu.
inline constexpr NpcKind Npc08{
    .cells = Npc08Cells,
    .records = Records<4>,
    .knockDown = Pattern<Run{1, 27}, Run{3, 3}>,
    .standUp = Pattern<Run{3, 8}>,
};

// Old Gon.
inline constexpr NpcKind Npc05{
    .cells = Npc05Cells,
    .records = Records<13, Cell(10).Hits(1, AttackDownKbn::Down), Cell(7).Hits(1, AttackDownKbn::Down)>,
    .walk = Stroll,
    .attack1 = Pattern<Run{6, 4}, 14, Run{7, 5}, Run{6, 4}>,
    .attack2 = Pattern<Run{8, 4}, Run{9, 4}, 13, Run{10, 9}, Run{11, 4}, Run{12, 4}>,
    .standUp = Pattern<Run{5, 5}>,
};

// Ten years ago: Genzan, Ren, little Tentaro, and the cafe's master asleep.
inline constexpr NpcKind Npc02{.cells = Npc02Cells, .records = Records<2>, .standUp = Pattern<Run{1, 5}>};
inline constexpr NpcKind Npc04{.cells = Npc04Cells, .records = Records<1>};
inline constexpr NpcKind Npc07{.cells = Npc07Cells, .records = Records<1>};
inline constexpr NpcKind Npc09{.cells = Npc09Cells, .records = Records<1>};

// People met on the way.

// Katai.
inline constexpr NpcKind Npc10{
    .cells = Npc10Cells, .records = Records<6>, .walk = Stroll, .standUp = Pattern<Run{5, 8}>};

// Reika, whose special pose is a dash.
inline constexpr NpcKind Npc11{
    .cells = Npc11Cells,
    .records = Records<7, Cell(1).Moves(DashMoveKbn), Cell(2).Moves(DashMoveKbn)>,
    .walk = Stroll,
    .attack1 = Pattern<Run{5, 5}, Run{6, 12}, Run{5, 5}>,
    .attack2 = Pattern<Run{5, 5}>,
    .standUp = Pattern<Run{7, 3}, Run{8, 3}>,
};

// Dr Otonashi, who sinks to the floor.
inline constexpr NpcKind Npc12{
    .cells = Npc12Cells,
    .records = Records<4>,
    .attack1 = Pattern<Run{1, 10}, Run{2, 6}, Run{3, 4}>,
};

// Inukai.
inline constexpr NpcKind Npc13{.cells = Npc13Cells, .records = Records<1>};

// Two riders, who cross the whole view.
constexpr NpcKind Rider(std::span<const CharacterImageRange> cells) {
  return {.cells = cells, .records = Records<1, Cell(0).Moves(DashMoveKbn)>, .attack1 = Pattern<Run{1, 90}>};
}
inline constexpr NpcKind Npc14 = Rider(Npc14Cells);
inline constexpr NpcKind Npc15 = Rider(Npc15Cells);

// Props.

// The laboratory's wall: it shakes, or shakes and gives way.
inline constexpr PatternEntries Shake = Pattern<Run{2, 2}, Run{3, 2}, Run{4, 2}, Run{5, 2}, Run{6, 2}, Run{7, 2}>;
inline constexpr NpcKind Npc16{
    .cells = Npc16Cells,
    .records = Records<8>,
    .attack1 = Shake,
    .attack2 = Joined<Shake, Pattern<1>>,
    .hasShadow = false,
};

// The cafe's counter.
inline constexpr NpcKind NpcCaffe{.cells = NpcCaffeCells, .records = Records<1>};

// The bosses.

// Ikari, who cannot stop once he charges.
inline constexpr PatternEntries Charge = Pattern<Run{27, 4}, Run{28, 4}, Run{29, 4}, Run{30, 4}>;
inline constexpr NpcKind Npc22{
    .cells = Enemy1001Cells,
    .records = records::Enemy1001Records,
    .walk = ShortWalk,
    .attack1 = Joined<Pattern<Run{27, 4}, Run{28, 4}, 23, Run{29, 3}, Run{30, 4}>, Charge, Charge, Charge>,
    .standUp = Pattern<Run{13, 3}>,
};

// Tsubaki.
inline constexpr NpcKind Npc23{
    .cells = Enemy1002Cells,
    .records = records::Enemy1002Records,
    .walk = BossWalk,
    .attack1 = Pattern<Run{19, 3}, Run{20, 3}, 22, 21, Run{22, 6}, Run{20, 4}>,
    .standUp = Crouch,
};

// Tobi.
inline constexpr NpcKind Npc26{.cells = Enemy1003Cells,
                               .records = records::Enemy1003Records,
                               .walk = ShortWalk,
                               .knockDown = Fall,
                               .standUp = Crouch};

// Daruma.
inline constexpr NpcKind Npc27{
    .cells = Enemy1004Cells, .records = records::Enemy1004Records, .walk = BossWalk, .standUp = Crouch};

// Kaido, who only takes aim.
inline constexpr NpcKind Npc17{
    .cells = Enemy1005Cells,
    .records = records::Enemy1005Records,
    .walk = Pattern<Run{1, 4}, Run{2, 7}, Run{3, 4}, Run{4, 7}>,
    .attack1 = Pattern<Run{22, 4}, Run{24, 8}, Run{22, 5}>,
    .knockDown = Fall,
    .standUp = RiseToCrouch,
};

// Kocho and Todoroki.
inline constexpr NpcKind Npc30{
    .cells = Enemy1006Cells, .records = records::Enemy1006Records, .walk = ShortWalk, .standUp = Crouch};
inline constexpr NpcKind Npc29{
    .cells = Enemy1007Cells, .records = records::Enemy1007Records, .walk = ShortWalk, .standUp = Crouch};

// Garan Zero.
inline constexpr NpcKind Npc31{.cells = Enemy1008Cells, .records = records::Enemy1008Records};

// Tentei.
inline constexpr NpcKind Npc33{
    .cells = Enemy1010Cells, .records = records::Enemy1010Records, .standUp = Pattern<Run{11, 3}>};

// The gangs.

// Delinquents.
inline constexpr NpcKind Npc20{.cells = Enemy0101Cells, .records = records::Enemy0101Records, .walk = LongWalk};
inline constexpr NpcKind Npc21{.cells = Enemy0102Cells,
                               .records = records::Enemy0102Records,
                               .walk = Joined<Stride, Pattern<Run{1, 4}, Run{2, 5}, 0>>};

// Bikers on foot.
inline constexpr NpcKind Npc24{
    .cells = Enemy0201Cells, .records = records::Enemy0201Records, .walk = LongWalk, .standUp = LieDown};
inline constexpr NpcKind Npc25{.cells = Enemy0202Cells, .records = records::Enemy0202Records, .walk = LongWalk};

// Kaido's men.
inline constexpr NpcKind Npc18{.cells = Enemy0301Cells,
                               .records = records::Enemy0301Records,
                               .walk = ShortWalk,
                               .knockDown = Fall,
                               .standUp = RiseToCrouch};
inline constexpr NpcKind Npc19{.cells = Enemy0302Cells,
                               .records = records::Enemy0302Records,
                               .walk = ShortWalk,
                               .knockDown = Fall,
                               .standUp = RiseToCrouch};

// A guard.
inline constexpr NpcKind Npc28{
    .cells = Enemy0401Cells,
    .records = records::Enemy0401Records,
    .walk = LongWalk,
    .attack1 = Pattern<Run{19, 5}, 20, Run{21, 3}, Run{19, 5}>,
    .standUp = LieDown,
};

}  // namespace dolgaran::npc
