// The two of the cafe, and the people met on the way who never fight.
#include "events/npc_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/props.h"
#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using namespace poses;
using Eyes = Face::Eyes;
using From = Streamer::From;
using Keep = Sheet::Keep;

constexpr Color SlipperGreen = 0x48b060;

Streamer ApronString(Color color, double length, double heading, double width) {
  return {.from = From::Back,
          .root = {170, 28},
          .color = color,
          .length = length,
          .heading = heading,
          .widths = {3, width, width * 0.8}};
}

// The sock is a bare foot coloured Linen. Its tread of -8 keeps it 2.5 above the slipper's
// underside at -10.5, so it stands in the slipper and not through it. The slipper is listed second
// so that it covers the toes.
Marks Slippers() {
  return {BareFoot(Linen, -8), Solid(SlipperGreen, "-9,-8! -9,-10.5! 24,-10.5! 24,-6 17,-1.6 8,0.6! 6,-8!").Depth(1.5)};
}

Sheet MasterSheet() {
  // Image number and cell table number do not run in step: 03 goes with Npc06Cells and 04 with
  // Npc08Cells, while 07 to 10 go with 10 to 13. Neither can be worked out from the other, so each
  // sheet names both.
  Sheet sheet{"Image/npc/npccharactor03", Npc06Cells, Master()};
  const Marks cloth{
      Solid(Linen, "4,6! 16,9 21,0 20,-22! 13,-18! 7,-24! 5,-8", {Line("12,0 13,-9 13,-18", 0.7)}).Depth(2)};
  // The two arguments of Holding are the things for the two hands: the cloth goes with the first
  // arm of the pose and the cup with the second.
  sheet.Draw(0,
             {Pose{{0, 102.5, 1, 26, 44}, {7, Calm}, {-4, 100}, {0, 98, Palm, 1, 0.8}, {-12, 0, 0, 0.75}, {9}}.Holding(
                 cloth, Cup())});
  return sheet;
}

// Cells 0 and 1 come from one Draw call, standing and then knocked off her feet. The lying pose
// goes to cell 3, which does not follow on from them, so it needs a call with its own start index.
Sheet KoharuSheet() {
  Sheet sheet{"Image/npc/npccharactor04", Npc08Cells, Koharu()};
  const Pose stand{{0, 103, -2, -6, 50},       {-2, Calm},      {-46, 40, Fist, 1, 0.85},
                   {20, 130, Palm, 1, 1, -40}, {-8, 0, 0, 0.7}, {6}};
  // The empty first argument leaves the first hand bare, and the tray goes to the raised second
  // arm. The knocked pose is a stock one, with only the blowing and the two feet set for her.
  sheet.Draw(0, {stand.Holding({}, Tray()), KnockedFlying().Blown({0.5, -0.2}).Feet({60, 90, -20}, {72, 104, 0})});
  sheet.Draw(3, {Lying().Feet({88, 0, 50}, {84, 0, 40})});
  // Only the lying cell is fixed by size; the standing and knocked cells are left as Draw made
  // them.
  sheet.Fix({3}, Keep::Size);
  return sheet;
}

Sheet KataiSheet() {
  Sheet sheet{"Image/npc/npccharactor07", Npc10Cells, Katai()};
  const Pose attention{{0, 104, -1, -8, 42}, {-3, Grim}, {-3, 0, Palm}, {2, 4, Palm}, {-5, 0, 0, 0.7}, {4}};
  sheet.Draw(0, {attention});
  // The walk is built from the standing pose, so a change to attention shows in the walking cells
  // too. They start at cell 1 and have to end before cell 5, where the bow goes.
  sheet.Draw(1, Walk(attention, 34, 32));
  // The bow keeps the hips almost at standing height, 103 against 104, and gets its depth from the
  // lean, which goes from -1 to 70. The head follows from -3 to 66, and both arms reach out
  // together with the letter.
  const Pose bow{{-16, 103, 70, -4, 16}, {66, Hurt}, {54, 96, Palm}, {60, 100, Palm}, {-8}, {-1}};
  sheet.Draw(5, {bow.Holding(Letter()).HeadInFront()});
  return sheet;
}

Sheet ReikaSheet() {
  Sheet sheet{"Image/npc/npccharactor08", Npc11Cells, Reika()};
  // This arm is named because the standing pose and both poses from cell 5 on share it. Changing
  // it here keeps the hand on the hip in step through all of them.
  const Pose::Arm onHip{-44, 36, Palm, 1, 0.85, 30};
  const Pose stand{{2, 103.5, -4, -8, 52}, {-6, Smirk}, onHip, {16, 146}, {-6, 0, 0, 0.7}, {12}};
  sheet.Draw(0, {stand.Holding({}, Fan(20, 96))});
  // Holding leaves the const stand as it was, so the fan has to be given again here or she would
  // walk without it.
  sheet.Draw(1, Walk(stand.Holding({}, Fan(20, 96)), 0, 25));
  // Both poses start again from the plain stand, not from each other. Arms replaces the two arms
  // at once, which is why onHip is passed again although only the fan arm changes, and each pose
  // then sets its own fan.
  sheet.Draw(5, {stand.Shifted({-2, 0}, -4).Arms(onHip, {84, 170}).Holding({}, Fan(14, 130)).Feeling(Smile),
                 stand.Shifted({6, -3}, 9)
                     .Arms(onHip, {92, 96})
                     .Feet({-18, 0, -10}, {26})
                     .Holding({}, Fan(0, 14))
                     .Blown({-0.4, 0.1})});
  return sheet;
}

Sheet OtonashiSheet() {
  Sheet sheet{"Image/npc/npccharactor09", Npc12Cells, Otonashi()};
  // Four poses in one call fill cells 0 to 3 in order, as a fall: the body's height drops from 98
  // through 58 to 17, and the last cell is the lying pose. A pose put in between would shift the
  // cell numbers used by Furnish and Fix below.
  sheet.Draw(
      0, {{{-4, 98, 8, 30, 50}, {-8, Smile}, {-24, 104, Open}, {34, 150, Open}, {-16, 0, 0, 0.7}, {10}},
          {{-8, 58, 4, 34, 46}, {-24, Shock}, {-26, -6, Open}, {30, 60, Open}, {-26, 0, -30}, {8}, {0.2, 0.4}},
          {{-10, 17, -54, 30, 40}, {-44, Out}, {-10, 70, Open}, {70, 110, Open}, {64, 4, 50}, {46, 0, 10}, {-0.3, 0.4}},
          Lying().Shifted({14, 0}).Feet({98, 0, 64}, {88, 0, 30})});
  // His notes have slid across the floor toward the viewer.
  Marks notes;
  // Only the first entry spells out std::pair. It gives the list its element type, and the bare
  // braces after it are converted to that; with braces alone the compiler would have nothing to
  // deduce the type from.
  for (const auto& [at, tilt] : {std::pair{Vec{-48, -7}, 6}, {{6, -10}, -5}, {{52, -5}, 3}, {{104, -8}, -8}}) {
    // Each sheet is drawn round its own origin and then tilted and moved to its place. The top
    // edge is shifted 6 to the right of the bottom one, which makes the paper look flat on the
    // floor instead of upright.
    notes.push_back(Solid(Linen, "-17,-6! 11,-6! 17,6! -11,6!",
                          {Line("-9,3 0,3 11,3", 0.7), Line("-11,0 0,0 9,0", 0.7), Line("-12,-3 -5,-3 2,-3", 0.7)})
                        .Depth(0)
                        .Mapped(Transform::At(at).Rotate(tilt)));
  }
  // The notes belong to cell 3 alone, where he is already down. The two falling cells are fixed by
  // height and the lying one by size, so a new pose needs its index in the right list.
  sheet.Furnish(3, notes);
  sheet.Fix({1, 2}, Keep::Height);
  sheet.Fix({3}, Keep::Size);
  return sheet;
}

Sheet InukaiSheet() {
  Sheet sheet{"Image/npc/npccharactor10", Npc13Cells, Inukai()};
  // The badge is drawn in the hand's own coordinates, starting at 8 so that the hand has room to
  // grip its near end. The other hand is pocketed, so Holding gets an empty first argument.
  const Marks badge{Solid(0x4a2c24, Box(8, -7, 32, 9), {Dot(Gold, {24, 1}, 7)}).Depth(1)};
  sheet.Draw(0, {Pose{{0, 102, 1, 18, 44}, {4, Calm}, {-24, 30, Pocketed}, {16, 140}, {-18, 0, 0, 0.7}, {12}}.Holding(
                    {}, badge)});
  return sheet;
}

}  // namespace

// The fields are designated initializers, so they must stay in the order in which Costume declares
// them, and a field left out takes its default. This holds for every costume below.
Costume Master() {
  constexpr Color Hair = 0x34303c;
  constexpr Color Green = 0x348858;
  constexpr Color Slacks = 0x4c4450;
  // The waist is stacked by height. The waistcoat ends at 20 with a front notch up to 32, the
  // apron starts at 26, and a band from 20 to 28 covers both edges. The buttons fall at 36, 46 and
  // 56, between the notch and the neckline at 62. The skirt flag goes with closed cloth hanging
  // far below the hips: this apron to -112, Koharu's skirt to -72 and Inukai's coat to -84. The
  // last shape under hair is the moustache.
  return {
      .build = {.size = 1.04,
                .head = 1.04,
                .neck = 1.15,
                .chest = 0.82,
                .waist = 0.8,
                .hips = 0.8,
                .armGirth = 0.72,
                .legGirth = 0.72,
                .hands = 0.86,
                .feet = 0.92,
                .muscle = 0.2},
      .face = {.eyes = Eyes::Sleepy, .browWidth = 1.8, .jaw = 0.98, .chin = 1.15, .nose = 1.15},
      .hair = {Solid(Hair,
                     Locks("-5.6,-4 -4,7 -1,10 1,5.6 6,11 10,6 12,9 18,4 16,12 20,15 12,19 11,24 4,21 -3,25 -6,21 "
                           "-16,21 -15,15 -23,10 -18,6 -21,-3 -15,-2 -15,-9 -11.6,2.6 -8,3.6",
                           {-0.1, 0.12}),
                     {Sheen(Hair)}),
               Solid(Hair, "8.6,-7.6! 4,-8 1.4,-11.4! 5,-10.4 8.6,-9.6! 11,-10.2 13.4,-11! 12,-8").Depth(0.5)},
      .shirt = Linen,
      .torso = ClosedCoat(0x84502c, 62, 20, Buttons(Gold, 2, 36, 56, 3)) +
               Marks{Solid(Green, "-150,26! 112,26! 106,-112! -150,-112!",
                           {Patch(Green.Shade(0.15), Box(16, -34, 66, -6)), Fold("10,10 4,-50 8,-108", 3),
                            Fold("84,14 80,-50 86,-108", 4)})
                         .Depth(6),
                     Solid(Green, Box(-150, 20, 290, 28))} +
               StandCollar(Linen, 14, 110) + Marks{BowTie(Charcoal)},
      .skirt = true,
      .sleeve = {Linen, 66, {1.6, 2.6, 2, 2}, {Cuff(Linen, 59, 68), Patch(Charcoal, Box(-150, 24, 150, 28))}},
      .seat = Slacks,
      .trousers = {Slacks, 100, {1, 2.4, 3, 3}},
      .shoe = Shoes(0x6a3c24),
      .streamers = {ApronString(Green, 30, -50, 4)},
  };
}

Costume Koharu() {
  constexpr Color Hair = 0x9c5a30;
  constexpr Color Orange = 0xf8882c;
  // Skirt and Pleats must be given the same waist and hem, here 30 and -72, or the folds will not
  // fit the cloth. The stripe from -66 to -61 lies just above that hem. The apron's band from 24
  // to 33 hides the skirt's top edge and the apron's own at 28, and the straps start at 70, inside
  // the bib that ends at 72.
  return {
      .build = {.size = 0.88,
                .head = 1.04,
                .torso = 0.92,
                .legs = 1.02,
                .chest = 0.76,
                .waist = 0.72,
                .hips = 0.96,
                .armGirth = 0.66,
                .legGirth = 0.8,
                .hands = 0.78,
                .feet = 0.8,
                .muscle = 0,
                .bust = 0.6},
      .skin = PaleSkin,
      .face = {.eyes = Eyes::Lashed,
               .iris = 0xb06820,
               .brows = 0x6a3820,
               .browWidth = 1.3,
               .jaw = 0.95,
               .chin = 0.84,
               .nose = 0.5,
               .mouth = 0.8},
      .backHair = {Solid(Hair.Shade(0.2), "10,12! 18,2 18,-10 12,-16! -10,-15!")},
      .faceMarks = {Flat(0xf8a8a0, Oval({0, -6}, 3.2, 1.7))},
      .hair = {Solid(Hair,
                     "-2,-14! -4.6,-5 -4,6! -1,10! 0,6.4! 4,7! 6,11! 8,6.6! 12,7! 13,9! 15,0! 17.4,7 14,16.6 4,21.4 "
                     "-8,20 -17,11 -19.6,-3 -16,-13 -9,-16",
                     {Sheen(Hair, 13), Line("-8,6 -10,-4 -7,-14", 0.8), Line("-14,4 -15,-5 -12,-13", 0.7)}),
               Solid(0xfcd838, "-11,1! -8,12 0,19 10,19.6! 5,22.4 -4,21 -12,13 -14,2!").Depth(1)},
      .shirt = Orange,
      .torso = Marks{Patch(Linen, Box(-34, 30, 40, 72), {Fold("40,60 10,54 -30,57", 3)}),
                     Band(Linen, "38,70 56,94 90,99", 2.4), Band(Linen, "-32,70 -50,96", 2.4)} +
               Skirt(Orange, 30, -72, Pleats(30, -72) + Marks{Hoop(Linen, -66, -61)}) +
               Marks{Solid(Linen, "-46,28! 56,28! 68,-20 54,-50 -30,-50 -56,-20",
                           {Patch(0xfcd838, "14,0! 44,0! 42,-18 29,-23 16,-18")})
                         .Depth(2),
                     Solid(Linen, Box(-150, 24, 290, 33))} +
               StandCollar(Linen, 10, 108),
      .skirt = true,
      .sleeve = PuffSleeve(Orange),
      .seat = Orange,
      .leg = {Patch(Linen, Box(-150, 82, 150, 110))},
      .shoe = Shoes(0x9c3c24),
      .streamers = {ApronString(Linen, 18, -140, 12), ApronString(Linen, 30, -60, 8)},
  };
}

Costume Katai() {
  constexpr Color Hair = 0x282838;
  constexpr Color Grey = 0x8890a4;
  // The swirl is drawn for a round lens of radius 5.2 and squeezed sideways to fit. The far lens,
  // 3.8 wide, scales it by about 0.73 and the near one, 5.4 wide, by about 1.04, so the glasses
  // follow the turn of the face.
  const auto lens = [](Vec at, double width) {
    return Solid(0xe4f4fc, Oval(at, width, 5.2),
                 {Line("0,0 1.4,0.6 0,2 -2,0 0,-2.6 3,0 1,3.6", 0.6, 0x6888b0)
                      .Mapped(Transform::At(at).Scale(width / 5.2, 1))})
        .Depth(0.8);
  };
  // farSleeve repeats the sleeve without its green patch, which keeps the armband on one arm only;
  // a change to the sleeve's length or widths has to be made in both. The trousers stop at 93 and
  // the white sock starts at 80, so no bare skin shows between them. Five buttons from 14 to 88
  // stand 18.5 apart.
  return {
      .build = {.size = 0.98,
                .head = 1.04,
                .neck = 1.2,
                .chest = 0.7,
                .waist = 0.76,
                .hips = 0.76,
                .armGirth = 0.62,
                .legGirth = 0.64,
                .hands = 0.8,
                .feet = 0.88,
                .muscle = 0},
      .skin = PaleSkin,
      .face = {.browWidth = 1.8, .jaw = 0.88, .chin = 1.05, .nose = 0.85, .mouth = 0.75},
      .hair = {Solid(Hair, Hairdo("-2,13.6! 7,10.6 15.6,6! 15.6,14 8,20 -2,21 -12,17 -16.4,7"),
                     {Sheen(Hair, 17), Line("-2,13.6 -5,17 -8,19", 1, PaleSkin)}),
               Band(Ink, "-9,2 -3,1 8,0.6", 0.4), lens({12.6, -0.6}, 3.8), lens({2, -0.6}, 5.4)},
      .torso = ClosedCoat(Grey, 99, -14,
                          Buttons(Gold, 4, 14, 88, 5) +
                              Marks{Line("30,70 46,70 62,71", 0.9), Band(0xd83038, "40,70 40,78", 1.2)}) +
               StandCollar(Grey, 5, 114, {Hoop(Linen, 110, 120)}),
      .sleeve = {Grey,
                 95,
                 {1.6, 1.8, 2, 2.2},
                 {Patch(0x30b058, Box(-150, 20, 150, 38), {Flat(Linen, Box(-150, 27, 150, 31))})}},
      .farSleeve = Tube{Grey, 95, {1.6, 1.8, 2, 2.2}},
      .seat = Grey,
      .trousers = {Grey, 93, {1, 2, 2.6, 3}},
      .leg = {Patch(Linen, Box(-150, 80, 150, 110))},
      .shoe = Shoes(Charcoal),
  };
}

Costume Reika() {
  constexpr Color Hair = 0xf4c444;
  constexpr Color Fur = 0x9850c8;
  constexpr Color Red = 0xd82038;
  Marks tufts;
  // Makes ten tufts, at bearings from -50 to 184 in steps of 26. They are passed as marks of the
  // nearer fur piece, so they belong to the fur and not to the coat.
  for (int bearing = -50; bearing < 200; bearing += 26)
    tufts.push_back(Line("0,102 5,95 2,88", 0.8).Mapped(Transform::At({bearing, 0})));
  // The ringlets are split between backHair and hair so that two hang behind the head and one in
  // front of it. The fur is made of separate pieces that have to agree in colour: two round the
  // shoulders, one on the sleeve and the streamer hanging from the back. Both gold dots, at 38 and
  // 24, sit below the coat's neckline at 50, above which the shirt shows.
  return {
      .build = {.size = 1.03,
                .torso = 0.92,
                .legs = 1.1,
                .chest = 0.74,
                .waist = 0.6,
                .hips = 0.92,
                .armGirth = 0.6,
                .legGirth = 0.76,
                .hands = 0.7,
                .feet = 0.8,
                .muscle = 0,
                .bust = 1.2},
      .skin = PaleSkin,
      .face = {.eyes = Eyes::Lashed,
               .iris = 0x3878c8,
               .brows = 0x986018,
               .browWidth = 1.2,
               .jaw = 0.86,
               .chin = 0.98,
               .nose = 0.75,
               .mouth = 0.85,
               .lips = Red},
      .backHair = Ringlet(Hair.Shade(0.1), {16, 0}, 5.4, 5) + Ringlet(Hair.Shade(0.1), {-19, 2}, 7, 6),
      .hair = Marks{Solid(Hair, "-7,0! -3,6 3,9.6 8,14! 12,9 15,2! 18.4,9 16,18 8,22! -2,24 -14,19 -19,8 -16,-2!",
                          {Sheen(Hair, 18), Line("8,14 0,16 -12,8", 0.8), Line("8,14 8,18 8,22", 0.8)})} +
              Ringlet(Hair, {-10, -1}, 6, 5),
      .shirt = 0x50286c,
      .torso =
          ClosedCoat(Linen, 50, -18, {Dot(Gold, {4, 38}, 3), Dot(Gold, {4, 24}, 3)}) +
          Marks{Solid(Fur, Locks("-40,108 -24,90 -34,84 -30,70 -150,74 -150,112")).Depth(2),
                Solid(Fur, Locks("56,110 34,94 42,88 34,74 56,78 66,68 90,76 120,68 150,76 290,70 290,116 150,116"),
                      tufts)
                    .Depth(4)},
      .sleeve = {Linen,
                 90,
                 {1.2, 1.2, 1.6, 2},
                 {Cuff(Gold, 87, 92, 104),
                  Solid(Fur,
                        Locks("-130,-12 0,-18 130,-12 160,4 130,8 140,22 70,17 30,28 -20,18 -90,26 -100,14 -160,14"),
                        {Line("-60,-6 -50,4 -70,12", 0.8), Line("40,-6 56,4 40,14", 0.8)})}},
      .seat = Linen,
      .trousers = {Linen, 97, {0.6, 1.2, 3.4, 5}},
      .shoe = {Solid(Red, "-5,3! -7.6,-2 -5.6,-10.5! -3.6,-10.5! -2.6,-4.4! 4,-6.6 9,-10.5! 23,-10.5! 17,-6 9,-2 5,3!",
                     {Line("8,-4.6 13,-6.6 18,-8.4", 1.3, Red.Light(0.6))})
                   .Depth(1.5)},
      .streamers = {{.from = From::Back,
                     .root = {170, 90},
                     .color = Fur,
                     .length = 84,
                     .heading = -24,
                     .widths = {14, 17, 12},
                     .strands = true}},
  };
}

Costume Inukai() {
  constexpr Color Beige = 0xcca870;
  constexpr Color Felt = 0xa88858;
  constexpr Color Slacks = 0x585460;
  // The order of the torso matters: the tie comes first, so the coat covers its lower end and it
  // shows only in the neckline. Lapels must get the coat's own neckline, 58, to meet its edge. The
  // collar's gap of 70 leaves the tie open to view. The hair is cut low at the crown because the
  // hat, a crown and a separate brim, sits over it.
  return {
      .build = {.size = 0.99,
                .head = 1.1,
                .neck = 0.6,
                .torso = 1.1,
                .legs = 0.92,
                .chest = 1.1,
                .waist = 1.2,
                .hips = 1.15,
                .muscle = 0.1,
                .belly = 0.4},
      .skin = 0xe8b890,
      .face = {.eyes = Eyes::Sleepy, .brows = 0x68687a, .browWidth = 3, .jaw = 1.5, .chin = 1.08, .nose = 1.45},
      .faceMarks = {Flat(0xbca49c, "-8,-7! 0,-9 7,-8 16,-9! 12,-22! -8,-18!"), Line("5.6,-6 2,-10 1.6,-16", 0.9),
                    Line("-2,-4.4 1,-5.4 5,-4", 0.7)},
      .hair = {Solid(0x9898a4, Hairdo("0,10 -14,12 -16.6,3")), Band(Linen, "10,-11.4 18,-14.4", 0.9),
               Dot(0xf05878, {9.6, -11.2}, 3.4),
               Solid(Felt, "-15,9! -14,21 -8,24 -1,22! 7,24 12,20 14,9!",
                     {Flat(0x503830, Box(-18, 9, 18, 14.4)), Line("-1,22 0,19 3,17", 0.8)}),
               Solid(Felt, "-24,6! -14,11 2,11.4 15,11 25,6.6! 14,6 0,7 -13,6").Depth(1.5)},
      .shirt = Linen,
      .torso = Necktie(0x8c3040) +
               ClosedCoat(
                   Beige, 58, -84,
                   Buttons(0x503830, 24, 36, 56, 2) + Marks{Hoop(Felt, 15, 26), Patch(0x503830, Box(-8, 14, 14, 27))}) +
               Lapels(Beige.Light(0.2), 58) + StandCollar(Beige, 70, 118),
      .skirt = true,
      .sleeve = {Beige, 94, {1.6, 2.6, 3, 3}, {Patch(Felt, Box(-150, 82, 150, 87))}},
      .seat = Beige,
      .trousers = {Slacks, 100, {0.6, 1.6, 3, 3.6}},
      .shoe = Shoes(0x5a3624),
  };
}

Costume Otonashi() {
  constexpr Color Hair = 0xc4bcbc;
  constexpr Color Slacks = 0x484878;
  constexpr Color Brass = 0xd89838;
  // The glass is 1.6 smaller than the brass both ways, so the rim keeps one thickness at any
  // width: 5.8 leaves 4.2 of glass, and 4 leaves 2.4. The ink dot sits 0.6 off centre, toward the
  // front of the face.
  const auto goggle = [&](Vec at, double width) {
    return Solid(Brass, Oval(at, width, 5.6),
                 {Patch(0xb0f4c0, Oval(at, width - 1.6, 4)), Flat(Ink, Oval(at + Vec{0.6, 0}, 1.1, 1.1))})
        .Depth(0.8);
  };
  // The shirt's folds, stripes and belt come before the open coat, which then covers all but the
  // front. The lining takes the same hem as the coat, -96, and the two must change together, since
  // it stands in for the far side of the coat behind the legs.
  return {
      .build = {.size = 0.98,
                .head = 1.06,
                .neck = 1.2,
                .chest = 0.76,
                .waist = 0.78,
                .hips = 0.78,
                .armGirth = 0.62,
                .legGirth = 0.6,
                .hands = 0.92,
                .muscle = 0},
      .skin = 0xf0c8a4,
      .face = {.brows = Hair, .browWidth = 2.6, .jaw = 0.86, .chin = 1.18, .nose = 1.5, .mouth = 1.15},
      .backHair = {Solid(Hair, Puff({-5, 9}, 22, 15),
                         {Line("-20,14 -17,18 -12,18", 0.7), Line("-22,2 -23,6 -20,9", 0.7)})},
      .faceMarks = {Line("0,11 5,12 11,11", 0.6), Line("1,13.6 5,14.4 9,13.6", 0.6), Fold("-4,-6 -1,-9 0,-14", 2.4)},
      .hair = {Band(Charcoal, "-8,1 -3,0.4 9,0.4", 2), goggle({13, 0.4}, 4), goggle({2.4, 0.4}, 5.8),
               Solid(Charcoal, "-13,4! -12,14 -5,20 5,19.6! -3,17 -8,12 -9,4!").Depth(1),
               Solid(0xd83c38, Oval({-11, -2}, 6.4, 8.4), {Patch(Steel, Oval({-12, -2}, 3.2, 4.8))}).Depth(2)},
      .shirt = 0xe8a830,
      .torso = ShirtFolds() + Marks{Hoop(0x983830, 34, 42), Hoop(0x983830, 56, 64)} + Belt(Charcoal) +
               OpenCoat(Linen, 30, -96,
                        {Patch(Linen, Box(56, -30, 96, -4)), Band(0x3878c8, "52,66 52,76", 1.2),
                         Band(0xd83038, "62,66 62,77", 1.2)}) +
               StandCollar(Linen, 56, 112),
      .lining = CoatLining(0xc0c4d4, -96),
      .sleeve = {Linen, 88, {1.6, 2.6, 3.4, 4}},
      .seat = Slacks,
      .trousers = {Slacks, 88, {1, 2, 2.6, 3}},
      .shoe = Slippers(),
  };
}

// Every call builds all six sheets afresh, in the order of their image numbers, 03 to 10. A new
// figure needs its function added to this list to be part of the result.
std::vector<Sheet> TownsfolkSheets() {
  return {MasterSheet(), KoharuSheet(), KataiSheet(), ReikaSheet(), OtonashiSheet(), InukaiSheet()};
}

}  // namespace dolgaran::painter::figures
