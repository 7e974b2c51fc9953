// The portraits of those who stand in Tentaro's way, at least at first.
#include "painter/figures/cast/wardrobe.h"
#include "painter/figures/portraits/features.h"
#include "painter/figures/portraits/sitters.h"

namespace dolgaran::painter::figures::portrait {
namespace {

// The high, open collar of a gang's coat.
Marks RaisedCollar(Color color, Color trim) {
  // The inner edges leave the throat open, from x -13 to 14 at y -42. The lower points of each
  // trim lie 0.6 inside its edge, so an outline and its band have to change together.
  return {Solid(color, "-27,-17! -18,-24! -13,-42! -16,-70! -24,-70! -23,-44! -32,-32!",
                {Band(trim, "-18,-24 -13.6,-42 -16.6,-70", 1.6)}),
          Solid(color, "24,-22! 16,-26! 14,-42! 18,-70! 24,-70! 22,-43! 28,-33!",
                {Band(trim, "16,-26 14.6,-42 18.6,-70", 1.6)})};
}

Mark Bow(Color color) {
  return Solid(color, "3,-41! 14,-37! 14,-50! 3,-45! -9,-51! -10,-37!", {Patch(color, Oval({3, -43}, 2.6, 3))})
      .Depth(1.5);
}

Marks Lens(Color rim, Color glass, double radius) {
  // The glass is 2.2 smaller than the rim on both axes, which keeps the rim equally wide: radius 9
  // gives a rim of 9 by 8.1 and glass of 6.8 by 5.9. The glint has fixed points and does not grow
  // with the radius. The lens is centred on the origin, so callers can place it like an eye.
  return {Solid(rim, Oval({}, radius, radius * 0.9),
                {Patch(glass, Oval({}, radius - 2.2, radius * 0.9 - 2.2),
                       {Line("-6,-3 -1,2 4,8", 2.2, White.Alpha(0.85))})})
              .Depth(1)};
}

}  // namespace

// The list runs from back to front: back hair, coat, neck, collar and head, then the side hair and
// the cap, which must follow the head to cover the top of it.
Marks Ikari() {
  constexpr Color Cloth = 0x34364e;
  constexpr Color Hair = 0x342a30;
  // The teeth follow the mouth so that they stand over its line. The last two lines cross at
  // (-11,-10) to form a scar, so they have to move together.
  const Marks face = BothEyes(Open({.iris = 0x603018, .height = 0.8, .slant = 1.6, .irisSize = 0.55}) +
                              Brow("-10,9 -2,7.6 8,3", 4.4, Hair)) +
                     BroadNose(TannedSkin) + ClosedMouth("-8,-24 -2,-20.6 10,-20.4 18,-23") +
                     Marks{Patch(Teeth, "-5,-22! -4,-15! -0.6,-20.6!"), Patch(Teeth, "12,-20.8! 15.6,-15! 16,-22!"),
                           Line("6,-28 6,-30 6,-33", 0.9), Line("-15,-7 -11,-10 -8,-14", 1.2, 0x984030),
                           Line("-14,-13 -11,-10 -8,-8", 1, 0x984030)};
  // A flat patch of skin, 18 to either side, opens the coat. At y -42 the collar covers x -23 to
  // -13 and 14 to 22, which hides the patch's straight sides.
  return Marks{Solid(Hair, Locks("20,18 32,10 26,6 31,-4 20,-4 -20,-22 -33,-20 -28,-12 -39,-6 -30,0 -38,12 -24,20")),
               Shoulders(Cloth, 4, {Flat(TannedSkin, Box(-18, -70, 18, -20))}), Neck(TannedSkin, 16)} +
         RaisedCollar(Cloth, 0xa82434) + Head(TannedSkin, Jaw::Square, face) +
         Marks{Solid(Hair, Locks("-12,-22 -17,-12 -16,14 -25,14 -21,2 -22,-16")).Depth(1),
               Solid(Cloth, "-25,12! -33,25! -26,25! -31,36! -19,32! -17,39! 6,39 29,33! 24,13!",
                     {Flat(0xb02830, "-30,12! 28,13! 28,21! 0,22 -30,18!"),
                      Patch(Gold, Puff({8, 29}, 3.4, 3.4, 5), {Flat(0xb02830, Oval({8, 29}, 1.4, 1.4))})})
                   .Depth(6),
               Solid(0x24243a, "-20,13! 2,17 24,15 35,7! 26,7! 23,11! 20,6.6! 2,10",
                     {Line("-4,14.6 12,15 27,11.6", 1.6, 0x9098c0)})
                   .Depth(1)};
}

Marks Tsubaki() {
  constexpr Color Hair = 0xd8382c;
  constexpr Color Navy = 0x283468;
  const Marks face =
      BothEyes(Open({.iris = 0x2c9860, .height = 0.95, .slant = 1.8, .droop = 0.25, .irisSize = 0.92, .lashes = true}) +
               Brow("-9,10.6 -3,10 7,5.8", 1.7, 0x701818)) +
      SmallNose() + ClosedMouth("-1.6,-17.4 3,-19.4 7,-19.6 10.6,-19") +
      Marks{Line("3,-21 6,-21.4 9,-20.8", 1.6, 0xe07878)};
  // The two collar flaps meet at (2,-52), and the red oval after them covers the join. The first
  // three strands begin at (4,23), (-5,21) and (13,19), which are also points of the fringe's
  // outline, so they have to move with it.
  return Marks{Solid(Hair, Locks("0,30 30,14 29,6 38,-12 32,-10 38,-36 29,-28 28,-52 -32,-54 -32,-34 -41,-36 -34,-14 "
                                 "-41,-12 -28,18",
                                 {-0.08, 0.05}))
                   .Dimmed(),
               Shoulders(Navy, 12),
               Neck(PaleSkin, 8.4),
               Solid(Linen, "-13,-33! 2,-52! -8,-54! -31,-40!", {Band(Navy, "-27,-40 -5,-52", 0.8)}).Depth(2),
               Solid(Linen, "8,-34! 2,-52! 10,-53! 25,-39!", {Band(Navy, "21,-39 8,-51", 0.8)}).Depth(1),
               Solid(0xf04048, Oval({2, -51}, 4, 3.4))} +
         Head(PaleSkin, Jaw::Firm, face) +
         Marks{Solid(Hair,
                     Locks("-15,-36 -17,-8 -16,8 -5,21 -5,12 4,23 6,2 13,19 20,6 21,-22 28,-4 27,8 33,6 23,28 9,36 "
                           "7,44 0,36 -20,32 -34,18 -28,17 -35,-2 -28,2 -29,-22 -23,-12",
                           {-0.03, 0.12}),
                     Gloss(Hair, 27) + Strands(Hair, {"4,23 4,30 0,36", "-5,21 -4,27 -1,32", "13,19 13,27 9,35",
                                                      "-14,24 -22,8 -23,-12", "22,18 24,6 23,-10"}))
                   .Depth(6)};
}

Marks Tobi() {
  constexpr Color Hair = 0xf8801c;
  constexpr Color Yellow = 0xf8d030;
  // The brown tint comes first because the eyes and brows must lie over it. The three dots are
  // given once, in an eye's coordinates, and BothEyes puts them on both cheeks. The brows are
  // split because their curves differ: the near one arches up to 12, the far one falls from 10.4
  // to 6.4.
  const Marks face =
      Marks{Flat(0xa86c44, "-19,-4! -16,12 -6,20 24,16! 20,36! -28,34! -28,0!")} +
      BothEyes(Open({.iris = 0xe08818, .height = 1.15, .slant = 1, .irisSize = 0.8}) +
               Marks{Dot(0xc87848, {-5, -8}, 0.1), Dot(0xc87848, {-1, -9}, 0.1), Dot(0xc87848, {2, -7.6}, 0.1)}) +
      NearEye(Brow("-8,9 -2,12 6,9.6", 2, 0xa84810)) + FarEye(Brow("-8,10.4 -1,9.4 7,6.4", 2, 0xa84810)) + SmallNose() +
      Marks{OpenMouth("-6,-13.6! 4,-15.6 14,-14! 10,-21.6 1,-22.6", -17.2), Flat(Teeth, "-3,-16! 1,-16! -0.8,-20!")};
  // The shift of 22 is made in an eye's own coordinates, before BothEyes places the lens, so the
  // pair is laid out as the eyes are, only higher.
  const Marks goggle = Mapped(Lens(Steel, 0x48c8e8, 9), Transform::At({0, 22}));
  // The strap follows the hair and the goggles come last, so that the lenses lie over the strap
  // and the strap over the hair.
  return Marks{Shoulders(Yellow, 13), Neck(Skin, 8), Solid(Charcoal, "-14,-38! 2,-44 14,-38! 18,-70! -18,-70!")} +
         RaisedCollar(Yellow, 0x2468c8) + Head(Skin, Jaw::Soft, face) +
         Marks{Solid(Hair,
                     Locks("20,22 37,28 24,31 32,41 14,37 6,47 -2,38 -20,45 -17,35 -38,35 -26,26 -40,14 -22,17 -10,24"),
                     Gloss(Hair, 34) + Strands(Hair, {"4,26 2,32 -2,38", "-8,26 -12,31 -17,35"}))
                   .Depth(4),
               Band(0x6a4028, "-23,12 -12,19 20,21", 4)} +
         BothEyes(goggle);
}

Marks Daruma() {
  constexpr Color Tan = 0xeab080;
  constexpr Color Red = 0xd42c2c;
  // The strokes start at x -28, -21 and so on up to 21, eight in all, and each leans 8 to the
  // right as it rises. Together they run past both ends of the headband, which spans -25 to 24, so
  // its whole length is striped.
  Marks twists;
  for (int x = -28; x < 28; x += 7)
    twists.push_back(Line("0,13 3,20 8,28", 1.6, 0x2468c8).Mapped(Transform::At({x, 0})));
  const Marks face = Marks{Flat(0xb8a090, "-19,-4! -17,14 24,18! 20,36! -28,34! -28,0!"),
                           Flat(0xd0a888, "-24,-14! -10,-19 6,-15.6 28,-17! 28,-40! -26,-40!")} +
                     BothEyes(Blush() + Open({.iris = 0x503020, .height = 0.9, .slant = -0.6, .irisSize = 0.85}) +
                              Marks{Flat(0x2a1a1c, "-10,5! -8,11 0,13 7,12! 7,7! -2,7.4")}) +
                     BroadNose(Tan) + ClosedMouth("-3,-21 2,-21.8 9,-21.8 14,-20.6") +
                     Marks{Line("-3,-29 6,-30.6 14,-28.6", 0.8)};
  // The linen tails come first, behind the head, while the band they belong to comes last. The
  // collar is stretched across by 1.25 with its heights unchanged, to suit the thick neck: at y
  // -42 its inner edges move from -13 and 14 to -16.25 and 17.5, and it covers the sides of the
  // skin patch at 22.
  return Marks{Solid(Linen, Locks("-20,22 -30,38 -28,25 -39,20 -26,16")).Depth(1),
               Shoulders(Red, 3, {Flat(Tan, Box(-22, -70, 22, -20))}), Neck(Tan, 20)} +
         Mapped(RaisedCollar(Red, Gold), Transform{}.Scale(1.25, 1)) + Head(Tan, Jaw::Round, face) +
         Marks{Solid(Linen, "-25,13! 0,17 24,15! 23,22! 0,25 -24,21!", twists).Depth(2)};
}

Marks Kaido() {
  constexpr Color Sallow = 0xe4b890;
  constexpr Color Hair = 0xb0b4c0;
  constexpr Color Crimson = 0xb81c34;
  // The long stroke of the scar is crossed by the two short ones near (-13,-15) and (-9,-12). All
  // three follow Fold, so they lie over the crease.
  const Marks face = BothEyes(Open({.iris = 0x606068, .height = 0.62, .slant = 1, .droop = 0.25, .irisSize = 0.5}) +
                              CrowsFeet() + Brow("-9,9 -3,10.4 7,5.6", 2, 0x60606c)) +
                     StraightNose() + ClosedMouth("-3,-23 2,-21 8,-21 12,-22.4") +
                     Marks{Fold("-16,-9 -10,-15 -8,-26", 4),
                           Line("0,-11 -4,-16 -5,-22", 0.8),
                           Line("-8,16 3,17 14,16", 0.7),
                           Line("3,5 3.4,9 3,12", 0.7),
                           Line("-17,-20 -12,-14 -5,-9", 1.6, 0xa84848),
                           Line("-15,-13 -13,-15 -11,-18", 0.8, 0xa84848),
                           Line("-11,-9 -9,-12 -7,-14", 0.8, 0xa84848)};
  // The glass is half transparent because it is drawn after the head, and the eye has to show
  // through. The gold band repeats the two upper corners of the glass and runs on to x 12, so it
  // rims only the top.
  const Marks lens{Patch(Color(0xf09820, 0.5), "-10,4.6! 8.6,3.6! 7,-4 -1,-7 -8.4,-4",
                         {Line("-7,-5 -4,0 -1,5", 1.6, White.Alpha(0.6))}),
                   Band(Gold, "-10,4.6 8.6,3.6 12,3", 0.8)};
  // The short gold band is the arm of the glasses. It stays outside BothEyes, in the head's
  // coordinates, so it appears once, on the near side. The hair comes after it and has a point at
  // (-23,3), where the arm ends, so the arm seems to pass under the hair.
  return Marks{Shoulders(Linen, 9), Neck(Sallow, 9),
               Solid(Charcoal, "-14,-29! 3,-40! 11,-31! 16,-70! -16,-70!",
                     {Patch(Steel, "0,-40! 6,-40! 5,-45! 8,-60! -2,-60! 1,-45!")}),
               Solid(Crimson, "-15,-24! -11,-40 -10,-70! -23,-70! -23,-32",
                     Strands(Crimson, {"-17,-30 -17,-42 -16,-60"})),
               Solid(Crimson, "12,-28! 12,-70! 22,-70! 19,-34")} +
         Head(Sallow, Jaw::Long, face) + Marks{Band(Gold, "-23,3 -17,3.6", 0.8)} + BothEyes(lens) +
         Marks{Solid(Hair, "-19,-5! -17,10 -14,23! 4,20! 19,23! 23,12! 24,25 13,35 -4,36 -21,28 -28,12 -28,-4! -23,3!",
                     Strands(Hair,
                             {"4,21 1,29 -7,35", "13,23 11,30 5,35", "-6,23 -11,28 -18,30", "-17,14 -22,16 -27,12"}))
                   .Depth(4)};
}

Marks Kocho() {
  constexpr Color Pink = 0xf884b4;
  // The bun is built round the origin and then moved, so its strands travel with it. The far one,
  // at (24,28), is listed first and dimmed; the near one is listed last, over the hair.
  const auto bun = [&](Vec at) {
    return Solid(Pink, Oval({}, 11, 11), Strands(Pink, {"-7,-3 -3,6 6,3 2,-3"})).Mapped(Transform::At(at));
  };
  const Marks face =
      NearEye(Open({.iris = 0xa048d0, .height = 1.2, .slant = 0.8, .irisSize = 1.1, .lashes = true})) +
      FarEye(Shut(3.4)) + BothEyes(Blush() + Brow("-7,10 -1,11.6 6,9.6", 1.3, 0xb04878)) + SmallNose() +
      Marks{Solid(0xf07888, "5,-18! 10.4,-17! 10.6,-21 7,-22").Depth(0), Line("-1,-16 2,-18 6,-18 11.4,-16", 1.2)};
  // The puff at (0,30) comes before the head, so the face and the front hair, which reaches y 33,
  // hide its lower part and leave the top standing out.
  return Marks{bun({24, 28}).Dimmed(),
               Shoulders(Charcoal, 14, {Patch(Linen, Puff({-24, -50}, 5, 16)), Patch(Linen, Puff({21, -50}, 4, 16))}),
               Neck(PaleSkin, 7.4),
               Solid(Linen, "-11,-31! 2,-35 7,-32! 9,-40! 2,-43 -13,-39!").Depth(1),
               Bow(0xe83868),
               Solid(Linen, Puff({0, 30}, 19, 9, 15)).Depth(2)} +
         Head(PaleSkin, Jaw::Soft, face) +
         Marks{Solid(Pink,
                     "-13,-23! -17,-8 -16,9! -12,18! -9,9! -2,21! 4,7! 10,20! 16,9! 19,14! 22,-2 19,-19! 27,-3 26,17 "
                     "16,30 -2,33 -19,28 -27,13 -25,3! -21,2! -21,-12",
                     Gloss(Pink, 24) + Strands(Pink, {"-2,21 -1,27 1,32", "10,20 9,27 5,32", "-16,9 -18,18 -15,27"}))
                   .Depth(5),
               bun({-25, 27})};
}

Marks Todoroki() {
  constexpr Color Silver = 0xd4d8e4;
  const Marks face = NearEye(Open({.iris = 0x5878a0, .height = 0.75, .droop = 0.3, .irisSize = 0.65})) +
                     FarEye(Shut(-1.6)) + BothEyes(CrowsFeet() + Brow("-10,9 -4,12.4 7,8", 3.6, 0x9094a8)) +
                     BroadNose(Skin) + ClosedMouth("1,-24.6 6,-24 11,-24.6") +
                     Marks{Line("-7,17.6 3,19 13,17.6", 0.7), Line("7,-29 7,-31 7,-33", 0.8)};
  // The monocle is placed by NearEye alone, over the one open eye, and its glass has an alpha of
  // 0.3 to leave that eye visible. The rim is a Band mark on the same 8.6 by 8 oval as the glass,
  // so the two must change together. The chain starts at (-8,-3), practically on that oval.
  return Marks{Shoulders(0x34344a, 3, {Patch(Linen, "-17,-30! 19,-30! 14,-70! -10,-70!")}), Neck(Skin, 12),
               Solid(Linen, "-17,-26! 3,-36 17,-28! 17,-39! 3,-52 -18,-38!").Depth(2), Bow(0xb82038)} +
         Head(Skin, Jaw::Square, face) +
         NearEye({Flat(Color(0xc8ecff, 0.3), Oval({}, 8.6, 8)),
                  {Mark::Kind::Band, Gold, Oval({}, 8.6, 8), 1},
                  Band(Gold, "-8,-3 -14,-20 -13,-44", 0.5)}) +
         Marks{
             Solid(Silver,
                   "-19,-10! -17,10 -12,22! 4,24! 18,22! 23,11! 30,25! 23,25! 14,35 -2,37 -18,31 -35,28! -28,19! "
                   "-34,12! -23,3!",
                   Strands(Silver,
                           {"4,24 2,31 -2,37", "-8,24 -16,27 -28,27", "-17,13 -22,17 -28,19", "12,24 17,27 23,25"}))
                 .Depth(4),
             Solid(Silver, "7,-14.6! -3,-15 -12,-17 -17,-10! -17,-19 -6,-23 7,-19! 17,-22 27,-18 28,-9! 23,-16 15,-15",
                   Strands(Silver, {"4,-17 -6,-19.6 -14,-18", "10,-17 18,-19 25,-16"}))
                 .Depth(1.5)};
}

Marks Reika() {
  constexpr Color Hair = 0xf4c444;
  constexpr Color Fur = 0x9850c8;
  constexpr Color Red = 0xd82038;
  const Marks face =
      BothEyes(Marks{Flat(Color(0xa060c8, 0.55), "-10,4! -3,6.6 6,2! 0,0")} +
               Open({.iris = 0x3880d8, .slant = 1.5, .droop = 0.42, .irisSize = 0.95, .lashes = true}) +
               Brow("-9,9.6 -4,12 7,8", 1.2, 0x986018)) +
      SmallNose() +
      Marks{Flat(Red, "-1.4,-17! 4,-16.4 5.6,-17 7,-16.2 11,-16.8! 8,-21 3,-21"),
            Line("-2,-16.4 4,-18.6 11.4,-16.8", 0.9), Line("4,-19.8 6,-20 7.6,-19.4", 0.8, White.Alpha(0.8)),
            Flat(Ink, Oval({-5, -19}, 0.7, 0.7))};
  // One ringlet is listed first, a little shaded, and falls behind the shoulders; the other is
  // listed last, over everything. The red dot follows the neckband so that it covers its lowest
  // point. The first strand joins (8,25) to (10,36), two points of the hair's outline, and so
  // draws the parting.
  return Ringlet(Hair.Shade(0.1), {27, 2}, 8, 6) +
         Marks{Shoulders(0x50286c, 14, {Patch(PaleSkin, "-16,-30! 14,-30! 2,-62!")}),
               Neck(PaleSkin, 7.4),
               Band(Gold, "-10,-35 1,-42 7,-36", 0.8),
               Dot(Red, {1, -44}, 3.4),
               Solid(Fur, Puff({-27, -47}, 15, 12), Strands(Fur, {"-20,-40 -18,-45 -20,-50"})),
               Solid(Fur, Puff({25, -48}, 13, 11), Strands(Fur, {"18,-42 20,-46 18,-51"}))} +
         Head(PaleSkin, Jaw::Soft, face) +
         Marks{Solid(Hair, "-20,0! -14,11 -2,16 8,25! 15,15 23,3! 30,12 26,28 10,36! -4,39 -23,30 -31,12 -28,0!",
                     Gloss(Hair, 28) + Strands(Hair, {"8,25 9,31 10,36", "6,27 -10,22 -24,6", "6,32 -14,28 -28,12",
                                                      "11,26 20,19 26,8"}))
                   .Depth(5)} +
         Ringlet(Hair, {-26, -2}, 9, 5);
}

Marks Otonashi() {
  constexpr Color Sallow = 0xf0c8a4;
  constexpr Color Hair = 0xc4bcbc;
  const Marks face = BroadNose(Sallow) + BothEyes(Brow("-9,12 -3,16.6 6,14", 2.8, 0x8c8488)) +
                     Marks{Line("-8,21 3,23 13,21", 0.7), Line("-3,-12 -8,-15 -9,-21", 0.8),
                           OpenMouth("-6,-16.6! 5,-18 15,-16.4! 11,-26 6,-28.6 -1,-26", -20.6),
                           Line("2,-18 2,-19.6 2,-21", 0.6), Line("7,-18 7,-19.6 7,-21", 0.6)};
  const Marks goggle = Lens(0xd89838, 0xb0f4c0, 10.6) + Marks{Flat(Ink, Oval({1.4, 0}, 1.8, 1.8))};
  // The hair is a single puff behind everything, so the forehead stays bare. The strap comes
  // before the goggles, whose lenses lie over it. The band over the head comes later, and the red
  // ear cup covers its near end at (-26,4), since the cup reaches from y -16 to 8.
  return Marks{Solid(Hair, Puff({-1, 15}, 33, 24, 15),
                     Strands(Hair,
                             {"-30,18 -27,25 -20,26", "-14,32 -8,36 -2,34", "14,32 21,31 24,26", "27,18 31,13 29,7"}))
                   .Depth(7),
               Shoulders(Linen, 13, {Patch(0xe8a830, "-14,-30! 12,-30! 11,-70! -9,-70!")}),
               Neck(Sallow, 7).Mapped(Transform::At({0, 6}).Scale(1, 0.85)),
               Solid(Linen, "-13,-30! -6,-56! -21,-45! -17,-42! -23,-36!").Depth(1),
               Solid(Linen, "9,-32! 9,-56! 21,-45! 17,-42! 20,-37!").Depth(1)} +
         Head(Sallow, Jaw::Long, face) + Marks{Band(Charcoal, "-22,0 8,0", 3)} + BothEyes(goggle) +
         Marks{Band(Charcoal, "-26,4 -22,21 -8,30 8,31 21,22", 3.4),
               Solid(0xd83c38, Oval({-26, -4}, 8, 12), {Patch(Steel, Oval({-27.6, -4}, 4, 7))})};
}

Marks Tentei() {
  constexpr Color Hair = 0xeceef8;
  // Only the far eye is drawn, because the mask covers the near one. Ren's portrait shares
  // RensFace and RensScarf, so a change to them shows here too.
  const Marks face = FarEye(Open({.iris = 0x4870c8, .height = 0.88, .slant = 0.6, .droop = 0.35, .irisSize = 0.9}) +
                            Brow("-8,8.6 -2,8.6 7,6.4", 1.6, 0x787c98)) +
                     RensFace() + ClosedMouth("0,-20 5,-19.4 10,-20");
  // The straight edge at x 5 makes the mask hide only the near half of the face. NearEye puts the
  // slit and the iris inside it where the near eye would be, so they line up with the bare eye.
  const Mark mask =
      Solid(Gold, "5,22! 5,-5! -1,-10 -11,-18! -13,-11! -20,-9! -21,20!",
            NearEye({Patch(Ink, "-9,3.4! 0,3.4 7,-2! -2,-3.6",
                           {Flat(0x90e0ff, Oval({1, -0.2}, 2.6, 2.8)), Flat(White, Oval({1.8, 0.6}, 0.9, 0.9))}),
                     Line("-11,8 -2,9 8,4", 1), Line("-2,-5 -3,-9 -4,-14", 1),
                     Line("-4,13 3,12 9,9", 1.6, White.Alpha(0.8))}));
  // The scarf precedes the head, so the chin lies over it. The mask follows the head but precedes
  // the front hair, which can then fall over its upper edge.
  return Marks{Solid(Hair, "0,30 28,12 31,-20 34,-56! -36,-56! -33,-20 -28,14",
                     Strands(Hair, {"-28,0 -29,-26 -31,-50", "26,0 27,-26 29,-50"}))
                   .Dimmed(),
               Shoulders(0x302c84, 10), Neck(PaleSkin, 9)} +
         RensScarf() + Head(PaleSkin, Jaw::Firm, face) +
         Marks{mask, Solid(Hair,
                           "-19,-44! -19,-10 -16,10 -4,19 5,25! 6,12 8,1! 12,19! 19,10 22,-8 20,-38! 28,-8 27,16 18,31 "
                           "0,36 -19,30 -29,12 -28,-18",
                           Strands(Hair, {"5,25 4,31 1,36", "0,28 -16,20 -23,0 -22,-30", "12,19 11,26 7,32",
                                          "16,26 23,12 25,-10"}))
                         .Depth(5)};
}

}  // namespace dolgaran::painter::figures::portrait
