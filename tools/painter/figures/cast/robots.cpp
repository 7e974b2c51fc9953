// The laboratory's machines of stage 7.
#include "enemies/enemy_cells.h"
#include "painter/figures/cast/cast.h"
#include "painter/figures/cast/enemy_sheet.h"
#include "painter/figures/cast/poses.h"
#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;
using namespace poses;
using Eyes = Face::Eyes;

// Both robots use this for their skin and seat as well as for the speaker cones and the soles of
// the shoes, so it has to suit all of them.
constexpr Color Rubber = 0x464c5c;

// Drawn as a unit circle and then stretched, so the inner rings are fractions of the radius. With
// a radius of 42 by 24 the dark ring measures about 34 by 20, and the small offset of 0.12 moves
// the centre cap by 5 along x only.
Mark Loudspeaker(Vec at, Vec radius, Color rim) {
  return Patch(rim, Oval({}, 1, 1),
               {Patch(0x282838, Oval({}, 0.82, 0.82)), Patch(Rubber, Oval({0.06, 0}, 0.56, 0.56)),
                Patch(Steel, Oval({0.12, 0}, 0.24, 0.24))})
      .Mapped(Transform::At(at).Scale(radius.x, radius.y));
}

// One figure with two bearings: it stands, or it slouches and curls up like a woodlouse.
Sheet Doll() {
  constexpr Color Mint = 0x78dcb4;
  Marks plates;
  // Six plates start at 0, 19, 38, 57, 76 and 95. Each is 24 high, so neighbours overlap by about
  // 5 and no gap opens between them.
  for (int bottom = 0; bottom < 96; bottom += 19) {
    plates.push_back(Solid(Mint, "84,2! 150,-3 290,0! 290,24! 72,24!", {Dot(Linen, {96, 10}, 2)})
                         .Mapped(Transform::At({0, bottom})));
  }
  // Fields that are not named keep their defaults, and the named ones must follow the order in
  // which the struct declares them. The face has no eyes; the speaker that takes its place is part
  // of the hair.
  const Costume costume{
      .build = {.size = 1.03,
                .chest = 0.94,
                .waist = 0.7,
                .hips = 0.84,
                .armGirth = 0.66,
                .legGirth = 0.66,
                .muscle = 0,
                .flutter = 0},
      .skin = Rubber,
      .face = {.eyes = Eyes::None},
      .hair = {Solid(Linen, "4,19 14,12 16.6,0 14,-12 6,-18 -5,-14 -14,-4 -15,9 -7,18",
                     {Patch(Mint, "6,22! -3,10 -5,-4 -2,-20! -20,-20! -20,22!"),
                      Loudspeaker({7.4, -1.6}, {8.6, 12}, 0xf09838)})
                   .Depth(4),
               Solid(Steel, "-11,2! -8,3! -19,20! -20.6,19!").Depth(0.5), Dot(0xf04848, {-20, 19}, 3.4),
               Dot(Linen, {-9, 0}, 6.4)},
      .torso = Marks{Line("-60,26 20,24 120,26"), Line("-60,35 20,33 120,35"), Line("-60,44 20,42 120,44"),
                     Solid(Linen, "-150,60! 0,48! 100,60! 100,98! 0,94 -150,98!",
                           {Dot(0xf04848, {10, 72}, 4.6), Line("-40,84 10,82 60,86", 0.8)}),
                     Solid(Linen, "-150,18! 290,18! 290,2! 50,0! 2,-18! -50,0! -150,2!")} +
               plates,
      .arm = {Cuff(Linen, 16, 42, 124), Solid(Mint, Oval({0, 2}, 165, 16)),
              Solid(Mint, "-140,58! 140,58! 200,96! -200,96!")},
      .gloves = Linen,
      .seat = Rubber,
      .leg = {Solid(Linen, "-122,8! 122,4! 130,43! -130,42!").Depth(5),
              Solid(Mint, "-130,58! 140,52! 230,100! -230,100!").Depth(5)},
      .shoe = Boots(Linen, Rubber),
  };
  // EnemySheet has to come first, since the calls below add to the sheet it returns. They address
  // pictures by number, and a list given to Draw fills consecutive numbers from the first.
  Sheet sheet = EnemySheet("0501", Enemy0501Cells, Enemy0501Face, costume,
                           {{-1, 101, 11, 14, 40}, {0, Calm}, {-24, 10}, {-2, 8}, {-30, 0, 0, 0.7}, {9}}, 18);
  // Used for picture 18 and again as the stance of the walk that follows.
  const Pose slouch{{-28, 84, 36, 44, 36}, {10, Calm}, {-8, 2, Open}, {-6, 0, Open}, {-46, 0, 0, 0.7}, {4}};
  sheet.Draw(14, {Crouch()});
  sheet.Draw(16, {LungeReady().Shifted({0, 8}), Lunge().Shifted({-4, 12}, -6), slouch});
  // Fills 19 to 22. Walk puts its feet around 0, so the slouch, with its hips at -28, is first
  // moved 12 ahead. The arms swing by 16, twice the default, and the shorter stride puts the feet
  // at 22 and -28.
  sheet.Draw(19, Walk(slouch.Shifted({12, 0}), 16, 26));
  sheet.Draw(23, Somersault(4, 20));
  // Picture 17 is the Lunge, the second pose of the list that starts at 16. Inserting a pose
  // before it would mean renumbering this call and the ones below.
  sheet.Hits(17, 108);
  // Fills 27 to 30 with the four somersault pictures from 23 to 26, so it has to follow the Draw
  // that makes them.
  sheet.Repeat(27, 23, 4);
  sheet.Fix({0, 18, 23});
  return sheet;
}

Sheet GaranZeroSheet() {
  // The sheet is named 0502 while its cells and face come from the tables numbered 1008; neither
  // number can be derived from the other.
  Sheet sheet = EnemySheet("0502", Enemy1008Cells, Enemy1008Face, GaranZero(),
                           {{-4, 102, 11, 14, 30}, {0, Calm}, {-18, 10}, {-14, -4}, {-25, 0, 0, 0.7}, {9}}, 12);
  // Fills 16 to 20. The two that Hits names below are the Cross at 17 and the Lunge at 19.
  sheet.Draw(16, {BigWindUp(), Cross().Shifted({8, 0}).Feet({-26, 0, -42}, {44}), LungeReady().Shifted({10, 0}, 10),
                  Lunge(), Swinging()});
  sheet.Hits(17, 153);
  sheet.Hits(19, 148);
  // Picture 6 is not drawn in this function, so it has to come from EnemySheet.
  sheet.Repeat(21, 6);
  sheet.Fix({0, 6, 17});
  return sheet;
}

}  // namespace

// Lies outside the unnamed namespace, so other source files can use the costume too.
// GaranZeroSheet calls it further up, which works only while an included header declares it.
Costume GaranZero() {
  constexpr Color Gunmetal = 0x9c9ea4;
  constexpr Color Primer = 0xe86428;
  // Makes a gold band from one height to the other with slanted dark stripes. Stripe and gap are
  // each half a step wide, and the top of a stripe is moved half a step along: at a step of 40, a
  // stripe covers 0 to 20 at the bottom and 20 to 40 at the top. The step must be positive, or the
  // loop would not end.
  const auto hazard = [](double from, double to, double step) {
    Marks stripes;
    for (double x = -200; x < 300; x += step)
      stripes.push_back(Flat(Charcoal, Polygon({{x, from}, {x + step / 2, from}, {x + step, to}, {x + step / 2, to}})));
    return Patch(Gold, Box(-200, from, 300, to), stripes);
  };
  // Listed before the chest armour in the torso, so the armour is laid down after it.
  const Mark exhaust = Solid(Steel, "128,80! 160,80! 164,124! 126,128!", {Hoop(Charcoal, 118, 130)});
  return {
      .build = {.size = 1.17,
                .head = 1.04,
                .neck = 0.7,
                .torso = 1.1,
                .legs = 0.95,
                .chest = 1.36,
                .waist = 0.9,
                .hips = 0.95,
                .armGirth = 1.05,
                .legGirth = 0.9,
                .hands = 1.35,
                .muscle = 0,
                .flutter = 0},
      .skin = Rubber,
      .face = {.eyes = Eyes::None},
      .hair = {Solid(Gunmetal, "-16,-12! -17,8 -9,18 6,19 15,12 17,-4! 14,-19! -2,-19!",
                     {Patch(0x1c1824, "-6,6! 19,5! 19,-5! -4,-4!",
                            {Flat(0xf02828, Oval({8, 0.4}, 6, 6)), Flat(0xffe0a0, Oval({8.6, 0.6}, 2.2, 2.2))}),
                      Line("3,-9 3,-13 3,-18"), Line("7,-9 7,-13 7,-18"), Line("11,-9 11,-13 11,-18"),
                      Flat(Gold, "0,8! 7,8! 3,20! -4,20!"), Dot(Steel, {-10, 0}, 7)})
                   .Depth(5)},
      .torso = Marks{Line("-60,26 20,24 160,26"), Line("-60,34 20,32 160,34"), exhaust,
                     Solid(Gunmetal, "-150,48! 0,38! 290,48! 290,102! 0,98 -150,102!",
                           {Loudspeaker({10, 69}, {42, 24}, Gold), Dot(Steel, {70, 54}, 2), Dot(Steel, {70, 88}, 2)})
                         .Depth(10),
                     Solid(Gunmetal, "-150,20! 290,20! 290,-2! 40,-2! 22,-22! -20,-22! -40,-2! -150,-2!",
                           {hazard(6, 20, 40)})
                         .Depth(6)},
      .arm = {Cuff(Steel, 22, 46, 70),
              Solid(Primer, "-150,24! -160,-2 -90,-20! 90,-20! 160,-2 150,24!", {hazard(13, 24, 90)}).Depth(6),
              Cuff(Steel, 84, 102, 130),
              Solid(Primer, "-160,54! 160,54! 250,90! -250,90!",
                    {Flat(Charcoal, Box(-300, 80, 300, 85)), Dot(Steel, {0, 66}, 3)})
                  .Depth(6)},
      .gloves = Gunmetal,
      .seat = Rubber,
      .leg = {Cuff(Gunmetal, 8, 42, 116),
              Solid(Primer, "-140,56! 150,54! 270,102! -250,102!", {hazard(88, 97, 130)}).Depth(7),
              Solid(Steel, Oval({50, 53}, 80, 8))},
      .shoe = {Solid(Gunmetal, "-10,1! 9,1! 21,-3! 24,-10.5! -11,-10.5!",
                     {Patch(Rubber, Box(-12, -12, 26, -7.6)), Line("12,0 13,-4 13,-8")})},
  };
}

// The order follows the sheet names, 0501 and then 0502.
std::vector<Sheet> RobotSheets() { return {Doll(), GaranZeroSheet()}; }

}  // namespace dolgaran::painter::figures
