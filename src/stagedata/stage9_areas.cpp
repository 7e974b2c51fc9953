// Stage 9: the tower.

#include "enemies/bosses.h"
#include "enemies/family04.h"
#include "stagedata/area.h"

namespace dolgaran {
namespace {

using enum PositionKbn;

// clang-format off
constexpr Area Stage901{
    .stageKbn = 901,
    .name = "天帝タワー１階",
    .music = BgmKbn::Stage9,
    .scenery = Layers{.front = "Image/background/bg0901",
                      .back = "Image/background/bg09012"},
    .layout = {.maxEnemy = 3, .startWall = 208, .farWall = 124},
    .stops = {{1200, 6}, {1400, 12}, {1600, 16}},
    .door = {.nextStageKbn = 902, .inAdjustX = 124, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0401, 240, RightCenter, 3}, {Enemy0401, 240, LeftCenter, 4},  {Enemy0402, 260, RightCenter, 4},
        {Enemy0402, 260, LeftCenter, 3},  {Enemy0403, 280, RightCenter, 3}, {Enemy0403, 280, LeftCenter, 4},
        {Enemy0404, 480, RightCenter, 4}, {Enemy0404, 480, LeftCenter, 3},  {Enemy0405, 500, RightCenter, 3},
        {Enemy0405, 500, LeftCenter, 4},  {Enemy0406, 520, RightCenter, 4}, {Enemy0406, 520, LeftCenter, 3},
        {Enemy0407, 700, RightCenter, 3}, {Enemy0407, 700, LeftCenter, 4},  {Enemy0408, 720, RightCenter, 4},
        {Enemy0408, 720, LeftCenter, 3},
    },
};

// The 25th floor, run to the left, so positions fall. The entries come in three groups of seven,
// one kind to a group, and drop by 40 within it: 1360 to 1120, 920 to 680, 480 to 240. Each stop
// lies between the end of its group and the start of the next, as 1100 does between 1120 and 920.
// Moving a group means moving its stop too, or that order is lost.
constexpr Area Stage902{
    .stageKbn = 902,
    .name = "天帝タワー２５階",
    .scenery = Layers{.front = "Image/background/bg0902",
                      .back = "Image/background/bg09022",
                      .rear = "Image/background/bgc01",
                      .overlay = "Image/background/bg09052"},
    .layout = {.directionKbn = DirectionKbn::Left, .isPossibleBack = true, .maxEnemy = 5,
               .startWall = 124, .farWall = 124},
    .stops = {{1100, 7}, {650, 14}, {200, 21}},
    .door = {.nextStageKbn = 903, .inAdjustX = 124, .inKbn = InKbn::Left},
    .enemies = {
        {Enemy0401, 1360, RightRandom, 3, AtOnce}, {Enemy0401, 1320, LeftRandom, 3, AtOnce},
        {Enemy0401, 1280, RightRandom, 3, AtOnce}, {Enemy0401, 1240, LeftRandom, 3, AtOnce},
        {Enemy0401, 1200, LeftOver, 3, AtOnce},    {Enemy0401, 1160, RightCenter, 3, AtOnce},
        {Enemy0401, 1120, LeftUnder, 3, AtOnce},   {Enemy0405, 920, RightRandom, 3, AtOnce},
        {Enemy0405, 880, LeftRandom, 3, AtOnce},   {Enemy0405, 840, RightRandom, 3, AtOnce},
        {Enemy0405, 800, LeftRandom, 3, AtOnce},   {Enemy0405, 760, LeftOver, 3, AtOnce},
        {Enemy0405, 720, RightCenter, 3, AtOnce},  {Enemy0405, 680, LeftUnder, 3, AtOnce},
        {Enemy0406, 480, RightRandom, 3, AtOnce},  {Enemy0406, 440, LeftRandom, 3, AtOnce},
        {Enemy0406, 400, RightRandom, 3, AtOnce},  {Enemy0406, 360, LeftRandom, 3, AtOnce},
        {Enemy0406, 320, LeftOver, 3, AtOnce},     {Enemy0406, 280, RightCenter, 3, AtOnce},
        {Enemy0406, 240, LeftUnder, 3, AtOnce},
    },
};

// The 50th floor, where Enemy1006 from Stage605 returns. It is the only entry not marked AtOnce.
// The first four entries carry 120 and fill maxEnemy; the six behind them carry 0 and come in
// right and left pairs. The single stop at 1900 counts all ten. Like the floors on either side, it
// names no music, so no new track starts for this boss.
constexpr Area Stage903{
    .stageKbn = 903,
    .name = "天帝タワー５０階",
    .scenery = Layers{.front = "Image/background/bg0902",
                      .back = "Image/background/bg09031",
                      .backShakeDivisor = 1,
                      .far = {.path = "Image/background/bg09032"},
                      .rear = "Image/background/bgc01",
                      .overlay = "Image/background/bg09052"},
    .layout = {.isPossibleBack = true, .maxEnemy = 4, .startWall = 124, .farWall = 124},
    .stops = {{1900, 10}},
    .door = {.nextStageKbn = 904, .inAdjustX = 124, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy1006, 120, RightCenter, 1},        {Enemy0407, 120, LeftCenter, 4, AtOnce},
        {Enemy0402, 120, RightUnder, 4, AtOnce}, {Enemy0402, 120, RightOver, 4, AtOnce},
        {Enemy0407, 0, RightRandom, 4, AtOnce},  {Enemy0407, 0, LeftRandom, 4, AtOnce},
        {Enemy0402, 0, RightRandom, 5, AtOnce},  {Enemy0402, 0, LeftRandom, 5, AtOnce},
        {Enemy0407, 0, RightRandom, 5, AtOnce},  {Enemy0407, 0, LeftRandom, 5, AtOnce},
    },
};

// The 75th floor, run to the left with one stop for all 21 entries. Every third entry is an
// Enemy0404, seven in all. The two between them step through the other seven kinds of the family
// in order, twice over, which makes the remaining 14. An entry put in the middle breaks both
// patterns and raises the count of the stop.
constexpr Area Stage904{
    .stageKbn = 904,
    .name = "天帝タワー７５階",
    .scenery = Layers{.front = "Image/background/bg0902",
                      .far = {.path = "Image/background/bg09041"},
                      .rear = "Image/background/bgc01",
                      .overlay = "Image/background/bg09052"},
    .layout = {.directionKbn = DirectionKbn::Left, .isPossibleBack = true, .maxEnemy = 5,
               .startWall = 124, .farWall = 124},
    .stops = {{200, 21}},
    .door = {.nextStageKbn = 905, .inAdjustX = 124, .inKbn = InKbn::Left},
    .enemies = {
        {Enemy0401, 1140, RightCenter, 3}, {Enemy0402, 1180, RightOver, 3},   {Enemy0404, 1200, LeftUnder, 3},
        {Enemy0403, 1240, RightCenter, 3}, {Enemy0405, 1280, RightOver, 3},   {Enemy0404, 1140, LeftUnder, 3},
        {Enemy0406, 1300, RightCenter, 3}, {Enemy0407, 1300, LeftOver, 3},    {Enemy0404, 1300, RightUnder, 3},
        {Enemy0408, 1300, RightCenter, 3}, {Enemy0401, 1300, RightOver, 3},   {Enemy0404, 1300, LeftUnder, 3},
        {Enemy0402, 1300, RightCenter, 3}, {Enemy0403, 1300, LeftOver, 3},    {Enemy0404, 1300, RightUnder, 3},
        {Enemy0405, 1300, LeftCenter, 3},  {Enemy0406, 1300, RightOver, 3},   {Enemy0404, 1300, LeftUnder, 3},
        {Enemy0407, 1300, RightCenter, 3}, {Enemy0408, 1300, RightOver, 3},   {Enemy0404, 1300, RightUnder, 3},
    },
};

// The 100th floor, where Enemy1007 from Stage605 returns. Four of Enemy0403 at 240 come first, one
// in each corner position and as many as maxEnemy. The boss is fifth in the list and the only
// entry not marked AtOnce, followed by four of Enemy0408 and four more of Enemy0403: 4 + 1 + 4 + 4
// = 13, the count of the stop.
constexpr Area Stage905{
    .stageKbn = 905,
    .name = "天帝タワー１００階",
    .scenery = Layers{.front = "Image/background/bg0905",
                      .rear = "Image/background/bgc01",
                      .overlay = "Image/background/bg09052"},
    .layout = {.isPossibleBack = true, .maxEnemy = 4, .startWall = 124, .farWall = 124},
    .stops = {{1900, 13}},
    .door = {.nextStageKbn = 906, .inAdjustX = 124, .inKbn = InKbn::Right},
    .enemies = {
        {Enemy0403, 240, RightOver, 4, AtOnce},  {Enemy0403, 240, RightUnder, 4, AtOnce},
        {Enemy0403, 240, LeftOver, 4, AtOnce},   {Enemy0403, 240, LeftUnder, 4, AtOnce},
        {Enemy1007, 0, RightRandom, 1},          {Enemy0408, 0, LeftCenter, 5, AtOnce},
        {Enemy0408, 0, LeftOver, 5, AtOnce},     {Enemy0408, 0, LeftUnder, 5, AtOnce},
        {Enemy0408, 0, LeftCenter, 5, AtOnce},   {Enemy0403, 0, RightRandom, 5, AtOnce},
        {Enemy0403, 0, LeftRandom, 5, AtOnce},   {Enemy0403, 0, RightRandom, 5, AtOnce},
        {Enemy0403, 0, LeftRandom, 5, AtOnce},
    },
};

// The cosmic room, with one enemy and no door. Its scenery is a CosmicRoom instead of the Layers
// used by the other areas of the tower, so code that reads scenery has to deal with both kinds. It
// is also the first area since Stage901 to name its own music.
constexpr Area Stage906{
    .stageKbn = 906,
    .name = "天帝タワー　コズミックルーム",
    .music = BgmKbn::LastBoss,
    .scenery = CosmicRoom{.startAlpha = 0.6F, .endAlpha = 0},
    .layout = {.isPossibleBack = true, .maxEnemy = 1, .startWall = 124, .farWall = 124},
    .stops = {{AreaWidth(906), 1}},
    .enemies = {{Enemy1010, 0, RightCenter, 0}},
};
// clang-format on

constexpr const Area* Areas[] = {&Stage901, &Stage902, &Stage903, &Stage904, &Stage905, &Stage906};

}  // namespace

// The order is that of the climb, and each door names the entry after it. Stage901 leads because
// it is where the tower starts; its track is the one the next four areas leave alone.
AreaList Stage9Areas() { return Areas; }

}  // namespace dolgaran
