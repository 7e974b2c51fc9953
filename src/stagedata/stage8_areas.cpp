// Stage 8: up the mountain to the dojo.

#include "enemies/bosses.h"
#include "enemies/family03.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage801{
    .stageKbn = 801,
    .name = "ヴェルモ道場への山道",
    .music = BgmKbn::Stage8,
    .scenery = Layers{.front = "Image/background/bg0801",
                      .back = "Image/background/bg08012",
                      .far = {.path = "Image/background/bgc01", .copies = 4}},
    .layout = {.maxEnemy = 4},
    .stops = {{1600, 9}, {2100, 15}, {2400, 18}, {2700, 21}},
    .door = {.nextStageKbn = 802, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0301, 320, RightCenter, 4},          {Enemy0301, 320, RightOver, 4},
        {Enemy0301, 320, RightUnder, 4},           {Enemy0306, 520, LeftOver, 4},
        {Enemy0306, 520, RightRandom, 4},          {Enemy0306, 520, LeftUnder, 4},
        {Enemy0304, 720, RightRandom, 4},          {Enemy0304, 720, LeftOver, 4},
        {Enemy0304, 720, LeftUnder, 4},            {Enemy0305, 1050, RightOver, 5},
        {Enemy0305, 1050, LeftRandom, 5},          {Enemy0305, 1050, RightUnder, 5},
        {Enemy0305, 1050, LeftRandom, 5},          {Enemy0305, 1050, RightRandom, 5},
        {Enemy0305, 1050, LeftRandom, 5},          {Enemy0303, 1450, RightUnder, 5, AtOnce},
        {Enemy0303, 1450, RightOver, 5, AtOnce},   {Enemy0307, 1450, RightCenter, 5, AtOnce},
        {Enemy0307, 1750, RightUnder, 5, AtOnce},  {Enemy0307, 1750, RightOver, 5, AtOnce},
        {Enemy0303, 1750, RightCenter, 5, AtOnce},
    },
};

// The second stretch of the mountain path, under the same name as Stage801. One stop at the full
// width counts all 24 entries. The first five carry 60, as many as maxEnemy; the other 19 carry 0.
// After two of Enemy0302, the list goes through the other seven kinds in order three times, with
// one more Enemy0302 before the last round: 2 + 7 + 7 + 1 + 7 = 24. The piece runs its frames
// downwards, 2, 1, 0, and is marked onBack.
constexpr Area Stage802{
    .stageKbn = 802,
    .name = "ヴェルモ道場への山道",
    .scenery = Layers{.front = "Image/background/bg0802",
                      .back = "Image/background/bg08022",
                      .far = {.path = "Image/background/bgc01", .copies = 3},
                      .piece = {.path = "Image/background/bg0802anime", .x = 430, .y = 0, .frameWidth = 200,
                                .frames = Pattern<Run{2, 3}, Run{1, 3}, Run{0, 3}>, .onBack = true}},
    .layout = {.isPossibleBack = true, .maxEnemy = 5},
    .stops = {{AreaWidth(802), 24}},
    .door = {.nextStageKbn = 803, .inAdjustX = 96, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0302, 60, RightCenter, 5}, {Enemy0302, 60, LeftOver, 4},    {Enemy0301, 60, RightUnder, 3},
        {Enemy0303, 60, LeftCenter, 3},  {Enemy0304, 60, RightOver, 3},   {Enemy0305, 0, LeftUnder, 3},
        {Enemy0306, 0, RightCenter, 3},  {Enemy0307, 0, LeftOver, 3},     {Enemy0308, 0, RightUnder, 3},
        {Enemy0301, 0, LeftCenter, 3},   {Enemy0303, 0, RightOver, 3},    {Enemy0304, 0, LeftUnder, 3},
        {Enemy0305, 0, RightCenter, 3},  {Enemy0306, 0, LeftOver, 3},     {Enemy0307, 0, RightUnder, 3},
        {Enemy0308, 0, LeftCenter, 3},   {Enemy0302, 0, RightOver, 4},    {Enemy0301, 0, LeftUnder, 3},
        {Enemy0303, 0, RightCenter, 3},  {Enemy0304, 0, LeftOver, 3},     {Enemy0305, 0, RightUnder, 3},
        {Enemy0306, 0, LeftCenter, 3},   {Enemy0307, 0, RightOver, 3},    {Enemy0308, 0, LeftUnder, 3},
    },
};

// The front of the dojo. The list is not sorted by position: Enemy1005 at 320 stands ahead of the
// entry at 120. GetStageManager adds enemies in list order, so sorting these lines would change
// the order in which the stage receives them. The last twelve entries carry 0 and alternate
// between right and left. The back image does not follow the numbering of the front one, so its
// path cannot be worked out from stageKbn.
constexpr Area Stage803{
    .stageKbn = 803,
    .name = "ヴェルモ道場前",
    .music = BgmKbn::Boss,
    .scenery = Layers{.front = "Image/background/bg0803",
                      .back = "Image/background/bg01052",
                      .far = {.path = "Image/background/bgc01", .copies = 3}},
    .layout = {.isPossibleBack = true, .maxEnemy = 4, .farWall = 108},
    .stops = {{AreaWidth(803), 17}},
    .door = {.nextStageKbn = 804, .inAdjustX = 176, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy1005, 320, RightCenter, 1}, {Enemy0301, 120, RightRandom, 4}, {Enemy0302, 180, RightRandom, 4},
        {Enemy0303, 240, RightRandom, 4}, {Enemy0305, 280, RightRandom, 4}, {Enemy0306, 0, RightRandom, 4},
        {Enemy0307, 0, LeftRandom, 4},    {Enemy0301, 0, RightRandom, 4},   {Enemy0302, 0, LeftRandom, 4},
        {Enemy0303, 0, RightRandom, 5},   {Enemy0305, 0, LeftRandom, 5},    {Enemy0306, 0, RightRandom, 5},
        {Enemy0307, 0, LeftRandom, 5},    {Enemy0301, 0, RightRandom, 5},   {Enemy0303, 0, LeftRandom, 5},
        {Enemy0305, 0, RightRandom, 5},   {Enemy0302, 0, LeftRandom, 4},
    },
};

// The dojo itself, with a single enemy and a track of its own, Boss2, after the Boss track of
// Stage803. The area is the same for both heroes: what changes with charaKbn is the sheet and face
// of Enemy1009, which GetEnemySheets picks. Both sheet sets keep that sheet in sixth place, so
// nothing in this table depends on who is being played.
constexpr Area Stage804{
    .stageKbn = 804,
    .name = "ヴェルモ道場",
    .music = BgmKbn::Boss2,
    .scenery = Layers{.front = "Image/background/bg0804"},
    .layout = {.isPossibleBack = true, .maxEnemy = 1, .startWall = 108, .farWall = 108},
    .stops = {{AreaWidth(804), 1}},
    .enemies = {{Enemy1009, 0, RightCenter, 0}},
};
// clang-format on

constexpr const Area* Areas[] = {&Stage801, &Stage802, &Stage803, &Stage804};

}  // namespace

// Stage801 comes first and each door leads to the next entry, up to Stage804, which has none. The
// unnamed namespace keeps this Areas apart from the arrays of the same name in the other stage
// files.
AreaList Stage8Areas() { return Areas; }

}  // namespace dolgaran
