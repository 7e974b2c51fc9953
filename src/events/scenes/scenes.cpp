// Every scene of the story.

#include <algorithm>

#include "events/actors/npc_kinds.h"
#include "events/scenes/npc_images.h"
#include "events/scenes/scene.h"
#include "stage/story_flow.h"
#include "stagedata/area_widths.h"

namespace dolgaran {
namespace {

using namespace npc;
using enum DirectionKbn;
using enum Entrance;

// The sky shared by SchoolRoof, OfficeStreet, DayPath, DojoYard and TowerSquare, so a change here
// reaches all five. Park takes only the path, so a new number of copies would not reach it. Both
// skies have to stay above the layers that use them, since a constexpr initializer can only read
// constants already defined.
constexpr FarLayer DaySky{.path = "Image/background/bgc01", .copies = 3};
// Serves MansionGate, MansionGarden and NightPath. The last is DayPath with this sky in place of
// the other.
constexpr FarLayer NightSky{.path = "Image/background/bgc02", .copies = 3};

// Stands behind Opening and the scenes 10002, 10005 and 11004, none of which has actors. Their
// scripts are therefore read with an actor count of 0.
constexpr Layers Black{.front = "Image/background/event00"};
constexpr Layers OldYard{.front = "Image/background/event01"};
// Shared by the story's cafe scenes and the two for between fights, all of which leave the view at
// x 0. The area x of the regulars is thus also their place on the screen, and a new picture would
// have to suit figures at x 280, 500 and 620.
constexpr Layers Cafe{.front = "Image/background/bg0001"};
constexpr Layers SchoolGate{.front = "Image/background/bg0101"};
// Scene 10103 opens at x 0 with the hero at 320. Scene 10201 opens at 100 with Npc01 at 420, which
// is again 320 from the view's left edge, so moving one of these numbers means moving the other.
constexpr Layers SchoolRoof{.front = "Image/background/bg0105", .back = "Image/background/bg01052", .far = DaySky};
// Uses the picture of DaySky but four copies instead of three, so the far layer is written out
// here. Only the path follows changes to DaySky.
constexpr Layers Park{.front = "Image/background/bg0201", .far = {.path = DaySky.path, .copies = 4}};
// The far picture is not one of the two shared skies, and the number of copies is left at its
// default. Scene 11002 names the same file as the far picture of SeaPlaza, so editing the image
// changes the ending as well.
constexpr Layers ParkSquare{.front = "Image/background/bg0203", .far = {.path = "Image/background/bg0204"}};
constexpr Layers ShoppingStreet{.front = "Image/background/bg0301"};
constexpr Layers Road{.front = "Image/background/bg0303"};
constexpr Layers DojoGate{.front = "Image/background/bg0304"};
// Has a far layer but no back one. Scenes 10504 and 10604 open at its left end, while 10602 opens
// at StreetEnd.
constexpr Layers OfficeStreet{.front = "Image/background/bg0501", .far = DaySky};
constexpr Layers KaidosRoom{.front = "Image/background/bg0503"};
// Scene 10607 opens this at x 50, which has to be taken off each actor's x to get its place on the
// screen: Npc01 at 530 appears at 480, and the Npc28 at -30 waits 80 outside the left edge.
constexpr Layers MansionGate{.front = "Image/background/bg0601", .back = "Image/background/bg06012", .far = NightSky};
constexpr Layers MansionGarden{.front = "Image/background/bg0602", .back = "Image/background/bg06022", .far = NightSky};
// Scenes 10609 and 10701 show the same two opponents before and after the fight. The first opens
// at x 0 with them at 500 and 620, the second at x 100 with them at 600 and 720, so they keep
// their places on the screen.
constexpr Layers MeetingRoom{.front = "Image/background/bg0605"};
constexpr Layers Laboratory{.front = "Image/background/bg0701"};
constexpr Layers Arena{.front = "Image/background/bg0704"};
constexpr Layers DoctorsRoom{.front = "Image/background/bg0705"};
constexpr Layers DayPath{.front = "Image/background/bg0801", .back = "Image/background/bg08012", .far = DaySky};
// Borrows two layers from DayPath, which must be defined first, and follows any change to them.
// Scenes 10008 and 10402 both open it at x 1200, where Npc01 at 1480 stands 280 from the view's
// left edge. They also set isFarFromStart, so the sky begins at that edge and not 1200 to the left
// of it.
constexpr Layers NightPath{.front = DayPath.front, .back = DayPath.back, .far = NightSky};
// The back picture is the school roof's, so replacing it there changes this yard too. Scenes 10004
// and 10010 leave isFarFromStart unset, while 10808, 10902, 10903 and 11006 set it, so the sky
// does not begin at the same place in all of them.
constexpr Layers DojoYard{.front = "Image/background/bg0803", .back = SchoolRoof.back, .far = DaySky};
// Opened at four different x values: 0, 50, DojoMiddle and the right end. In 10809 Npc08 lies at
// 400 with the view at 0, and in 10901 at 450 with the view at 50, so the figure stays put on the
// screen between the two.
constexpr Layers Dojo{.front = "Image/background/bg0804"};
constexpr Layers TowerSquare{
    .front = "Image/background/event0906", .back = "Image/background/event09062", .far = DaySky};
// Not the picture of TowerSquare, although the file names differ only in their prefix: this one is
// bg0906, that one event0906.
constexpr Layers TowerTop{.front = "Image/background/bg0906"};

// The view's x when it shows the right end of an area's picture.
constexpr int RightEnd(int stageKbn) { return AreaWidth(stageKbn) - ScreenWidth; }
// Scene 10602 opens here and places its actors from here, so StreetEnd + 400 reads as 400 from the
// view's left edge. The number has to stay that of the area whose picture OfficeStreet shows. With
// another area's width, the view would stop short of the picture's end or run past it.
constexpr int StreetEnd = RightEnd(501);
// In 10903, where the view starts at this x, YardEnd + 400 is 400 from the view's left edge and
// YardEnd - 40 is 40 outside it. Scene 11006 starts at YardEnd - 100, so its YardEnd + 460 appears
// at 560. Scenes 10004 and 10010 give plain area x values instead, which would not follow a change
// of the area's width.
constexpr int YardEnd = RightEnd(803);
// Half of the view's greatest x leaves equal parts of the picture hidden on both sides. For a
// picture 400 wider than the screen, the right end is 400 and the middle 200, with 200 out of
// sight left and right. An odd difference is rounded down.
constexpr int DojoMiddle = RightEnd(804) / 2;

// The regulars of the cafe, by their sheet numbers.
constexpr SceneActor AtTheCounter{Npc01, {280, 400}, Right, 0};
// The sheet number is a parameter because the lists are ordered differently: scenes up to 10101
// pass 2, the later ones 1. This actor is second in every cafe, so its place in the scripts' count
// does not change.
constexpr SceneActor Master(int imageNo) { return {Npc06, {500, 380}, Left, imageNo}; }
// Third in every cafe that has her. Where she is left out, as in 10101 and 10806, the actors after
// her move up one place in the scripts' count. Her sheet number is 3 in the prologue and 2
// afterwards.
constexpr SceneActor Koharu(int imageNo) { return {Npc08, {620, 420}, Left, imageNo}; }
// Last in every cafe, so guests can join in front of it without renumbering the regulars. Its own
// place does move: fourth in 10003, fifth in 10302, sixth in 10202. Its depth is the bottom edge
// of the screen, below the 380 to 450 at which the people stand.
constexpr SceneActor Counter(int imageNo) { return {NpcCaffe, {0, ScreenHeight}, Right, imageNo}; }

// clang-format off
constexpr Scene Opening{.sheets = npc_images::EventOp, .scenery = Black};

// Between fights: after a knock-out, to save, and after a load.
constexpr Scene FullCafe{.sheets = npc_images::Common, .scenery = Cafe, .music = BgmKbn::Shop,
                         .actors = {AtTheCounter, Master(1), Koharu(2), Counter(3)}};
// Counter moves from fourth to third actor here, yet keeps sheet 3, because sheet numbers count in
// the list and not among the actors. Scripts that can run on either cafe have to allow for three
// actors as well as four.
constexpr Scene CafeWithoutKoharu{.sheets = npc_images::Common, .scenery = Cafe, .music = BgmKbn::Shop,
                                  .actors = {AtTheCounter, Master(1), Counter(3)}};

// An entry without sheets keeps the list of the scene or area before it, so its numbers count in
// that list: the 4 of Npc22 in 10103 belongs to StartStage1, set by 10102. Giving an entry its own
// list therefore means renumbering the entries after it, up to the next one with a list. A kind
// may appear twice, as Npc18 does in 10601; the two are separate actors, told apart by their
// places. Ids have to be unique, since the lookup stops at the first match.
constexpr Scene StoryScenes[]{
    // Prologue.
    {.eventKbn = 10001, .scenery = OldYard, .music = BgmKbn::Event1,
     .actors = {{Npc04, {300, 440}, Right, 5}, {Npc07, {520, 400}, Left, 5}}},
    {.eventKbn = 10002, .scenery = Black},
    {.eventKbn = 10003, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(2), Koharu(3), Counter(10)}},
    {.eventKbn = 10004, .scenery = DojoYard, .startX = YardEnd, .music = BgmKbn::Event1,
     .actors = {{Npc01, {830, 440}, Right, 0}, {Npc06, {760, 420}, Right, 2}, {Npc08, {690, 470}, Right, 3},
                {Npc05, {300, 420}, Right, 4}}},
    {.eventKbn = 10005, .scenery = Black},
    {.eventKbn = 10006, .scenery = Dojo, .startX = RightEnd(804),
     .actors = {{Npc02, {800, 430}, Left, 5}, {Npc04, {520, 420}, Right, 5}, {Npc07, {680, 390}, Left, 5},
                {Npc09, {730, 470}, Left, 5}, {Npc05, {420, 445}, Right, 4}, {Npc17, {75, 445}, Right, 7},
                {Npc18, {32, 420}, Right, 8}, {Npc19, {0, 470}, Right, 9}}},
    {.eventKbn = 10007, .scenery = DojoGate, .startX = RightEnd(304) / 2, .stopsMusic = true,
     .actors = {{Npc01, {330, 440}, Right, 0}, {Npc06, {550, 420}, Left, 2}, {Npc08, {670, 470}, Left, 3}}},
    {.eventKbn = 10008, .scenery = NightPath, .startX = 1200, .isFarFromStart = true, .music = BgmKbn::Event2,
     .actors = {{Npc01, {1480, 460}, Right, 0}, {Npc03, {1740, 430}, Left, 1}}},
    {.eventKbn = 10009, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(2), Koharu(3), Counter(10)}},
    {.eventKbn = 10010, .scenery = DojoYard, .startX = YardEnd, .stopsMusic = true,
     .actors = {{Npc01, {830, 440}, Right, 0}, {Npc06, {760, 420}, Right, 2}, {Npc08, {690, 470}, Right, 3}}},
    {.eventKbn = 10011, .scenery = Dojo,
     .actors = {{Npc01, {400, 440}, Right, 0}, {Npc06, {300, 410}, Right, 2}, {Npc08, {200, 470}, Right, 3},
                {Npc05, {890, 460}, Left, 4, Posed}}},
    {.eventKbn = 10012, .scenery = Cafe, .music = BgmKbn::Event2,
     .actors = {AtTheCounter, Master(2), Koharu(3), Counter(10)}},
    {.eventKbn = 10013, .scenery = Road,
     .actors = {{Npc01, {300, 440}, Right, 0}, {Npc10, {900, 420}, Right, 6}}},
    {.eventKbn = 10014, .scenery = Road, .startX = 360, .music = BgmKbn::Boss,
     .actors = {{Npc01, {720, 440}, Right, 0}, {Npc10, {900, 420}, Left, 6, Posed}}},

    // Chapter 1: the school.
    {.eventKbn = 10101, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(2), Counter(10)}},
    {.eventKbn = 10102, .sheets = npc_images::StartStage1, .scenery = SchoolGate, .music = BgmKbn::Stage1,
     .actors = {{Npc01, {320, 440}, Right, 0}, {Npc20, {640, 410}, Left, 1}, {Npc21, {720, 470}, Left, 2}}},
    {.eventKbn = 10103, .scenery = SchoolRoof, .music = BgmKbn::Boss,
     .actors = {{Npc00, {320, 440}, Right, HeroSheet}, {Npc22, {640, 410}, Left, 4}}},

    // Chapter 2: the park.
    {.eventKbn = 10201, .sheets = npc_images::ClearStage1, .scenery = SchoolRoof, .startX = 100,
     .isFarFromStart = true, .music = BgmKbn::Victory,
     .actors = {{Npc01, {420, 410}, Right, 0}, {Npc08, {340, 470}, Right, 2}, {Npc22, {550, 460}, Left, 5, Posed}}},
    {.eventKbn = 10202, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), {Npc20, {-50, 410}, Right, 3}, {Npc21, {-80, 450}, Right, 4},
                Counter(6)}},
    {.eventKbn = 10203, .sheets = npc_images::StartStage2, .scenery = Park, .music = BgmKbn::Stage2,
     .actors = {{Npc01, {320, 440}, Right, 0}, {Npc20, {640, 410}, Left, 1}, {Npc21, {720, 470}, Left, 2}}},
    {.eventKbn = 10204, .scenery = ParkSquare, .music = BgmKbn::Boss,
     .actors = {{Npc00, {320, 440}, Right, HeroSheet}, {Npc23, {640, 410}, Left, 5}}},

    // Chapter 3: the shopping street.
    {.eventKbn = 10301, .sheets = npc_images::ClearStage2, .scenery = ParkSquare,
     .actors = {{Npc01, {320, 440}, Right, 0}, {Npc23, {450, 470}, Left, 4, Posed}, {Npc22, {-64, 410}, Right, 3}}},
    {.eventKbn = 10302, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), {Npc24, {-50, 410}, Right, 5}, Counter(6)}},
    {.eventKbn = 10303, .scenery = Cafe, .music = BgmKbn::Stage3,
     .actors = {AtTheCounter, Master(1), Koharu(2), {Npc24, {96, 410}, Right, 5, Posed}, Counter(6)}},
    {.eventKbn = 10304, .sheets = npc_images::StartStage3, .scenery = ShoppingStreet, .music = BgmKbn::Stage3,
     .actors = {{Npc01, {280, 400}, Right, 0}}},
    {.eventKbn = 10305, .scenery = DojoGate, .music = BgmKbn::Boss,
     .actors = {{Npc00, {320, 440}, Right, HeroSheet}, {Npc26, {640, 410}, Left, 5}}},

    // Chapter 4: the coast.
    {.eventKbn = 10401, .sheets = npc_images::ClearStage3, .scenery = DojoGate,
     .actors = {{Npc01, {280, 440}, Right, 0}, {Npc26, {500, 430}, Left, 3, Posed}, {Npc24, {850, 470}, Left, 4}}},
    {.eventKbn = 10402, .scenery = NightPath, .startX = 1200, .isFarFromStart = true, .music = BgmKbn::Event3,
     .actors = {{Npc01, {1480, 450}, Right, 0}, {Npc23, {2060, 420}, Left, 5}}},
    {.eventKbn = 10403, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), Counter(6)}},
    {.eventKbn = 10404, .sheets = npc_images::StartStage4, .scenery = NightCoast{}, .music = BgmKbn::Stage4,
     .actors = {{Npc01, {380, 400}, Right, 0}, {Npc24, {850, 380}, Left, 1}, {Npc25, {-50, 420}, Right, 2}}},
    {.eventKbn = 10405, .scenery = SeaPlaza{}, .music = BgmKbn::Boss,
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc27, {500, 410}, Left, 6}}},

    // Chapter 5: Kaido's office.
    {.eventKbn = 10501, .sheets = npc_images::ClearStage4, .scenery = SeaPlaza{},
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc27, {500, 410}, Left, 3, Posed}}},
    {.eventKbn = 10502, .scenery = SeaPlaza{}, .music = BgmKbn::Event3,
     .actors = {{Npc01, {280, 440}, Right, 0}, {Npc27, {500, 410}, Left, 3}}},
    {.eventKbn = 10503, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), Counter(4)}},
    {.eventKbn = 10504, .sheets = npc_images::StartStage5, .scenery = OfficeStreet, .music = BgmKbn::Event2,
     .actors = {{Npc01, {280, 420}, Right, 0}, {Npc26, {850, 460}, Left, 1}, {Npc18, {1200, 410}, Left, 2},
                {Npc19, {1260, 470}, Left, 3}}},
    {.eventKbn = 10505, .scenery = KaidosRoom, .music = BgmKbn::Boss,
     .actors = {{Npc00, {280, 450}, Right, HeroSheet}, {Npc17, {620, 440}, Left, 4},
                {Npc27, {360, 410}, Right, 5, Posed}}},

    // Chapter 6: the mansion.
    {.eventKbn = 10601, .sheets = npc_images::ClearStage5, .scenery = KaidosRoom,
     .actors = {{Npc00, {280, 450}, Right, HeroSheet}, {Npc27, {640, 440}, Left, 3, Posed},
                {Npc17, {504, 424}, Left, 4, PoseEnded}, {Npc18, {-50, 420}, Right, 5},
                {Npc19, {-64, 460}, Right, 6}, {Npc18, {-50, 440}, Right, 5}}},
    {.eventKbn = 10602, .scenery = OfficeStreet, .startX = StreetEnd, .music = BgmKbn::Main,
     .actors = {{Npc26, {StreetEnd + 400, 380}, Right, 7}, {Npc14, {StreetEnd + 200, 380}, Right, 8},
                {Npc15, {StreetEnd + 600, 400}, Right, 8}, {Npc14, {StreetEnd + 300, 440}, Right, 8}}},
    {.eventKbn = 10603, .scenery = KaidosRoom, .music = BgmKbn::Main,
     .actors = {{Npc00, {280, 450}, Right, HeroSheet}, {Npc27, {560, 430}, Left, 3}, {Npc17, {640, 440}, Left, 4},
                {Npc18, {220, 420}, Right, 5}, {Npc19, {180, 460}, Right, 6}, {Npc18, {140, 440}, Right, 5},
                {Npc23, {860, 450}, Left, 9}}},
    {.eventKbn = 10604, .scenery = OfficeStreet, .music = BgmKbn::Event3,
     .actors = {{Npc30, {280, 400}, Right, 10}}},
    {.eventKbn = 10605, .scenery = MeetingRoom,
     .actors = {{Npc11, {520, 440}, Right, 12}, {Npc29, {280, 410}, Right, 11}}},
    {.eventKbn = 10606, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), Counter(13)}},
    {.eventKbn = 10607, .sheets = npc_images::StartStage6, .scenery = MansionGate, .startX = 50,
     .music = BgmKbn::Stage6,
     .actors = {{Npc01, {530, 440}, Right, 0}, {Npc23, {430, 470}, Right, 1}, {Npc27, {340, 410}, Right, 2},
                {Npc26, {250, 440}, Right, 3}, {Npc28, {-30, 450}, Right, 4}, {Npc28, {900, 410}, Left, 4}}},
    {.eventKbn = 10608, .sheets = npc_images::MiddleStage6, .scenery = MansionGarden,
     .actors = {{Npc00, {400, 440}, Right, HeroSheet}, {Npc23, {300, 470}, Right, 5}, {Npc27, {210, 410}, Right, 6},
                {Npc26, {120, 440}, Right, 7}}},
    {.eventKbn = 10609, .scenery = MeetingRoom, .music = BgmKbn::Boss,
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc29, {500, 420}, Left, 4}, {Npc30, {620, 460}, Left, 3}}},

    // Chapter 7: the laboratory.
    {.eventKbn = 10701, .sheets = npc_images::ClearStage6, .scenery = MeetingRoom, .startX = 100,
     .actors = {{Npc00, {400, 440}, Right, HeroSheet}, {Npc29, {600, 420}, Left, 5, Posed},
                {Npc30, {720, 460}, Left, 4, Posed}, {Npc11, {-40, 440}, Right, 3}}},
    {.eventKbn = 10702, .scenery = MeetingRoom, .music = BgmKbn::Event3,
     .actors = {{Npc01, {400, 440}, Right, 0}, {Npc23, {300, 470}, Right, 6}, {Npc27, {210, 410}, Right, 7},
                {Npc26, {120, 440}, Right, 8}, {Npc11, {600, 450}, Left, 3}}},
    {.eventKbn = 10703, .scenery = Cafe, .music = BgmKbn::Shop,
     .actors = {AtTheCounter, Master(1), Koharu(2), Counter(9)}},
    {.eventKbn = 10704, .sheets = npc_images::StartStage7, .scenery = Laboratory, .music = BgmKbn::Stage7,
     .actors = {{Npc01, {400, 440}, Right, 0}, {Npc23, {300, 470}, Right, 1}, {Npc27, {210, 410}, Right, 2},
                {Npc26, {120, 440}, Right, 3}}},
    {.eventKbn = 10705, .scenery = Arena, .music = BgmKbn::Boss,
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc31, {520, 410}, Left, 1}}},

    // Chapter 8: the dojo.
    {.eventKbn = 10801, .sheets = npc_images::ClearStage7, .scenery = DoctorsRoom, .music = BgmKbn::Event3,
     .actors = {{Npc11, {900, 450}, Left, 3}, {Npc12, {250, 440}, Left, 4}}},
    {.eventKbn = 10802, .scenery = Arena, .music = BgmKbn::Victory,
     .actors = {{Npc01, {480, 440}, Right, 0}, {Npc23, {300, 470}, Right, 5}, {Npc27, {210, 410}, Right, 6}}},
    {.eventKbn = 10803, .scenery = Laboratory, .music = BgmKbn::Event4, .hasRedLight = true,
     .actors = {{Npc01, {540, 440}, Left, 0}, {Npc23, {390, 410}, Left, 5}, {Npc27, {300, 470}, Left, 6},
                {Npc22, {140, 340}, Right, 8, Hidden}, {Npc16, {0, 350}, Right, 9}}},
    {.eventKbn = 10804, .scenery = SeaPlaza{}, .music = BgmKbn::Boss,
     .actors = {{Npc00, {460, 440}, Right, HeroSheet}, {Npc11, {900, 450}, Left, 3}, {Npc23, {350, 470}, Right, 5},
                {Npc27, {260, 440}, Right, 6}, {Npc26, {180, 410}, Right, 7}, {Npc22, {100, 470}, Right, 8}}},
    {.eventKbn = 10805, .scenery = SeaPlaza{}, .music = BgmKbn::Event1,
     .actors = {{Npc01, {480, 450}, Right, 0}, {Npc13, {640, 440}, Left, 10}, {Npc23, {350, 470}, Right, 5},
                {Npc27, {260, 440}, Right, 6}, {Npc26, {180, 410}, Right, 7}, {Npc22, {100, 470}, Right, 8}}},
    {.eventKbn = 10806, .scenery = Cafe, .music = BgmKbn::Event3,
     .actors = {AtTheCounter, Master(1), Counter(11)}},
    {.eventKbn = 10807, .sheets = npc_images::StartStage8, .scenery = DayPath, .music = BgmKbn::Stage8,
     .actors = {{Npc01, {280, 440}, Right, 0}, {Npc18, {500, 420}, Left, 1}, {Npc19, {620, 460}, Left, 2}}},
    {.eventKbn = 10808, .scenery = DojoYard, .startX = YardEnd, .isFarFromStart = true, .music = BgmKbn::Boss,
     .actors = {{Npc00, {YardEnd + 280, 440}, Right, HeroSheet}, {Npc17, {YardEnd + 500, 410}, Left, 4}}},
    {.eventKbn = 10809, .scenery = Dojo, .music = BgmKbn::Boss2,
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc32, {540, 460}, Left, 5},
                {Npc08, {400, 410}, Left, 6, Posed}}},

    // Chapter 9: the tower.
    {.eventKbn = 10901, .sheets = npc_images::ClearStage8, .scenery = Dojo, .startX = 50, .music = BgmKbn::Event2,
     .actors = {{Npc00, {330, 440}, Right, HeroSheet}, {Npc03, {570, 460}, Left, 3, Posed},
                {Npc08, {450, 410}, Left, 2, Posed}}},
    {.eventKbn = 10902, .scenery = DojoYard, .startX = YardEnd, .isFarFromStart = true,
     .actors = {{Npc00, {YardEnd + 600, 440}, Left, HeroSheet}, {Npc03, {YardEnd + 80, 440}, Left, 3},
                {Npc28, {YardEnd + 260, 410}, Right, 4}, {Npc28, {YardEnd + 180, 470}, Right, 4}}},
    {.eventKbn = 10903, .scenery = DojoYard, .startX = YardEnd, .isFarFromStart = true,
     .actors = {{Npc01, {YardEnd + 400, 440}, Left, 0}, {Npc23, {YardEnd - 40, 410}, Right, 5},
                {Npc05, {YardEnd - 80, 450}, Right, 6}, {Npc28, {YardEnd + 320, 410}, Left, 4, Posed},
                {Npc28, {YardEnd + 260, 470}, Right, 4, Posed}}},
    {.eventKbn = 10904, .scenery = Dojo, .startX = 50, .music = BgmKbn::Event3,
     .actors = {{Npc01, {370, 440}, Right, 0}, {Npc05, {570, 440}, Left, 6}, {Npc23, {210, 470}, Right, 5},
                {Npc08, {450, 410}, Left, 2, Posed}}},
    {.eventKbn = 10905, .scenery = Cafe, .music = BgmKbn::Main,
     .actors = {AtTheCounter, Master(1), Koharu(2), Counter(7)}},
    {.eventKbn = 10906, .sheets = npc_images::StartStage9, .scenery = TowerSquare, .music = BgmKbn::Stage9,
     .actors = {{Npc01, {80, 440}, Right, 0}, {Npc13, {540, 430}, Left, 1}, {Npc27, {440, 450}, Left, 2},
                {Npc28, {900, 440}, Left, 3}, {Npc28, {972, 470}, Right, 3}, {Npc28, {1044, 410}, Left, 3},
                {Npc28, {1116, 440}, Right, 3}, {Npc14, {-160, 470}, Right, 4}, {Npc15, {-160, 410}, Right, 4},
                {Npc14, {-160, 410}, Right, 4}, {Npc15, {-160, 470}, Right, 4}}},
    {.eventKbn = 10907, .scenery = CosmicRoom{.endAlpha = 0.5F, .veilScrolls = false}, .music = BgmKbn::LastBoss,
     .actors = {{Npc00, {280, 440}, Right, HeroSheet}, {Npc33, {900, 410}, Left, 5}}},

    // The ending.
    {.eventKbn = 11001, .sheets = npc_images::ClearStage9, .scenery = TowerTop, .startX = 80,
     .music = BgmKbn::Event1,
     .actors = {{Npc00, {400, 440}, Right, HeroSheet}, {Npc33, {680, 410}, Left, 1, Posed},
                {Npc27, {-20, 460}, Right, 2}}},
    {.eventKbn = 11002, .scenery = SeaPlaza{.far = "Image/background/bg0204"}, .stopsMusic = true,
     .actors = {{Npc01, {400, 440}, Left, 0}, {Npc23, {620, 410}, Left, 3}}},
    {.eventKbn = 11003, .scenery = Dojo, .music = BgmKbn::Event2,
     .actors = {{Npc01, {400, 440}, Right, 0}}},
    {.eventKbn = 11004, .scenery = Black, .stopsMusic = true},
    {.eventKbn = 11005, .scenery = Dojo, .startX = DojoMiddle, .music = BgmKbn::Main,
     .actors = {{Npc02, {DojoMiddle + 300, 440}, Right, 5, Posed},
                {Npc07, {DojoMiddle + 600, 470}, Left, 5}, {Npc09, {DojoMiddle + 440, 410}, Left, 5},
                {Npc05, {DojoMiddle + 160, 410}, Right, 4}}},
    {.eventKbn = 11006, .scenery = DojoYard, .startX = YardEnd - 100, .isFarFromStart = true,
     .stopsMusic = true,
     .actors = {{Npc01, {YardEnd + 460, 440}, Left, 0}, {Npc05, {YardEnd + 750, 500}, Left, 4}}},
};
// clang-format on

constexpr bool IsKoharuAway(int scenarioKbn) {
  // The integer division drops the step within the chapter: values from StepsPerChapter to 2 *
  // StepsPerChapter - 1 give 1, and those from 0 up to StepsPerChapter - 1 give 0, the prologue.
  const int chapter = scenarioKbn / StepsPerChapter;
  // Keeps the cafe between fights in line with the story's own. Scenes 10101 and 10806 leave her
  // out, while 10202 and 10905 have her back. If one of those casts changes, this test has to
  // change too.
  return chapter == 1 || chapter == 8;
}

}  // namespace

// The result refers to a constant that lives as long as the program, and so do the arrays behind
// its actors. A copied Scene would still share those arrays, because copying an initializer_list
// does not copy its elements.
const Scene& FindScene(int eventKbn, int scenarioKbn) {
  // Tested before the table, so an entry there with one of these ids would never be reached. Only
  // these events depend on scenarioKbn; for the others it is ignored.
  if (eventKbn == GameOverEvent.eventKbn || eventKbn == SaveEvent.eventKbn || eventKbn == ResumeEvent.eventKbn) {
    return IsKoharuAway(scenarioKbn) ? CafeWithoutKoharu : FullCafe;
  }
  // Compares the eventKbn of one entry after another, so the table needs no sorting and its order
  // serves the reader only.
  const auto scene = std::ranges::find(StoryScenes, eventKbn, &Scene::eventKbn);
  // Both arms name existing constants of the same type, so the reference binds to the constant
  // itself and not to a temporary that would be gone on return.
  return scene == std::end(StoryScenes) ? Opening : *scene;
}

}  // namespace dolgaran
