/*
 * Builds the sheets of the two heroes and the costumes they wear. DrawCommonMoves fills the cells
 * both share and leaves 8 to 12, 19 to 21, 42 to 46 and 48 open; TentaroSheet and MeiSheet put
 * their own blows and throws there. FinishSheet comes after that, because it sets one table of
 * reaches for both sheets, over shared and own cells alike. The strikes must therefore keep their
 * cell numbers in both. Tentaro() and Mei() are also the starting point for their figures in the
 * dojo.
 */
#include "enemies/enemy_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/wardrobe.h"
#include "player/my_character_image_data.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;
using namespace poses;

// The stance, and half a step out of it. Scenes and the stage 8 boss use these three frames as a walk.
std::vector<Pose> Idle(const Pose& stance) {
  std::vector<Pose> frames;
  // Only the far foot steps, measured from where the stance has it: with 22 it goes to 22, then 24
  // and lifted by 4, then 30 on its heel or toe, then 30 flat. The near foot stays planted.
  const double front = stance.farFoot.x;
  const std::array<Pose::Foot, 4> steps{{{front}, {front + 2, 4, -8}, {front + 8, 0, 10}, {front + 8}}};
  // Each frame adds the same small amount to the one before. By the last, the body is 3.6 farther
  // on and 3.9 lower, the near forearm has turned by 9 and the far one by -7.5. Frame 0 adds
  // nothing, so the loop of frames starts from the stance.
  for (int i = 0; i < std::ssize(steps); ++i) {
    Pose pose = stance.Shifted({1.2 * i, -1.3 * i}, 0.5 * i).Feet(stance.nearFoot, steps[i]).Blown({-0.04 * i, 0});
    pose.nearArm.fore += 3 * i;
    pose.farArm.fore -= 2.5 * i;
    frames.push_back(pose);
  }
  return frames;
}

// A hop, a turn of the hips, and the near leg whipped round at head height.
std::vector<Pose> SpinKick() {
  // The near foot's height tells the move: 0, 46, 84, 134, 70, 14, while the far foot stays on the
  // floor. The fourth pose, at 134, is the blow; it lands in cell 16, where FinishSheet sets the
  // reach of 130.
  return {
      {{-10, 78, 16, 22, 60}, {10, Grit}, {-24, 96}, {-12, 150, Fist, 1, 0.8}, {-24, 0, -50}, {12, 0, -24}, {0.2, 0.2}},
      {{8, 102, 0, 14, 24}, {6, Grit}, {-30, 70}, {36, 150}, {6, 46, -66}, {6, 0, -36}, {-0.3, 0.2}},
      {{18, 104, -18, 14, -14}, {6, Grit}, {-44, 10}, {10, 140}, {50, 84, -30}, {6, 0, -40}, {-0.5, 0.3}},
      Pose{{24, 104, -44, 22, -40}, {0, Shout}, {-34, -56}, {-60, 120}, {112, 134, 34}, {10, 0, -42}, {-0.8, 0.5}}
          .Smeared(NearLeg, {-56, -104}, {10, -66}),
      {{26, 103, -24, 20, -60}, {6, Grit}, {-40, -20}, {-50, 60}, {84, 70, -22}, {14, 0, -38}, {0.4, 0.4}},
      {{26, 96, 2, 14, 20}, {6, Grim}, {-8, 104}, {14, 150}, {42, 14, -34}, {14, 0, -30}, {0.3, 0.2}}};
}

// Hoists the enemy by the collar with both hands.
Pose Hoist() { return {{-14, 94, -8, -4, 30}, {-12, Grit}, {40, 134}, {56, 140}, {-44, 0, 0, 0.75}, {12}}; }

void DrawCommonMoves(Sheet& sheet, const Pose& stance) {
  // Of the walk, only three poses are drawn. Cell 7 repeats the stance from cell 0 further down
  // and takes the place of the fourth.
  const std::vector<Pose> walk = Walk(stance.Shifted({2, 0}), 6, 33);
  sheet.Draw(0, Idle(stance));
  sheet.Draw(4, {walk[0], walk[1], walk[2]});
  sheet.Draw(13, SpinKick());
  sheet.Draw(22, {Crouch()});
  sheet.Draw(23, Somersault(3));
  // One pose to a cell, from 26 to 34. FinishSheet counts on the flying kick being in 30 and the
  // knee in 33, and TentaroSheet repeats the tuck in 28, so a pose added or removed here shifts
  // them all.
  sheet.Draw(26, {TakeOff(), Airborne(), Tuck(), KickChamber(), FlyingKick(), Grab(), KneeReady(), Knee(), Hoist()});
  // The walk starts from the hoisting pose with a swing of 0, so both arms keep their hold on the
  // enemy. Cell 37 repeats 35 below, which is why carry[2] is not drawn.
  const std::vector<Pose> carry = Walk(Hoist().Shifted({6, 3}), 0, 24);
  sheet.Draw(35, {carry[0], carry[1]});
  sheet.Draw(38, {carry[3]});
  // A head butt.
  sheet.Draw(39, {{{-8, 96, -10, -12, 24}, {-20, Grit}, {56, 104}, {66, 112}, {-42, 0, 0, 0.75}, {16}, {0.2, 0}},
                  {{-6, 98, -16, -24, 24}, {-36, Grit}, {66, 96}, {76, 104}, {-42, 0, -16}, {16}, {0.4, 0.2}},
                  {{-2, 92, 22, 26, 16}, {40, Shout}, {-44, 50}, {-30, 60}, {-46, 0, -36}, {18}, {-0.5, 0.3}}});
  sheet.Draw(47, {Airborne().Arms({56, 130}, {70, 140}).Shifted({-8, 0})});
  // These fill 49 to 55. FinishSheet uses the second, DoubledOver in 50, again for the last cell.
  sheet.Draw(49, {Flinch(), DoubledOver(), KnockedFlying(), Bouncing(), Lying(), SittingUp(), Kneeling()});
  // The rising kick, then a turn into a thrusting side kick.
  sheet.Draw(
      56, {Pose{{24, 104, -26, 16, 66}, {-8, Shout}, {-60, -10}, {30, 130}, {-6, 0, -62}, {98, 156, 74}, {-0.8, -0.1}}
               .Smeared(FarLeg, {-34, -124}, {20, -70})});
  // The far foot goes from 0 to 66 to 116 while the near one stays down. The thrust itself is the
  // third pose, in 60, the cell that gets the reach.
  sheet.Draw(
      58, {{{0, 92, 8, 16, -70}, {6, Grit}, {-10, -100}, {-30, 50}, {20, 0, -24}, {-22, 0, -30}, {0.6, 0.3}},
           {{6, 102, -16, 20, 84}, {6, Grit}, {-36, 90}, {20, 110}, {-4, 0, 0, 0.6}, {32, 66, 10}, {0.3, 0.3}},
           Pose{{2, 103, -42, 18, 84}, {2, Shout}, {-50, 90}, {56, 150}, {-14, 0, 0, -0.7}, {101, 116, 88}, {-0.7, 0.3}}
               .Smeared(FarLeg, {-70, -40}, {-34, -26})});

  // The repeats follow the drawing of the cells they take. With a count they cover a run: 61 to 63
  // take the somersault in 23 to 25, and 64 to 69 the spin kick in 13 to 18.
  sheet.Repeat(7, 0);
  sheet.Repeat(37, 35);
  sheet.Repeat(57, 56);
  sheet.Repeat(61, 23, 3);
  sheet.Repeat(64, 13, 6);
}

// The last three cells serve the hero who is met as a boss.
void FinishSheet(Sheet& sheet) {
  // These cells are counted back from the end, so their numbers depend on the length of the hero's
  // table and must not be written as constants. The size is cast to int before the subtraction to
  // keep the arithmetic signed.
  const int last = static_cast<int>(sheet.cells.size()) - 1;
  sheet.Draw(last - 2, {UpsideDown()});
  sheet.Repeat(last, 50);
  // Cells 9, 12 and 21 are drawn by each hero's own function, the others by DrawCommonMoves. Both
  // heroes get the same reach, so a new jab, cross or lunge has to land in the same cell and look
  // right at that distance. The first pair spells out the type for the braces after it.
  for (const auto& [cell, reach] :
       {std::pair{9, 100}, {12, 110}, {16, 130}, {21, 110}, {30, 110}, {33, 70}, {41, 70}, {56, 110}, {60, 110}}) {
    sheet.Hits(cell, reach);
  }
  sheet.Fix({0, 13, 29, 43, 53});
  sheet.Fix({50}, Sheet::Keep::Anchor);
}

Sheet TentaroSheet() {
  Sheet sheet{"Image/main/mycharacter",
              MyCharacterImageData::MyCharacter1CharaImageRange,
              Tentaro(),
              Enemy1009Face2,
              {1577, 1199},
              222};
  DrawCommonMoves(sheet, {{-4, 96, 6, 12, 52}, {5, Grim}, {-12, 108}, {12, 158}, {-38, 0, 0, 0.7}, {22}});
  sheet.Draw(8, {JabReady(), Jab(), WindUp(), Swinging(), Cross()});
  // The middle cell is the ready pose moved 12 on and 3 down, a step between the start and the
  // blow in 21.
  sheet.Draw(19, {LungeReady(), LungeReady().Shifted({12, -3}, 8).Arms({10, 120}, {-14, 92}), Lunge()});
  // He drops on his back and kicks the enemy over his head.
  sheet.Draw(42, {{{-20, 70, -14, 24, 20}, {-10, Grit}, {66, 130}, {80, 140}, {-24, 0, 0}, {12, 0, 14}, {0.3, 0.4}},
                  {{-40, 20, -96, 24, 40},
                   {-76, Shout},
                   {-160, -130, Open},
                   {-176, -150, Open},
                   {-36, 100, 150},
                   {34, 0, 0},
                   {-0.3, 0}},
                  {{-8, 18, -78, 30, 30}, {-44, Grit}, {130, 190}, {150, 200}, {4, 62, 120}, {34, 0, 0}}});
  // He shoulders the enemy and bridges over backward.
  sheet.Draw(
      45, {{{2, 80, -10, -14, 30}, {-24, Grit}, {84, 176}, {110, 190}, {-32, 0, 0, 0.75}, {26}, {0, 0.3}},
           {{-26, 74, -88, -56, 30}, {-132, Shout}, {-110, -70}, {-126, -84}, {-6, 0, -30}, {16, 0, -24}, {0, 0.4}}});
  // Nothing touches the floor here: the body is at 150 and the feet are at 80 and 104. The cell
  // fills the gap DrawCommonMoves leaves between 47 and 49.
  sheet.Draw(
      48,
      {{{8, 150, -62, -44, 30}, {-92, Shout}, {-150, -96}, {-164, -110}, {34, 80, -50}, {58, 104, -20}, {0.2, 0.8}}});
  // Cell 70 takes the tuck that DrawCommonMoves put in 28, and 71 the pose just drawn, so both
  // lines have to come after those.
  sheet.Repeat(70, 28);
  sheet.Repeat(71, 48);
  FinishSheet(sheet);
  // Both cells are ones repeated above, in 70 and 71, just as 50, which FinishSheet fixes in the
  // same way, is repeated in the last cell.
  sheet.Fix({28, 48}, Sheet::Keep::Anchor);
  return sheet;
}

Sheet MeiSheet() {
  Sheet sheet{"Image/main/mycharacter2",
              MyCharacterImageData::MyCharacter2CharaImageRange,
              Mei(),
              Enemy1009Face,
              {1595, 995},
              211};
  DrawCommonMoves(sheet,
                  {{-6, 95, 2, 2, 56}, {5, Grim}, {-22, 92}, {14, 150, Palm, 1, 0.9, 22}, {-34, 0, 0, 0.7}, {22}});
  // She strikes with the open hand.
  const Pose::Arm guard{-26, 100};
  // The near arm has the same guard in 8 and 9, so between them only the far hand moves, from {44,
  // 124} out to {92, 93}. The cross in 12 strikes with the near hand instead.
  sheet.Draw(8, {JabReady().Arms(guard, {44, 124, Palm}), Jab().Shifted({5, 0}).Arms(guard, {92, 93, Palm}),
                 WindUp().Arms({-62, 84, Palm}, {56, 116, Palm}), Swinging().Arms({10, 100, Palm, 1, 1, 40}, {6, 140}),
                 Cross().Shifted({8, -3}).Arms({88, 90, Palm, 1, 1, 62}, {-44, 70})});
  sheet.Draw(19, {LungeReady().Arms({56, 120, Palm}, {-56, 62}),
                  LungeReady().Shifted({12, -3}, 8).Arms({10, 120}, {-14, 92, Palm}),
                  Lunge().Shifted({6, 0}).Arms({-60, 50}, {88, 90, Palm})});
  // Her throws are one wheel: she ducks under the enemy, heaves, and brings it down behind her.
  sheet.Draw(42, {{{-8, 78, 22, 20, 10}, {0, Grit}, {52, 124}, {70, 130}, {-38, 0, -24}, {20}, {-0.3, 0.3}},
                  {{-6, 70, 6, 16, 80},
                   {0, Grit},
                   {-110, -176, Palm, 0.6, 0.9},
                   {110, 180, Palm, 0.6, 0.9},
                   {-28, 0, 0, 0.4},
                   {18, 0, 0, 0.7}},
                  {{-2, 86, -26, -16, 100},
                   {8, Shout, true},
                   {-104, -96, Open},
                   {-170, -124, Open},
                   {-36, 0, 0, -0.9},
                   {36, 0, 0, -0.6},
                   {0.7, 0.3}}});
  // The second throw begins with the same duck as the first, so only its next cell, 46, needs a
  // drawing.
  sheet.Repeat(45, 42);
  sheet.Draw(46, {{{2, 76, -30, -20, 104},
                   {20, Shout, true},
                   {-70, -56},
                   {-120, -76},
                   {-34, 0, 0, -0.9},
                   {42, 0, 0, -0.6},
                   {0.6, 0.6}}});
  // She is in the air, with the body at 150 and the feet at 96 and 72, though her trunk leans far
  // less than Tentaro's in the same cell.
  sheet.Draw(48, {{{6, 150, -20, -20, 104},
                   {22, Shout, true},
                   {-64, -50},
                   {-110, -70},
                   {-14, 96, 30, -1},
                   {38, 72, 50, -1},
                   {0.7, 0.6}}});
  FinishSheet(sheet);
  sheet.Fix({18}, Sheet::Keep::Anchor);
  return sheet;
}

}  // namespace

// The dojo figures start from this costume: TentaroAtRest changes a few parts, and LittleTentaro
// keeps the hair, the skin and the iris. A change here shows in those as well.
Costume Tentaro() {
  constexpr Color Blue = 0x2c60d4;
  constexpr Color Navy = 0x2a3c80;
  constexpr Color Red = 0xe0342c;
  constexpr Color Hair = 0x583222;
  // The torso runs from the shirt outward, with the open coat after all that shows between its
  // edges. The two red bands come down from either side and meet at 6,74, and the grey piece hangs
  // there from 73 to 63. The red cuff on the arm belongs with the gloves, so whoever removes them
  // must clear `arm` too.
  return {
      .build = {.size = 0.98, .head = 1.08, .arms = 0.96, .hips = 1.05, .hands = 1.08, .flutter = 2.6},
      .face = {.iris = 0x8a4820, .browWidth = 2.3},
      .hair =
          {Solid(Hair,
                 Locks("-5.8,-4.6 -4.2,7 -2,11 -0.6,6.6 4.2,12.4 8,4.6 10.4,11.6 18,3.6 16,12 25,11.6 13.6,18.6 19,25 "
                       "7,21.6 -2,29.6 -1,21.8 -18,27 -11,18.6 -28,17.6 -16,11.6 -27,3 -15.6,3.6 "
                       "-19.6,-8 -12.6,-3 -11.6,2.6 -8,3.6"),
                 {Sheen(Hair, 17), Line("4.6,12 3,15 0,18", 0.8), Line("-7,9 -11,10 -16,10", 0.8)})
               .Depth(4)},
      .shirt = Linen,
      .torso = ShirtFolds() + Belt(0x5a3624) +
               Marks{Band(Red, "44,100 22,84 6,74", 0.7), Band(Red, "-34,100 -10,84 6,74", 0.7),
                     Band(0x69707e, "6,73 6,63", 2.2)} +
               OpenCoat(Blue, 30, 8, Buttons(Gold, 41, 28, 80, 4)) + StandCollar(Blue, 52),
      .sleeve = {Blue, 66, {1, 2.6, 2, 2}, {Cuff(0x9db8f0, 58, 68)}},
      .arm = {Cuff(Red, 91, 101, 128)},
      .gloves = Red,
      .seat = Navy,
      .trousers = {Navy, 100, {2, 3.2, 4.6, 3.6}},
      .shoe = Sneakers(Red),
  };
}

Costume Mei() {
  constexpr Color Crimson = 0xc4203e;
  constexpr Color Hair = 0x2a3058;
  // The first streamer is her tail of hair: it has the colour of the hair, is drawn in strands and
  // starts at -12,18, at the foot of the white shape that opens the hair list. The second is the
  // loose end of the sash; its root at height 22 lies within the hoop from 11 to 31, so the two
  // have to move together.
  return {
      .build = {.size = 0.97,
                .torso = 0.95,
                .legs = 1.05,
                .chest = 0.78,
                .waist = 0.74,
                .hips = 0.98,
                .armGirth = 0.74,
                .legGirth = 0.95,
                .hands = 0.84,
                .feet = 0.86,
                .muscle = 0.6,
                .bust = 0.9},
      .skin = PaleSkin,
      .face = {.eyes = Face::Eyes::Lashed,
               .iris = 0xa02c48,
               .brows = Hair,
               .browWidth = 1.4,
               .jaw = 0.88,
               .chin = 0.92,
               .nose = 0.7,
               .mouth = 0.74},
      .hair = {Solid(Linen, "-11,18! -21,20! -17,27! -10,20! -7,27! -1,23!").Depth(1.5),
               Solid(Hair,
                     "-4.6,-13! -3.6,-2 -3,8! 0,12! 2,6! 6,13! 9.6,4.6! 12.4,10! 14.4,2 14.6,-8! 17,2 16,13 9,20 "
                     "-3,21.4 -13,17 -16.6,7 "
                     "-13.6,-4! -11.4,2.6 -8,3.4! -7.4,-5",
                     {Sheen(Hair), Line("-3,9 -8,14 -12,16", 0.8), Line("-8,4 -12,9 -14,14", 0.8)})},
      .shirt = Charcoal,
      .torso = Marks{Fold("70,62 36,53 -30,55", 3.4), Band(Crimson, "0,98 26,86 60,80", 1),
                     Hoop(Linen, 11, 31, {Line("-60,24 40,20 160,24", 0.7)})} +
               StandCollar(Charcoal, 5, 113, {Hoop(Crimson, 109, 120)}),
      .arm = Wraps(Linen, 64, 104),
      .seat = Crimson,
      .trousers = {Crimson, 97, {1.6, 4.6, 7.6, 3}, {Cuff(Linen, 94, 101, 80)}},
      .shoe = Shoes(Charcoal),
      .streamers =
          {{.root = {-12, 18}, .color = Hair, .length = 64, .heading = -120, .widths = {7, 15, 7}, .strands = true},
           {.from = Streamer::From::Front,
            .root = {60, 22},
            .color = Linen,
            .length = 34,
            .heading = -20,
            .widths = {4, 6, 6}}},
  };
}

// Nothing is cached: each call draws both sheets from the start.
std::vector<Sheet> HeroSheets() { return {TentaroSheet(), MeiSheet()}; }

}  // namespace dolgaran::painter::figures
