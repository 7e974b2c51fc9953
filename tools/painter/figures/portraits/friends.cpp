// The portraits of the dojo, the cafe and those who help them.
#include "painter/figures/cast/wardrobe.h"
#include "painter/figures/portraits/features.h"
#include "painter/figures/portraits/sitters.h"

namespace dolgaran::painter::figures::portrait {
namespace {

// A kimono's or a practice suit's collar, left over right.
Marks CrossedCollar(Color color) {
  // The strips overlap around (4, -50), and the one from the sitter's left is listed second to lie
  // on top. Both start higher than the chin's lowest point, so the collar has to come before Head.
  return {Solid(color, "-15,-27! -7,-40 8,-50! 2,-56! -13,-45 -21,-32!").Depth(2),
          Solid(color, "10,-29! 9,-41 -4,-56! 6,-58! 16,-44 17,-33!").Depth(2)};
}

// The flaps share the corner (3, -40), and the pinched middle of Master's bow tie sits just below
// it, so all three move together.
Marks ShirtCollar() {
  return {Solid(Linen, "-14,-28! -6,-36 3,-40! -6,-48! -18,-35!").Depth(1.5),
          Solid(Linen, "9,-31! 3,-40! 12,-46! 14,-36!").Depth(1)};
}

// The creases lie at y 17 to 23, so they need a forehead that is bare that high. Gon has hair only
// at the sides, and Genzan's hairline arches up to y 25.
Marks BrowLines() { return {Line("-10,17 2,19 14,17", 0.7), Line("-6,21.6 3,23 11,21.6", 0.7)}; }

}  // namespace

// As in the other portraits here, `face` is made first because Head takes it as what lies on the
// skin. The returned marks then go from back to front: back hair, shoulders, neck, clothes, Head,
// and whatever falls over the face. Moving a piece across Head changes which of the two covers the
// other.
Marks Tentaro() {
  constexpr Color Hair = 0x6a3c26;
  constexpr Color Blue = 0x2c60d4;
  // The brow goes through BothEyes, so its path is about the eye's middle and is mirrored for the
  // far side. Its low end (7.6, 5) lands at (0.6, 4) and about (8.8, 3.9), which pulls both brows
  // down toward the nose. Nose, mouth and the plaster on the cheek are in head coordinates and
  // stay outside that call.
  const Marks face = BothEyes(Open({.iris = 0xa85c24, .height = 0.98, .slant = 1, .irisSize = 0.92}) +
                              Brow("-9,9.4 -3,9.6 3,7.6 7.6,5", 3, 0x38201c)) +
                     StraightNose() + ClosedMouth("-2.6,-18.6 2,-19.4 7,-19 11.6,-19.2") +
                     Marks{Patch(0xfcecd0, "-17,-10! -9,-12.6! -10,-16.4! -18,-13.8!",
                                 {Flat(0xe0b888, "-14.4,-10! -11.6,-11! -12.8,-17! -15.6,-16!")})};
  // The blue strips come after the shirt and cover its edges, so the jacket hangs open. In the
  // front hair, the first four strands run from a notch in the fringe to one in the crown, such as
  // (-2, 20) to (-3, 36). Both ends are points of the outline, so redraw them together.
  return Marks{Solid(Hair, Locks("20,20 33,6 26,6 29,-6 18,-4 -14,-18 -26,-20 -24,-12 -35,-10 -27,-2 -20,20")).Dimmed(),
               Shoulders(Blue, 10, {Dot(Gold, {-20, -58}, 4), Fold("-40,-50 -32,-48 -24,-40", 3)}),
               Neck(Skin, 10),
               Solid(Linen, "-15,-38! -4,-45 4,-45 11,-39! 15,-90! -14,-90!",
                     {Band(0xe0342c, "-12,-40 -4,-50 2,-56 8,-49 10,-40", 1), Band(0x69707e, "2,-56 2,-68", 3)}),
               Solid(Blue, "-16,-23! -12,-38! -13,-90! -19,-90! -19,-45! -27,-32!", {Dot(Gold, {-17, -36}, 3)}),
               Solid(Blue, "11,-27! 10,-39! 13,-90! 18,-90! 16,-44! 21,-33!")} +
         Head(Skin, Jaw::Firm, face) +
         Marks{Solid(Hair,
                     Locks("-18.6,-9 -17,10 -13,18 -11,9 -2,20 4,4 9,19 18,8 19,15 27,3 25,18 38,19 23,28 31,40 13,35 "
                           "5,47 -3,36 -22,44 -18,32 -39,30 -27,21 -40,9 -26,9 -29,0 -22,3"),
                     Gloss(Hair, 28) + Strands(Hair, {"-2,20 -4,27 -3,36", "9,19 10,27 13,35", "-13,18 -14,26 -18,32",
                                                      "19,15 20,22 23,28", "-19,8 -22,15 -27,21"}))
                   .Depth(6)};
}

Marks Mei() {
  constexpr Color Hair = 0x2e3668;
  constexpr Color Crimson = 0xc4203e;
  const Marks face = BothEyes(Open({.iris = 0xc02c50, .slant = 1.4, .droop = 0.2, .lashes = true}) +
                              Brow("-8,9.6 -2,9.4 7,6.6", 1.5, Hair)) +
                     SmallNose() + ClosedMouth("1,-18.4 5,-18 9,-18.4");
  // The shoulders take the skin's colour because the dress leaves them bare: at y -42 it spans
  // only x -27 to 22. Its crimson lines follow the collar and bend at (2, -42) under the gold dot,
  // so they must move with the outline.
  return Marks{Solid(Hair, "-10,34! -24,42 -37,28 -38,-10 -33,-56! -29,-30! -24,-48! -20,-10",
                     Strands(Hair, {"-20,36 -31,20 -29,-30"}))
                   .Dimmed(),
               Solid(Linen, "-15,31! -32,30! -27,43! -15,35! -9,45! -1,38!", {Line("-16,33 -22,35 -27,35", 0.8)})
                   .Depth(2),
               Shoulders(PaleSkin, 19, {Line("-30,-60 -28,-70 -30,-84", 0.8)}), Neck(PaleSkin, 8),
               Solid(Charcoal, "-11,-29! 0,-33 8,-30! 9,-38! 22,-42! 28,-90! -32,-90! -27,-42! -12,-37!",
                     {Fold("-26,-70 -6,-76 22,-70", 4), Band(Crimson, "-12,-30 0,-34 9,-31", 1.6),
                      Band(Crimson, "3,-34 2,-42 -10,-48 -27,-51", 1), Dot(Gold, {2, -42}, 2.4)})} +
         Head(PaleSkin, Jaw::Soft, face) +
         Marks{Solid(Hair,
                     "-15,-32! -16.6,-8 -15,11! -11,19! -9,8! -1,22! 5,3! 11,20! 17,9! 19,13! 21,-4 19,-28! 26,-4 "
                     "26,18 16,32 -2,35 -19,29 -27,13 -24,3! -21,2! -21,-14",
                     Gloss(Hair, 26) + Strands(Hair, {"-1,22 -1,29 -4,35", "11,20 9,28 4,34", "-15,11 -16,22 -12,31",
                                                      "-21,2 -22,14 -19,26"}))
                   .Depth(5)};
}

Marks Master() {
  constexpr Color Hair = 0x3c3848;
  // The droop of 0.78 leaves the eyes barely open. The mouth is as low as y -22.6 because the
  // moustache, added after Head, hangs down to -21. The short strands at the end are chin stubble,
  // which the long jaw has room for.
  const Marks face = BothEyes(Open({.iris = 0x705038, .height = 0.85, .slant = -0.8, .droop = 0.78, .irisSize = 0.8}) +
                              CrowsFeet() + Brow("-8,7 -2,10 6,10", 2.2, Hair)) +
                     StraightNose() + ClosedMouth("0,-22.6 5,-23 10,-22") +
                     Strands(Hair, {"3,-28 3,-29 3,-31", "7,-28 7,-29 7,-31", "10,-27 10,-28 10,-30"});
  return Marks{Shoulders(Linen, 14, {Patch(0x84502c, "-30,-30! -18,-34! 2,-62! 16,-34! 26,-30! 28,-70! -32,-70!")}),
               Neck(Skin, 9)} +
         ShirtCollar() + Marks{Solid(Charcoal, "3,-42! 12,-39! 12,-50! 3,-45! -7,-51! -8,-39!").Depth(1)} +
         Head(Skin, Jaw::Long, face) +
         Marks{Solid(Hair, "6.6,-15! 0,-15.4 -5,-21! 1,-20 6.6,-18.4! 11,-19.6 15.6,-20.4! 12,-15.6").Depth(1),
               Solid(Hair,
                     Locks("-18.6,-11 -17,9 -12,18 -12,9 -1,21 1,10 11,20 14,10 19,16 25,2 26,14 33,15 25,25 29,32 "
                           "16,33 12,42 3,35 -9,41 -11,34 -27,34 -24,26 -35,17 -28,13 -33,0 -26,4 -22,3",
                           {-0.13, 0.14}),
                     Gloss(Hair, 28) + Strands(Hair, {"-1,21 0,28 3,35", "11,20 14,27 16,33", "-12,18 -13,26 -11,34"}))
                   .Depth(6)};
}

Marks Koharu() {
  constexpr Color Hair = 0xa86034;
  constexpr Color Orange = 0xf8882c;
  // Blush comes before Open so that the eye lies over it, and goes through BothEyes to reach both
  // cheeks: its oval at (-2, -9) lands at (-9, -10) and about (16.1, -9.8).
  const Marks face = BothEyes(Blush() + Open({.iris = 0xc87820, .height = 1.25, .irisSize = 1.14, .lashes = true}) +
                              Brow("-7,10.4 -1,11.8 6,10", 1.4, 0x6a3820)) +
                     SmallNose() + Marks{OpenMouth("-0.6,-16! 5,-16.6 10.4,-15.8! 8,-20.6 3,-21", -17.6)};
  // The yellow band comes after the hair and covers it from about y 30 up in the middle. With the
  // gloss at 22, the middle glint ends at 26.4, clear of the band; at 28 it would reach 32.4 and
  // be cut off.
  return Marks{Solid(Hair, "0,30 26,16 31,-8 27,-25 14,-30! -16,-30! -30,-22 -26,14").Dimmed(),
               Shoulders(Orange, 15,
                         {Patch(Linen, "-27,-30! -20,-30! -16,-70! -24,-70!"),
                          Patch(Linen, "16,-30! 22,-30! 23,-70! 17,-70!")}),
               Neck(PaleSkin, 7.4),
               Solid(Linen, "-11,-32! 2,-41! -3,-48 -14,-45 -17,-37").Depth(1.5),
               Solid(Linen, "7,-33! 2,-41! 7,-47 14,-43 13,-36").Depth(1),
               Dot(0xd83038, {2, -43}, 3.4)} +
         Head(PaleSkin, Jaw::Soft, face) +
         Marks{Solid(Hair,
                     "-11,-26! -17,-12 -17,9! -13,18! -12,11.6! -3,12! -1,21! 2,12! 11,12.4! 13,19! 16,11.6! 20,10! "
                     "23,-4 19,-22! 28,-8 27,16 17,32 -2,36 -21,29 -31,8 -31,-14 -23,-26",
                     Gloss(Hair, 22) + Strands(Hair, {"-17,9 -18,16 -15,24", "-23,10 -24,-8 -17,-24",
                                                      "-1,21 -1,25 0,29", "20,10 21,17 18,25"}))
                   .Depth(6),
               Solid(0xfcd838, "-27,4! -20,21 -2,30 20,27! 13,34.6 -3,36 -21,29 -30,11!").Depth(2)};
}

Marks Gon() {
  constexpr Color Tan = 0xe8b080;
  constexpr Color Ochre = 0xd09a38;
  // The eyes are placed one by one because only the near one is open. The box in the throat's
  // colour must follow OpenMouth: it covers the teeth between x 5.4 and 8.4, which leaves a gap in
  // them.
  const Marks face =
      NearEye(Open({.iris = 0x503820, .height = 0.7, .droop = 0.2, .irisSize = 0.62})) + FarEye(Shut(2)) +
      BothEyes(CrowsFeet()) + BroadNose(Tan) + BrowLines() +
      Marks{Line("-2,-11 -7,-16 -8,-23", 0.9), Line("14,-12 17,-15 17,-20", 0.8),
            Line("4,27.4 11,25.6 17,19.6", 2.4, White.Alpha(0.75)),
            OpenMouth("-5,-17! 5,-18.6 14,-16.8! 10,-23 1,-23.4", -20.6), Flat(Throat, Box(5.4, -22, 8.4, -18.6))};
  // The bushy brows are marks after Head, not features on its skin: the far one hangs out to x 30,
  // well past the skull's edge near 23.
  return Marks{Solid(WhiteHair, Locks("20,16 31,17 27,11 33,6 26,3 28,-4 20,-2")).Dimmed(),
               Shoulders(Ochre, 11, {Patch(0x6c8858, "-38,-42! -27,-39! -24,-52! -36,-55!")}), Neck(Tan, 9)} +
         CrossedCollar(Ochre.Light(0.3)) + Head(Tan, Jaw::Firm, face) +
         Marks{Solid(WhiteHair, Locks("-19,3 -18,16 -25,21 -25,17 -34,17 -30,11 -37,5 -30,4 -32,-4 -25,4")).Depth(2),
               Solid(WhiteHair, "8,4! 11,11 21,13 30,-3! 25,2! 24,-3! 20,3.6", Strands(WhiteHair, {"11,7 20,9 25,2"}))
                   .Depth(1.5),
               Solid(WhiteHair, "2,4.4! -2,12 -14,13.6 -25,-4! -19,2! -19,-3! -13,4",
                     Strands(WhiteHair, {"-1,7.6 -12,9.6 -19,2"}))
                   .Depth(1.5),
               Solid(WhiteHair, "-1,-27! 6,-25.6 13,-26! 14,-36 18,-49! 6,-40",
                     Strands(WhiteHair, {"5,-28 8,-37 14,-44"}))
                   .Depth(2)};
}

Marks Genzan() {
  constexpr Color Tan = 0xe8b488;
  const Marks face = BothEyes(Open({.iris = 0x805020, .height = 0.78, .slant = 0.8, .irisSize = 0.7}) + CrowsFeet()) +
                     BroadNose(Tan) + BrowLines();
  // Drawn about an eye's middle but placed after Head, so that it can pass the skull's edge: (-14,
  // 15) lands at about (25.2, 13.7) on the far side.
  const Marks brow{Solid(WhiteHair, "8,3.6! 5,9 -4,12 -14,15! -11,10.6! -14,9! -5,6.4").Depth(1)};
  // The beard covers the face from about y -15 down, so the mouth is one of the beard's own marks;
  // in `face` it would be hidden. The moustache comes last and overlaps the mouth's corners at y
  // -20.
  return Marks{Solid(WhiteHair,
                     Locks("0,36 22,38 21,32 35,24 29,20 38,4 31,4 37,-16 29,-12 31,-34 -32,-36 -30,-22 -40,-20 -33,-6 "
                           "-41,2 -32,12 -39,24 -24,28 -26,38 -10,35 -6,44"),
                     Strands(WhiteHair, {"-22,20 -29,4 -29,-20", "24,20 28,4 26,-20"}))
                   .Depth(8),
               Shoulders(0x585868, 7), Neck(Tan, 13)} +
         CrossedCollar(Linen) + Head(Tan, Jaw::Square, face) + BothEyes(brow) +
         Marks{Solid(WhiteHair, "-20,-2! -17,16 -10,24 4,25! 16,23 23,11! 24,26 10,37 -10,36 -25,22 -24,4!",
                     Strands(WhiteHair, {"4,25 1,31 -6,36", "-10,24 -15,27 -21,26", "14,24 14,29 11,35"})),
               Solid(WhiteHair,
                     "-21,-4! -15,-13 -4,-15 7,-14.6! 17,-14 24,-7! 26,-24 21,-40! 18,-36! 10,-54! 3,-44! -3,-50! "
                     "-9,-38! -14,-41! -22,-24",
                     Strands(WhiteHair, {"-14,-20 -13,-30 -9,-38", "2,-30 2,-38 3,-44", "12,-30 12,-38 10,-48",
                                         "21,-20 20,-28 18,-36"}) +
                         Marks{OpenMouth("-2,-20! 6,-18 14,-20! 11,-26.6 2,-27", -21.6)})
                   .Depth(5),
               Solid(WhiteHair, "7,-14! -2,-14.6 -11,-26! -2,-21 7,-18.4! 14,-20.6 21,-25! 15,-15").Depth(1.5)};
}

Marks Ren() {
  constexpr Color Hair = 0x34344c;
  const Marks face = BothEyes(Open({.iris = 0x4870c8, .slant = -0.2, .droop = 0.12, .irisSize = 0.96}) +
                              Brow("-8,8 -2,9.6 6.6,9.4", 1.7, Hair)) +
                     RensFace() + ClosedMouth("-0.6,-18.4 5,-19.6 10.4,-18.4");
  return Marks{Solid(Hair, "-24,10! -25,-12 -21,-22! -17,-17! -10,-22! 0,0!").Dimmed(), Shoulders(Linen, 12),
               Neck(PaleSkin, 9)} +
         RensScarf() + Head(PaleSkin, Jaw::Firm, face) +
         Marks{Solid(Hair,
                     "-18,-10! -17,6 -14,14! -13,7! -6,13 -3,19! -3,9! 5,15 8,23! 13,14 18,8! 19,12! 24,-2! 27,14 "
                     "20,30 2,36 -17,31 -27,16 -26,2! -22,3!",
                     Gloss(Hair, 27) + Strands(Hair, {"8,23 6,30 1,35", "-3,19 -2,25 2,31", "-14,14 -13,23 -7,31"}))
                   .Depth(5)};
}

// Gives only the nose and a mole below the far eye; eyes, brows and mouth are left to the caller.
Marks RensFace() { return StraightNose() + Marks{Flat(Ink, Oval({16.6, -8.4}, 0.9, 0.9))}; }

Marks RensScarf() {
  constexpr Color Scarf = 0xa0d4f0;
  // The hanging end comes first, so that the wrap, which reaches down to y -49, covers its top at
  // y -40.
  return {Solid(Scarf, "-20,-40! -8,-42! -10,-70! -26,-70!", Strands(Scarf, {"-15,-44 -17,-52 -18,-66"})),
          Solid(Scarf, "-17,-24! -2,-31 13,-27! 19,-34 17,-43 2,-49 -17,-44 -23,-33",
                Strands(Scarf, {"-20,-30 -4,-38 16,-33", "-16,-39 0,-44 12,-42"}))
              .Depth(4)};
}

Marks Katai() {
  constexpr Color Hair = 0x2c2c40;
  constexpr Color Grey = 0x8890a4;
  // No eye is drawn for this sitter; the spiral takes its place. BothEyes mirrors the far lens, so
  // the two spirals wind opposite ways.
  const Marks lens{
      Solid(0x485068, Oval({}, 10.4, 9.6),
            {Patch(0xe4f4fc, Oval({}, 8.8, 8),
                   {Line("0,0 2,1 0,3 -3.4,0 0,-4 5,0 1,6 -6,2", 1, 0x6888b0), Line("-6,-3 -1,2 4,8", 2, White)})})
          .Depth(1)};
  const Marks face =
      BothEyes(Brow("-9,14.6 -1,13 7,10.4", 2, Hair)) + StraightNose() + ClosedMouth("0,-22 5,-20.6 10,-22");
  // The line down the front is drawn on the shoulders from y -44 and on the collar to y -46, and
  // the overlap keeps it unbroken. The dark band must precede the lenses, which leave only the arm
  // and the bridge of the glasses showing. The line in the skin's colour is the hair's parting.
  return Marks{Shoulders(Grey, 13, {Line("3,-44 3,-52 3,-70", 1), Dot(Gold, {5, -49}, 3.6)}), Neck(PaleSkin, 7.4),
               Solid(Grey, "-12,-29! 2,-35 9,-31! 10,-41! 2,-45 -13,-39!",
                     {Band(Linen, "-13,-29.6 2,-35.6 10,-31.6", 1.8), Line("3,-36 3,-40 3,-46", 1),
                      Dot(Gold, {-5, -38.6}, 2.4)})} +
         Head(PaleSkin, Jaw::Long, face) + Marks{Band(0x485068, "-23,3 -16,1 8,0", 1)} + BothEyes(lens) +
         Marks{Solid(Hair, "-19,-5! -18,10 -10,23! 6,19 24,10! 25,22 15,33 -2,35 -19,29 -26,15 -24,3!",
                     Gloss(Hair, 27) + Strands(Hair, {"-8,26 8,24 22,15", "-13,24 -20,17 -22,7"}) +
                         Marks{Line("-10,22 -11,28 -9,34", 1.2, PaleSkin)})
                   .Depth(4),
               Solid(0xa8dcf8, "-19,14! -16,8 -19,5.4 -22,8").Depth(1)};
}

Marks Inukai() {
  constexpr Color Tan = 0xe8b890;
  constexpr Color Beige = 0xcca870;
  constexpr Color Felt = 0xa88858;
  // The grey stubble comes first so that mouth and creases lie over it. It is drawn past the chin,
  // to y -40, and the outline of the skin bounds it.
  const Marks face =
      Marks{Flat(0xc4aca0, "-24,-10! -10,-17 6,-14.6 28,-14! 28,-40! -26,-40!")} +
      BothEyes(Open({.iris = 0x584838, .height = 0.85, .slant = -1.4, .droop = 0.62, .irisSize = 0.72}) + CrowsFeet() +
               Marks{Fold("-5,-8 0,-9 5,-6.6", 1.6)} + Brow("-9,4 -2,7.4 7,8", 3.4, 0x68687a)) +
      BroadNose(Tan) + ClosedMouth("-4,-23 1,-20.6 9,-20.4 15,-22.6") +
      Marks{Line("-2,-11 -8,-19 -8,-30", 1), Line("14,-12 19,-19 18,-29", 1), Line("0,-29 6,-28 11,-29", 0.7)};
  // The hat hides the top of the head, so hair is drawn only at the temple. The brim follows the
  // crown to cover its lower edge at y 14, and the sweet follows its stick to cover the end at x
  // 13.
  return Marks{Shoulders(Beige, 7), Neck(Tan, 13),
               Solid(0x8c3040, "-1,-38! 8,-38! 6,-44! 10,-60! -3,-60! 1,-44!").Depth(1),
               Solid(Beige.Light(0.2), "-30,-17! -18,-26! -5,-56! -22,-46! -19,-41! -33,-34!"),
               Solid(Beige.Light(0.2), "29,-21! 18,-28! 11,-56! 25,-46! 22,-42! 32,-35!")} +
         Head(Tan, Jaw::Round, face) +
         Marks{Solid(0xa0a0ac, "-18,-8! -16,14! -26,14! -25,3! -22,3!").Depth(1), Band(Linen, "13,-21 29,-28", 1.4),
               Solid(0xf05878, Oval({11, -21}, 3.8, 3.6), {Line("9,-21 10.6,-19 13,-19.4", 1.1, White)}).Depth(1),
               Solid(Felt, "-24,14! -22,34 -12,41 0,37! 12,41 20,34 23,14!",
                     {Flat(0x503830, "-28,14! 28,14! 28,23! 0,25 -28,23!"), Fold("0,37 2,32 8,28", 3)})
                   .Depth(6),
               Solid(Felt, "-38,8! -22,17 2,19 24,17 38,9! 22,9 2,12 -20,9").Depth(2)};
}

}  // namespace dolgaran::painter::figures::portrait
