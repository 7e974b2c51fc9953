// Stage 1: a school, from its gate to its roof.

#include "enemies/bosses.h"
#include "enemies/family01.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage101{
    .stageKbn = 101,
    .name = "聖真面目高校　校門",
    .music = BgmKbn::Stage1,
    .scenery = Layers{.front = "Image/background/bg0101"},
    .layout = {.maxEnemy = 1},
    .stops = {{1200, 2}, {1675, 5}},
    .door = {.nextStageKbn = 102, .inAdjustX = 172, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0101, 120, RightRandom, 0}, {Enemy0107, 200, RightRandom, 0}, {Enemy0105, 280, RightRandom, 0},
        {Enemy0102, 360, RightRandom, 0}, {Enemy0103, 400, RightRandom, 0},
    },
};

// Runs to the left, so the stops fall from 900 to 300. The second number of a stop matches a
// running total of the enemy list: three entries at 1000 make 3, and three more at 375 make 6.
constexpr Area Stage102{
    .stageKbn = 102,
    .name = "聖真面目高校　1階",
    .scenery = Layers{.front = "Image/background/bg0102"},
    .layout = {.directionKbn = DirectionKbn::Left, .maxEnemy = 2, .farWall = 32},
    .stops = {{900, 3}, {300, 6}},
    .door = {.nextStageKbn = 103, .inAdjustX = 200, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0101, 1000, RightRandom, 1}, {Enemy0107, 1000, LeftRandom, 1},  {Enemy0105, 1000, RightRandom, 1},
        {Enemy0105, 375, LeftRandom, 1},   {Enemy0102, 375, RightRandom, 1},  {Enemy0103, 375, LeftRandom, 1},
    },
};

// The single stop follows the width table, here 1600. Because the area is constexpr, the lookup
// happens while compiling, and a number missing from that table breaks the build instead of
// throwing during play.
constexpr Area Stage103{
    .stageKbn = 103,
    .name = "聖真面目高校　2階",
    .scenery = Layers{.front = "Image/background/bg0103"},
    .layout = {.isPossibleBack = true, .maxEnemy = 3, .startWall = 32},
    .stops = {{AreaWidth(103), 7}},
    .door = {.nextStageKbn = 104, .inAdjustX = 420, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0101, 0, RightRandom, 0}, {Enemy0107, 0, RightRandom, 0}, {Enemy0105, 0, RightRandom, 0},
        {Enemy0107, 0, RightRandom, 0}, {Enemy0101, 0, RightRandom, 0}, {Enemy0105, 0, RightRandom, 0},
        {Enemy0104, 0, RightRandom, 2},
    },
};

// Six entries from 300 to 900 belong to the total of 6, then the pairs at 1400, 1925 and 2450
// bring it to 8, 10 and 12. An entry added to one group raises that total and the ones after it.
constexpr Area Stage104{
    .stageKbn = 104,
    .name = "聖真面目高校　3階",
    .scenery = Layers{.front = "Image/background/bg0104"},
    .layout = {.maxEnemy = 3, .startWall = 32},
    .stops = {{1800, 6}, {2325, 8}, {2925, 10}, {3300, 12}},
    .door = {.nextStageKbn = 105, .inAdjustX = 200, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0101, 300, RightRandom, 1},  {Enemy0102, 300, LeftRandom, 1},   {Enemy0103, 600, RightRandom, 1},
        {Enemy0107, 600, LeftRandom, 1},   {Enemy0105, 900, RightRandom, 1},  {Enemy0101, 900, LeftRandom, 1},
        {Enemy0102, 1400, RightOver, 2},   {Enemy0102, 1400, RightUnder, 2},  {Enemy0103, 1925, RightOver, 2},
        {Enemy0103, 1925, RightUnder, 2},  {Enemy0104, 2450, RightRandom, 1}, {Enemy0104, 2450, LeftRandom, 2},
    },
};

// Enemy1001 leads the list and so takes the first slot. The number 105 is also a key elsewhere:
// BossEvent(102, 105) returns scene 10103, area 104's door leads here, and the width table lists
// it. Renumbering the area means changing all of these.
constexpr Area Stage105{
    .stageKbn = 105,
    .name = "聖真面目高校　屋上",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0105",
                      .back = "Image/background/bg01052",
                      .far = {.path = "Image/background/bgc01", .copies = 3}},
    .layout = {.isPossibleBack = true, .maxEnemy = 3, .startWall = 124},
    .stops = {{AreaWidth(105), 8}},
    .enemies = {
        {Enemy1001, 0, RightCenter, 0}, {Enemy0101, 0, RightOver, 0},   {Enemy0101, 0, RightUnder, 0},
        {Enemy0103, 0, RightRandom, 0}, {Enemy0102, 0, RightRandom, 0}, {Enemy0102, 0, RightRandom, 0},
        {Enemy0103, 0, RightRandom, 0}, {Enemy0101, 0, RightRandom, 1},
    },
};
// clang-format on

constexpr const Area* Areas[] = {&Stage101, &Stage102, &Stage103, &Stage104, &Stage105};

}  // namespace

// The span views the static array without copying it, so a reference from GetArea stays valid for
// the whole run. An area left out of the array still compiles, but GetArea then answers its number
// with area 101.
AreaList Stage1Areas() { return Areas; }

}  // namespace dolgaran
