// The Umibozu bikers of stages 3 and 4, who wear the crest of a wave, with their machines and their two leaders.
#include "enemies/enemy_cells.h"
#include "events/npc_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/enemy_sheet.h"
#include "painter/figures/cast/motorbike.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/wardrobe.h"
#include "stage/projectiles/fly_item_cells.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;
using namespace poses;
using Eyes = Face::Eyes;

// Four costumes here share it, for waves, a lining, an arm patch, cuffs or the twists of a
// headband, so one change recolours them together.
constexpr Color SeaBlue = 0x2468c8;

// A row of breakers round the body, standing on `bottom`.
Marks Waves(Color color, double bottom, double height) {
  Marks waves;
  // The bearings run -90, -46, -2 and so on up to 218, which makes eight breakers. A breaker is 45
  // wide and the step is 44, so neighbours overlap by 1 and no seam opens between them.
  for (double bearing = -90; bearing < 260; bearing += 44) {
    // The shape is drawn for a height of 100, with its foot at -30 and its crest at 92. With
    // `bottom` 22 and `height` 24 it spans 14.8 to 44.08. The foot dips below `bottom`, so the row
    // leaves no gap along that line.
    waves.push_back(Flat(color, "0,-30! 0,30! 14,50 26,92 42,90! 32,70! 36,42 45,30! 45,-30!")
                        .Mapped(Transform::At({bearing, bottom}).Scale(1, height / 100)));
  }
  return waves;
}

// In the costumes here `top` is 4 less than the length of the trousers, for example 76 against 80,
// so shaft and trousers overlap and no bare leg shows between them.
Marks BootShaft(Color color, double top) { return {Cuff(color, top, 102, 126)}; }

// The costume comes from WhiteCoatBiker, which RidersSheet uses too, so a change to it shows both
// in this sheet and in the story's scenes.
Sheet WhiteCoatSheet() {
  Sheet sheet = EnemySheet("0201", Enemy0201Cells, Enemy0201Face, WhiteCoatBiker(),
                           {{-2, 101.5, 5, 16, 44}, {2, Grim}, {-16, 112}, {-2, 10}, {-27, 0, 0, 0.7}, {11}}, 3);
  // The poses fill the cells upward from 16: ready in 16, lunge in 17, riding in 18. Hits and Fix
  // name cells by number, so a pose inserted here would leave them pointing at the wrong picture.
  sheet.Draw(16, {LungeReady().Shifted({0, 6}), Lunge().Shifted({-4, 10}, -4), Riding()});
  sheet.Hits(17, 108);
  sheet.Fix({0, 18});
  return sheet;
}

Sheet MaskedBiker() {
  constexpr Color Teal = 0x18a09c;
  constexpr Color Hair = 0x6c3c8c;
  // Some values have to agree with each other: the linen of the headband and of its tails, the
  // teal of coat, collar, seat and trousers, and the trousers' 78 with the boot top at 74.
  const Costume costume{
      .build =
          {.size = 1.04, .head = 1.02, .waist = 0.9, .hips = 0.92, .armGirth = 0.98, .legGirth = 0.92, .muscle = 1.1},
      .skin = TannedSkin,
      .hair =
          {Solid(Hair,
                 Locks("-6,-3 -4,8 15,10 8,22 -12,26 -8,21 -25,19 -17,13 -28,5 -17,3 -24,-14 -13,-8 -11.6,2.6 -8,3.6"),
                 {Sheen(Hair, 18)}),
           Headband(Linen),
           Solid(0xd83038, "-9,-4! 2,-5 9,-3.4 15.6,-5! 15,-13 10,-27! 0,-18 -9,-11!",
                 {Flat(Linen, "0,-9! 14,-9! 12,-14! 10,-10.6! 7.6,-15! 5,-10.6! 2.6,-14!"),
                  Fold("-8,-8 0,-14 8,-21", 2)})},
      .torso =
          BareChest() + ClosedCoat(Teal, 44, 8, Waves(Linen, 22, 24) + Belt(Charcoal)) + StandCollar(Teal, 56, 116),
      .arm = {Cuff(Charcoal, 80, 99, 116), Patch(SeaBlue, Box(-150, 22, 150, 27))},
      .seat = Teal,
      .trousers = {Teal, 78, {1.6, 5, 5, 3}},
      .leg = BootShaft(Charcoal, 74),
      .shoe = Boots(Charcoal, 0x8a7a68),
      .streamers = HeadbandTails(Linen, 34),
  };
  Sheet sheet = EnemySheet("0202", Enemy0202Cells, Enemy0202Face, costume,
                           {{-6, 94, 10, 14, 56}, {6, Grim}, {-34, 70}, {24, 120}, {-38, 0, 0, 0.7}, {24}});
  // The wind-up takes cell 16 and the cross 17, so it is the cross that Hits marks.
  sheet.Draw(16, {BigWindUp(), Cross().Shifted({-8, 2}, -4)});
  sheet.Hits(17, 98);
  DrawLeap(sheet);
  return sheet;
}

Sheet HelmetSheet() {
  Sheet sheet = EnemySheet("0203", Enemy0203Cells, Enemy0203Face, HelmetBiker(),
                           {{-6, 97, 8, 22, 48}, {0, Grit}, {-28, 40}, {16, 70}, {-34, 0, 0, 0.7}, {20}}, 14);
  sheet.Draw(14, {Crouch()});
  // Six poses take cells 16 to 21. The haymaker is the third, cell 18, and the slide the fifth,
  // cell 20, which is why Hits is called for those two.
  sheet.Draw(16, {Overhead(), WindUp().Shifted({8, -2}, 12), Haymaker().Shifted({-6, 2}, -2), FollowThrough(), Slide(),
                  Riding().Shifted({0, 6}, 2).Feeling(Shout)});
  sheet.Hits(18, 118);
  sheet.Hits(20, 92);
  return sheet;
}

// A machine without a rider has no costume and no poses, so the sheet skips the rig and fills its
// one picture, cell 0, by hand.
Sheet MotorbikeSheet(const std::string& number, const Marks& machine) {
  Sheet sheet{"Image/main/enemycharacter" + number, BikeCells};
  sheet.pictures[0] = {.draw =
                           [machine](Vec) {
                             // The lambda holds its own copy of the marks. `machine` refers to a
                             // temporary of the caller, which is gone by the time the finished
                             // sheet is painted.
                             return Figure{machine, {}};
                           },
                       .rigid = true,
                       .keep = Sheet::Keep::Everything};
  return sheet;
}

// The two who roar through the story's scenes, each drawn with his machine.
Sheet RidersSheet() {
  // Being static, the joined table outlives this call, and so does anything in the returned sheet
  // that refers to it.
  static constexpr auto Table = Together(Npc14Cells, Npc15Cells);
  Sheet sheet{"Image/npc/npccharactor11", Table};
  // Two people share this sheet, so the costume is swapped before each Draw. The first rider has
  // to be drawn before the second one's clothes replace his.
  const auto seat = [&](int cell, const Costume& rider, const Pose& pose, const Marks& machine) {
    sheet.costume = rider;
    sheet.Draw(cell, {pose.Blown({-0.7, 0.2})});
    // The machine is moved sideways by RiderOffset to meet the rider. The pose itself stays where
    // it is.
    sheet.Furnish(cell, Mapped(machine, Transform::At({RiderOffset, 0})));
    sheet.pictures[cell].rigid = true;
    sheet.Fix({cell});
  };
  // Both riders get the same arm angles and the same wind, so hands and streamers agree between
  // the two cells; the lean of 12 is shared as well.
  seat(0, WhiteCoatBiker(), Riding().Shifted({0, 0}, 12).Arms({46, 92}, {30, 92}), RedMotorbike());
  seat(1, HelmetBiker(), Riding().Shifted({0, 6}, 12).Arms({46, 92}, {30, 92}).Feeling(Shout), TealMotorbike());
  return sheet;
}

// The sheet's number and that of its cell table differ: 0206 is laid out by Enemy1003Cells, and
// 0207 below by Enemy1004Cells.
Sheet TobiSheet() {
  Sheet sheet = EnemySheet("0206", Enemy1003Cells, Enemy1003Face, Tobi(),
                           {{-2, 102, 5, 12, 44}, {-1, Smirk}, {-6, 128}, {0, 12}, {-22, 0, -20, 0.8}, {9}}, 12);
  sheet.Draw(14, {Slumped().Shifted({-4, -2}, 12)});
  // A skipping side kick.
  sheet.Draw(
      16,
      {{{-4, 84, 10, 22, 70}, {6, Smirk}, {-50, 60}, {20, 120}, {-26, 0, -30}, {12, 0, -20}, {0.2, 0.1}},
       {{16, 102, -16, 22, 80}, {6, Grit}, {-50, 70}, {30, 130}, {8, 0, -30}, {44, 68, 10}, {-0.4, 0.2}},
       Pose{{30, 100, -46, 22, 84}, {0, Shout}, {-84, -60, Open}, {60, 130}, {10, 0, -40}, {118, 122, 80}, {-0.8, 0.3}}
           .Smeared(FarLeg, {-76, -56}, {-30, -36}),
       {{18, 98, -10, 18, 66}, {4, Smirk}, {-60, -10, Open}, {60, 100, Open}, {6, 0, -20}, {54, 34, -20}, {0.3, 0.3}},
       Airborne().Arms({-110, -130, Open}, {110, 130, Open}).Feeling(Smirk)});
  // The five poses of the kick end at cell 20, and the somersault's 4 frames take 21 to 24, just
  // before the pose in 25. Another frame would run into that one.
  sheet.Draw(21, Somersault(4, 30));
  sheet.Draw(25, {KickChamber().Arms({-100, -120, Open}, {100, 120, Open}).Feeling(Smirk).Blown({0, 0.8})});
  // Cell 18 is the third pose of the kick, the one with the leg fully out and smeared.
  sheet.Hits(18, 130);
  sheet.Repeat(26, 14);
  sheet.Fix({0, 14, 22});
  return sheet;
}

Sheet DarumaSheet() {
  Sheet sheet = EnemySheet("0207", Enemy1004Cells, Enemy1004Face, Daruma(),
                           {{2, 102, 2, 6, 36}, {2, Calm}, {-12, 40}, {10, 24}, {-22, 0, 0, 0.7}, {24}}, 10);
  // Gives cell 6 a shocked pose of his own. Cell 27 is tied to the same picture by Repeat further
  // down, so an edit here counts for both.
  sheet.Draw(6, {{{-8, 90, 10, 34, 26}, {24, Shock}, {-12, 56}, {-6, 30, Open}, {-34, 0, 0, 0.7}, {10}}});
  // A sumo wrestler's crouch and thrust.
  const Pose squat{{-10, 72, 24, 16, 56}, {4, Grit}, {-60, 40, Palm}, {30, 90, Palm, 1, 1, 50}, {-44, 0, 0, 0.6}, {32}};
  // One hold serves two cells in a row. Only the arms change between them, so the body stays still
  // while the near arm swings.
  const Pose holding = Grab();
  // Eleven poses take cells 16 to 26. The thrust is in 19, the cross in 24 and the two rolling
  // balls in 25 and 26, and these are the four cells given to Hits. The balls are spun to 110 and
  // 290, half a turn apart, so going back and forth between them looks like steady rolling.
  sheet.Draw(
      16, {squat, squat.Shifted({14, 4}, 4).Arms({-30, 90, Palm, 1, 1, 60}, {10, 80, Palm}), Ball().Spun(20),
           Pose{{34, 84, 26, 4, -36}, {6, Shout}, {90, 92, Palm, 1, 1, 66}, {-50, 30}, {-40, 0, -44}, {58}, {-0.9, 0.3}}
               .Smeared(NearArm, {-90, -20}, {-44, -20}),
           FollowThrough().Shifted({8, 0}), holding.Arms({40, 120}, {14, 130}),
           holding.Arms({-70, 170, Palm}, {14, 130}), Overhead().Arms({-150, 176, Palm}, {24, 130}),
           Cross().Shifted({-12, 4}, -8).Arms({56, 120, Palm}, {40, 100}).Smeared(NearArm, {-70, 50}, {-10, 56}),
           Ball().Spun(110).Rushing(130), Ball().Spun(290).Rushing(130)});
  sheet.Hits(19, 164);
  sheet.Hits(24, 114);
  sheet.Hits(25, 190);
  sheet.Hits(26, 190);
  sheet.Repeat(27, 6);
  sheet.Fix({0, 6, 25, 26});
  return sheet;
}

}  // namespace

// The coat's hem at -108 is written three times, for the coat, for the waves that stand on it and
// for the lining. Change them together, or the lining and the crest part from the hem. The red of
// the headband and its tails is a pair too.
Costume WhiteCoatBiker() {
  constexpr Color Hair = 0x2c2c44;
  return {
      .build =
          {.size = 1.08, .head = 1.04, .chest = 0.94, .waist = 0.92, .hips = 0.9, .armGirth = 0.9, .legGirth = 0.88},
      .face = {.eyes = Eyes::Narrow, .browWidth = 2.4, .chin = 1.1},
      .hair = {Solid(Hair, Hairdo("4,11 13,10! 20,13 22,21 15,25 2,23 -9,20 -16,12 -19,-2!"),
                     {Sheen(Hair, 19), Line("12,11 17,16 14,22", 0.9, 0x7078a8)}),
               Headband(0xd83038).Mapped(Transform::At({0, -0.6}))},
      .torso = BareChest() + BellyWrap(Linen, 46) +
               OpenCoat(Linen, 36, -108, Waves(SeaBlue, -108, 44) + Marks{Band(0xd83038, "52,84 50,56", 3)}) +
               StandCollar(Linen, 56, 120),
      .lining = CoatLining(SeaBlue, -108),
      .sleeve = {Linen, 90, {1.4, 2.4, 3, 3}, {Patch(0xd83038, Box(-150, 22, 150, 33))}},
      .seat = 0x3c4058,
      .trousers = {0x3c4058, 80, {1.6, 5, 5, 3}},
      .leg = BootShaft(Charcoal, 76),
      .shoe = Boots(Charcoal),
      .streamers = HeadbandTails(0xd83038, 30),
  };
}

// ClosedCoat and Lapels both take 66 and have to stay equal for the lapels to meet the front of
// the coat. The waves on 24 with height 26 span 16.2 to 47.92, clear of the hem at 8.
Costume HelmetBiker() {
  constexpr Color Navy = 0x2c3c78;
  return {
      .build = {.size = 1.06,
                .head = 1.06,
                .neck = 0.8,
                .legs = 0.96,
                .chest = 1.12,
                .waist = 1.16,
                .hips = 1.06,
                .armGirth = 1.08,
                .belly = 0.15},
      .face = {.browWidth = 2.6, .jaw = 1.25, .nose = 1.2},
      .faceMarks = {Flat(0xc8a494, "-8,-8! 0,-9 7,-8 16,-9! 12,-22! -8,-18!")},
      .hair = {Band(Charcoal, "-6,5 -5,-8 2,-17", 1.4),
               Solid(0xe03430, "-18,1! -8,5 2,7.4 17,7.6! 14,17 4,23 -8,22 -17,13",
                     {Flat(Linen, "9,7! 14,7! 6,19 -8,25! -14,22! 2,17"),
                      Line("-12,13 -7,18 -1,19", 2, White.Alpha(0.7))}),
               Solid(Charcoal, "2,8.4! 16,9.6 23,6! 12,5.6").Depth(1)},
      .shirt = Linen,
      .torso = ClosedCoat(Navy, 66, 8, Waves(0x78c8f0, 24, 26) + Belt(Linen, Gold)) + Lapels(Navy, 66),
      .sleeve = {Navy, 88, {1.4, 2.4, 2.6, 2}, {Patch(Gold, Box(-150, 22, 150, 30))}},
      .gloves = Linen,
      .seat = Navy,
      .trousers = {Navy, 80, {2, 5, 5, 3}},
      .leg = BootShaft(0x7a4a2c, 76),
      .shoe = Boots(0x7a4a2c),
  };
}

// The waves stand on the coat's hem, so both take 42. The sleeve ends at 62 and its cuff runs from
// 57 to 64, a little past the end, so that no yellow edge shows below the trim.
Costume Tobi() {
  constexpr Color Hair = 0xf8801c;
  constexpr Color Yellow = 0xf8d030;
  return {
      .build = {.size = 0.955,
                .head = 1.04,
                .chest = 0.84,
                .waist = 0.8,
                .hips = 0.84,
                .armGirth = 0.8,
                .legGirth = 0.8,
                .hands = 0.95,
                .feet = 0.9},
      .face = {.eyes = Eyes::Round,
               .iris = 0xc87818,
               .brows = 0xa84810,
               .jaw = 0.92,
               .chin = 0.92,
               .nose = 0.8,
               .mouth = 1.1},
      .faceMarks = {Stubble(0x8a5434), Flat(0xf8a890, Oval({-1, -6}, 3, 1.6))},
      .hair = {Patch(White, "3.6,-10.4! 6,-11! 4.8,-13.6!"),
               Solid(
                   Hair,
                   Locks("13,12 24,16 15,18 20,21 7,19.6 -4,22 -4,19.6 -21,22 -13,17 -32,16 -17,10 -29,0 -14,4 -8,12"),
                   {Sheen(Hair, 18)}),
               Band(0x6a4028, "-15,7 -4,11 8,12", 3),
               Solid(Steel, Oval({13, 12}, 3.4, 4.6), {Patch(0x48c8e8, Oval({13.4, 12}, 2, 3.2))}).Depth(1),
               Solid(Steel, Oval({4, 12.4}, 5.4, 4.8),
                     {Patch(0x48c8e8, Oval({4.2, 12.4}, 3.8, 3.3)), Line("2,11 4,13 6,14.6", 1.2, White)})
                   .Depth(1)},
      .shirt = Charcoal,
      .torso = ShirtFolds() + Marks{Hoop(0x8838a8, 9, 28)} + OpenCoat(Yellow, 34, 42, Waves(SeaBlue, 42, 18)) +
               StandCollar(Yellow, 56, 118),
      .sleeve = {Yellow, 62, {1.6, 2.6, 2, 2}, {Cuff(SeaBlue, 57, 64)}},
      .arm = {Cuff(Charcoal, 80, 100, 116)},
      .seat = Linen,
      .trousers = {Linen, 84, {2, 7, 10, 4}},
      .leg = {Patch(0x283058, Box(-150, 70, 150, 110))},
      .shoe = Shoes(0x283058) + Marks{Line("17,-4 19,-7 23,-9", 1)},
  };
}

// The hem at -64 appears four times: in the coat, the waves, the last point of the gold edging and
// the lining. All of them have to move together.
Costume Daruma() {
  constexpr Color Red = 0xd42c2c;
  Marks twists;
  // Seven strokes start at -16, -11 and so on up to 14. Each is 5 wide, as is the step, so one
  // begins where the last ended. They are handed to the headband before it is raised by 1.4 and so
  // rise with it.
  for (int x = -16; x < 16; x += 5) twists.push_back(Line("0,5 2,10 5,14", 0.9, SeaBlue).Mapped(Transform::At({x, 0})));
  return {
      .build = {.size = 1.17,
                .head = 1.16,
                .neck = 0.5,
                .torso = 1.16,
                .legs = 0.87,
                .chest = 1.3,
                .waist = 1.3,
                .hips = 1.3,
                .armGirth = 1.38,
                .legGirth = 1.25,
                .hands = 1.2,
                .muscle = 0.3,
                .belly = 1.1},
      .skin = 0xeab080,
      .face = {.eyes = Eyes::Round, .browWidth = 4.4, .jaw = 1.55, .chin = 1.08, .nose = 1.25},
      .faceMarks = {Stubble(0xb09888), Flat(0xc8a088, "-8,-8! 0,-9 7,-8 16,-9! 12,-22! -8,-18!")},
      .hair = {Solid(Linen, Locks("-14,10 -23,18 -17,9 -25,5")).Depth(1),
               Headband(Linen, twists).Mapped(Transform::At({0, 1.4}))},
      .torso = BareChest() + BellyWrap(Linen, 50) +
               OpenCoat(Red, 46, -64, Waves(Gold, -64, 34) + Marks{Band(Gold, "84,101 54,90 49,60 60,15 72,-64", 3)}) +
               StandCollar(Red, 70, 112, {Hoop(Gold, 108, 120)}),
      .lining = CoatLining(0x801c28, -64),
      .sleeve = {Red, 66, {1, 2.4, 3, 3}, {Cuff(Gold, 61, 68, 106)}},
      .seat = 0x2c3860,
      .trousers = {0x2c3860, 74, {1, 3.6, 3, 2}},
      .leg = {Cuff(Linen, 70, 102, 122)},
      .shoe = Boots(Linen, 0xc89858),
  };
}

// A braced list copies its elements into the vector, so a Sheet has to stay copyable, along with
// whatever its pictures hold.
std::vector<Sheet> BikerSheets() {
  return {WhiteCoatSheet(),
          MaskedBiker(),
          HelmetSheet(),
          MotorbikeSheet("0204", RedMotorbike()),
          MotorbikeSheet("0205", TealMotorbike()),
          RidersSheet(),
          TobiSheet(),
          DarumaSheet()};
}

}  // namespace dolgaran::painter::figures
