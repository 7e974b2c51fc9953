// Stage 4: the coast road at night.

#include "enemies/bosses.h"
#include "enemies/family02.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage401{
    .stageKbn = 401,
    .name = "海岸沿い道路",
    .music = BgmKbn::Stage4,
    .scenery = NightCoast{},
    .layout = {.maxEnemy = 4},
    .stops = {{1200, 4}, {1600, 10}, {2220, 16}, {3200, 23}, {4880, 35}, {5200, 43}, {5500, 47}, {5800, 51}},
    .door = {.nextStageKbn = 402, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0206, 200, RightCenter, 3},          {Enemy0206, 200, LeftOver, 3},
        {Enemy0202, 320, LeftUnder, 3},            {Enemy0202, 320, RightOver, 3},
        {Enemy0201, 480, RightRandom, 3},          {Enemy0201, 480, LeftRandom, 3},
        {Enemy0202, 600, RightRandom, 3},          {Enemy0202, 600, LeftRandom, 3},
        {Enemy0203, 720, RightRandom, 3},          {Enemy0203, 720, LeftRandom, 3},
        {Enemy0206, 1100, RightRandom, 4},         {Enemy0206, 1100, LeftRandom, 4},
        {Enemy0207, 1240, RightRandom, 4},         {Enemy0207, 1240, LeftRandom, 4},
        {Enemy0203, 1380, RightRandom, 4},         {Enemy0203, 1380, LeftRandom, 4},
        {Enemy0204, 1580, RightCenter, 5, AtOnce}, {Enemy0204, 1580, LeftUnder, 5, AtOnce},
        {Enemy0204, 1740, RightCenter, 5, AtOnce}, {Enemy0204, 1740, LeftOver, 5, AtOnce},
        {Enemy0205, 1900, RightUnder, 5, AtOnce},  {Enemy0205, 1900, LeftCenter, 5, AtOnce},
        {Enemy1003, 2380, LeftRandom, 1},          {Enemy0204, 2700, RightUnder, 5, AtOnce},
        {Enemy0204, 2700, LeftCenter, 5, AtOnce},  {Enemy0204, 3000, RightCenter, 5, AtOnce},
        {Enemy0204, 3000, LeftOver, 5, AtOnce},    {Enemy0204, 3100, RightUnder, 5, AtOnce},
        {Enemy0204, 3100, LeftCenter, 5, AtOnce},  {Enemy0205, 3400, RightCenter, 5, AtOnce},
        {Enemy0205, 3400, LeftOver, 5, AtOnce},    {Enemy0204, 3700, RightUnder, 5, AtOnce},
        {Enemy0204, 3700, LeftCenter, 5, AtOnce},  {Enemy0205, 4000, RightOver, 5, AtOnce},
        {Enemy0205, 4000, LeftUnder, 5, AtOnce},   {Enemy0206, 4300, RightCenter, 3, AtOnce},
        {Enemy0206, 4300, LeftCenter, 3, AtOnce},  {Enemy0206, 4320, RightCenter, 3, AtOnce},
        {Enemy0206, 4320, LeftCenter, 3, AtOnce},  {Enemy0206, 4340, RightCenter, 4, AtOnce},
        {Enemy0206, 4340, LeftCenter, 4, AtOnce},  {Enemy0206, 4360, RightCenter, 4, AtOnce},
        {Enemy0206, 4360, LeftCenter, 4, AtOnce},  {Enemy0203, 4620, RightCenter, 5, AtOnce},
        {Enemy0203, 4620, LeftCenter, 5, AtOnce},  {Enemy0203, 4660, RightOver, 5, AtOnce},
        {Enemy0203, 4660, LeftUnder, 5, AtOnce},   {Enemy0202, 4960, RightOver, 5, AtOnce},
        {Enemy0202, 4960, RightUnder, 5, AtOnce},  {Enemy0207, 4960, LeftOver, 5},
        {Enemy0207, 4960, LeftUnder, 5},
    },
};

// This area and 401 use scenery types of their own in place of Layers, so no picture path is given
// here. Story progress and area number differ at this point: leaving the map at progress 403 plays
// scene 10404, and BossEvent(404, 402) then gives 10405 on the way in. Looking up the boss scene
// with 402 as the progress would find nothing. The only stop is at the width of 1000, with a total
// of 1 for the single enemy.
constexpr Area Stage402{
    .stageKbn = 402,
    .name = "海岸沿い広場",
    .music = BgmKbn::Boss,
    .scenery = SeaPlaza{},
    .layout = {.isPossibleBack = true, .maxEnemy = 1},
    .stops = {{AreaWidth(402), 1}},
    .enemies = {{Enemy1004, 0, RightCenter, 0}},
};
// clang-format on

constexpr const Area* Areas[] = {&Stage401, &Stage402};

}  // namespace

// Both areas are constant-initialized, so they are ready before any code runs, even for a static
// object that calls GetArea while starting up. Area 401 needs the most care when edited: its eight
// stop totals run 4, 10, 16, 23, 35, 43, 47 and 51 over a list of 51 entries. The 23 ends exactly
// on the lone Enemy1003 at 2380, so an entry inserted before it shifts that total and the five
// after it... up to 51.
AreaList Stage4Areas() { return Areas; }

}  // namespace dolgaran
