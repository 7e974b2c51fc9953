#include "painter/figures/cast/props.h"

#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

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

Marks Knives() { return Knife(-26) + Knife(0) + Knife(26); }

}  // namespace dolgaran::painter::figures
