// The Kaido family of stages 5 and 8, grown gangsters, and their boss.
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

// Petals are set round the origin at a distance of 1 and stretched afterwards, so `size` is not
// the flower's half-width: a petal reaches up to 1.62 times as far. With {9, 4.6} that is at most
// 14.6 sideways and 7.5 up or down. The five centres lie 1.18 apart and the radius is 0.62, so
// neighbours just overlap and leave no gap.
Marks Flower(Color petals, Vec at, Vec size) {
  Marks flower;
  for (int degrees = 0; degrees < 360; degrees += 72)
    flower.push_back(Flat(petals, Oval(Vec::Polar(degrees), 0.62, 0.62)));
  flower.push_back(Flat(Gold, Oval({}, 0.5, 0.5)));
  return Mapped(flower, Transform::At(at).Scale(size.x, size.y));
}

Marks TorsoFlowers(Color petals, double lowest) {
  Marks flowers;
  // The flowers stand 19 apart, from -30 to 217. i * 2 % 5 runs 0, 2, 4, 1, 3, so with `lowest` at
  // 60 the heights are 60, 74, 88, 67, 81 and then repeat. Neighbours always differ by at least
  // half the range, which keeps the pattern from forming rows.
  for (int i = 0; i < 14; ++i) flowers += Flower(petals, {-30 + i * 19, Lerp(lowest, 88, i * 2 % 5 / 4.0)}, {9, 4.6});
  return flowers;
}

Marks GoldChain() { return {Band(Gold, "50,100 26,84 2,78 -20,84 -40,100", 1.6)}; }

Sheet Perm() {
  constexpr Color Maroon = 0x8c2844;
  constexpr Color Hair = 0x382c30;
  Marks curls;
  // The first element spells out Vec, and the braces after it take their type from that.
  for (const Vec at :
       {Vec{-13, 4}, {-15, 10}, {-12, 16}, {-6, 19.4}, {1, 20.4}, {8, 19}, {13, 14.6}, {7, 13.6}, {0, 14}, {-7, 12}}) {
    // The oval is placed at `at` directly, but its highlight is written round the origin and needs
    // the same move. Without it, all ten highlights would pile up in one spot.
    curls.push_back(
        Solid(Hair, Oval(at, 3.8, 3.4), {Line("-2,0 0,1.8 2,0.6", 1, 0x907880).Mapped(Transform::At(at))}).Depth(1));
  }
  // The torso is listed from the skin outward: the bare triangle in the open shirt, the chain, the
  // coat, the lapels. The triangle's point is at 2,70 and the chain's lowest at 2,78, so the chain
  // ends above it.
  const Costume costume{
      .build = {.size = 1.035, .head = 1.04, .neck = 0.85, .chest = 1.08, .waist = 1.06},
      .skin = TannedSkin,
      .face = {.jaw = 1.2, .chin = 1.06, .nose = 1.15},
      .hair = Marks{Solid(Hair, Hairdo("2,11 13,11! 8,19 -8,19 -15,10")), Line("3,-9.4 7.6,-8.4 12,-9.2", 1.5, Hair)} +
              curls + Glasses(0x282038),
      .shirt = 0xf0d060,
      .torso = Marks{Patch(TannedSkin, "2,70! 44,104! -40,104!")} + GoldChain() +
               ClosedCoat(Maroon, 40, -16, Buttons(Gold, 8, 18, 32, 2)) + Lapels(0x5c1830, 40),
      .sleeve = {Maroon, 92, {2, 2.2, 2.4, 2.4}},
      .arm = {Cuff(Gold, 94, 99, 120)},
      .seat = Maroon,
      .trousers = {Maroon, 100, {1, 3, 4, 4.4}},
      .shoe = Shoes(Linen),
  };
  Sheet sheet =
      EnemySheet("0301", Enemy0301Cells, Enemy0301Face, costume,
                 {{-8, 94, 14, 24, 46}, {-2, Grim}, {-44, 22, Pocketed}, {-14, 20}, {-44, 0, 0, 0.7}, {15}}, 5);
  // Cells 16 to 18 are the punch, which lands in 18 with a reach of 114. The throw starts at 19
  // and is given no reach here.
  sheet.Draw(16, {BigWindUp(), Swinging(), Cross()});
  sheet.Draw(19, Throw(Bomb()));
  sheet.Hits(18, 114);
  sheet.Fix({0});
  return sheet;
}

Sheet Swordsman() {
  constexpr Color Grey = 0x848a9c;
  constexpr Color Indigo = 0x2c6890;
  constexpr Color Peony = 0xf05068;
  constexpr Color Hair = 0x30303c;
  // The light band follows the lower edge of the outline through the same six points in reverse.
  // Whoever moves one of them has to move it in both strings, or the trim leaves the cloth.
  const Mark robe = Solid(Grey, "-40,102! -150,102! -150,20! 290,20! 290,100! 200,60! 110,34! 40,40! 0,62!",
                          {Band(Linen, "-40,102 0,62 40,40 110,34 200,60 290,100", 2)})
                        .Depth(3);
  // Only the far arm has a sleeve. The near one stays bare so that its indigo patch shows,
  // carrying on the flowered patch that opens the torso list. The robe and the sash come last
  // there, over the skirt.
  const Costume costume{
      .build = {.size = 1.1, .head = 1.02, .chest = 1.08, .armGirth = 1.04, .legGirth = 0.92, .muscle = 1.1},
      .face = {.eyes = Eyes::Narrow, .browWidth = 2.8, .jaw = 1.15, .chin = 1.14},
      .faceMarks = {Line("0,9 1,0 -1,-8", 1.2, 0xb05850)},
      .hair = {Solid(Hair, Hairdo("0,11.6 13.6,11! 14.6,21.6! -12,22! -16,12 -16,3"),
                     {Line("-9,19 2,19.4 12,19", 1.6, 0x70748c)})},
      .torso =
          Marks{Patch(Indigo, "24,98! 20,70 44,58! 290,20! 290,104!", TorsoFlowers(Peony, 60))} + BareChest() +
          BellyWrap(Linen, 54) +
          Skirt(Grey, 22, -112,
                {Line("30,20 20,-50 34,-112"), Fold("70,10 84,-50 80,-112", 5), Fold("-10,0 -14,-60 -6,-112", 3)}) +
          Marks{robe, Solid(0x30284c, Box(-150, 8, 290, 25), {Hoop(Gold, 15, 18)})},
      .skirt = true,
      .farSleeve = Tube{Grey, 70, {2, 6, 9, 9}},
      .arm = {Patch(Indigo, Box(-150, -30, 150, 40),
                    Flower(Peony, {0, 6}, {44, 6}) + Flower(Peony, {-10, 28}, {40, 5}))},
      .seat = Grey,
      .shoe = Sandals(Linen, Charcoal, false),
  };
  const Pose stance =
      Pose{{-4, 101, 0, 10, 50}, {6, Grim}, {-14, 30}, {6, 20}, {-26, 0, 0, 0.7}, {16}}.Holding(WoodenSword(14));
  // The sword belongs to the stance. EnemySheet takes the blows from fixed poses that know nothing
  // of it, so the first two of them, 5 and 6, are drawn again below with the sword in hand.
  Sheet sheet = EnemySheet("0302", Enemy0302Cells, Enemy0302Face, costume, stance, 4);
  const Pose coiled{{-10, 82, 18, 14, 76}, {8, Grit}, {-50, -20}, {30, 110, Open}, {-46, 0, 0, 0.7}, {30}};
  const Pose cut{{-2, 72, 20, 10, -34}, {6, Shout}, {46, 58}, {-50, 10, Open}, {-46, 0, -44}, {36}, {0, 0.2}};
  const Marks lowered = WoodenSword(30);
  sheet.Draw(5, {Flinch().Arms({-26, 20}, {22, 104, Open}).Holding(lowered), DoubledOver().Holding(lowered)});
  // Two blows land in this run, the thrust in 18 and the cut in 20; the poses before them lead up
  // to each. The sword is made anew for every pose because its position changes with it, from -70
  // when coiled to 80 overhead and 6 in the cut.
  sheet.Draw(16, {coiled.Holding(WoodenSword(-70)), JabReady().Arms({-40, -10}, {44, 128}).Holding(WoodenSword(-50)),
                  Jab().Arms({-44, -20}, {92, 93}).Holding(WoodenSword(-44)),
                  Overhead().Shifted({8, -10}, 14).Holding(WoodenSword(80)),
                  cut.Holding(WoodenSword(6)).Smeared(NearArm, {-10, 96}, {110, 70})});
  // The reaches are tied to cell numbers, not to poses. Adding or removing a pose in the run above
  // means moving them too.
  sheet.Hits(18, 110);
  sheet.Hits(20, 173);
  sheet.Fix({20});
  return sheet;
}

Sheet Youngster() {
  constexpr Color Shirt = 0xf47828;
  constexpr Color Hair = 0xe8d8a0;
  // TorsoFlowers starts at 6 here, so the heights run 6, 47, 88, 26.5, 67.5 and the flowers spread
  // down the whole shirt. They are handed to ClosedCoat and so belong to the cloth, where the
  // swordsman's lie in a patch on his body.
  const Costume costume{
      .build = {.size = 1.02,
                .head = 1.04,
                .chest = 0.86,
                .waist = 0.88,
                .hips = 0.88,
                .armGirth = 0.8,
                .legGirth = 0.82,
                .muscle = 0.7},
      .face = {.iris = 0x604020, .brows = 0x604020, .browWidth = 1.3, .jaw = 0.9, .chin = 1.06, .mouth = 1.1},
      .hair = {Solid(Hair,
                     Locks("-6,-5 -4,7 5,13 9,10 17,1 17,12 10,21 4,19 -4,23 -16,16 -18,4 -23,-14 -16,-10 -14,-19 "
                           "-10,-8 -11.6,2.6 -8,3.6"),
                     {Flat(0x70502c, Locks("5,13 8,19 4,22 -2,19")), Line("2,15 -6,12 -13,4", 0.8),
                      Line("-2,19 -11,15 -16,6", 0.8)}),
               Dot(Steel, {-9, -7.6}, 2)},
      .torso = BareChest() + GoldChain() + ClosedCoat(Shirt, 58, -6, TorsoFlowers(Linen, 6)) + Lapels(Linen, 66),
      .sleeve = {Shirt, 38, {2, 5, 4, 4}, Flower(Linen, {0, 18}, {34, 6})},
      .seat = 0xe8e0cc,
      .trousers = {0xe8e0cc, 90, {1.4, 3, 4, 4.6}},
      .shoe = Shoes(0x2c9888),
  };
  Sheet sheet = EnemySheet(
      "0303", Enemy0303Cells, Enemy0303Face, costume,
      {{0, 98, -8, 26, 46}, {-8, Smirk}, {-30, 10, Open}, {20, 130, Open, 1, 1, 30}, {-28, 0, 0, 0.7}, {22}}, 14);
  // A shoulder barge, and a stamping kick that serves on the floor and in the air.
  sheet.Draw(
      16,
      {WindUp(),
       Pose{{12, 86, 26, 12, -34}, {10, Shout}, {84, -70, Fist, 1, 0.7}, {-60, -10}, {-46, 0, -46}, {34}, {-0.9, 0.3}}
           .HeadInFront(),
       Swinging(),
       Pose{{2, 101, -24, 22, 56}, {4, Shout}, {-64, -20, Open}, {20, 110}, {-12, 0, -24}, {88, 84, 70}, {-0.6, 0.3}}
           .Smeared(FarLeg, {-60, -50}, {-24, -34})});
  // The four turns take cells 20 to 23.
  sheet.Draw(20, Somersault(4, 50));
  // The barge in 17 strikes with the shoulder and reaches 78; the kick in 19 reaches 100. Cells 16
  // and 18 only prepare them and have no reach.
  sheet.Hits(17, 78);
  sheet.Hits(19, 100);
  return sheet;
}

Sheet Tracksuit() {
  constexpr Color Satin = 0xe8b428;
  // His squat shape comes from the parts of the build and not from its size, which at 1.06 is
  // above 1: the legs are 0.84 and the neck 0.45, against 1.3 for waist and hips.
  const Costume costume{
      .build = {.size = 1.06,
                .head = 1.1,
                .neck = 0.45,
                .torso = 1.12,
                .legs = 0.84,
                .chest = 1.22,
                .waist = 1.3,
                .hips = 1.3,
                .armGirth = 1.2,
                .legGirth = 1.22,
                .muscle = 0,
                .belly = 1.1},
      .skin = TannedSkin,
      .face = {.eyes = Eyes::Narrow, .browWidth = 0.8, .jaw = 1.5, .nose = 1.3},
      .faceMarks = {Line("-2,14 4,15 9,12.6", 2.6, 0xfff0d8), Line("0,9 5,9.6 11,8.6", 0.7),
                    Flat(0x382c30, "4.6,-14.4! 10,-14.4! 9,-19! 5,-19!")},
      .shirt = Charcoal,
      .torso =
          GoldChain() +
          ClosedCoat(Satin, 68, 0, {Hoop(Charcoal, -10, 8), Hoop(Charcoal, 58, 65), Band(Linen, "2,68 2,2", 0.9)}) +
          StandCollar(Satin, 56, 110),
      .sleeve = {Satin, 94, {1, 2, 2.4, 1}, {Seam(Charcoal), Cuff(Charcoal, 89, 96, 98)}},
      .seat = Satin,
      .trousers = {Satin, 96, {1, 3, 4, 1.4}, {Seam(Charcoal, 20)}},
      .shoe = Sandals(TannedSkin, Linen, false),
  };
  Sheet sheet = EnemySheet("0304", Enemy0304Cells, Enemy0304Face, costume,
                           {{-4, 98, -2, 6, 46}, {-4, Smirk}, {-40, 10}, {30, 40}, {-30, 0, 0, 0.7}, {24}}, 14);
  // The roll, from the crouch in 16 to the last turn in 20, is all he has beyond the shared cells.
  DrawRoll(sheet);
  return sheet;
}

Sheet KaidoSheet() {
  // The pistol is put in his hand only in the call below, so `stance` itself is empty-handed. The
  // far hand is in its pocket, which suits the small swing of 4.
  const Pose stance{{-3, 102, 0, 12, 42}, {6, Grim}, {-14, 14}, {0, -10, Pocketed}, {-24, 0, 0, 0.7}, {5}};
  Sheet sheet = EnemySheet("0305", Enemy1005Cells, Enemy1005Face, Kaido(), stance.Holding(Pistol()), 4);
  const Pose duel =
      Pose{{-3, 102, 0, 4, -16}, {4, Grim}, {88, 88}, {-26, 24, Pocketed}, {14}, {-22, 0, 0, 0.8}}.Holding(Pistol());
  // Replaces the Kneeling that EnemySheet has put in this cell, so it must come after that call.
  sheet.Draw(14, {Slumped()});
  // The jab in 16 and 17 is drawn without the pistol. The other three cells vary `duel`: the
  // forearm is up at 168, then levelled at 88, then thrown up again to 168. Arms sets both arms,
  // so duel.farArm is passed back in to keep the far hand in its pocket.
  sheet.Draw(16, {JabReady(), Jab(), duel.Arms({46, 168}, duel.farArm).Feeling(Smirk), duel,
                  duel.Shifted({0, 0}, -4).Arms({118, 168}, duel.farArm).Feeling(Grit).Blown({-0.2, 0.1})});
  sheet.Hits(17, 116);
  // Cell 21 is to show the slump and not the shared Kneeling, so this follows the redrawing of 14.
  sheet.Repeat(21, 14);
  sheet.Fix({0, 14, 20});
  return sheet;
}

}  // namespace

// Stands outside the unnamed namespace, so other files can use the costume. KaidoSheet calls it
// above this definition, so its declaration has to come from an included header.
Costume Kaido() {
  constexpr Color Hair = 0xa8acb8;
  constexpr Color Crimson = 0xb81c34;
  using From = Streamer::From;
  // The scarf is in three Crimson pieces: the strip from 50 to 290, last in the torso list and so
  // after the lapels, and two streamers, one in front from 52 and one at the back from -50. If the
  // strip moves, both roots have to follow. The button rows at 24 and -12 make the coat
  // double-breasted.
  return {
      .build = {.size = 1.135,
                .head = 1.04,
                .neck = 1.1,
                .chest = 0.88,
                .waist = 0.8,
                .hips = 0.8,
                .armGirth = 0.74,
                .legGirth = 0.74,
                .hands = 0.86,
                .feet = 0.9,
                .muscle = 0.2},
      .skin = 0xe4b890,
      .face = {.eyes = Eyes::Narrow, .brows = 0x60606c, .jaw = 0.92, .chin = 1.2, .nose = 1.3},
      .faceMarks = {Fold("-4,-4 0,-8 1,-14", 3), Line("-4,-11 -1,-7 3,-4", 1.2, 0xa84848), Line("0,9 5,9.6 11,9", 0.6),
                    Line("6,-7 3.6,-9 2.4,-12.6", 0.7)},
      .hair =
          Marks{Solid(Hair, Hairdo("-3,13! 7,12.6! 13,13! 9,19 -2,21 -13,17 -17,7 -20,-6!"),
                      {Line("8,14 0,18 -12,14", 0.8), Line("-2,14 -9,12 -16,3", 0.8), Line("-5,8 -11,7 -15,0", 0.8)})} +
          Glasses(Color(0xf09820, 0.6)),
      .shirt = Charcoal,
      .torso = Necktie(Steel) +
               ClosedCoat(Linen, 54, -24, Buttons(Gold, 24, 16, 44, 3) + Buttons(Gold, -12, 16, 44, 3)) +
               Lapels(Linen, 54) + Marks{Solid(Crimson, "50,96! 290,98! 290,112! 56,110!").Depth(1.5)},
      .sleeve = {Linen, 94, {2.4, 2.2, 2.4, 2.4}},
      .gloves = Charcoal,
      .seat = Linen,
      .trousers = {Linen, 100, {1.4, 3, 3.6, 4}},
      .shoe = Shoes(0x3c2428),
      .streamers =
          {{.from = From::Back, .root = {-50, 98}, .color = Crimson, .length = 92, .heading = 6, .widths = {7, 9, 9}},
           {.from = From::Front, .root = {52, 103}, .color = Crimson, .length = 98, .heading = 0, .widths = {7, 9, 9}}},
  };
}

// The sheets stand in the order of their image numbers, 0301 to 0305.
std::vector<Sheet> GangsterSheets() { return {Perm(), Swordsman(), Youngster(), Tracksuit(), KaidoSheet()}; }

}  // namespace dolgaran::painter::figures
