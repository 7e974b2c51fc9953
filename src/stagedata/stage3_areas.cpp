// Stage 3: from the shopping street to the dojo.

#include "enemies/bosses.h"
#include "enemies/family02.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage301{
    .stageKbn = 301,
    .name = "商店街",
    .music = BgmKbn::Stage3,
    .scenery = Layers{.front = "Image/background/bg0301"},
    .layout = {.maxEnemy = 2},
    .stops = {{1250, 6}, {1580, 12}},
    .door = {.nextStageKbn = 302, .inAdjustX = 64, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0201, 200, RightRandom, 1}, {Enemy0206, 200, LeftRandom, 1},  {Enemy0202, 280, RightRandom, 1},
        {Enemy0207, 280, LeftRandom, 1},  {Enemy0203, 360, RightRandom, 1}, {Enemy0203, 360, LeftRandom, 1},
        {Enemy0201, 600, RightRandom, 1}, {Enemy0202, 600, LeftRandom, 2},  {Enemy0203, 680, RightRandom, 2},
        {Enemy0206, 680, LeftRandom, 2},  {Enemy0207, 760, RightRandom, 2}, {Enemy0201, 760, LeftRandom, 1},
    },
};

// Fifteen entries share a maxEnemy of 4, so the order of the list decides who appears early and
// who comes later. The sides alternate from right to left throughout, and an entry put in the
// middle upsets that rhythm. The stop lies at the full width of 1400 and its total has to match
// the fifteen.
constexpr Area Stage302{
    .stageKbn = 302,
    .name = "路地裏",
    .scenery = Layers{.front = "Image/background/bg0302"},
    .layout = {.isPossibleBack = true, .maxEnemy = 4},
    .stops = {{AreaWidth(302), 15}},
    .door = {.nextStageKbn = 303, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0201, 0, RightRandom, 0}, {Enemy0207, 0, LeftRandom, 0},  {Enemy0203, 0, RightRandom, 0},
        {Enemy0206, 0, LeftRandom, 0},  {Enemy0202, 0, RightRandom, 0}, {Enemy0203, 0, LeftRandom, 0},
        {Enemy0201, 0, RightRandom, 0}, {Enemy0202, 0, LeftRandom, 0},  {Enemy0203, 0, RightRandom, 0},
        {Enemy0206, 0, LeftRandom, 0},  {Enemy0207, 0, RightRandom, 0}, {Enemy0203, 0, LeftRandom, 0},
        {Enemy0201, 0, RightRandom, 0}, {Enemy0202, 0, LeftRandom, 0},  {Enemy0203, 0, RightRandom, 0},
    },
};

// The list has two halves that match the two stops. The first twelve entries are pairs, one from
// each side, spaced 180 apart from 180 to 1080, and they carry AtOnce; they make up the total of
// 12. The remaining eight, at 1200 and 1300, come from the left without AtOnce and bring it to 20.
constexpr Area Stage303{
    .stageKbn = 303,
    .name = "公道",
    .scenery = Layers{.front = "Image/background/bg0303"},
    .layout = {.maxEnemy = 4},
    .stops = {{1900, 12}, {2200, 20}},
    .door = {.nextStageKbn = 304, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0204, 180, RightCenter, 2, AtOnce}, {Enemy0204, 180, LeftUnder, 2, AtOnce},
        {Enemy0204, 360, RightOver, 2, AtOnce},   {Enemy0204, 360, LeftCenter, 2, AtOnce},
        {Enemy0204, 540, RightUnder, 2, AtOnce},  {Enemy0204, 540, LeftOver, 2, AtOnce},
        {Enemy0204, 720, RightCenter, 2, AtOnce}, {Enemy0204, 720, LeftUnder, 2, AtOnce},
        {Enemy0204, 900, RightOver, 2, AtOnce},   {Enemy0204, 900, LeftCenter, 2, AtOnce},
        {Enemy0205, 1080, RightOver, 2, AtOnce},  {Enemy0205, 1080, LeftUnder, 2, AtOnce},
        {Enemy0201, 1200, LeftCenter, 1},         {Enemy0202, 1200, LeftUnder, 1},
        {Enemy0203, 1200, LeftOver, 1},           {Enemy0206, 1300, LeftCenter, 1},
        {Enemy0207, 1300, LeftUnder, 1},          {Enemy0201, 1300, LeftOver, 1},
        {Enemy0202, 1300, LeftCenter, 1},         {Enemy0203, 1300, LeftOver, 1},
    },
};

// Enemy1003 stands first to get a slot ahead of the other eleven. It is used again in area 401, so
// a change to its definition is felt there too. The scene before this area comes from
// BossEvent(304, 304), where the first number is the story progress and the second the area; they
// are equal here only by coincidence of numbering.
constexpr Area Stage304{
    .stageKbn = 304,
    .name = "ヴェルモ道場前",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0304"},
    .layout = {.isPossibleBack = true, .maxEnemy = 3},
    .stops = {{AreaWidth(304), 12}},
    .enemies = {
        {Enemy1003, 0, RightRandom, 0}, {Enemy0201, 0, LeftRandom, 0},  {Enemy0202, 0, RightRandom, 0},
        {Enemy0203, 0, LeftRandom, 0},  {Enemy0206, 0, RightRandom, 0}, {Enemy0207, 0, LeftRandom, 0},
        {Enemy0201, 0, RightRandom, 0}, {Enemy0202, 0, LeftRandom, 0},  {Enemy0203, 0, RightRandom, 0},
        {Enemy0206, 0, LeftRandom, 0},  {Enemy0207, 0, RightRandom, 0}, {Enemy0201, 0, LeftRandom, 2},
    },
};
// clang-format on

constexpr const Area* Areas[] = {&Stage301, &Stage302, &Stage303, &Stage304};

}  // namespace

// The doors link 301, 302, 303 and 304 by stageKbn and not by their place in the array, so
// reordering the array does not change where a door leads.
AreaList Stage3Areas() { return Areas; }

}  // namespace dolgaran
