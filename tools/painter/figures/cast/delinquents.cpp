// The delinquents of stages 1 and 2, in purple uniforms worn wrongly, and their two leaders.
#include "enemies/enemy_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/enemy_sheet.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/props.h"
#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;
using namespace poses;
using Eyes = Face::Eyes;

// The uniform's upper half, worn by three of the four followers. The one with the mohawk wears a
// green jacket instead.
constexpr Color Purple = 0x7a3aa8;
// The lower half, which all four followers share. It is given as both `.seat` and the trousers'
// colour, and the two have to match, or the hips would stand out from the legs.
constexpr Color Plum = 0x54307c;

Sheet Pompadour() {
  constexpr Color Blond = 0xf6cc48;
  // The coat is listed after the shirt's folds and the belt, and the collar comes last, so the
  // torso is built from the body outward. The sleeve's trim, from 86 to 89, stops short of its end
  // at 92 and leaves a purple edge below the gold.
  const Costume costume{
      .build = {.size = 1.015, .head = 1.04, .chest = 0.94, .armGirth = 0.9},
      .face = {.eyes = Eyes::Narrow, .brows = 0x7a5018, .browWidth = 1.4, .chin = 1.08},
      .hair = {Solid(Blond, Hairdo("2,10.4 10,10! 17,8.6 25,11 27,18 20,23.6 6,24 -7,21 -15,14 -16.4,4"),
                     {Line("-3,10 6,17 18,18 22,13", 0.9), Line("-12,6 -4,17 10,21.6", 0.8),
                      Fold("8,11 18,11 25,14", 4), Line("2,20.6 12,22 21,20", 1.8, 0xfff6c0)})},
      .shirt = 0xe8483c,
      .torso = ShirtFolds() + Belt(Linen, Gold) + OpenCoat(Purple, 28, 34, Buttons(Gold, 39, 44, 82, 3)) +
               StandCollar(Purple, 50, 118),
      .sleeve = {Purple, 92, {1.6, 2, 2.4, 2}, {Cuff(Gold, 86, 89, 102)}},
      .seat = Plum,
      .trousers = {Plum, 100, {3, 7, 6, 1.2}},
      .shoe = Shoes(Linen),
  };
  // EnemySheet comes first because the calls after it add to the sheet it returns. The pose passed
  // here is his stance, with one hand pocketed.
  Sheet sheet =
      EnemySheet("0101", Enemy0101Cells, Enemy0101Face, costume,
                 {{-2, 101.5, 3, 22, 44}, {-4, Smirk}, {-26, 32, Pocketed}, {-2, 4}, {-30, 0, 0, 0.7}, {11}}, 4);
  // Two poses from 16 put the wind-up in 16 and the cross in 17, the cell that Hits names next.
  sheet.Draw(16, {BigWindUp(), Cross().Shifted({-4, 3}, -3)});
  sheet.Hits(17, 106);
  sheet.Fix({0});
  return sheet;
}

Sheet Runt() {
  // The shirt has the coat's purple, so no second colour shows where the closed coat meets the
  // collar. The trousers end at 80 with a cuff from 74 to 82, and the linen patch on the leg
  // starts at 92, which leaves 10 of bare leg between them.
  const Costume costume{
      .build = {.size = 0.98,
                .head = 1.14,
                .legs = 0.95,
                .chest = 0.82,
                .waist = 0.9,
                .hips = 0.9,
                .armGirth = 0.8,
                .legGirth = 0.8,
                .feet = 1.08,
                .muscle = 0.3},
      .face = {.eyes = Eyes::Round, .browWidth = 1.2},
      .faceMarks = {Stubble(0x9a94a0), Line("-1,17 -4,14 -9,13", 1.4, 0xf6c69a)},
      .hair = {Band(Linen, "0,-5 -7,0", 0.6), Band(Linen, "0,-13 -7,-6", 0.6),
               Solid(Linen, "-0.6,-5! 9,-3.4 15.6,-5! 15.4,-11 11.6,-18 5,-18.6 -1,-14!",
                     {Line("1,-8 9,-7.6 15,-8.6", 0.7), Line("1,-11.6 8,-12.4 14,-12", 0.7)})},
      .shirt = Purple,
      .torso = ClosedCoat(Purple, 97, -26, Buttons(Gold, 8, 14, 86, 5)) +
               StandCollar(Purple, 12, 112, {Hoop(Linen, 109, 120)}),
      .sleeve = {Purple, 100, {2, 3, 4.4, 4.6}},
      .seat = Plum,
      .trousers = {Plum, 80, {2, 3, 3, 3}, {Cuff(0xa888d0, 74, 82)}},
      .leg = {Patch(Linen, Box(-150, 92, 150, 110))},
      .shoe = Sneakers(Linen, 0x3a78d8),
  };
  Sheet sheet = EnemySheet("0102", Enemy0102Cells, Enemy0102Face, costume,
                           {{-10, 92, 14, 34, 40}, {-2, Grim}, {-14, 70}, {14, 96}, {-32, 0, 0, 0.7}, {18}}, 14);
  // Cell 14 gets a crouch of its own. Cell 15 is passed over here, since the attacks start at 16.
  sheet.Draw(14, {Crouch()});
  // Two attacks share this list with both preparations first: 16 and 17 get ready, 18 is the lunge
  // and 19 the slide. Hits therefore marks 18 and 19, and the throw follows from 20, the first
  // cell left free.
  sheet.Draw(16, {LungeReady(), JabReady(), Lunge().Shifted({0, 6}), Slide()});
  sheet.Draw(20, Throw(Stone()));
  sheet.Hits(18, 100);
  sheet.Hits(19, 90);
  return sheet;
}

Sheet Mohawk() {
  constexpr Color Green = 0x22a058;
  // The jacket is trimmed in one dark green, written out once for the hoop at the bottom and once
  // for the cuffs. The hoop spans 0 to 18, across the hem at 10, and the cuffs span 73 to 80,
  // across the sleeve's end at 78, so in both places the trim reaches the edge. The steel line
  // from 70 to 12 runs down nearly the whole front.
  const Costume costume{
      .build =
          {.size = 1.02, .legs = 1.04, .chest = 0.9, .waist = 0.88, .hips = 0.9, .armGirth = 0.86, .legGirth = 0.86},
      .skin = TannedSkin,
      .face = {.brows = 0x901c18, .browWidth = 1.6, .jaw = 0.92, .chin = 1.1, .nose = 1.2},
      .faceMarks = {Stubble(0xb8805c), Patch(0xf8e4c8, "-3,-5! 3,-4.4! 3,-7! -3,-7.6!")},
      .hair = {Solid(
                   0xf03c28,
                   Locks("10,12 21,20 11,19 15,32 4,22 0,36 -4,22 -15,32 -11,18 -25,20 -15,10 -24,3 -14,4 -8,13 2,15"),
                   {Line("5,17 8,22 13,29", 1.4, 0xffa060), Line("-3,18 -1,25 0,32", 1.4, 0xffa060)}),
               Dot(Gold, {-9, -8}, 2.4)},
      .shirt = Charcoal,
      .torso = ClosedCoat(Green, 70, 10, {Hoop(Linen, 54, 62), Hoop(0x14683c, 0, 18), Band(Steel, "2,70 2,12", 0.8)}) +
               StandCollar(Green, 46, 116),
      .sleeve = {Green, 78, {1.4, 2.4, 2.4, 2}, {Seam(Linen), Cuff(0x14683c, 73, 80, 96)}},
      .seat = Plum,
      .trousers = {Plum, 98, {1, 1.6, 2, 2}},
      .shoe = Sneakers(0xf6c030),
  };
  Sheet sheet = EnemySheet("0103", Enemy0103Cells, Enemy0103Face, costume,
                           {{-4, 98, 4, 14, 50}, {6, Grit}, {-24, 128}, {26, 150}, {-32, 0, -24}, {22}});
  // The jab is the second pose, cell 17, and the only one here that Hits marks.
  sheet.Draw(16, {LungeReady().Shifted({0, 4}), Jab()});
  sheet.Hits(17, 96);
  // The leap is added by a shared helper, as for the masked biker, so a change to that helper
  // alters both sheets.
  DrawLeap(sheet);
  return sheet;
}

Sheet FatBoy() {
  constexpr Color Hair = 0x302c40;
  // The torso starts with a spelled-out Marks because a bare braced list cannot stand on the left
  // of a plus. Its last hoop, from 0 to 28, is a fixed skin tone painted over the shirt, so it
  // would not follow a `.skin` set on this costume. The two orange stripes, 44 to 52 and 62 to 70,
  // leave 10 of shirt between them.
  const Costume costume{
      .build = {.size = 1.1,
                .head = 1.12,
                .neck = 0.6,
                .torso = 1.08,
                .legs = 0.9,
                .chest = 1.16,
                .waist = 1.2,
                .hips = 1.25,
                .armGirth = 1.25,
                .legGirth = 1.28,
                .hands = 1.1,
                .muscle = 0,
                .belly = 0.85},
      .face = {.eyes = Eyes::Narrow, .jaw = 1.4, .chin = 1.05, .nose = 0.9},
      .faceMarks = {Flat(0xf49c88, Oval({-1, -7}, 3.4, 2.2)), Line("0,-14.6 6,-16 11,-14.6", 0.7)},
      .hair = {Solid(
          Hair, "-13,-3! -11.6,2.6 -7,3! -5,6.6! 4,6.6! 5,10! 6,6.6! 16.6,6.6! 15,15 6,21.6 -6,21.6 -15,15 -17.6,3",
          {Sheen(Hair)})},
      .shirt = 0xf8dc68,
      .torso =
          Marks{Hoop(0xe87830, 44, 52), Hoop(0xe87830, 62, 70), Hoop(0xf6c69a, 0, 28, {Line("-2,21 3,19 7,21", 1.2)})} +
          OpenCoat(Purple, 48, 24, Buttons(Gold, 56, 36, 80, 3)) + StandCollar(Purple, 60, 110),
      .sleeve = {Purple, 72, {0.6, 1, 1, 1}},
      .seat = Plum,
      .trousers = {Plum, 96, {1, 2.4, 3.4, 3.6}},
      .shoe = Shoes(0x6a4028),
  };
  Sheet sheet = EnemySheet("0104", Enemy0104Cells, Enemy0104Face, costume,
                           {{-4, 99, 0, 8, 46}, {0, Calm}, {-30, 24}, {22, 60}, {-30, 0, 0, 0.7}, {22}}, 14);
  // The haymaker is cell 17, lowered by 4 and moved back by 6 from the common pose; Hits marks
  // that cell.
  sheet.Draw(16, {Overhead(), Haymaker().Shifted({-6, 4}, -4)});
  sheet.Hits(17, 126);
  return sheet;
}

// He has a layout of his own, and charges with his head down.
Sheet IkariSheet() {
  Sheet sheet = EnemySheet("0105", Enemy1001Cells, Enemy1001Face, Ikari(),
                           {{-6, 102, 6, 20, 42}, {2, Grim}, {-26, 20}, {-6, 16}, {-34, 0, 0, 0.7}, {12}}, 12);
  // EnemySheet has put a picture in cell 14, and this layout has no use for it. The entry is
  // removed, not left blank, so nothing is painted there.
  sheet.pictures.erase(14);
  // Gives body, head and arms but no legs, unlike the full poses below, because it is used only
  // through Run, which makes the frames of the charge from it.
  const Pose charge{{-16, 88, 50, 26, 6}, {34, Shout}, {-16, 100}, {-70, 0}};
  sheet.Draw(13, {Kneeling()});
  // The head butt in cell 15 has the head put in front of the body, as it would otherwise be
  // partly covered by the bent back. Cell 16 is the recovery, so Hits marks 15 alone. The charge
  // follows from 17.
  sheet.Draw(
      15, {Pose{{-6, 84, 34, 20, -30}, {26, Shout}, {70, -60, Fist, 1, 0.7}, {-60, -10}, {-62, 0, -46}, {26}, {-1, 0.5}}
               .HeadInFront(),
           {{-22, 82, 36, 30, 60}, {12, Grit}, {-70, 10}, {10, 70}, {-60, 6, -66}, {12}, {0.1, 0.2}}});
  sheet.Draw(17, Run(charge));
  sheet.Hits(15, 92);
  sheet.Repeat(21, 12);
  sheet.Fix({0, 11, 12});
  return sheet;
}

Sheet TsubakiSheet() {
  // Named apart for legibility; it is used once, as the stance that EnemySheet starts from.
  const Pose stance{{-3, 102, 4, 6, 46}, {4, Smirk}, {-40, 40, Fist, 1, 0.8}, {2, 4}, {-24, 0, 0, 0.7}, {7}};
  Sheet sheet = EnemySheet("0106", Enemy1002Cells, Enemy1002Face, Tsubaki(), stance, 6);
  // Six poses take cells 16 to 21: wind-up, swing, haymaker, grab, cross and a low crouch. The
  // blows are the third and the fifth, so Hits is called for 18 and 20. Reordering the list means
  // renumbering those calls.
  sheet.Draw(16, {BigWindUp(),
                  Swinging().Arms({-30, 100}, {64, 104}),
                  Haymaker(),
                  Grab().Shifted({8, 0}, 6).Arms({56, 110, Open}, {66, 106}),
                  Cross().Shifted({-4, 0}).Arms({50, 100}, {70, 110}),
                  {{0, 76, 44, 10, 20}, {0, Grit}, {-70, -50, Open}, {60, 90, Open}, {-64, 2, -60}, {36}, {-1, 0.5}}});
  sheet.Hits(18, 134);
  sheet.Hits(20, 108);
  sheet.Repeat(24, 6);
  sheet.Fix({0, 6});
  return sheet;
}

}  // namespace

// The coat and its lining both end at -104 and have to be changed together. The lining's red
// returns in the cuffs, which run from 70 to 78 across the sleeve's end at 76. The sandals are
// given TannedSkin because the foot shows in them, so this has to follow `.skin`.
Costume Ikari() {
  constexpr Color Cloth = 0x30324a;
  constexpr Color Hair = 0x2c2428;
  return {
      .build = {.size = 1.2,
                .head = 1.14,
                .neck = 0.7,
                .torso = 1.08,
                .legs = 0.96,
                .chest = 1.3,
                .waist = 1.12,
                .hips = 1.02,
                .armGirth = 1.2,
                .hands = 1.1,
                .feet = 0.95},
      .skin = TannedSkin,
      .face = {.eyes = Eyes::Narrow, .browWidth = 3.2, .jaw = 1.4, .chin = 1.12, .nose = 1.25},
      .faceMarks = {Line("-2,-4 0,-6 1,-9", 0.8)},
      .hair = {Solid(Hair,
                     Locks("-1,-12 -3.6,-3 -3,9 -14,12 -22,8 -17,4 -22,-3 -15,-2 -15,-8 -11.6,2.6 -7.6,3.6 -7,-9")),
               Patch(Linen, "2.4,-12! 3,-8! 4.8,-11.6!"), Patch(Linen, "9.6,-11.6! 11,-8! 11.6,-11.6!"),
               Solid(Cloth, "-16,7! -20,15! -15,15! -18,21! -11,19! -9,22! 4,21.6 17,19! 14.4,8!",
                     {Flat(0xb02830, "-18,7! 16,8! 16,11.4! -18,10!"), Dot(Gold, {8, 15.4}, 4.4)}),
               Solid(0x20202e, "-3,8.6! 14,10 24,5.6! 19,5! 17,7! 15,4.6! 6,5.6",
                     {Line("6,8 14,8.6 20,7", 1, 0x8890b8)})
                   .Depth(1)},
      .torso = BareChest() + BellyWrap(0xd83030, 48) + OpenCoat(Cloth, 44, -104, Buttons(Gold, 53, 10, 82, 5)) +
               StandCollar(Cloth, 62, 120),
      .lining = CoatLining(0xa82434, -104),
      .sleeve = {Cloth, 76, {1.6, 2, 2.4, 2.4}, {Cuff(0xa82434, 70, 78)}},
      .seat = 0x4a4c62,
      .trousers = {0x4a4c62, 92, {1, 3.6, 4.6, 3}},
      .shoe = Sandals(TannedSkin, 0xd83030, true),
  };
}

// Skirt and Pleats take the same pair, 24 and -134, so that the folds run exactly from waist to
// hem. The jacket reaches down to 21, 3 below the top of the skirt, which keeps the waist covered.
// The red knot has a depth of 1.5, between the collar's two pieces at 2 and 1. There are no
// trousers; the charcoal patch on the leg, from -20 to 110, takes their place. The two streamers
// are hair and use its colour.
Costume Tsubaki() {
  constexpr Color Hair = 0xd8382c;
  constexpr Color Navy = 0x283468;
  constexpr Color Red = 0xf04048;
  return {
      .build = {.size = 1.075,
                .head = 1.02,
                .torso = 0.94,
                .legs = 1.05,
                .chest = 0.8,
                .waist = 0.7,
                .hips = 0.88,
                .armGirth = 0.74,
                .legGirth = 0.8,
                .hands = 0.82,
                .feet = 0.8,
                .muscle = 0.65,
                .bust = 1,
                .flutter = 0.55},
      .skin = PaleSkin,
      .face = {.eyes = Eyes::Lashed,
               .iris = 0x2c8858,
               .brows = 0x701818,
               .browWidth = 1.5,
               .jaw = 0.9,
               .chin = 0.96,
               .nose = 0.75,
               .mouth = 0.8},
      .backHair = {Solid(
          Hair, Locks("10,10 19,-6 15,-5 18,-22 8,-14 -16,-26 -15,-16 -27,-18 -20,-4 -27,-2 -16,14", {-0.1, 0.05}))},
      .hair = {Solid(Hair,
                     Locks("-7,-20 -3,-4 -2.6,7 4,13 8,4 11,10 17,-4 18,10 12,20 3,21 0,25 -3,21.4 -15,18 -23,10 -17,9 "
                           "-20,-6 -13,-2 -14,-14 -9,-6"),
                     {Sheen(Hair), Line("4,13 2,17 0,21", 0.8), Line("-5,10 -8,2 -8,-8", 0.8)})},
      .torso = Skirt(Navy, 24, -134, Pleats(24, -134)) + ClosedCoat(Navy, 76, 21) +
               Marks{Solid(Linen, "2,70! 70,88! 130,88! 140,70! 290,70! 290,104! 50,104!",
                           {Band(Navy, "14,76 70,92 134,92 146,75 280,75", 0.6)})
                         .Depth(2),
                     Solid(Linen, "2,70! -70,88! -150,90! -150,104! -44,104!").Depth(1),
                     Solid(Red, "2,74! 22,66! 26,42! 6,58! -16,44! -14,66!").Depth(1.5)},
      .skirt = true,
      .sleeve = {Navy, 56, {1.2, 2.2, 2, 2}, {Cuff(Linen, 51, 59)}},
      .arm = Wraps(Linen, 84, 104),
      .hand = {Patch(Linen, Box(-4, -12, 9, 12))},
      .seat = Navy,
      .leg = {Patch(Charcoal, Box(-150, -20, 150, 110))},
      .shoe = Shoes(0x7a4028),
      .streamers =
          {{.root = {-12, 6}, .color = Hair, .length = 78, .heading = -30, .widths = {16, 22, 12}, .strands = true},
           {.root = {-4, 0}, .color = Hair, .length = 62, .heading = -10, .widths = {16, 20, 12}, .strands = true}},
  };
}

// The order follows the sheets' numbers, 0101 to 0106, and Cast keeps it. Each call builds its
// sheet afresh, so nothing is shared between two results.
std::vector<Sheet> DelinquentSheets() {
  return {Pompadour(), Runt(), Mohawk(), FatBoy(), IkariSheet(), TsubakiSheet()};
}

}  // namespace dolgaran::painter::figures
