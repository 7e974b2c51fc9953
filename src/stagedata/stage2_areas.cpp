// Stage 2: the central park.

#include "enemies/bosses.h"
#include "enemies/family01.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage201{
    .stageKbn = 201,
    .name = "鼓舞市中央公園",
    .music = BgmKbn::Stage2,
    .scenery = Layers{.front = "Image/background/bg0201",
                      .far = {.path = "Image/background/bgc01", .copies = 4}},
    .layout = {.maxEnemy = 4},
    .stops = {{2300, 8}},
    .door = {.nextStageKbn = 202, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0101, 375, RightRandom, 3},  {Enemy0105, 500, LeftRandom, 3},   {Enemy0102, 625, RightRandom, 3},
        {Enemy0106, 750, LeftRandom, 3},   {Enemy0103, 875, RightRandom, 3},  {Enemy0107, 1000, LeftRandom, 3},
        {Enemy0101, 1125, RightRandom, 4}, {Enemy1001, 1275, RightRandom, 1},
    },
};

// The stop totals need not fall between groups of equal position. The first two, 3 and 6, close
// the entries at 200 to 220 and at 475, but 11 falls inside the four entries at 950, leaving the
// last of them to the next total, 19. The final 22 is the length of the list.
constexpr Area Stage202{
    .stageKbn = 202,
    .name = "鼓舞市中央公園",
    .scenery = Layers{.front = "Image/background/bg0202",
                      .far = {.path = "Image/background/bgc01", .copies = 5}},
    .layout = {.maxEnemy = 4},
    .stops = {{1050, 3}, {1325, 6}, {1800, 11}, {2375, 19}, {2750, 22}},
    .door = {.nextStageKbn = 203, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0102, 200, RightCenter, 5},  {Enemy0102, 210, RightOver, 5},    {Enemy0102, 220, RightUnder, 5},
        {Enemy0103, 475, LeftCenter, 5},   {Enemy0103, 475, RightOver, 4},    {Enemy0103, 475, RightUnder, 4},
        {Enemy0106, 750, RightRandom, 3},  {Enemy0106, 750, LeftRandom, 3},   {Enemy0106, 950, RightRandom, 4},
        {Enemy0106, 950, LeftRandom, 4},   {Enemy0106, 950, RightRandom, 5},  {Enemy0106, 950, LeftRandom, 5},
        {Enemy0101, 1320, RightRandom, 4}, {Enemy0105, 1355, LeftRandom, 4},  {Enemy0107, 1395, RightRandom, 4},
        {Enemy0101, 1435, LeftRandom, 5},  {Enemy0105, 1470, RightRandom, 5}, {Enemy0107, 1510, LeftRandom, 5},
        {Enemy0101, 1550, RightRandom, 3}, {Enemy0104, 1800, LeftRandom, 3},  {Enemy0104, 1850, LeftRandom, 4},
        {Enemy0104, 1900, RightRandom, 5},
    },
};

// A single opponent, so maxEnemy, the stop's total and the list length are all 1 and have to
// change together if another enemy joins. The music switches here from the Stage2 tune, which area
// 201 starts and 202 lets run on.
constexpr Area Stage203{
    .stageKbn = 203,
    .name = "鼓舞市中央公園　広場",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0203",
                      .far = {.path = "Image/background/bg0204"}},
    .layout = {.isPossibleBack = true, .maxEnemy = 1},
    .stops = {{AreaWidth(203), 1}},
    .enemies = {{Enemy1002, 0, RightCenter, 0}},
};
// clang-format on

constexpr const Area* Areas[] = {&Stage201, &Stage202, &Stage203};

}  // namespace

// The stops and enemies of an Area are initializer lists, which refer to their elements without
// owning them. They last here because the areas are constants at namespace scope; an Area built as
// a local variable would take its lists with it when the function returns.
AreaList Stage2Areas() { return Areas; }

}  // namespace dolgaran
