/*
 * Builds the things that characters hold, each as a small list of shapes placed relative to the
 * hand. Blades and the fan are drawn along the x axis around their own origin and then go through
 * Gripped, which moves and tilts them; the other props are drawn directly where the hand needs
 * them.
 */
#include "painter/figures/cast/props.h"

#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

// The turn pivots on the point 10 along the hand, where the prop's own origin lands. The sword's
// handle, drawn from -16, therefore starts at -6 when the tilt is 0.
Marks Gripped(const Marks& marks, double tilt) { return Mapped(marks, Transform::At({10, 0}).Rotate(tilt)); }

}  // namespace

Marks Stone() { return {Solid(0x9a9490, "10,2! 12,10! 20,13! 27,7! 26,-3! 17,-6!", {Line("20,12 20,5 26,2", 0.8)})}; }

Marks Bomb() {
  return {Solid(0xffb030, Locks("36,12 42,13 38,16 40,22 35,18 30,22 32,16 27,14")).Depth(0),
          Band(0xd8c090, "27,7 31,9 35,16", 1.4),
          Solid(Charcoal, Oval({21, 2}, 11, 11), {Line("16,8 21,10 26,8", 2, White.Alpha(0.6))})};
}

Marks Pistol(bool firing) {
  Marks gun{Solid(0x5a3624, "5,8! 13,8! 11,-10! 3,-10!"),
            Solid(0x767e94, "3,8! 2,15! 6,13.6! 35,13.6! 36,16! 38,13.6! 38,8.6! 24,8.6! 22,4! 12,4!",
                  {Patch(0x565c70, Box(12, 6, 22, 14)), Line("23,12 30,12 37,12", 1.1, Steel)})
                .Depth(1.6)};
  // The flash is added to an unchanged gun and begins at 39, just past the muzzle at 38, so the
  // weapon does not jump between a quiet picture and a firing one.
  if (firing) {
    gun.push_back(Solid(0xffc030, Locks("39,11 45,22 47,15 62,11 47,7 45,0", {}), {Flat(White, Oval({46, 11}, 5, 2.4))})
                      .Depth(0));
  }
  return gun;
}

Marks WoodenSword(double tilt) {
  return Gripped(
      {Solid(0xdcae6c, "-16,2.4! 30,1.6 78,6! 84,5! 78,1! 30,-3.4 -16,-2.4!", {Line("10,3 10,0 10,-4", 1)}).Depth(2)},
      tilt);
}

Marks Knife(double tilt) {
  return Gripped(
      {Solid(Steel, "-8,1.6! 10,1.6! 17,4! 38,0! 17,-4! 10,-1.6! -8,-1.6!", {Shade(Box(10, -5, 40, 0))}).Depth(0.5)},
      tilt);
}

// All three share one pivot, so the handles overlap in the hand while the points spread by 26
// degrees each.
Marks Knives() { return Knife(-26) + Knife(0) + Knife(26); }

Marks Cup() {
  return {Solid(White, Oval({23, 9}, 4.6, 4.6), {Patch(0x6a4430, Oval({23.6, 9}, 2, 2))}).Depth(0.5),
          Solid(White, "5,17! 23,17! 21,6 17,2! 11,2! 7,6", {Flat(0x3878c8, Box(0, 12, 30, 14.4))}).Depth(2)};
}

Marks Tray() {
  return {Solid(0x50d878, "8,9! 16,9! 18,29! 6,29!", {Line("15,12 15.6,20 16,27", 1.4, White.Alpha(0.7))}).Depth(2),
          Solid(0xfff4d0, "6,29! 18,29! 16,34 12,36 8,34").Depth(1), Dot(0xe02838, {15, 37}, 3),
          Solid(Steel, "-13,10! 35,10! 31,5.6! -9,5.6!").Depth(1.5)};
}

Marks Letter() {
  return {
      Solid(White, Box(12, -5, 46, 13), {Band(0xd83038, "29,-6 29,14", 2), Line("34,4 38,4.4 43,4", 2)}).Depth(1.5)};
}

Marks Fan(double tilt, double spread) {
  constexpr int Ribs = 8;
  constexpr double Length = 36;
  std::vector<Vec> edge{{-4, 0}};
  // The red disc ends at 32 while the outline reaches 36, which leaves a gold border 4 wide along
  // the outer edge.
  Marks ribs{Flat(Gold, Oval({}, Length + 4, Length + 4)), Flat(0xd82038, Oval({}, Length - 4, Length - 4)),
             Patch(Gold, Oval({}, 11, 11))};
  // Eight gaps need nine ribs, hence the <=. A spread of 80 puts them at -40, -30 and so on to 40;
  // the 1.0 prevents an integer division that would give 0 for each rib but the last.
  for (int rib = 0; rib <= Ribs; ++rib) {
    const double angle = spread * (1.0 * rib / Ribs - 0.5);
    edge.push_back(Vec::Polar(angle, Length));
    // A fan of 40 degrees or less shows just its middle rib, since nine lines would run together
    // there. The outline still takes all nine points.
    if (spread > 40 || rib == Ribs / 2) ribs.push_back(Line("0,0 20,0 44,0", 0.7).Mapped(Transform{}.Rotate(angle)));
  }
  return Gripped({Solid(Gold, Polygon(edge), ribs).Depth(1.5)}, tilt);
}

}  // namespace dolgaran::painter::figures
