// Stage 6: a mansion.

#include "enemies/bosses.h"
#include "enemies/family04.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage601{
    .stageKbn = 601,
    .name = "大城邸　門前",
    .music = BgmKbn::Stage6,
    .scenery = Layers{.front = "Image/background/bg0601",
                      .back = "Image/background/bg06012",
                      .far = {.path = "Image/background/bgc02", .copies = 3}},
    .layout = {.stageStartX = 50, .isPossibleBack = true, .maxEnemy = 2},
    .stops = {{AreaWidth(601), 12}},
    .door = {.nextStageKbn = 602, .inAdjustX = 452, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0401, 0, RightCenter, 0}, {Enemy0401, 0, LeftCenter, 0},  {Enemy0405, 0, RightCenter, 0},
        {Enemy0405, 0, LeftCenter, 0},  {Enemy0402, 0, RightCenter, 0}, {Enemy0402, 0, LeftCenter, 1},
        {Enemy0406, 0, RightCenter, 0}, {Enemy0406, 0, LeftCenter, 0},  {Enemy0407, 0, RightCenter, 0},
        {Enemy0407, 0, LeftCenter, 0},  {Enemy0403, 0, RightCenter, 1}, {Enemy0403, 0, LeftCenter, 1},
    },
};

// The front garden. The second number of a stop is a running count of the entries in enemies: the
// three at 20 give the first stop its 3, the three at 280 raise it to 6, and so on up to 18, the
// length of the list. An entry added or taken out therefore shifts the count of its own stop and
// of every later one. No music is given, so GetStageManager starts no new track here.
constexpr Area Stage602{
    .stageKbn = 602,
    .name = "大城邸　前庭",
    .scenery = Layers{.front = "Image/background/bg0602",
                      .back = "Image/background/bg06022",
                      .far = {.path = "Image/background/bgc02", .copies = 4, .shakeDivisor = 1},
                      .piece = {.path = "Image/background/bg0602anime", .x = 821, .y = 44, .frameWidth = 248,
                                .frames = Pattern<Run{0, 4}, Run{1, 4}, Run{2, 4}>}},
    .layout = {.maxEnemy = 3, .farWall = 180},
    .stops = {{850, 3}, {1120, 6}, {1390, 9}, {1660, 12}, {1930, 15}, {2200, 18}},
    .door = {.nextStageKbn = 603, .inAdjustX = 172, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0401, 20, RightCenter, 1},   {Enemy0401, 20, RightOver, 1},     {Enemy0401, 20, RightUnder, 1},
        {Enemy0402, 280, RightCenter, 1},  {Enemy0402, 280, RightOver, 1},    {Enemy0402, 280, RightUnder, 1},
        {Enemy0403, 550, RightCenter, 1},  {Enemy0403, 550, RightOver, 1},    {Enemy0403, 550, RightUnder, 1},
        {Enemy0405, 820, RightCenter, 1},  {Enemy0405, 820, RightOver, 1},    {Enemy0405, 820, RightUnder, 1},
        {Enemy0406, 1090, RightCenter, 1}, {Enemy0406, 1090, RightOver, 1},   {Enemy0406, 1090, RightUnder, 1},
        {Enemy0407, 1360, RightCenter, 2}, {Enemy0407, 1360, RightOver, 1},   {Enemy0407, 1360, RightUnder, 1},
    },
};

// The entrance hall. The first stop counts the seven entries from 200 to 320, and the second adds
// the other six to reach 13. The frame runs of the piece climb from 0 to 4 and come back down, 120
// in all. Frame 0 is split into 34 at the start and 4 at the end, so across a repeat it would hold
// for 38, as long as frame 4.
constexpr Area Stage603{
    .stageKbn = 603,
    .name = "大城邸　玄関",
    .scenery = Layers{.front = "Image/background/bg0603",
                      .piece = {.path = "Image/background/bg0603anime", .x = 973, .y = 180, .frameWidth = 63,
                                .frames = Pattern<Run{0, 34}, Run{1, 6}, Run{2, 10}, Run{3, 6}, Run{4, 38},
                                                  Run{3, 6}, Run{2, 10}, Run{1, 6}, Run{0, 4}>}},
    .layout = {.maxEnemy = 4, .startWall = 96, .farWall = 124},
    .stops = {{1240, 7}, {1500, 13}},
    .door = {.nextStageKbn = 604, .inAdjustX = 124, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0401, 200, RightRandom, 2}, {Enemy0406, 220, LeftRandom, 1},  {Enemy0402, 240, RightRandom, 2},
        {Enemy0405, 260, LeftRandom, 0},  {Enemy0406, 280, RightRandom, 1}, {Enemy0401, 300, LeftRandom, 2},
        {Enemy0407, 320, RightRandom, 1}, {Enemy0402, 540, RightCenter, 0}, {Enemy0403, 500, LeftOver, 2},
        {Enemy0401, 540, RightUnder, 2},  {Enemy0407, 540, LeftCenter, 0},  {Enemy0402, 540, RightOver, 1},
        {Enemy0408, 540, LeftUnder, 0},
    },
};

// The upper floor. Its twelve entries form three groups: four at 160, three of Enemy0408 at 320,
// 350 and 380, and five at 640, which gives the stops their 4, 7 and 12. The last group is one
// larger than maxEnemy.
constexpr Area Stage604{
    .stageKbn = 604,
    .name = "大城邸　２階",
    .scenery = Layers{.front = "Image/background/bg0604",
                      .back = "Image/background/bg06042"},
    .layout = {.maxEnemy = 4, .startWall = 108, .farWall = 124},
    .stops = {{1020, 4}, {1240, 7}, {1600, 12}},
    .door = {.nextStageKbn = 605, .inAdjustX = 124, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0401, 160, RightRandom, 2}, {Enemy0402, 160, RightRandom, 1}, {Enemy0403, 160, RightRandom, 2},
        {Enemy0408, 160, RightRandom, 0}, {Enemy0408, 320, RightCenter, 2}, {Enemy0408, 350, RightOver, 2},
        {Enemy0408, 380, RightUnder, 2},  {Enemy0408, 640, RightCenter, 2}, {Enemy0401, 640, LeftCenter, 2},
        {Enemy0402, 640, LeftOver, 2},    {Enemy0403, 640, LeftUnder, 2},   {Enemy0407, 640, LeftCenter, 2},
    },
};

// The meeting room, last area of the stage and the only one in the list without a door. AreaWidth
// is evaluated at compile time, and GetStageManager passes the same value as the stage width, so
// the stop sits exactly at that width. maxEnemy equals the two entries. Both enemies return one at
// a time, in Stage903 and Stage905.
constexpr Area Stage605{
    .stageKbn = 605,
    .name = "大城邸　会議室",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0605"},
    .layout = {.isPossibleBack = true, .maxEnemy = 2, .startWall = 108, .farWall = 108},
    .stops = {{AreaWidth(605), 2}},
    .enemies = {{Enemy1006, 0, RightOver, 0}, {Enemy1007, 0, RightUnder, 0}},
};
// clang-format on

constexpr const Area* Areas[] = {&Stage601, &Stage602, &Stage603, &Stage604, &Stage605};

}  // namespace

// The areas and the array have static storage, so the pointers stay valid for the whole run and
// nothing has to free them. The array follows the doors: each nextStageKbn names the entry after
// it.
AreaList Stage6Areas() { return Areas; }

}  // namespace dolgaran
