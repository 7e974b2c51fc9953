/*
 * Paints the cafe as two separate pictures: Cafe is the room behind the actors, and CafeCounter is
 * the strip in front of them, with coordinates of its own. Cafe first paints the room, back bar
 * and corner in plain colours, then lets Illuminate darken them and add pools of light. What
 * shines by itself, such as the window, the burners and the lamps, has to come after that step to
 * keep its full colour. DoorPlace, WindowPlace and BackBarTop tie together parts that are painted
 * at different stages.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/scenes/scenes.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Walnut = 0x74482f;
constexpr Color Brass = 0xd0a450;
constexpr Color Coffee = 0x502818;
constexpr Color Amber = 0xffc078;
constexpr double BackBarTop = 304;
// Room paints the door here and Daylight later adds its panes, sign and bell, so both must use the
// same place.
constexpr Rect DoorPlace = DoorAt(66, 100);
constexpr Rect WindowPlace{146, 128, 124, 140};

void Room(Canvas& canvas) {
  Plaster(canvas, Band(canvas, 0, 280), 0xe0c498, 0.4);
  Bricks(canvas, {296, 30, 384, 280}, 0xa86848, {28, 11});
  Panelling(canvas, Band(canvas, 276, WallFoot), Walnut, 66);
  Floorboards(canvas, Walnut);
  Cornice(canvas, Walnut, 24);
  Beam(canvas, Band(canvas, 92, 104).Inset(-2, 0), Walnut);
  for (const double x : {286, 676}) Beam(canvas, {x, 24, 14, WallFoot - 24}, Walnut);
  Door(canvas, DoorPlace, 0x487058);
  Sign(canvas, {8, 44, 108, 36}, "喫茶ひるね", Walnut.Shade(0.3), 0xffe8a8);
}

// No two alike.
void OddCups(Canvas& canvas, const Rect& space) {
  Random random = RandomAt(space.Center());
  // The smallest step, 27, is just enough for one cup: the saucer reaches 12 to the left of the
  // centre and the handle about 15 to the right.
  for (double x = space.x + 16; x < space.Right() - 15; x += random.Range(27, 31)) {
    const Color glaze = random.Pick<Color>({0xf4ecdc, 0xf4ecdc, 0x6898b8, 0xd87860, 0x88b088, 0xe8c060, 0xc898b8});
    // The declarations run from left to right, so the height is always drawn before the foot.
    // Adding or reordering draws changes every cup that follows.
    const double height = random.Range(12, 21), foot = random.Range(4, 8);
    canvas.At({x, space.Bottom() - 2}, [&] {
      // The handle goes first so that the bowl covers its inner ends.
      Tube(canvas, Path::Arc({9, -height * 0.55}, 5, height * 0.26, -90, 90), glaze, 1.8);
      const Path bowl = Path()
                            .MoveTo({-9, -height})
                            .LineTo({9, -height})
                            .QuadTo({10, -3}, {foot, 0})
                            .LineTo({-foot, 0})
                            .QuadTo({-10, -3}, {-9, -height})
                            .Close();
      Solid(canvas, bowl, glaze);
      // The colour is picked before the call because the order of two draws within one argument
      // list is not fixed.
      const Color trim = random.Pick<Color>({Brass, 0x3c5890, 0xb84848, White});
      canvas.Fill(random.Chance(0.5) ? Path(Rect{-8.5, 3 - height, 17, 2}) : Path::Star({-1, -height / 2}, 5, 4, 2),
                  trim);
      // The saucer goes to the lower cups, those under 17 of a possible 12 to 21.
      if (height < 17) Solid(canvas, Path::Ellipse({0, 0.5}, 12, 1.5), glaze);
    });
  }
}

void BeanJars(Canvas& canvas, const Rect& space) {
  Random random = RandomAt(space.Center());
  for (double x = space.x + 18; x < space.Right() - 14; x += 33) {
    const Rect jar = Standing({x, space.Bottom()}, 25, space.height * 0.72);
    Post(canvas, jar, 0xa8a090, 5);
    const double empty = random.Range(4, 12);
    // Taking the empty part off the height keeps the bottom of the beans 1 above the bottom of the
    // jar, however full it is. The jar has to be taller than 13, since up to 12 may be empty.
    const Rect beans{jar.x + 2, jar.y + empty, jar.width - 4, jar.height - empty - 1};
    canvas.Fill(beans, Coffee);
    Scatter(canvas, beans.Inset(2), 24, 4, 0x945830);
    canvas.Fill(Rect::Around(jar.At(0.5, 0.62), 13, 7), Paper);
    Post(canvas, Standing(jar.At(0.5, 0.04), 20, 5), Brass, 1);
  }
}

void Siphon(Canvas& canvas, Vec foot) {
  constexpr Color Glass{0xe8f0e8, 0.3};
  canvas.At(foot, [&] {
    Tube(canvas, Path::Svg("M-12 -1 H17 V-46 H0"), Brass, 2.5);
    // The coffee in the lower bulb is painted before the glass, which is mostly transparent and
    // lays its tint and outline over it.
    canvas.Fill(Path::Arc({0, -28}, 11, 11, -12, 192), Coffee);
    for (const Path& vessel :
         {Path::Circle({0, -28}, 12), Path::Svg("M-10 -80 H10 V-58 Q10 -51 2 -49 V-40 H-2 V-49 Q-10 -51 -10 -58 Z")}) {
      canvas.Fill(vessel, Glass);
      canvas.Stroke(vessel, Paper.Alpha(0.8), 1);
    }
    canvas.Fill(Path::Svg("M-9 -66 H9 V-58 Q9 -52 0 -50 Q-9 -52 -9 -58 Z"), 0x8c4c24);
    canvas.Stroke(Path::Arc({0, -28}, 8, 8, 195, 245) + Path::Line({-6, -76}, {-6, -60}), White.Alpha(0.85), 1.6);
    Post(canvas, {-6, -8, 12, 6}, Brass, 2);
    canvas.Glow({0, -12}, 22, 0xff9840);
    canvas.Fill(Path::Brush({{0, -8}, {0, -17}}, 4), 0xfff0b0);
    canvas.Soft(Path::Brush({{0, -82}, {-5, -94}, {4, -106}, {-2, -122}}, 7), White.Alpha(0.4), 2.5);
  });
}

void BackBar(Canvas& canvas) {
  Shelves(canvas, {310, 112, 356, 108}, 3, Walnut,
          [](Canvas& shelf, const Rect& space) { (space.y < 130 ? BeanJars : OddCups)(shelf, space); });
  ShadeBelow(canvas, {310, 220, 356, 30}, 0.45);
  Block(canvas, {300, BackBarTop, 376, 60}, Walnut.Light(0.08));
  Panelling(canvas, {300, BackBarTop, 376, 60}, Walnut, 62);
  // The mill and kettle use the same height as the siphons in Cafe, 3 above the front of the bar,
  // so they all stand on one level.
  canvas.At({566, BackBarTop - 3}, [&] {
    // A hand mill and a copper kettle.
    Beam(canvas, {-14, -24, 28, 24}, 0xa87444);
    Solid(canvas, Path::Svg("M-13 -37 H13 Q11 -25 0 -24 Q-11 -25 -13 -37 Z"), Brass);
    Tube(canvas, Path::Svg("M0 -37 V-43 H18 V-49"), 0x484048, 2);
    Tube(canvas, Path::Svg("M58 -8 Q42 -8 44 -24 Q44 -34 36 -34 M82 -30 Q98 -30 88 -8"), 0xc87848, 3);
    Solid(canvas, Path::Svg("M54 0 L60 -32 Q71 -42 82 -32 L88 0 Z"), 0xd08050);
  });
  Notice(canvas, {452, 232, 84, 44}, {"ツケは", "出世払い不可"});
}

void PendulumClock(Canvas& canvas, double x) {
  // The ornaments above and below come first, so the case covers their inner edges. The lower one
  // starts at 34 + 124 = 158, where the case ends.
  Solid(canvas, Path::Svg("M-30 0 L0 -16 L30 0 Z M-22 124 H22 L0 142 Z").Moved({x, 34}), Walnut);
  Beam(canvas, {x - 26, 34, 52, 124}, Walnut);
  WallClock(canvas, {x, 62}, 22, 3, Brass);
  const Rect pane{x - 17, 92, 34, 58};
  canvas.Fill(pane, Walnut.Shade(0.6));
  // The pendulum is caught in mid-swing, 5 to the right. Its disc reaches x + 13 and the pane ends
  // at x + 17, so it stays behind the glass.
  Tube(canvas, Path::Line({x, 93}, {x + 5, 132}), Brass, 2);
  Solid(canvas, Path::Circle({x + 5, 135}, 8), Brass);
  WindowFrame(canvas, pane, Brass, 1);
}

void Corner(Canvas& canvas) {
  PendulumClock(canvas, 744);
  Notice(canvas, {738, 182, 52, 104}, {"名物", "納豆トースト"}, Paper, 0x983028);
  Notice(canvas, {700, 190, 30, 92}, {"珈琲 四百円"}, 0xe8d8a8);
  Block(canvas, {696, 342, 110, 30}, Walnut);
  const Rect radio{704, 296, 82, 42};
  Mounted(canvas, radio, 0xa87040, 9);
  canvas.Fill(Rect{radio.x + 8, radio.y + 6, 42, 30}, 0xd8c088);
  canvas.Stroke(Grid({radio.x + 8, radio.y + 6, 42, 30}, 7, 1), Walnut, 2);
  Solid(canvas, Path::Circle(radio.At(0.8, 0.42), 9), 0xffe098);
  const Rect seascape =
      Frame(canvas, {424, 34, 110, 50}, Brass,
            Paint::Vertical(40, 78, {{0, 0x88b8d8}, {0.55, 0xf8e0b0}, {0.56, 0x4880a8}, {1, 0x68a8b8}}));
  canvas.Fill(Path::Svg("M0 0 V-20 L12 0 Z M-2 0 V-15 L-9 0 Z M-11 2 H13 L9 6 H-8 Z").Moved(seascape.At(0.62, 0.66)),
              Paper);
}

// The lit panes of the door and the window, with the afternoon street behind them.
void Daylight(Canvas& canvas) {
  // The roofs and the tree are wider than the window, so without the clip they would spill onto
  // the wall.
  canvas.Clipped(WindowPlace, [&] {
    canvas.Fill(WindowPlace, Paint::Vertical(WindowPlace.y, WindowPlace.Bottom(), 0xb8dcf0, 0xfff0c8));
    Rooftops(canvas, {120, 224, 180, 50}, 44, 0xfff0d0);
    Distant(canvas, Paper.Alpha(0.3), [](Canvas& far) { Canopy(far, {200, 110, 130, 90}, SummerLeaves.Sized(7)); });
  });
  WindowFrame(canvas, WindowPlace, Walnut, 2, 3);
  // Both curtains are 24 wide and start 12 before an edge of the window, so each hangs half over
  // the glass and half over the wall.
  for (const double x : {WindowPlace.x - 12, WindowPlace.Right() - 12}) Curtain(canvas, {x, 118, 24, 152}, 0x984038);
  Rail(canvas, {130, 114, 156, 5}, Brass, 2);
  Beam(canvas, {132, WindowPlace.Bottom() + 2, 152, 8}, Walnut.Light(0.15));
  SleepingCat(canvas, {196, WindowPlace.Bottom() + 2}, 0xe8a860);

  // The margins of 16 on both sides and the 68 between them add up to 100, the width asked for in
  // DoorPlace.
  const Rect leaded{DoorPlace.x + 16, DoorPlace.y + 20, 68, 84};
  Random random = RandomAt(leaded.Center());
  canvas.Clipped(leaded, [&] {
    canvas.Fill(leaded, 0xffecb8);
    for (int pane = 0; pane < 12; ++pane) {
      // A star with two points is a diamond. The radii 10.5 and 11.3 are half the height and width
      // of a cell, 84 / 4 and 68 / 3, so neighbours touch at their tips. Pane 7 falls in column 1
      // of row 2.
      const Path diamond = Path::Star(Cell(leaded, pane % 3, 3, pane / 3, 4).Center(), 2, 10.5, 11.3);
      canvas.Inked(diamond, random.Pick<Color>({0xf8b050, 0x88c8a0, 0xe88068, 0x88b8e0}), 0.9, Coffee);
    }
  });
  canvas.Glow(leaded.Center(), 90, Amber.Alpha(0.35));
  Sign(canvas, {DoorPlace.x + 20, 246, 60, 22}, "昼寝中", 0xd8b880);
  Solid(canvas, Path::Svg("M-7 14 Q-6 0 0 0 Q6 0 7 14 Z").Moved(DoorPlace.At(0.85, 0)), Brass);
  Shaft(canvas, WindowPlace.At(0.5, 0.1), {370, 400}, 100, 170, Color(0xffe8b0, 0.26));
}

void NattoToast(Canvas& canvas, Vec foot) {
  canvas.At(foot, [&] {
    Solid(canvas, Path::Ellipse({0, 0}, 40, 9), Paper);
    Solid(canvas, Path::Svg("M-27 -5 L-14 -15 H28 V-8 L17 3 H-27 Z"), 0xb87430);
    canvas.Fill(Path::Svg("M-24 -6 L-13 -14 H25 L16 -5 Z"), 0xf8dc98);
    Random random = RandomAt(foot);
    for (int bean = 0; bean < 30; ++bean) {
      // The beans are strewn after the bread and before the green specks, which therefore lie on
      // top.
      canvas.Inked(Path::Ellipse(random.In({-11, -16, 25, 8}), 2.4, 1.7), 0xb88438, 0.5, Coffee);
    }
    Scatter(canvas, {-6, -19, 14, 5}, 6, 4, 0x58b048);
  });
}

void CupOfCoffee(Canvas& canvas, Vec foot, Color glaze) {
  canvas.At(foot, [&] {
    Solid(canvas, Path::Ellipse({0, 0}, 22, 5.5), glaze);
    Tube(canvas, Path::Arc({13, -13}, 8, 5.5, -90, 90), glaze, 2.6);
    Solid(canvas, Path::Svg("M-14 -21 H14 Q14 -3 6 0 H-6 Q-14 -3 -14 -21 Z"), glaze);
    canvas.Inked(Path::Ellipse({0, -21}, 12.5, 2.6), Coffee, 1.4, glaze.Light(0.5));
  });
}

// Draws around the origin and sets no position itself, so the caller has to move and scale the
// canvas first.
void CashRegister(Canvas& canvas) {
  Solid(canvas, Path::Svg("M-36 -14 Q-34 -42 -22 -46 V-62 H22 V-46 Q34 -42 36 -14 Z"), Brass);
  Beam(canvas, {-42, -15, 84, 17}, Walnut);
  Notice(canvas, {-17, -59, 34, 13}, {"ツケ"});
  for (int key = 0; key < 18; ++key) {
    // Six keys in each of three rows, with cells 9 by 8. Key 8 is in column 2 of row 1, with its
    // centre at (-4.5, -30).
    canvas.Inked(Path::Circle(Cell({-27, -42, 54, 24}, key % 6, 6, key / 6, 3).Center(), 2.4), Paper, 0.8, Coffee);
  }
}

}  // namespace

// It begins clear of the door, so that whoever comes in is seen from head to foot.
void CafeCounter(Canvas& canvas) {
  constexpr Rect Top{196, 3, 620, 46};
  constexpr Rect Front{208, 57, 600, 80};
  Panelling(canvas, Front, 0x804420, 76);
  ShadeBelow(canvas, {Front.x, Front.y, Front.width, 26}, 0.6);

  // The edge of the counter runs from y 47 to 59 and overlaps both the slab, which ends at 49, and
  // the front, which starts at 57, so no gap shows.
  Beam(canvas, {Top.x, Top.Bottom() - 2, Top.width, 12}, Walnut);
  // The far left corner is drawn in by 3 per cent, 18.6 units, which gives the slab some depth.
  const Path slab = Path::Polygon({Top.At(0.03, 0), Top.At(1, 0), Top.At(1, 1), Top.At(0, 1)});
  canvas.Inked(slab, Paint::Vertical(Top.y, Top.Bottom(), 0x9c5c34, 0xb87440), 1, Coffee);
  canvas.Clipped(slab, [&] {
    Mottle(canvas, Top, {150, 2.5}, Coffee.Alpha(0.4));
    // The pools of light use the same x as the two bulbs over the bar in Cafe, so they have to
    // move together.
    for (const double x : {364, 570}) canvas.Soft(Path::Ellipse({x, 32}, 70, 9), Amber.Alpha(0.55), 9);
  });
  canvas.Stroke(Path::Line(Top.At(0, 1), Top.At(1, 1)), Amber.Alpha(0.8), 1.4);
  NattoToast(canvas, {300, 33});
  CupOfCoffee(canvas, {380, 37}, 0x6898b8);
  CupOfCoffee(canvas, {560, 32}, Paper);
  Vase(canvas, {456, 38}, 32, Paper, 0x3c5890);
  // At 0.74 the till is about 62 wide, from x 707 to 769.
  canvas.Transformed(Transform::At({738, 47}).Scale(0.74), [&] { CashRegister(canvas); });
}

void Cafe(Canvas& canvas) {
  Room(canvas);
  BackBar(canvas);
  Corner(canvas);
  Ivy(canvas, {668, 96, 40, 90}, SummerLeaves.Sized(8));
  Ivy(canvas, {280, 96, 44, 110}, SummerLeaves.Sized(8));
  PottedPlant(canvas, {156, 372}, 86, 0x5880a0);
  // The lights at x 364 and 570 sit 8 below the bulbs hung there at the end. Moving a lamp means
  // changing both places.
  Illuminate(canvas, 0x887080,
             {{{200, 200}, 220, 0xffe8c0},
              {{364, 200}, 230, Amber},
              {{570, 200}, 230, Amber},
              {{750, 220}, 150, Amber},
              {{60, 130}, 150, Amber}});
  Daylight(canvas);
  for (const double x : {344, 384, 424}) Siphon(canvas, {x, BackBarTop - 3});
  // The two over the bar hang low enough to show under the message window.
  for (const Vec bulb : {Vec{208, 72}, Vec{364, 192}, Vec{570, 192}}) PendantLamp(canvas, bulb, 0xe89838);
}

}  // namespace dolgaran::painter::scenery
