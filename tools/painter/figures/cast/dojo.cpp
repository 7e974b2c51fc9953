// The people of the Velmo dojo, now and ten years ago, as the story's scenes show them.
#include "events/npc_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;
using namespace poses;
using Eyes = Face::Eyes;
using From = Streamer::From;
using Keep = Sheet::Keep;

constexpr Color KimonoGrey = 0x585868;
constexpr Color HakamaBlue = 0x2c3c74;

// The first band stops at 4,64. On a straight line between its points, the second band passes x =
// 4 at y = 62 and runs on to -34,30, so one side of the collar ends on the other, which laps over
// it.
Marks CrossedCollar(Color color) {
  return {Band(color, "-46,103 -22,82 4,64", 4), Band(color, "110,104 52,100 24,78 -6,54 -34,30", 4)};
}

// Dresses a pupil for practice; `slack` is how much too large the suit is.
Costume InGi(Costume pupil, Color cloth, Color belt, double slack = 0, const Marks& patches = {}) {
  // The parameter is a copy, so the caller's costume stays as it was. Shirt, arm marks and gloves
  // are cleared so that nothing of the everyday clothes shows, while hair, face and build are
  // kept.
  pupil.shirt.reset();
  // The belt is a hoop from 16 to 28, and the knot reaches from 15 to 30, past both edges, so no
  // strip of the hoop shows above or below it. The patches stand before the collar in the list.
  pupil.torso = ClosedCoat(cloth, 66, -26, patches + CrossedCollar(cloth.Light(0.3)) + Marks{Hoop(belt, 16, 28)}) +
                Marks{Solid(belt, "-8,15! -10,29! 14,30! 16,16!").Depth(1)};
  // A slack of 2.4, the child's, gives a sleeve 78 + 14.4 = 92.4 long with the widths 1.6, 5.4,
  // 6.4, 6.4. The first width stays at 1.6 whatever the slack, so only the rest of the sleeve
  // grows baggy.
  pupil.sleeve = {cloth, 78 + slack * 6, {1.6, 3 + slack, 4 + slack, 4 + slack}};
  pupil.arm = {};
  pupil.gloves.reset();
  pupil.seat = cloth;
  pupil.trousers = {cloth, 86 + slack * 3, {1.6, 3.6 + slack, 5 + slack, 5 + slack}};
  pupil.shoe = {BareFoot(pupil.skin)};
  // Two belt ends hang from 4,20, a point inside the knot, and spread to either side. Their length
  // follows build.size as it is now: 0.64 gives 19.2, and a size set after the call leaves them
  // unchanged. They are added to the streamers the costume already has.
  for (const double heading : {-30, 34}) {
    pupil.streamers.push_back({.from = From::Front,
                               .root = {4, 20},
                               .color = belt,
                               .length = 30 * pupil.build.size,
                               .heading = heading,
                               .widths = {4, 4.6, 4.6}});
  }
  return pupil;
}

// The upper arms hang almost straight, at -2 and 6, while the forearms at 98 and -84 lie nearly
// level in opposite directions and so cross. The far hand has to be brought to the front, or the
// near arm would hide it.
Pose ArmsFolded(const Pose& pose) {
  return pose.Arms({-2, 98, Fist, 0.95, 0.85}, {6, -84, Palm, 0.95, 0.8}).FarHandInFront();
}

// The costume is altered on the sheet before the first Draw, because a cell is drawn in whatever
// sheet.costume holds at that moment. OldDaysSheet relies on the same rule to put several people
// on one sheet. Both hands are pocketed, so the walk is made with a swing of 0.
Sheet TentaroAtRest() {
  Sheet sheet{"Image/npc/npccharactor01", Npc01Cells, Tentaro()};
  // The cuffs of the gloves are painted by the arm marks, not by the gloves, so both have to go.
  sheet.costume.gloves.reset();
  sheet.costume.arm = {};
  sheet.costume.build.size = 0.945;
  const Pose stand{{0, 102.5, -2, 10, 46}, {0, Calm}, {-26, 34, Pocketed}, {2, -22, Pocketed}, {-19, 0, 0, 0.7}, {8}};
  sheet.Draw(0, {stand});
  sheet.Draw(1, Walk(stand, 0));
  sheet.Fix({0});
  return sheet;
}

// Only the standing cell has folded arms. The walk starts from plain Standing, since its arms
// swing by 14 degrees. Cell 5 is written out as a pose of its own, with the body down at 30, where
// the upright poses have about 100.
Sheet MeiAtRest() {
  Sheet sheet{"Image/npc/npccharactor02", Npc03Cells, Mei()};
  sheet.Draw(0, {ArmsFolded(Standing(Grim).Shifted({1, 0}, -2))});
  sheet.Draw(1, Walk(Standing(Grim), 14, 28));
  sheet.Draw(5, {{{-14, 30, 36, 44, 40}, {30, Out}, {4, 10, Palm, 1, 1, 60}, {10, 70}, {-36, 0, -100}, {22}}});
  sheet.Fix({5}, Keep::Size);
  return sheet;
}

// The walk takes cells 1 to 4, with a swing of 0 so that the hands stay behind his back. Cells 5
// to 7 are single poses, and 8 to 12 are the crane kick from start to landing.
Sheet GonSheet() {
  Sheet sheet{"Image/npc/npccharactor05", Npc05Cells, Gon()};
  // With his hands behind his back.
  const Pose stand{{-4, 97, 10, 26, 44}, {-2, Calm}, {-34, 10, Fist, 1, 0.7}, {-30, -30}, {-20, 0, 0, 0.6}, {12}};
  sheet.Draw(0, {stand});
  sheet.Draw(1, Walk(stand, 0, 27));
  sheet.Draw(5, {Kneeling().Arms({-14, 84, Open, 1, 0.8}, {20, 40, Palm}).Feeling(Hurt),
                 WindUp().Arms({-62, 84, Palm}, {56, 116, Palm}),
                 Cross().Shifted({8, -6}).Arms({88, 90, Palm, 1, 1, 62}, {-44, 70}).Feeling(Shout)});
  // A hopping crane kick.
  const Pose crane{
      {0, 104, 0, 14, 60}, {0, Grit}, {-104, -130, Palm, 1, 1, 60}, {110, 136, Palm, 1, 1, -60}, {-6, 0, -36},
      {24, 56, -40},       {0, 0.3}};
  const Pose kick{{14, 104, -26, 16, 66}, {-4, Shout},   {-80, -60, Open}, {30, 130},
                  {-6, 0, -50},           {98, 140, 70}, {-0.8, 0}};
  // Two key poses make all five cells. The crane, lowered by 10 and by 6 with its feet nearer the
  // floor, opens and closes the move. Cell 10 is the kick itself with its smear, and in 11 the far
  // foot is already down from 140 to 60.
  sheet.Draw(8, {crane.Shifted({-4, -10}, 8).Feet({-10, 0, -30}, {14, 20, -40}), crane,
                 kick.Smeared(FarLeg, {-40, -110}, {14, -66}),
                 kick.Shifted({-6, 0}, 14).Feet({-6, 0, -44}, {66, 60, 0}).Feeling(Grit),
                 crane.Shifted({0, -6}, 6).Arms({-50, -20, Palm}, {50, 90, Palm}).Feet({-8, 0, -30}, {22, 12, -30})});
  return sheet;
}

// Hair, skin and iris come from the grown Tentaro, so a change there shows in the child too.
// Whatever the new build does not name goes back to its default, among it the grown figure's arms,
// hips and flutter.
Costume LittleTentaro() {
  Costume child = Tentaro();
  child.build = {.size = 0.64, .head = 1, .neck = 0.8, .waist = 1.1, .hands = 0.95, .muscle = 0};
  // The right side is worked out before the assignment, so child.face.iris is still the grown
  // face's colour when it is read.
  child.face = {
      .eyes = Eyes::Round, .iris = child.face.iris, .browWidth = 1.7, .chin = 0.8, .nose = 0.45, .mouth = 0.8};
  child.faceMarks = {Flat(0xf8a090, Oval({-1, -6.6}, 3.4, 1.8))};
  return InGi(child, Linen, 0xf0d860, 2.4);
}

// Unlike the child, he gets his size after InGi, so his belt ends are measured by Master()'s size
// and not by 0.98.
Costume YoungMaster() {
  Costume napper = InGi(Master(), Linen, 0x7a4a2c);
  napper.build.size = 0.98;
  // The volume over his face is added as one more hair mark, so that it belongs to the head. Its
  // red and blue come back in the two volumes furnished for cell 4.
  napper.hair.push_back(Solid(0xf8c830, "-1,16! 16,18! 23,-1! 16,-20! -1,-18! 4,-1!",
                              {Flat(0xe04038, "0,9! 30,12! 30,20! 0,20!"), Patch(0x48a8e8, Oval({10, -10}, 4.6, 4.6)),
                               Line("2,-1 14,-1 26,-1", 1.2), Shade("0,-1! 30,-1! 30,20! 0,20!")})
                            .Depth(1));
  return napper;
}

// Genzan() and the kneeling cell of OldDaysSheet share this kimono and the sash. They are two
// functions because Genzan() lists the skirt between them, with the sash last, while the kneeling
// figure goes without the skirt.
Marks GenzansKimono() { return ClosedCoat(KimonoGrey, 62, 20, CrossedCollar(Linen)); }
Mark GenzansSash() { return Solid(HakamaBlue.Light(0.25), Box(-150, 16, 290, 31)).Depth(6); }

Sheet OldDaysSheet() {
  // Being static, the joined table outlives this call, which matters if the returned sheet merely
  // refers to its cells.
  static constexpr auto Table = Together(Npc02Cells, Npc04Cells, Npc07Cells, Npc09Cells);
  Sheet sheet{"Image/npc/npccharactor06", Table, Genzan()};
  // Kneeling, the hakama is drawn as wide trousers: a skirt would ride up over the knees.
  sheet.costume.skirt = false;
  // The Skirt that Genzan() lists between these two is left out here. Those marks are part of the
  // torso, so the new list is what takes them off.
  sheet.costume.torso = GenzansKimono() + Marks{GenzansSash()};
  sheet.costume.trousers = {HakamaBlue, 100, {4, 5, 4, 2}};
  sheet.costume.shoe = {};
  sheet.Draw(0, {{{-16, 21, 10, 28, 40},
                  {8, Grim},
                  {-8, 62, Fist, 0.85, 0.85},
                  {10, 56, Fist, 0.85, 0.85},
                  {-14, 0, -160},
                  {-10, 0, -160}}});
  // A fresh Genzan() undoes the four kneeling changes at once: the standing cell needs the skirt
  // flag, the torso, the trousers and the sandals back.
  sheet.costume = Genzan();
  sheet.Draw(1, {ArmsFolded(Standing(Grim).Feet({-16, 0, 0, 0.6}, {12, 0, 0, 0.85}))});
  sheet.costume = Ren();
  sheet.Draw(2, {Standing(Calm).Blown({-0.25, 0})});
  sheet.costume = LittleTentaro();
  sheet.Draw(3, {{{-24, 18, 4, 26, 36}, {-6, Calm}, {44, 84}, {50, 80}, {22, 0, 0}, {30, 0, 6}}});
  sheet.costume = YoungMaster();
  sheet.Draw(4,
             {{{-2, 15, -86, 0, 28}, {-84, Out}, {84, 130, Palm, 0.9, 0.7}, {92, 80, Palm}, {80, 0, 60}, {72, 0, 30}}});
  // The next volumes, within reach.
  sheet.Furnish(
      4, {Solid(0x48a8e8, "-70,-11! -40,-11! -40,-6! -70,-6!", {Flat(Linen, Box(-66, -10, -38, -7.4))}).Depth(0.5),
          Solid(0xe04038, "-67,-6! -37,-6! -37,-1! -67,-1!", {Flat(Linen, Box(-63, -5, -35, -2.4))}).Depth(0.5)});
  sheet.Fix({0, 1, 3, 4}, Keep::Size);
  return sheet;
}

}  // namespace

Costume Gon() {
  constexpr Color Ochre = 0xd09a38;
  constexpr Color Tan = 0xe8b080;
  const Costume body{
      .build = {.size = 0.92,
                .head = 1.08,
                .neck = 0.85,
                .legs = 0.94,
                .chest = 0.92,
                .waist = 0.95,
                .armGirth = 0.8,
                .legGirth = 0.8},
      .skin = Tan,
      .face = {.eyes = Eyes::Narrow, .brows = WhiteHair, .jaw = 0.98, .chin = 0.95, .nose = 1.4},
      .faceMarks = {Line("-1,10.6 5,11.6 11,10.6", 0.6), Line("1,13 5,13.8 9,13", 0.6),
                    Line("5,-6 2.6,-8.6 1.6,-12", 0.7), Line("-8,13 -4,15.6 1,16", 1.8, White.Alpha(0.7))},
      .hair = {Solid(WhiteHair, Locks("-11,3 -9,7 -15,9 -21,7 -17,4 -21,0 -16,-1 -17,-6 -12,-3")).Depth(1.5),
               Solid(WhiteHair, "9,3! 11,7.4 17,8 21,0! 17,3! 16,0.6! 13.6,3").Depth(1),
               Solid(WhiteHair, "7,3! 4,7.6 -3,8.4 -10,0! -5,2.6! -5.6,-1! -1,2.6").Depth(1),
               Solid(WhiteHair, "3.6,-15! 8,-14 11.4,-15! 12,-21 14,-29! 7,-23", {Line("7,-16 9,-21 12,-26", 0.6)})
                   .Depth(1.5)},
  };
  // InGi replaces the whole torso, so the patch on the coat has to be handed over as an argument;
  // set in `body`, it would be lost.
  Costume gon = InGi(body, Ochre, Charcoal, 0, {Patch(0x8a6a48, Box(50, 38, 84, 58))});
  // InGi made the sleeve 78 and the trousers 86 long; on him they end at 66 and 76. It writes both
  // tubes and the shoe anew, so these lines must follow the call.
  gon.sleeve.length = 66;
  gon.sleeve.marks = {Patch(0x6c8858, Box(-60, 22, 50, 38))};
  gon.trousers.length = 76;
  gon.trousers.marks = {Patch(0x6878a0, Box(-20, 28, 80, 42))};
  gon.shoe = Sandals(Tan, Charcoal, true);
  return gon;
}

// Skirt marks, seat and trousers are all in the one blue and make up the hakama together. The
// `skirt` flag goes with the marks: OldDaysSheet has to drop both before he can kneel.
Costume Genzan() {
  return {
      .build = {.size = 0.97,
                .head = 1.04,
                .neck = 0.6,
                .torso = 0.98,
                .chest = 1.2,
                .waist = 1.25,
                .hips = 1.15,
                .flutter = 0.4},
      .skin = 0xe8b488,
      .face = {.brows = WhiteHair, .browWidth = 4, .jaw = 1.2, .nose = 1.35},
      .backHair = {Solid(
          WhiteHair, Locks("10,14 20,2 16,0 20,-12 8,-14 -20,-22 -18,-13 -28,-12 -22,-3 -29,3 -20,8 -25,16 -12,18"))},
      .faceMarks = {Line("0,10 5,10.6 11,10", 0.6)},
      .hair =
          {Solid(WhiteHair,
                 Locks("-6,-3 -4,11 5,13.6 14,11 11,20 2,22 -11,23 -8,20 -21,15 -16,11 -22,2 -13,-3 -11.6,2.6 -8,3.6"),
                 {Line("5,14 0,18 -8,19", 0.7), Line("-4,11 -10,13 -16,12", 0.7)}),
           Solid(WhiteHair,
                 "-7,-2! -3,-6.6 3,-8 9,-7! 14.6,-6! 16,-14 14,-24! 12,-22! 8,-32! 4,-25! 1,-28! -6,-18 -9,-10",
                 {Patch(0x5c1424, "3.6,-12! 7.6,-10.6 11.6,-11.6! 8,-12.8"), Line("8.6,-7.6 3,-10.6 -1,-15", 0.7),
                  Line("9,-7.6 13,-10.6 14.4,-15", 0.7), Line("7,-16 7.6,-22 8,-28", 0.7),
                  Line("-2,-15 0,-20 2,-25", 0.7)})},
      .torso = GenzansKimono() + Skirt(HakamaBlue, 30, -146, Pleats(24, -146)) + Marks{GenzansSash()},
      .skirt = true,
      .sleeve = {KimonoGrey, 78, {1.6, 4, 6, 6}, {Dot(Linen, {0, 20}, 4.4)}},
      .seat = HakamaBlue,
      .trousers = {HakamaBlue, 96, {2, 3, 3, 2}},
      .shoe = Sandals(Linen, Charcoal, false),
  };
}

// An earlier Tentei: build, skin, face and face marks are taken from Tentei(), so the two stay
// alike when that costume changes. Hair, brows, chin and size are his own, and the size is set
// before InGi so that the belt ends follow it.
Costume Ren() {
  constexpr Color Hair = 0x2c2c40;
  constexpr Color Scarf = 0xa0d4f0;
  const Costume later = Tentei();
  Costume ren{
      .build = later.build,
      .skin = later.skin,
      .face = later.face,
      .faceMarks = later.faceMarks,
      .hair = {Solid(Hair,
                     "-12.8,-5! -11.6,2.6 -8,3.6! -6,-4! -4,6! 0,10.6! 1,6! 6.6,13! 11,7! 12,9! 15.6,2! 16.6,11 11,19 "
                     "-1,21.4 -12,17 -17,7",
                     {Sheen(Hair), Line("6.6,13 4,17 0,20", 0.8)})},
  };
  ren.build.size = 1.02;
  ren.face.brows = Hair;
  ren.face.chin = 1;
  ren = InGi(ren, Linen, Charcoal);
  // InGi has just replaced the torso, so the mark can only be added now. It is picked by its
  // place: Tentei() must have at least one torso mark, and the one to be shared must stay last.
  ren.torso.push_back(later.torso.back());
  ren.streamers.push_back(
      {.from = From::Back, .root = {170, 102}, .color = Scarf, .length = 62, .heading = -60, .widths = {8, 11, 10}});
  return ren;
}

std::vector<Sheet> DojoSheets() { return {TentaroAtRest(), MeiAtRest(), GonSheet(), OldDaysSheet()}; }

}  // namespace dolgaran::painter::figures
