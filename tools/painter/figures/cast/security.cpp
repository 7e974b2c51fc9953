// Tentei Security of stages 6 and 9, in black and ice blue with a gold star; Reika's two servants; and Tentei himself.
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

// The accent colour shared by the three guards' uniforms and by the details of Tentei's costume; a
// change here recolours all of them.
constexpr Color Ice = 0x8cd8f8;

// Places ten points 36 degrees apart, starting straight up at 90. Even points lie at radius 1 and
// odd ones at 0.45, which gives five tips with notches between them. The star is built at unit
// size and stretched afterwards, so a width and height that differ, such as 15 by 8, flatten it
// without changing the angles.
Mark Star(Color color, Vec at, Vec size) {
  Outline points;
  for (int i = 0; i < 10; ++i) points.push_back(Vec::Polar(90 + i * 36, i % 2 == 0 ? 1 : 0.45));
  return Flat(color, points).Mapped(Transform::At(at).Scale(size.x, size.y));
}

Mark Badge() { return Star(Gold, {44, 70}, {15, 8}); }

// Scatters 22 stars without random numbers, so each run draws the same pattern. They stand 15
// apart from -60 to 255, and every third one is gold, starting with the first.
Marks Stars(double lowest, double highest) {
  Marks stars;
  // The heights come from i * 4 % 11, which runs 0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7 before it
  // repeats, so neighbours never share a height. Between -130 and -50 the first three stars land
  // at -130, -98 and -66. The 10.0 keeps the division from truncating to 0 or 1.
  for (int i = 0; i < 22; ++i)
    stars.push_back(Star(i % 3 == 0 ? Gold : Linen, {-60 + i * 15, Lerp(lowest, highest, i * 4 % 11 / 10.0)}, {5, 4}));
  return stars;
}

Sheet Agent() {
  constexpr Color Hair = 0x3c3028;
  // The linen cuff begins at 93, the same number that follows the sleeve's colour, so the two
  // should change together. The star on the chest takes just the points of Star and makes a Solid
  // from them; the colour passed to the inner Star is not used. Seat and trousers repeat one
  // colour, as in the other costumes here that have trousers.
  const Costume costume{
      .build = {.size = 1.03, .chest = 1.06, .waist = 0.92, .hips = 0.9, .armGirth = 0.92, .legGirth = 0.86},
      .face = {.jaw = 1.2, .chin = 1.12},
      .hair = Marks{Solid(Hair, Hairdo("-1,12! 8,11 15,10.6! 14,18 4,21 -8,20 -15,13 -16,3"),
                          {Sheen(Hair), Line("-1,12 -4,16 -9,18", 0.8)})} +
              Glasses(0x202838) + Marks{Band(Ice, "-9,-2 -12,-7 -10,-11 -12,-15", 0.7), Dot(Ice, {-9, -2}, 2.6)},
      .shirt = Linen,
      .torso = Necktie(0x48b0e8) + ClosedCoat(Charcoal, 46, -14, Buttons(Steel, 8, 22, 38, 2)) + Lapels(0x484860, 46) +
               Marks{Solid(Gold, Star(Gold, {62, 68}, {13, 7}).points).Depth(0)},
      .sleeve = {Charcoal, 93, {2, 2, 2.2, 2}, {Patch(Ice, Box(-150, 24, 150, 31)), Cuff(Linen, 93, 97, 92)}},
      .seat = Charcoal,
      .trousers = {Charcoal, 100, {1, 2.4, 3.2, 3.4}},
      .shoe = Shoes(0x282430),
  };
  Sheet sheet = EnemySheet(
      "0401", Enemy0401Cells, Enemy0401Face, costume,
      Pose{{-5, 101, 2, 6, 44}, {3, Grim}, {-16, 84}, {6, 180, Fist, 1, 0.7}, {-29, 0, 0, 0.7}, {7}}.FarHandInFront(),
      4);
  // The base for three pictures: the gun raised, levelled and fired. The pistol is the second
  // argument of Holding, which belongs to the far hand, and the empty first one leaves the near
  // hand without a prop.
  const Pose aim =
      Pose{{-2, 102, 0, 0, 66}, {4, Grim}, {-20, 30}, {102, 98, Fist, 1, 1, -8}, {-28, 0, 0, 0.7}, {18}}.Holding(
          {}, Pistol());
  // Fills 16 to 20. In 18 only the far arm differs from the aim, 19 is the aim itself, and 20 adds
  // the recoil: the body moves 2 back, the lean changes by -4 and the far arm rises. That last
  // picture calls Holding again, because the pistol with the flash is a different prop from the
  // quiet one.
  sheet.Draw(16, {LungeReady().Shifted({0, 6}), Jab(), aim.Arms(aim.nearArm, {24, 166}), aim,
                  aim.Shifted({-2, 0}, -4).Arms(aim.nearArm, {98, 108}).Feeling(Grit).Holding({}, Pistol(true))});
  // This is the Jab, the second pose of the list that starts at 16. The shot in picture 20 has no
  // Hits of its own.
  sheet.Hits(17, 104);
  sheet.Fix({0, 11});
  return sheet;
}

Sheet Commando() {
  constexpr Color Slate = 0x94b4dc;
  constexpr Color Hair = 0xf0d488;
  // The helmet's hair is split in two: the strands in backHair and the fringe with the cap in
  // hair. The cap comes after the fringe in that list and so is laid over it. Sleeves and trousers
  // have four zeros where the looser uniforms have values of about 1 to 3.
  const Costume costume{
      .build = {.size = 1.02,
                .torso = 0.94,
                .legs = 1.06,
                .chest = 0.76,
                .waist = 0.7,
                .hips = 0.98,
                .armGirth = 0.72,
                .legGirth = 0.92,
                .hands = 0.8,
                .feet = 0.84,
                .muscle = 0.5,
                .bust = 1},
      .skin = PaleSkin,
      .face = {.eyes = Eyes::Lashed,
               .iris = 0x3888c8,
               .brows = 0x8a6830,
               .browWidth = 1.3,
               .jaw = 0.88,
               .chin = 0.94,
               .nose = 0.7,
               .mouth = 0.76,
               .lips = 0xc84860},
      .backHair = {Solid(Hair, "10,10! 17,0 16,-14! -10,-14!")},
      .hair = {Solid(Hair, "-2,-15! -4,-4 -3,8! 4,11! 12,6 16,0! 16,12 0,19 -15,13 -18,0 -16,-12!",
                     {Line("-8,8 -10,-2 -7,-13", 0.8)}),
               Solid(Charcoal, "15,12! 17,18 8,24 -8,24 -22,16 -23,8 -16,8! 0,12",
                     {Band(Ice, "-16,9 0,13 15,13", 1), Star(Gold, {8, 18.4}, {3.8, 3.8})})},
      .shirt = Slate,
      .torso = Marks{Patch(Charcoal, Box(-150, 11, 290, 54)), Fold("70,62 36,54 -30,56", 3),
                     Band(Ice, "2,100 2,20", 0.9), Badge()} +
               Belt(Ice, Gold) + StandCollar(Charcoal, 8, 113),
      .sleeve = {Slate, 100, {0, 0, 0, 0}, {Seam(Ice, 16), Cuff(Charcoal, 74, 101, 110)}},
      .gloves = Charcoal,
      .seat = Slate,
      .trousers = {Slate,
                   100,
                   {0, 0, 0, 0},
                   {Seam(Ice, 12), Patch(Charcoal, Box(-150, 24, 150, 29)), Cuff(Charcoal, 58, 102, 108)}},
      .shoe = Boots(Charcoal, Ice),
  };
  Sheet sheet = EnemySheet("0402", Enemy0402Cells, Enemy0402Face, costume,
                           {{-6, 96, 6, 0, 50}, {6, Grim}, {-14, 130}, {30, 140, Palm}, {-36, 0, -20}, {22}});
  sheet.Draw(14, {Crouch()});
  // Fills 16 to 20, from the take-off through the punch and the slide to the jump.
  sheet.Draw(16, {TakeOff(), Swinging(), Cross().Feeling(Grit), Slide(), Airborne()});
  // Three turns, at 90, 210 and 330 degrees, fill 21 to 23.
  sheet.Draw(21, Somersault(3, 90));
  sheet.Draw(24, {Crouch().Shifted({6, 6}, 14).Arms({30, 40, Palm}, {50, 50, Palm})});
  // Uses the same three turns for 25 to 27, on the far side of the single crouch in 24.
  sheet.Repeat(25, 21, 3);
  sheet.Draw(28, {KickChamber(), DivingKick()});
  // The three Hits name the Cross at 18, the Slide at 19 and the DivingKick at 29. The numbers
  // count from the first argument of each Draw, so adding or removing a pose there moves them.
  sheet.Hits(18, 102);
  sheet.Hits(19, 92);
  sheet.Hits(29, 90);
  return sheet;
}

Sheet RiotGuard() {
  constexpr Color Plate = 0xd4deee;
  // Makes one band of armour around the whole trunk. The marks are taken by value and moved on, so
  // a caller can pass a temporary list or an empty one.
  const auto plate = [](double bottom, double top, Marks marks) {
    return Solid(Plate, Box(-150, bottom, 290, top), std::move(marks)).Depth(8);
  };
  // The four plates run from -8 to 16, 14 to 34, 32 to 52 and 50 to 98. Each overlaps the one
  // below by 2, so no shirt shows between them; if one edge moves, its neighbour has to follow.
  // The visor comes after the helmet in the hair list and is laid over it.
  const Costume costume{
      .build = {.size = 1.08,
                .head = 1.06,
                .neck = 0.6,
                .torso = 1.06,
                .legs = 0.9,
                .chest = 1.24,
                .waist = 1.25,
                .hips = 1.2,
                .armGirth = 1.15,
                .legGirth = 1.15,
                .hands = 1.1,
                .muscle = 0.2,
                .belly = 0.6,
                .flutter = 0},
      .face = {.jaw = 1.4, .nose = 1.2},
      .hair = {Solid(Plate, "-4,-14! -3,6! 18,6! 15,17 4,23 -9,22 -18,12 -19,-4 -21,-12!",
                     {Star(Gold, {7, 14}, {4.6, 4.6}), Flat(Charcoal, "-20,2! -3,6! -3,10! -20,7!")}),
               Solid(Ice, "-7,7! 19,7! 19,-1 17,-6! 2,-6 -6,-1",
                     {Line("3,-4 6,1 9,6", 2.6, White), Line("11,-4 13,1 15,6", 1.2, White)}),
               Dot(Steel, {-8, 3}, 4.4)},
      .shirt = Charcoal,
      .torso =
          Marks{plate(-8, 16, {Hoop(Ice, -10, -3)}), plate(14, 34, {}), plate(32, 52, {}),
                plate(50, 98,
                      {Hoop(Ice, 54, 60), Patch(Charcoal, Oval({14, 77}, 22, 14), {Star(Gold, {14, 77}, {17, 11})})})} +
          StandCollar(Charcoal, 20, 110),
      .sleeve = {Charcoal,
                 100,
                 {1, 1.4, 1.4, 1},
                 {Solid(Plate, "-130,24! -130,0 -70,-18 70,-18 130,0 130,24!", {Flat(Ice, Box(-150, 17, 150, 22))}),
                  Cuff(Plate, 64, 96, 120)}},
      .gloves = Charcoal,
      .seat = Charcoal,
      .trousers = {Charcoal, 100, {1, 2, 2, 1}, {Cuff(Plate, 64, 98, 112), Solid(Ice, Oval({46, 54}, 70, 10))}},
      .shoe = Boots(Plate),
  };
  Sheet sheet = EnemySheet("0403", Enemy0403Cells, Enemy0403Face, costume,
                           {{-6, 95, 8, 12, 48}, {4, Grim}, {-30, 70}, {22, 100}, {-34, 0, 0, 0.7}, {24}});
  // Has no Draw calls of its own: whatever this sheet has beyond EnemySheet's pictures comes from
  // this shared helper, which works on the sheet directly.
  DrawRoll(sheet);
  return sheet;
}

Sheet KochoSheet() {
  // The far arm is bent up to 178 and its hand is brought in front, which keeps the open palm
  // visible before the body.
  const Pose stance = Pose{{0, 104, 0, -8, 48},           {0, Smirk},    {-36, 44, Fist, 1, 0.8},
                           {24, 178, Palm, 0.9, 0.8, 10}, {-18, 0, -40}, {5, 0, -10}}
                          .FarHandInFront();
  // Named 0404, but the cells and the face come from the tables numbered 1006. The two sheets
  // after this one pair their names with the tables 1007 and 1010 in the same way.
  Sheet sheet = EnemySheet("0404", Enemy1006Cells, Enemy1006Face, Kocho(), stance, 6);
  // Both pictures start from shared poses and change only what is particular to this figure: the
  // spread arms, the feet of the kick and the mood. The kick is 17, which Hits names below.
  sheet.Draw(
      16,
      {Tuck().Arms({-90, -120, Palm}, {90, 120, Palm}).Feeling(Smile),
       FlyingKick().Shifted({-6, 0}).Feet({-8, 120, -50}, {74, 96, 30}).Arms({-110, -130, Palm}, {130, 160, Palm})});
  // Four turns at 10, 100, 190 and 280 degrees fill 18 to 21.
  sheet.Draw(18, Somersault(4, 10));
  // Scales just those four turns, so it must come after the Draw that makes them and keep the same
  // first number and count.
  sheet.Shrink(18, 4, 0.88);
  sheet.Hits(17, 108);
  sheet.Repeat(22, 6);
  sheet.Fix({0, 6, 18});
  return sheet;
}

Sheet TodorokiSheet() {
  const Pose stance{{-6, 104, 3, -2, 34}, {2, Calm}, {-8, 96}, {-14, -60, Fist, 1, 0.4}, {-16, 0, 0, 0.6}, {6}};
  Sheet sheet = EnemySheet("0405", Enemy1007Cells, Enemy1007Face, Todoroki(), stance, 0);
  // The Cross is moved 8 ahead and gets a wider stand, with the feet at -32 and 44 in place of -48
  // and 31. Feet comes after Shifted, so those positions hold as written.
  sheet.Draw(16, {BigWindUp().Feeling(Grim), Cross().Shifted({8, 0}).Feet({-32, 0, -42}, {44})});
  sheet.Hits(17, 159);
  // Continues right after the last drawn picture, 17, with picture 6, which EnemySheet supplies.
  sheet.Repeat(18, 6);
  sheet.Fix({0, 6, 17});
  return sheet;
}

// He never gets up slowly, so his knife throws come where the others have cells for that.
Sheet TenteiSheet() {
  // Holding with one argument fills the near hand, so the stance carries its knives there. Poses
  // taken from the shared set come with empty hands, which is why the list below calls Holding
  // again wherever knives should show.
  const Pose stance = Pose{{-4, 103, 1, 0, 44}, {6, Calm}, {-14, 0}, {12, -130, Fist, 1, 0.6}, {-20, 0, 0, 0.7}, {5}}
                          .Holding(Knives())
                          .FarHandInFront();
  Sheet sheet = EnemySheet("0406", Enemy1010Cells, Enemy1010Face, Tentei(), stance, 3);
  // Removes a picture that EnemySheet made. Nothing below draws 12 again, so the sheet ends up
  // without it, while 13 and up are filled by the knife attacks.
  sheet.pictures.erase(12);
  // Puts a pose of his own in place of the shared picture 6. It has to stand before the last
  // Repeat, which uses 6 again for 29.
  sheet.Draw(6, {{{-24, 64, 30, 56, 30}, {26, Hurt}, {-30, 60}, {-16, 20, Open}, {-30, 0, -40}, {4}, {0.3, -0.3}}});
  // The moment after the throw, so it holds no knives. It serves twice: once with the far arm
  // smeared, and once raised by 6 with the arm lowered in recovery.
  const Pose low{{0, 74, 28, 10, 76}, {6, Grim}, {-76, -60, Palm}, {72, 82, Open}, {-52, 0, -20}, {34}, {-0.7, 0.3}};
  // Runs low with the near arm trailing, ready for the slash that follows it in the list.
  const Pose dash{{-4, 72, 46, 8, 10}, {8, Grit}, {-74, -84}, {20, 130}, {-68, 2, -60}, {32}, {-1, 0.4}};
  // Also serves twice, first smeared as the blow itself and then raised by 8 with the near arm
  // carried up to 120 and 160.
  const Pose slash{{-10, 76, 20, 4, -30}, {6, Shout}, {20, 80}, {-80, -70, Palm}, {-66, 0, -46}, {26}, {-1, 0.4}};
  // Fills 13 to 20. The knives tell the story: the far hand holds them in 13, they are gone in 14
  // and 15, both hands are full again in 16, and from the dash in 17 to the end only the near hand
  // carries them. The arms must be read together with these Holding calls, since a pose with the
  // wrong hand filled would break the throw.
  sheet.Draw(
      13,
      {LungeReady().Arms({-30, 40, Palm}, {-40, -150}).Feeling(Smirk).Holding({}, Knives()),
       low.Smeared(FarArm, {-70, 50}, {-6, 46}),
       low.Shifted({-2, 6}, -8).Arms({-60, -40, Palm}, {90, 116, Open}).Blown({-0.2, 0.2}),
       Pose{{-8, 86, 14, 12, 50}, {10, Smirk}, {-50, -30}, {14, 160}, {-42, 0, 0, 0.7}, {24}, {-0.3, 0.1}}
           .Holding(Knives(), Knives())
           .FarHandInFront(),
       dash.Holding(Knives()), slash.Holding(Knives()).Smeared(NearArm, {-90, -60}, {10, -66}),
       slash.Shifted({2, 8}, -12).Arms({120, 160}, {-60, -50, Palm}).Feeling(Grim).Holding(Knives()).Blown({-0.5, 0.5}),
       Swinging().Arms({10, 40}, {-10, 10, Palm}).Feeling(Calm).Holding(Knives())});
  // Four turns at 60, 150, 240 and 330 degrees fill 21 to 24, directly after the eight attack
  // pictures.
  sheet.Draw(21, Somersault(4, 60));
  // The smeared slash, the sixth pose of the list that starts at 13.
  sheet.Hits(18, 104);
  // Comes before the Repeat that uses these four turns again, so 25 to 28 show them at the same
  // reduced size.
  sheet.Shrink(21, 4, 0.91);
  sheet.Repeat(25, 21, 4);
  sheet.Repeat(29, 6);
  sheet.Fix({0, 6, 21});
  return sheet;
}

}  // namespace

// Like the two costumes below, this has external linkage, so that other source files can dress a
// figure in it. The sheet function above calls it before its definition and relies on a header for
// the declaration.
Costume Kocho() {
  constexpr Color Pink = 0xf884b4;
  Marks stripes{Patch(Linen, Box(-150, -20, 150, 110))};
  // Eight stripes, at 4, 16 and so on to 88, each 6 wide with a gap of 6 that shows the linen
  // underneath. The linen goes into the list first for that reason.
  for (int along = 4; along < 100; along += 12) stripes.push_back(Flat(0x8848b0, Box(-150, along, 150, along + 6)));
  // Used twice: one bun belongs to backHair and the other comes last in hair, so they lie on
  // different sides of the head. The curl is drawn around the origin and moved, while the oval
  // takes the position directly; both must use the same point.
  const auto bun = [&](Vec at) {
    return Solid(Pink, Oval(at, 7, 7), {Line("-4,-1 -1,4 4,1 1,-2", 0.8).Mapped(Transform::At(at))});
  };
  // The white skirt reaches down to -42 and the dark one, laid over it, to -33, so a strip 9 high
  // stays visible as a petticoat. The apron follows both, then its waistband from 25 to 33. The
  // two streamers hang from one point at 170,30, within the height of that band, so moving the
  // band means moving both roots.
  return {
      .build = {.size = 1.04,
                .head = 1.04,
                .torso = 0.92,
                .legs = 1.08,
                .chest = 0.7,
                .waist = 0.62,
                .hips = 0.86,
                .armGirth = 0.62,
                .legGirth = 0.78,
                .hands = 0.74,
                .feet = 0.76,
                .muscle = 0.2,
                .bust = 0.8},
      .skin = PaleSkin,
      .face = {.eyes = Eyes::Lashed,
               .iris = 0x9040c0,
               .brows = 0xb04878,
               .browWidth = 1.2,
               .jaw = 0.9,
               .chin = 0.86,
               .nose = 0.55,
               .mouth = 0.8},
      .backHair = {bun({14, 15})},
      .faceMarks = {Flat(0xf8a8a8, Oval({0, -6}, 3, 1.6))},
      .hair = {Solid(Pink,
                     "-4,-11! -3.6,-2 -3,6! 0,10! 1.6,5.6! 6,11! 9,5! 12,9! 14.6,-4! 17,6 14,16 4,21 -8,20 -16,11 "
                     "-16,0 -13,-6! -11.4,2.6 -8,3.4! -7.4,-5",
                     {Sheen(Pink, 14)}),
               Solid(Linen, Locks("-9,14 -11,20 -6,20 -4,23 0,21.6 4,23 7,21 11,21 11,15 2,17.6")).Depth(1),
               bun({-16, 15})},
      .shirt = Charcoal,
      .torso = Marks{Patch(Linen, Box(-34, 30, 40, 74), {Fold("40,60 10,54 -30,57", 3)}),
                     Band(Linen, "38,72 56,94 90,99", 2.4)} +
               Skirt(Linen, 10, -42, Pleats(10, -42)) + Skirt(Charcoal, 30, -33, Pleats(30, -33)) +
               Marks{Solid(Linen, "-36,28! 46,28! 56,-6 40,-24 -20,-24 -44,-6").Depth(2),
                     Solid(Linen, Box(-150, 25, 290, 33))} +
               StandCollar(Linen, 10, 108) +
               Marks{Solid(0xe83868, "2,96! 40,102! 36,86! 2,94! -30,86! -36,102!").Depth(0.6)},
      .skirt = true,
      .sleeve = PuffSleeve(Charcoal),
      .arm = {Cuff(Linen, 90, 99, 140)},
      .seat = Charcoal,
      .leg = stripes,
      .shoe = Shoes(0xc82858),
      .streamers = {{.from = Streamer::From::Back,
                     .root = {170, 30},
                     .color = Linen,
                     .length = 24,
                     .heading = -150,
                     .widths = {4, 18, 12}},
                    {.from = Streamer::From::Back,
                     .root = {170, 30},
                     .color = Linen,
                     .length = 44,
                     .heading = -70,
                     .widths = {4, 10, 8}}},
  };
}

Costume Todoroki() {
  constexpr Color Silver = 0xd4d8e4;
  constexpr Color Cloth = 0x2e2e40;
  // Kept apart from the coat because it covers only one part of the body's width, from 46 to 290.
  // It reaches up to 30 while the coat in the torso ends at 22, so the overlap of 8 hides the
  // joint.
  const Mark tails = Solid(Cloth, "46,30! 60,-30 96,-96! 290,-84! 290,30!").Depth(5);
  // The waistcoat and the tails come before the coat in the torso list, and the collar and bow tie
  // after it, so the coat lies over the former and under the latter. The cuff starts at 91, one
  // short of the sleeve's 92, which leaves no bare strip. Seat and trousers repeat the same colour
  // value and have to change together.
  return {
      .build = {.size = 1.18,
                .head = 1.06,
                .neck = 0.75,
                .torso = 1.08,
                .legs = 0.97,
                .chest = 1.42,
                .waist = 1.02,
                .hips = 0.8,
                .armGirth = 1.2,
                .legGirth = 0.66,
                .hands = 1.4,
                .feet = 0.86,
                .muscle = 0.6},
      .face = {.eyes = Eyes::Narrow, .brows = 0x9094a8, .browWidth = 3, .jaw = 1.25, .chin = 1.2, .nose = 1.3},
      .faceMarks = {Line("0,10 5,10.6 11,10", 0.6)},
      .hair = {Solid(Silver, Hairdo("-2,13! 7,14! 13,12.6! 10,19 -2,21 -12,18 -22,16! -17,10! -22,6! -16,2"),
                     {Line("7,14 2,18 -8,17", 0.8), Line("-4,10 -10,11 -17,10", 0.8)}),
               Solid(Silver,
                     "8.6,-7! 2,-7.6 -2,-7 -4.6,-3.6! -4,-9 1,-11 8.6,-9.4! 14,-10.8 19,-8.6 19.4,-4! 17,-7 13,-7.4")
                   .Depth(1),
               Patch(Color(0xc8ecff, 0.4), Oval({1.6, -0.4}, 5, 4.6)), Band(Gold, "-3,-2 -7,-12 -5,-22", 0.5)},
      .shirt = Linen,
      .torso = Marks{Patch(0x8890a4, "2,50! 60,90! 60,5! -60,5! -60,90!", Buttons(Gold, 2, 18, 44, 3)), tails} +
               OpenCoat(Cloth, 32, 22) + StandCollar(Linen, 14, 110) + Marks{BowTie(0xb82038)},
      .sleeve = {Cloth, 92, {2, 1.6, 2, 2}, {Cuff(Linen, 91, 98, 104)}},
      .gloves = Linen,
      .seat = 0x585c70,
      .trousers = {0x585c70, 100, {1, 1.6, 2, 2.4}, {Seam(0x8890a4, 8)}},
      .shoe = Shoes(0x24202c),
  };
}

Costume Tentei() {
  constexpr Color Midnight = 0x302c84;
  constexpr Color Hair = 0xeceef8;
  constexpr Color Scarf = 0xa0d4f0;
  // The coat's hem is at -140, and the numbers around it depend on that. The gold hoop covers -150
  // to -134; the lowest stars sit at -130 and are at most 4 tall each way, so they stay above it.
  // The lining stops at -135, just short of the hem, with its own stars from -128 up. The second
  // streamer continues the scarf: its root at height 102 lies within the scarf's band on the
  // torso, and both use the same colour.
  return {
      .build = {.size = 1.16,
                .head = 1.02,
                .torso = 0.96,
                .legs = 1.03,
                .chest = 0.88,
                .waist = 0.76,
                .hips = 0.78,
                .armGirth = 0.74,
                .legGirth = 0.74,
                .hands = 0.82,
                .feet = 0.84,
                .muscle = 0.5},
      .skin = PaleSkin,
      .face =
          {.iris = 0x4868b8, .brows = 0x787c98, .browWidth = 1.5, .jaw = 0.9, .chin = 1.08, .nose = 0.9, .mouth = 0.85},
      .backHair = {Solid(Hair, "10,12! 17,2 16,-24! 10,-12! -12,-14!")},
      .faceMarks = {Flat(Ink, Oval({12.6, -5}, 0.6, 0.6))},
      .hair = {Solid(Gold, "8,10! 8,-3! 4,-7 -2,-10! -6,-2 -7,12!",
                     {Patch(Ink, "-3,1.6! 2,1.6 6,-1.4! 1,-2.6", {Flat(Ice, Oval({2.4, -0.4}, 1.5, 1.5))}),
                      Line("-4,6 1,6.6 6,3.6", 0.8)})
                   .Depth(2),
               Solid(Hair,
                     "-6,-24! -5,-6 -3,7 6,14! 11,8 13.6,-3! 17,6 14,16 5,21 -7,20.6 -16,13 -18,0 -15,-14! -10,-6!",
                     {Line("6,14 4,18 0,20", 0.8), Line("0,15 -7,8 -9,-6", 0.8), Fold("-6,17 -13,8 -14,-6", 3)})},
      .shirt = Charcoal,
      .torso =
          ShirtFolds() + Belt(Gold, Ice) +
          OpenCoat(
              Midnight, 24, -140,
              Stars(-130, -50) + Marks{Band(Gold, "46,101 29,90 27,60 33,15 39,-140", 1.6), Hoop(Gold, -150, -134)}) +
          Marks{Solid(Scarf, "-150,94! 10,88 290,96! 290,113! 10,106 -150,112!", {Line("-40,100 20,96 120,104", 0.8)})},
      .lining = {Solid(0x8050d0, Box(-150, -135, 290, 20), Stars(-128, -20)).Depth(4)},
      .sleeve = {Midnight, 92, {2, 2, 3, 4}, {Cuff(Gold, 87, 93, 104)}},
      .gloves = Linen,
      .seat = Charcoal,
      .trousers = {Charcoal, 100, {0.6, 1.2, 1.2, 1}, {Cuff(Linen, 60, 102, 108)}},
      .shoe = Boots(Linen),
      .streamers =
          {{.root = {-10, 6}, .color = Hair, .length = 84, .heading = -24, .widths = {14, 19, 10}, .strands = true},
           {.from = Streamer::From::Back,
            .root = {170, 102},
            .color = Scarf,
            .length = 96,
            .heading = -70,
            .widths = {8, 11, 9},
            .strands = true}},
  };
}

// The order follows the sheet names from 0401 to 0406. Each call builds its sheet anew, so nothing
// is shared between the results.
std::vector<Sheet> SecuritySheets() {
  return {Agent(), Commando(), RiotGuard(), KochoSheet(), TodorokiSheet(), TenteiSheet()};
}

}  // namespace dolgaran::painter::figures
