/*
 * Builds the clothes, hair and footwear that the costumes are put together from, each as marks in
 * the flat coordinates of one body part. On the torso x is the bearing round the body and y the
 * height, from about 0 at the hips to 100 at the shoulders; on sleeves and legs y runs along the
 * limb. Costumes join the pieces with +, and their order and depth settle what covers what. The
 * functions share no state, so pieces that must meet, such as a coat and its lapels or lining, do
 * so only if the caller passes the same measures.
 */
#include "painter/figures/cast/wardrobe.h"

#include <algorithm>
#include <string>

namespace dolgaran::painter::figures {
namespace {

// The ends of a ring round the torso, both well out of sight.
constexpr double FarSide = -150;
// The middle of the front is near bearing 2, so the near end lies much farther round than the far
// one: cloth on this side has to carry on past the side and across the back.
constexpr double NearSide = 290;

// Lets folds be drawn once on a scale of 0 to 100 and fitted to any length of cloth. Between a hem
// of -84 and a top of 16, a height of 50 lands at -34. Bearings are left alone.
Mark Upright(Mark mark, double bottom, double top) {
  return mark.Mapped([=](Vec at) { return Vec{at.x, Lerp(bottom, top, at.y / 100)}; });
}

Marks CoatFolds(double hem) {
  Marks folds{Fold("120,70 80,52 42,44", 3.6), Fold("130,44 90,32 52,30", 3), Line("105,64 76,52 52,47", 0.8),
              Fold("230,72 190,52 150,40", 3.4), Line("180,95 180,60 180,20", 0.7)};
  // A jacket with its hem above -30 gets only the folds of the upper body. A hem of -30 or lower
  // adds the hanging folds, a shade and a line at each of four bearings.
  if (hem > -30) return folds;
  for (const double bearing : {52, 84, 150, 205}) {
    // The shade is a wedge, a point at the top that opens to 16 wide at the hem, so the cloth
    // seems to spread as it falls.
    folds.push_back(Upright(Shade(Polygon({{bearing, 100}, {bearing + 13, -9}, {bearing - 3, -9}})), hem, 16));
    folds.push_back(Upright(Line("0,80 -1,40 -3,-5", 0.8), hem, 16).Mapped(Transform::At({bearing, 0})));
  }
  return folds;
}

}  // namespace

Marks BareChest() {
  return {Fold("85,72 50,60 6,62", 4),    Line("80,70 48,61 8,63 0,70", 1), Line("0,70 -8,63 -50,62", 1),
          Line("0,88 0,60 0,24", 0.8),    Line("50,94 24,91 6,92", 0.8),    Line("30,49 0,50 -26,49", 0.7),
          Line("28,37 0,38 -24,37", 0.7), Fold("46,58 38,40 34,20", 2.6),   Line("180,92 180,60 180,24", 0.9),
          Fold("160,86 150,68 120,62", 3)};
}

// Like BareChest, this gives only folds and lines and no cloth, so it has to come before any
// stripes or belt that should lie over it.
Marks ShirtFolds() {
  return {Fold("70,68 30,60 -30,63", 3.2), Fold("70,44 20,34 -40,36", 2.6), Line("50,27 10,23 -30,27", 0.8),
          Line("60,46 30,38 0,36", 0.7), Fold("220,70 180,50 140,40", 3)};
}

Mark Hoop(Color color, double bottom, double top, Marks marks) {
  return Patch(color, Box(FarSide, bottom, NearSide, top), std::move(marks));
}

// The buckle is centred on bearing 2, the middle of the front, where the necklines and lapels meet
// too.
Marks Belt(Color color, Color buckle) { return {Hoop(color, 9, 19), Patch(buckle, Box(-12, 11, 16, 19))}; }

Marks BellyWrap(Color color, double top) {
  Marks turns;
  // The first turn lies at 20 and the rest every 10 below the top, so a top of 45 gives 20, 30 and
  // 40. A top of 20 or less gives a plain band.
  for (double height = 20; height < top; height += 10) {
    turns.push_back(Line("-90,5 20,0 130,-3 280,4", 0.7).Mapped(Transform::At({0, height})));
  }
  return {Hoop(color, 5, top, turns)};
}

// gap is the distance of the near edge from the front at height 60. The far edge takes 0.55 of it
// because that side is seen at a slant: 30 gives 30 and -16.5. The marks go on both panels, the
// folds only on the near one.
Marks OpenCoat(Color color, double gap, double hem, const Marks& marks) {
  // The edge opens out above and below height 60. The max keeps the lower bend from falling under
  // the hem of a short coat, where the outline would double back on itself.
  const auto panel = [](double edge, double side, double bottom) {
    return Polygon({{edge * 1.9, 102},
                    {edge * 1.1, 90},
                    {edge, 60},
                    {edge * 1.25, std::max(bottom, 15.0)},
                    {edge * 1.5, bottom},
                    {side, bottom},
                    {side, 102}});
  };
  // Below the hips the far side is behind the legs, where the lining stands in for it.
  return {Solid(color, panel(-gap * 0.55, FarSide, std::max(hem, 0.0)), marks).Depth(1),
          Solid(color, panel(gap, NearSide, hem), CoatFolds(hem) + marks).Depth(8)};
}

// The neck is a V from the shoulders down to neckline at bearing 2; at 99 it is almost shut. The
// front is notched 12 above the hem, but at least up to 4, so a long coat with a hem of -84 is
// slit all the way to the hips.
Marks ClosedCoat(Color color, double neckline, double hem, const Marks& marks) {
  const Outline cloth = Polygon({{48, 102},
                                 {2, neckline},
                                 {-44, 102},
                                 {FarSide, 102},
                                 {FarSide, hem},
                                 {-12, hem},
                                 {2, std::max(hem + 12, 4.0)},
                                 {18, hem},
                                 {NearSide, hem},
                                 {NearSide, 102}});
  return {
      Solid(color, cloth, CoatFolds(hem) + Marks{Upright(Line("2,100 0,50 2,0", 0.9), 0, neckline)} + marks).Depth(8)};
}

// Ends 5 above the coat's hem so that it does not show beneath it, and its depth of 14 is greater
// than the coat's 8. The hem must be below 15, since the box runs from hem + 5 up to 20.
Marks CoatLining(Color color, double hem) { return {Solid(color, Box(FarSide, hem + 5, NearSide, 20)).Depth(14)}; }

// Takes the upper edge first, unlike Hoop, which takes the lower one first.
Marks Skirt(Color color, double waist, double hem, const Marks& marks) {
  return {Solid(color, Box(FarSide, hem, NearSide, waist), marks).Depth(9)};
}

Marks Pleats(double waist, double hem) {
  Marks pleats;
  // Makes twelve pleats, at bearings from -40 to 224. Each shade starts a little under the waist
  // and widens to 8 at the hem.
  for (double bearing = -40; bearing < 240; bearing += 24) {
    pleats.push_back(Upright(Shade(Polygon({{bearing, 92}, {bearing + 8, -9}, {bearing, -9}})), hem, waist));
    pleats.push_back(Upright(Line("0,98 0,40 0,-20", 0.8), hem, waist).Mapped(Transform::At({bearing, 0})));
  }
  return pleats;
}

// Both ends get a button, so five from 14 to 88 stand 18.5 apart. The count must be at least two,
// because the step divides by count - 1; the 1.0 keeps that from being a whole-number division.
Marks Buttons(Color color, double bearing, double lowest, double highest, int count) {
  Marks buttons;
  for (int i = 0; i < count; ++i)
    buttons.push_back(Dot(color, {bearing, Lerp(lowest, highest, i / (count - 1.0))}, 2.6));
  return buttons;
}

// gap is half the opening at the neck and grows by 1.3 toward the top. The near half is lowest in
// front, at top - 3, and rises to top + 2 at the back. The marks are put on both halves.
Marks StandCollar(Color color, double gap, double top, const Marks& marks) {
  return {
      Solid(color, Polygon({{-gap, 98}, {-gap * 1.3, top - 3}, {FarSide, top}, {FarSide, 98}}), marks).Depth(1),
      Solid(color, Polygon({{gap, 97}, {gap * 1.3, top - 3}, {150, top + 2}, {NearSide, top}, {NearSide, 98}}), marks)};
}

Marks Necktie(Color color) { return {Patch(color, "-8,97! 14,97! 8,88! 14,50! 3,42! -8,50! -1,88!")}; }

Mark BowTie(Color color) { return Solid(color, "2,96! 32,101! 30,88! 2,94! -26,88! -28,101!").Depth(0.6); }

Marks Lapels(Color color, double neckline) {
  const Outline lapel = Polygon({{2, neckline},
                                 {42, 84},
                                 {36, 89},
                                 {54, 91},
                                 {100, 100},
                                 {NearSide, 100},
                                 {NearSide, 109},
                                 {100, 109},
                                 {44, 102}});
  const Mark near = Solid(color, lapel).Depth(1.2);
  // Taking x from 4 mirrors the lapel about bearing 2, so 42 becomes -38. The neckline must be the
  // one given to the coat.
  return {near.Mapped([](Vec at) { return Vec{4 - at.x, at.y}; }), near};
}

// from and to are measured along the limb. Taking them a little past the end of the sleeve, as 25
// to 31 on a puff sleeve 28 long, hides its cut edge.
Mark Cuff(Color color, double from, double to, double flare) {
  return Solid(color, Box(-flare, from, flare, to)).Depth(4);
}

Tube PuffSleeve(Color color) { return {color, 28, {6, 3, 1, 1}, {Cuff(Linen, 25, 31, 84)}}; }

Mark Seam(Color color, double width) { return Flat(color, Box(-10 - width / 2, -20, -10 + width / 2, 104)); }

Marks Wraps(Color color, double from, double to) {
  Marks turns;
  // The turns start 5 in from the edge and follow every 7, so a wrap from 60 to 90 has them at 65,
  // 72, 79 and 86.
  for (double along = from + 5; along < to; along += 7) {
    turns.push_back(Line("-120,-2 0,1 120,4", 0.7).Mapped(Transform::At({0, along})));
  }
  return {Patch(color, Box(-140, from, 140, to), turns)};
}

// The lowest edge is at -10.5, as on all the footwear here, so figures stand level whatever they
// wear. The laces take the colour of the sole.
Marks Sneakers(Color color, Color sole) {
  return {Solid(
      color, "-6.4,4! -8,-2 -8.6,-7 -8,-10.5! 19,-10.5 24.4,-8.4 23,-3.6 16,-1.6 9.4,1.4 6,5!",
      {Patch(sole, "15,-8! 16.6,-3.6 20,-1! 28,-2! 28,-8!"), Patch(sole, "-10,-7! 16,-7.2 26,-5.6! 26,-12! -10,-12!"),
       Line("6,-0.6 8.6,2.4", 1.3, sole), Line("9,-2.4 11.6,1", 1.3, sole), Line("-6,-3 0,-4.6 6,-3.6", 0.8)})};
}

Marks Shoes(Color color) {
  return {Solid(color,
                "-5.6,2! -7.6,-3 -7.6,-10.5! 0,-10.5! 1,-8.8! 8,-10.5 20,-10.4 26,-8.2! 22,-5 14,-2.8 8,0.4 5,3!",
                {Line("-8,-7.6 2,-7.6 14,-8.8 26,-7.8", 0.9), Line("10,-3 15,-4.6 21,-6", 1.5, color.Light(0.6))})
              .Depth(2)};
}

Marks Boots(Color color, Color sole) {
  return {Solid(
      color,
      "-6.6,6! -7,-1 -8.6,-6 -8.4,-10.5! 1,-10.5! 2,-9! 7,-10.5 20,-10.5 23.6,-7.6 21.6,-2.6 14,-1.4 8.4,1.6 6.6,6!",
      {Patch(sole, Box(-10, -12, 26, -7.6)), Line("13,-3 17,-3.2 20.6,-4.6", 1.4, color.Light(0.5)),
       Line("7,0 3,-1.4 -2,-1", 0.8)})};
}

Mark BareFoot(Color skin, double tread, const Marks& marks) {
  Mark foot = Solid(skin, "-4.6,10! -5,6 -7,2 -6,0! 20,0! 21.6,2 18.6,4 12,5.2 6.6,8.2 4.6,11!",
                    marks + Marks{Line("17,1.6 19,1.4 21.4,1", 0.7)})
                  .Depth(2);
  // The root is given in the foot's own coordinates, with the sole at 0, so it is set before the
  // foot is moved down to its tread.
  foot.root = Mark::Root{{0, 10}, {0, 7}};
  return foot.Mapped(Transform::At({0, tread}));
}

Marks Sandals(Color foot, Color strap, bool clogs) {
  // Clogs carry the foot 3 higher than sandals, at -5 against -8 once the 0.6 is added, while the
  // teeth under them still reach down to -10.5.
  const double tread = clogs ? -5.6 : -8.6;
  const Mark sole =
      clogs ? Solid(0xc89050,
                    "-9,-4! 24,-4! 24,-7! 17,-7! 17,-10.5! 13,-10.5! 13,-7! 1,-7! 1,-10.5! -3,-10.5! -3,-7! -9,-7!")
            : Solid(0xd8b878, Box(-8.6, -10.5, 23.6, -8));
  return {sole.Depth(1), BareFoot(foot, tread + 0.6, {Band(strap, "15,3.6 8,4 3,0.6", 2)})};
}

Outline Hairdo(std::string_view crown) {
  // The fixed part runs from the nape round the ear, and crown must go on from there, over the
  // forehead and back to the nape. The std::string is needed because a literal and a string_view
  // cannot be joined with +.
  return Trace("-12.8,-4! -11.6,2.6 -8,3.6! -6.6,-2.6! -4.8,-2.6! -4.4,7.6! " + std::string(crown));
}

Mark Stubble(Color color) { return Flat(color, Hairdo("0,11.6 8,12 16,10! 10,24 -18,20 -18,0")); }

Marks Glasses(Color lenses) {
  const Color glint = White.Alpha(0.75);
  return {Band(Ink, "-9,2 -3,2 8,1.6 15,2", 0.4),
          Patch(lenses, "-4,2.8! 7,2! 6,-3 1,-4.4 -3,-2.6", {Line("-1,-3 1,0 3,3", 1.3, glint)}),
          Patch(lenses, "9,2! 16,2.8! 15.6,-2.4 13,-4.2 9.8,-2.8", {Line("11.4,-3 12.6,0 14,3", 0.9, glint)})};
}

Mark Headband(Color color, Marks marks) {
  return Solid(color, "-16.2,5.6! 0,7.4 15.2,7.6! 14.4,12.6! 0,12.6 -15.4,11!", std::move(marks));
}

// Both tails start from one point at the back end of the headband; the second is three quarters as
// long and hangs at another angle, so the two stay apart.
std::vector<Streamer> HeadbandTails(Color color, double length) {
  return {{.root = {-15, 8}, .color = color, .length = length, .heading = -100, .widths = {3, 5, 4}},
          {.root = {-15, 8}, .color = color, .length = length * 0.75, .heading = -50, .widths = {3, 5, 4}}};
}

Marks Ringlet(Color color, Vec top, double radius, int turns) {
  Marks coils;
  // Goes from the lowest coil up, so that each coil is listed after the one beneath it and
  // overlaps it. Coils shrink by a tenth of the radius per turn: with radius 6 and five turns the
  // lowest is scaled by 0.72 and sits 27.6 under the top. More than ten turns would bring the
  // scale to zero.
  for (int turn = turns - 1; turn >= 0; --turn) {
    const double size = radius * (1 - 0.1 * turn) / 5;
    coils.push_back(
        Solid(color, "-5,1 -3,4 5,4.6 5.4,0 3,-3.6 -4.6,-3.6", {Line("-2,0.6 1,1.6 4,2", 1.4, SheenTone(color))})
            .Depth(2)
            .Mapped(Transform::At(top - Vec{0, turn * radius * 1.15}).Scale(size)));
  }
  return coils;
}

// The jagged band is drawn round height 0 and then raised, so a caller moves the shine to suit the
// hair without changing its shape.
Mark Sheen(Color hair, double height) {
  return Flat(SheenTone(hair), Polygon({{-10, -1.6},
                                        {-5, 1.6},
                                        {2, 2.6},
                                        {9, 1.2},
                                        {13, -2.6},
                                        {9, -1},
                                        {7.6, -3},
                                        {5, -0.2},
                                        {2.6, -2.4},
                                        {0.4, 0},
                                        {-2.6, -2.6},
                                        {-4, -0.4},
                                        {-7, -3},
                                        {-7, -1}}))
      .Mapped(Transform::At({0, height}));
}

}  // namespace dolgaran::painter::figures
