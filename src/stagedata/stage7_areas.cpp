// Stage 7: an underground laboratory.

#include "enemies/bosses.h"
#include "enemies/family05.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// Builds the animated piece shared by Stage702 and Stage703, which differ only in the image path.
// It has to be constexpr because both areas are. The view does not own its text, and both callers
// pass literals, which last for the whole run.
constexpr AnimatedPiece Specimen(std::string_view path) {
  // Frame 0 holds for 30 and frame 5 for 18, with frames 1 to 4 at 6 each on the way up and again
  // on the way down: 30 + 24 + 18 + 24 = 96. The list ends on frame 1, so a repeat goes on to
  // frame 0 without doubling it.
  return {.path = path,
          .x = 1420,
          .y = 120,
          .frameHeight = 72,
          .frames = Pattern<Run{0, 30}, Run{1, 6}, Run{2, 6}, Run{3, 6}, Run{4, 6}, Run{5, 18}, Run{4, 6}, Run{3, 6},
                            Run{2, 6}, Run{1, 6}>};
}

// clang-format off
constexpr Area Stage701{
    .stageKbn = 701,
    .name = "研究所 Ｂ１Ｆ",
    .music = BgmKbn::Stage7,
    .scenery = Layers{.front = "Image/background/bg0701"},
    .layout = {.maxEnemy = 4},
    .stops = {{2480, 12}, {2960, 18}},
    .door = {.nextStageKbn = 702, .inAdjustX = 152, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0501, 320, RightOver, 0},    {Enemy0501, 380, RightUnder, 0},   {Enemy0502, 580, RightUnder, 0},
        {Enemy0502, 620, LeftOver, 0},     {Enemy0503, 820, RightRandom, 0},  {Enemy0503, 880, LeftRandom, 0},
        {Enemy0504, 1080, RightRandom, 0}, {Enemy0504, 1120, LeftRandom, 0},  {Enemy0505, 1320, RightRandom, 0},
        {Enemy0505, 1360, LeftRandom, 0},  {Enemy0506, 1560, RightRandom, 0}, {Enemy0506, 1600, LeftRandom, 0},
        {Enemy0501, 1800, RightRandom, 1}, {Enemy0502, 1860, LeftRandom, 1},  {Enemy0503, 1920, RightRandom, 1},
        {Enemy0504, 1980, LeftRandom, 1},  {Enemy0505, 2040, RightRandom, 1}, {Enemy0506, 2100, LeftRandom, 1},
    },
};

// The second basement floor, run to the left, so stops and entries go down in position instead of
// up. Each stop lies 150 below its group, as 2150 does for 2300, and still above the next group at
// 1920. The groups of three hold one kind each and are marked AtOnce; the mixed groups of four, at
// 1540 and 400, are not. The counts thus rise by 3, 3, 4, 3, 3 and 4 to reach 20.
constexpr Area Stage702{
    .stageKbn = 702,
    .name = "研究所 Ｂ２Ｆ",
    .scenery = Layers{.front = "Image/background/bg0702",
                      .piece = Specimen("Image/background/bg0702anime")},
    .layout = {.directionKbn = DirectionKbn::Left, .maxEnemy = 4},
    .stops = {{2150, 3}, {1770, 6}, {1390, 10}, {1010, 13}, {630, 16}, {250, 20}},
    .door = {.nextStageKbn = 703, .inAdjustX = 152, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0502, 2300, LeftCenter, 2, AtOnce}, {Enemy0502, 2300, LeftUnder, 2, AtOnce},
        {Enemy0502, 2300, LeftOver, 2, AtOnce},   {Enemy0503, 1920, LeftCenter, 2, AtOnce},
        {Enemy0503, 1920, LeftUnder, 2, AtOnce},  {Enemy0503, 1920, LeftOver, 2, AtOnce},
        {Enemy0501, 1540, LeftOver, 1},           {Enemy0506, 1540, RightOver, 1},
        {Enemy0505, 1540, LeftUnder, 1},          {Enemy0506, 1540, RightUnder, 2},
        {Enemy0502, 1160, LeftCenter, 2, AtOnce}, {Enemy0502, 1160, LeftUnder, 2, AtOnce},
        {Enemy0502, 1160, LeftOver, 2, AtOnce},   {Enemy0503, 780, LeftCenter, 2, AtOnce},
        {Enemy0503, 780, LeftUnder, 2, AtOnce},   {Enemy0503, 780, LeftOver, 2, AtOnce},
        {Enemy0501, 400, LeftOver, 1},            {Enemy0501, 400, RightOver, 1},
        {Enemy0505, 400, LeftUnder, 1},           {Enemy0505, 400, RightUnder, 1},
    },
};

// The third basement floor, with positions rising again. Entries stand 60 apart within a group:
// eight from 440 to 860, six from 1160 to 1460 and six from 1800 to 2100. That gives the stops 8,
// 14 and 20, and each group ends well short of its stop.
constexpr Area Stage703{
    .stageKbn = 703,
    .name = "研究所 Ｂ３Ｆ",
    .scenery = Layers{.front = "Image/background/bg0703",
                      .piece = Specimen("Image/background/bg0703anime")},
    .layout = {.maxEnemy = 4, .farWall = 124},
    .stops = {{1700, 8}, {2300, 14}, {2960, 20}},
    .door = {.nextStageKbn = 704, .inAdjustX = 176, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0501, 440, RightOver, 1},    {Enemy0501, 500, RightUnder, 1},   {Enemy0502, 560, RightRandom, 0},
        {Enemy0502, 620, LeftRandom, 0},   {Enemy0503, 680, RightRandom, 2},  {Enemy0503, 740, LeftRandom, 1},
        {Enemy0504, 800, RightRandom, 2},  {Enemy0504, 860, LeftRandom, 2},   {Enemy0501, 1160, RightRandom, 1},
        {Enemy0506, 1220, LeftRandom, 0},  {Enemy0502, 1280, RightRandom, 2}, {Enemy0505, 1340, LeftRandom, 1},
        {Enemy0502, 1400, RightRandom, 0}, {Enemy0503, 1460, LeftRandom, 2},  {Enemy0504, 1800, RightRandom, 0},
        {Enemy0506, 1860, LeftRandom, 2},  {Enemy0505, 1920, RightRandom, 1}, {Enemy0503, 1980, LeftRandom, 1},
        {Enemy0501, 2040, RightRandom, 1}, {Enemy0504, 2100, LeftRandom, 2},
    },
};

// The arena, with its own music and no door. Enemy1008 comes first in the list; the thirteen
// behind it are two rounds of the six ordinary kinds plus one more Enemy0501. With every entry at
// 0 and a single stop, position sorts nothing here, so the list order and maxEnemy are what tell
// the entries apart.
constexpr Area Stage704{
    .stageKbn = 704,
    .name = "研究所 闘技室",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0704"},
    .layout = {.isPossibleBack = true, .maxEnemy = 4, .startWall = 152, .farWall = 152},
    .stops = {{AreaWidth(704), 14}},
    .enemies = {
        {Enemy1008, 0, RightRandom, 0}, {Enemy0501, 0, LeftRandom, 0},  {Enemy0506, 0, LeftRandom, 0},
        {Enemy0502, 0, LeftRandom, 0},  {Enemy0505, 0, LeftRandom, 0},  {Enemy0503, 0, LeftRandom, 0},
        {Enemy0504, 0, LeftRandom, 0},  {Enemy0501, 0, LeftRandom, 0},  {Enemy0502, 0, LeftRandom, 0},
        {Enemy0503, 0, LeftRandom, 0},  {Enemy0504, 0, LeftRandom, 0},  {Enemy0505, 0, LeftRandom, 0},
        {Enemy0506, 0, LeftRandom, 0},  {Enemy0501, 0, LeftRandom, 2},
    },
};
// clang-format on

constexpr const Area* Areas[] = {&Stage701, &Stage702, &Stage703, &Stage704};

}  // namespace

// The list holds addresses, not copies. A new area needs an entry here as well as a door that
// leads to it.
AreaList Stage7Areas() { return Areas; }

}  // namespace dolgaran
