/*
 * Builds two motorbikes as lists of coloured shapes around one shared machine. Machine lays down
 * the wheels, frame, engine, seat and tank in the colours it is given, and each public function
 * joins its own exhaust and lamp to that list. The ground lies at y 0 and the front at positive x,
 * so the numbers of an added shape can be compared directly with those in Machine.
 */
#include "painter/figures/cast/motorbike.h"

#include "painter/figures/cast/wardrobe.h"

namespace dolgaran::painter::figures {
namespace {

constexpr Color Chrome = 0xc4d0e0;
constexpr Color Iron = 0x5c6074;
constexpr Color Lamp = 0xfff0a0;

// The tyre has a radius of 37 and its centre at height 37, so its lowest point rests exactly on y
// 0. A new radius needs the same new height.
Mark Wheel(double x, Color rim) {
  Marks spokes{Patch(rim, Oval({}, 27, 27)), Patch(0x24222e, Oval({}, 23, 23))};
  // Gives six spokes, at 10, 70, 130, 190, 250 and 310 degrees. The next step, 370, would lay the
  // first spoke a second time.
  for (int degrees = 10; degrees < 360; degrees += 60) {
    spokes.push_back(Band(Chrome, "0,0 22,0", 2.4).Mapped(Transform{}.Rotate(degrees)));
  }
  spokes += {Patch(Chrome, Oval({}, 11, 11)), Dot(Iron, {}, 6), Line("6,32 23,23 32,6", 2.4, 0x707088)};
  return Solid(Charcoal, Oval({}, 37, 37), spokes).Depth(5).Mapped(Transform::At({x, 37}));
}

Mark Engine() {
  Marks fins;
  // Seven fins, at heights 50 to 74, end just under the top edge of the block at 76 to 78.
  for (int y = 50; y < 76; y += 4) fins.push_back(Line("-16,0 6,-1 30,-2", 1.4).Mapped(Transform::At({0, y})));
  return Solid(Iron, "-40,26! -40,50! -18,52! -12,78! 26,76! 24,46! 20,26!",
               fins + Marks{Solid(Chrome, Oval({-20, 38}, 12, 11), {Dot(Iron, {-20, 38}, 5)}),
                            Solid(Chrome, Oval({6, 36}, 8, 8))});
}

// The trim colours both wheel rims, the stripe along the tail and the wave on the tank, so a new
// trim changes all of these together.
Marks Machine(Color paint, Color trim, Color seat) {
  const Mark wave = Flat(trim, "-24,84! -8,88 2,98 12,98! 6,93! 12,88 24,90 34,96! 40,80! -24,78!");
  Marks tufts;
  for (int y = 104; y < 150; y += 12) tufts.push_back(Line("-124,0 -108,2 -90,0", 1).Mapped(Transform::At({0, y})));
  return {
      Wheel(-96, trim),
      Wheel(102, trim),
      Solid(Charcoal, "-98,33! -98,42! -40,44! -40,32!"),
      Solid(Chrome, "-96,40! -90,38! -74,76! -81,78!",
            {Line("-96,48 -90,47 -84,46"), Line("-92,56 -86,55 -80,54"), Line("-88,64 -82,63 -76,62")}),
      Solid(Charcoal, "-44,24! -52,80! 52,104! 54,94! 30,22!"),
      Engine(),
      Solid(paint, "72,66! 90,80 114,80 134,64! 128,62! 112,73 92,73 76,62!"),
      Solid(Chrome, "98,35! 106,38! 58,120! 51,116!").Depth(2.4),
      Solid(paint, "-30,76! -34,54! -62,56! -76,70! -116,76 -142,104! -112,94 -90,84!",
            {Band(trim, "-136,98 -112,83 -76,76 -34,70", 2.4)})
          .Depth(5),
      Solid(0xff5040, "-136,90! -128,82! -136,78! -142,84!").Depth(1),
      Solid(seat, "-24,78! -22,88! -56,86 -84,92 -94,120 -102,154 -112,157 -118,150 -110,112 -104,84!", tufts).Depth(5),
      Solid(paint, "-28,78! -24,94 0,106 32,110 48,102 44,80!",
            {wave, Line("-8,100 14,105 36,105", 2.4, White.Alpha(0.7))})
          .Depth(6),
      Solid(Chrome, "54,114! 58,118! 42,132! 26,130! 26,126! 41,127!").Depth(1),
      Solid(Charcoal, Box(12, 124, 28, 131)).Depth(1)};
}

}  // namespace

Marks RedMotorbike() {
  constexpr Color Red = 0xd42a30;
  return Machine(Red, Linen, 0x6a2a78) +
         Marks{Solid(Chrome, "26,62! 38,56 36,28 20,17 -60,18! -128,34! -124,46! -58,27! 18,24 29,32 31,52").Depth(3),
               Solid(0x9adcf0, "62,132! 56,157! 78,152 100,138!").Depth(2),
               Solid(Red, "46,96! 52,122 62,138! 100,142 126,140! 128,120! 104,106 76,94",
                     {Flat(Linen, "40,104! 128,128! 128,134! 40,116!"),
                      Line("68,135 92,138 118,137", 2, White.Alpha(0.7))})
                   .Depth(7),
               Solid(Lamp, Oval({128, 130}, 6, 11)).Depth(2)};
}

Marks TealMotorbike() {
  const Mark pipe =
      Solid(Chrome, "26,62! 38,56 36,28 20,17 -84,20 -118,44 -146,150! -134,146! -110,52 -80,28 18,24 29,32 31,52")
          .Depth(2.4);
  // The far exhaust is the same pipe, moved 10 ahead and 6 up and dimmed. It comes before the
  // machine in the list and the near pipe after it, which puts the machine between the two.
  return Marks{pipe.Mapped(Transform::At({10, 6})).Dimmed()} + Machine(0x18a8a0, Gold, Linen) +
         Marks{pipe, Solid(Chrome, "62,104 68,116 86,119! 86,93! 70,95"), Solid(Lamp, Oval({87, 106}, 5, 13)).Depth(2),
               Solid(Chrome, "48,124! 51,123! 50,148! 47,148!").Depth(1), Solid(Chrome, Oval({48, 150}, 4, 6))};
}

}  // namespace dolgaran::painter::figures
