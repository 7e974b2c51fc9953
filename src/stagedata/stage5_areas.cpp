// Stage 5: a gang's office.

#include "enemies/bosses.h"
#include "enemies/family03.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage501{
    .stageKbn = 501,
    .name = "海堂組事務所前",
    .music = BgmKbn::Stage5,
    .scenery = Layers{.front = "Image/background/bg0501",
                      .far = {.path = "Image/background/bgc01", .copies = 3}},
    .layout = {.stageStartX = 360, .isPossibleBack = true, .maxEnemy = 3},
    .stops = {{AreaWidth(501), 20}},
    .door = {.nextStageKbn = 502, .inAdjustX = 220, .inKbn = InKbn::Up},
    .enemies = {
        {Enemy0301, 380, RightOver, 0},  {Enemy0306, 380, LeftCenter, 0}, {Enemy0304, 380, RightUnder, 0},
        {Enemy0303, 0, LeftRandom, 0},   {Enemy0301, 0, RightRandom, 0},  {Enemy0302, 0, LeftRandom, 1},
        {Enemy0304, 0, RightRandom, 0},  {Enemy0306, 0, LeftRandom, 0},   {Enemy0301, 0, RightRandom, 0},
        {Enemy0304, 0, LeftRandom, 0},   {Enemy0307, 0, RightRandom, 1},  {Enemy0301, 0, LeftRandom, 1},
        {Enemy0303, 0, RightRandom, 1},  {Enemy0304, 0, LeftRandom, 1},   {Enemy0306, 0, RightRandom, 1},
        {Enemy0301, 0, LeftRandom, 1},   {Enemy0304, 0, RightRandom, 1},  {Enemy0303, 0, LeftRandom, 1},
        {Enemy0301, 0, RightRandom, 1},  {Enemy0302, 0, LeftRandom, 2},
    },
};

// The stops lie 120 apart from 1000 to 1600, and each total closes a group of entries: eleven at
// 172 to 190, six at 220 to 300, three at 400, three at 520, four at 640 and six at 760, which
// gives 11, 17, 20, 23, 27 and 33. In the last four groups the stop is 840 beyond the entries'
// number, as with 1240 and 400, so moving a group means moving its stop by the same amount to keep
// the spacing.
constexpr Area Stage502{
    .stageKbn = 502,
    .name = "海堂組事務所内",
    .scenery = Layers{.front = "Image/background/bg0502"},
    .layout = {.maxEnemy = 4, .startWall = 180, .farWall = 124},
    .stops = {{1000, 11}, {1120, 17}, {1240, 20}, {1360, 23}, {1480, 27}, {1600, 33}},
    .door = {.nextStageKbn = 503, .inAdjustX = 120, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0301, 172, RightCenter, 0}, {Enemy0301, 178, LeftUnder, 0},   {Enemy0301, 184, RightOver, 1},
        {Enemy0306, 190, LeftCenter, 1},  {Enemy0306, 172, RightRandom, 0}, {Enemy0306, 172, LeftRandom, 0},
        {Enemy0306, 172, RightRandom, 1}, {Enemy0304, 172, LeftRandom, 1},  {Enemy0304, 172, RightRandom, 0},
        {Enemy0304, 172, LeftRandom, 1},  {Enemy0304, 172, RightRandom, 1}, {Enemy0308, 220, RightCenter, 2},
        {Enemy0308, 240, RightOver, 2},   {Enemy0308, 260, RightUnder, 2},  {Enemy0304, 280, RightCenter, 2},
        {Enemy0304, 290, LeftOver, 2},    {Enemy0304, 300, LeftUnder, 2},   {Enemy0303, 400, RightCenter, 2},
        {Enemy0303, 400, RightOver, 2},   {Enemy0303, 400, RightUnder, 2},  {Enemy0302, 520, RightCenter, 1},
        {Enemy0302, 520, LeftOver, 1},    {Enemy0302, 520, LeftUnder, 2},   {Enemy0301, 640, RightRandom, 2},
        {Enemy0306, 640, LeftRandom, 2},  {Enemy0307, 640, RightRandom, 2}, {Enemy0304, 640, LeftRandom, 2},
        {Enemy0301, 760, RightRandom, 2}, {Enemy0306, 760, LeftRandom, 2},  {Enemy0307, 760, RightRandom, 2},
        {Enemy0304, 760, LeftRandom, 2},  {Enemy0302, 760, LeftRandom, 1},  {Enemy0302, 760, LeftRandom, 1},
    },
};

// Enemy1005 comes first and from the right, and the fifteen others come from the left, sharing a
// maxEnemy of 3 with it. The 503 in StageStartEventList is a story progress and not this area:
// leaving the map at that progress plays 10504, while the scene on the way in here is 10505, found
// by BossEvent(504, 503).
constexpr Area Stage503{
    .stageKbn = 503,
    .name = "海堂組事務所組長室",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0503"},
    .layout = {.isPossibleBack = true, .maxEnemy = 3, .farWall = 164},
    .stops = {{AreaWidth(503), 16}},
    .enemies = {
        {Enemy1005, 0, RightRandom, 0}, {Enemy0301, 0, LeftRandom, 0},  {Enemy0303, 0, LeftRandom, 0},
        {Enemy0306, 0, LeftRandom, 0},  {Enemy0307, 0, LeftRandom, 0},  {Enemy0301, 0, LeftRandom, 0},
        {Enemy0303, 0, LeftRandom, 0},  {Enemy0307, 0, LeftRandom, 0},  {Enemy0306, 0, LeftRandom, 0},
        {Enemy0302, 0, LeftRandom, 1},  {Enemy0302, 0, LeftRandom, 1},  {Enemy0301, 0, LeftRandom, 0},
        {Enemy0307, 0, LeftRandom, 0},  {Enemy0303, 0, LeftRandom, 0},  {Enemy0306, 0, LeftRandom, 0},
        {Enemy0302, 0, LeftRandom, 0},
    },
};
// clang-format on

constexpr const Area* Areas[] = {&Stage501, &Stage502, &Stage503};

}  // namespace

// The unnamed namespace lets the stages reuse the name Areas without clashing when linked, and
// leaves this function as the way to reach the table. Area 501's door leads to 502 and that one's
// to 503, so those numbers have to stay in the array; otherwise GetArea falls back to area 101
// without reporting an error.
AreaList Stage5Areas() { return Areas; }

}  // namespace dolgaran
