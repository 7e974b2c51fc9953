/*
 * Paints the corridors of the three school floors from one set of parts: walls, doors, classrooms,
 * stairs and fittings. Each floor starts with BareWall and the flooring, adds its fittings by x
 * position, and closes with the end wall, the light and the reflection. The lower two are lit by
 * windows behind the viewer through WindowLight, while the third has windows in the wall itself
 * and works out its own light. DadoTop and WallFoot are the heights that keep the parts in line.
 */
#include <string_view>

#include "painter/scenery/kit/kit.h"
#include "painter/scenery/school/school.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Wall = 0xe4dcc4;
constexpr Color Wood = 0xb48c5c;
constexpr double DadoTop = 262;

void BareWall(Canvas& canvas, Color dado, double age) {
  Plaster(canvas, Band(canvas, 0, DadoTop), Wall, age);
  // The lower wall is more worn than the upper, so an age of 0.5 gives it 0.7. The rail that
  // follows covers the seam at DadoTop.
  Plaster(canvas, Band(canvas, DadoTop, WallFoot), dado, age + 0.2);
  Box(canvas, Band(canvas, DadoTop - 3, DadoTop + 3).Inset(-2, 0), Wood);
  Box(canvas, Band(canvas, WallFoot - 10, WallFoot).Inset(-2, 0), dado.Shade(0.4));
  Cornice(canvas, Wall, 34);
}

void Pillar(Canvas& canvas, double x, Color dado) {
  // The pillar changes colour at the same height as the wall, with x as its middle. The lower half
  // goes 4 past the foot of the wall, so it stands out from it.
  Mounted(canvas, {x - 17, 28, 34, DadoTop - 28}, Wall.Light(0.15));
  Mounted(canvas, {x - 17, DadoTop, 34, WallFoot - DadoTop + 4}, dado.Light(0.1));
}

void SlidingDoor(Canvas& canvas, double x, std::string_view plate) {
  Door(canvas, DoorAt(x), Wood, 0xb8ccd4);
  Sign(canvas, {x - 38, 90, 76, 24}, plate, Paper);
}

// A door, and a window onto the desks and the blackboard; 440 wide.
void Classroom(Canvas& canvas, double x, std::string_view plate, std::string_view chalked) {
  const Rect window{x + 140, 104, 290, 146};
  SlidingDoor(canvas, x + 60, plate);
  // The desks run down to y 292 but the window ends at 250. The clip cuts them off there, as the
  // sill would.
  canvas.Clipped(window, [&] {
    canvas.Fill(window, 0xd8c8a8);
    const Rect board = Frame(canvas, {window.x + 30, 126, 230, 80}, Wood, 0x3c6858);
    Mottle(canvas, board, {40, 14}, White.Alpha(0.16));
    canvas.Fill(Lettering(chalked, board.Inset(16, 20)), White.Alpha(0.85));
    // The last desk starts 228 into the window and ends at 288, just inside its width of 290.
    for (int desk = 0; desk < 4; ++desk) Table(canvas, {window.x + 6 + desk * 74, 232, 60, 60}, Wood, Aluminium);
    // A thin pale wash over board and desks makes them look as if seen through glass, so it has to
    // come last within the clip.
    canvas.Fill(window, Color(0xc8dce4, 0.22));
  });
  WindowFrame(canvas, window, Wood, 3);
}

void NoticeBoard(Canvas& canvas, double x, std::string_view first, std::string_view second) {
  const Rect felt = Frame(canvas, {x, 122, 200, 118}, Wood, 0x648c70);
  Poster(canvas, {felt.x + 8, felt.y + 10, 62, 86}, first, 0xd86850);
  Poster(canvas, {felt.x + 78, felt.y + 14, 60, 80}, second, 0x5088c0);
  Notice(canvas, {felt.x + 146, felt.y + 8, 34, 88}, {"廊下は歩け"});
}

void FireHose(Canvas& canvas, double x) {
  Mounted(canvas, {x, 214, 70, 110}, 0xc84c40, 2);
  canvas.Stroke(Rect{x + 5, 244, 60, 74}, 0x8c3434, 1);
  canvas.Fill(Text("消火栓", {x + 35, 272}, 17), Paper);
  Solid(canvas, Path::Circle({x + 35, 229}, 7), 0xff8870);
  canvas.Glow({x + 35, 229}, 26, Color(0xff5030, 0.6));
  Extinguisher(canvas, {x + 90, 366});
}

void Staircase(Canvas& canvas, double x, std::string_view label, Color light) {
  Stairway(canvas, Standing({x, WallFoot}, 170, 252), Wall, 0xb0a898, light);
  Sign(canvas, {x - 40, 70, 80, 26}, label, 0x48886c, Paper);
}

void WashTrough(Canvas& canvas, double x) {
  Bricks(canvas, {x, 226, 220, 130}, 0xc0dce0, {16, 16}, 0);
  for (int tap = 0; tap < 4; ++tap) {
    const Vec at{x + 32 + tap * 52, 246};
    Tube(canvas, Path::Svg("M-6 -6 H6 M0 -6 V2 Q9 0 9 12").Moved(at), Aluminium, 3.5);
    // Taps 0 and 2 have a bar of soap hanging beside them.
    if (tap % 2 == 0) Solid(canvas, Path::Ellipse(at + Vec{-5, 16}, 5, 6), 0xf0d050);
  }
  // The trough covers the tiles from y 284 down. The taps end at 258, so they stay clear above it.
  Block(canvas, {x - 4, 284, 228, 80}, 0xa8acb0, 12);
  Weather(canvas, {x - 4, 284, 228, 80}, 0.8);
  const Rect mirror = Frame(canvas, {x + 20, 140, 180, 72}, Aluminium, Paint::Vertical(140, 212, 0x98b0c0, 0xd8e4e0));
  Gleam(canvas, mirror);
}

void CorridorEnd(Canvas& canvas, Side side, Color dado) {
  // The end wall is painted by the same function as the corridor, so its rail and skirting use the
  // same heights. Its age is 0.5 on every floor.
  EndWall(canvas, side, 32, [&](Canvas& face) { BareWall(face, dado, 0.5); });
}

// The light of the windows behind the viewer, slanting across the wall and the floor.
void WindowLight(Canvas& canvas, Color ambient, Color sun) {
  Relight(canvas, ambient, [&](Canvas& light) {
    // The light leans to the left, up to 156 at the bottom, so a group that starts beyond the
    // right edge can still reach the floor in view. That is why the loop goes on for another 200.
    for (double x = 40; x < light.Width() + 200; x += 470) {
      Path panes;
      for (const double left : {x, x + 96, x + 192}) {
        // Each window throws two shapes that share an edge at WallFoot: one on the wall that
        // shifts 50 to the left, and one on the floor that shifts 106 more. The light thus bends
        // where the wall meets the floor.
        panes += Path::Polygon({{left, 190}, {left + 86, 190}, {left + 36, WallFoot}, {left - 50, WallFoot}});
        panes += Path::Polygon({{left - 50, WallFoot}, {left + 36, WallFoot}, {left - 70, 470}, {left - 156, 470}});
      }
      light.Soft(panes, sun, 3);
    }
  });
  // The strip lights come after Relight, so it does not dim them, and they repeat at the same 470
  // as the windows.
  for (double x = 220; x < canvas.Width(); x += 470) StripLight(canvas, {x, 20});
}

// What the top floor's windows look out on.
void EveningView(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(70, 230, {{0, 0x88a8d8}, {0.55, 0xf4d0b4}, {1, 0xffd890}}));
  for (double x = 60; x < canvas.Width(); x += 610) Cumulus(canvas, {x, 96, 330, 104}, {0xfff0d0, 0xd0a8b8});
  Hills(canvas, Band(canvas, 176, 240), 0xa898b8, 0xf8d0a8);
  Rooftops(canvas, Band(canvas, 222, 262), 30, 0xf4c8a0);
}

void DeskBarricade(Canvas& canvas, double x) {
  for (const double dx : {0, 84, 168}) Table(canvas, {x + dx, 292, 76, 76}, Wood, Aluminium);
  // The origin is the middle of the table's feet, so the tilt of 3 degrees turns it about the
  // point where it rests on the desks below.
  canvas.Transformed(Transform::At({x + 80, 285}).Rotate(-3), [&] {
    Table(canvas, {-38, -76, 76, 76}, Wood, Aluminium);
  });
  Chair(canvas, {x + 170, 286}, Wood, Aluminium, -1);
  Notice(canvas, {x + 92, 304, 62, 42}, {"一年生", "立入禁止"}, Paper, 0xb83838);
}

}  // namespace

void SchoolFirstFloor(Canvas& canvas) {
  constexpr Color Dado = 0x90b498;
  BareWall(canvas, Dado, 0.25);
  Paving(canvas, {.color = 0xa8b8a0, .width = 84, .second = Paper.Alpha(0.2)});
  WallFootShadow(canvas);
  Staircase(canvas, 200, "↑ 2F", 0xfff0c8);
  FireHose(canvas, 340);
  Classroom(canvas, 490, "1年A組", "自習（ずっと）");
  NoticeBoard(canvas, 990, "部員募集", "早寝早起");
  SlidingDoor(canvas, 1290, "職員室");
  Notice(canvas, {1260, 168, 60, 42}, {"先生は", "いません"});
  Lockers(canvas, {1410, 190, 330, 176}, 8, 5, 0xb8a080);
  Calligraphy(canvas, {1470, 88, 200, 62}, "質実剛健");
  WallClock(canvas, {1090, 84}, 22, 3.75);
  for (const double x : {468, 958, 1376}) Pillar(canvas, x, Dado);
  // The vase stands on the lockers, whose top is at y 190 and which end at x 1740.
  Vase(canvas, {1700, 190}, 44, 0xdce4ec, 0x4868a8);
  PottedPlant(canvas, {1820, 368}, 170);
  // The reflection is made from what is on the canvas by now, so fittings have to be painted
  // before it. The end wall and the light are laid on afterwards.
  Reflect(canvas, 0.3);
  CorridorEnd(canvas, Side::Left, Dado);
  WindowLight(canvas, 0xc8c8d4, 0xf0e4cc);
}

void SchoolSecondFloor(Canvas& canvas) {
  constexpr Color Dado = 0x88a4c0;
  BareWall(canvas, Dado, 0.5);
  Floorboards(canvas, 0xb89068);
  WallFootShadow(canvas);
  Classroom(canvas, 70, "2年B組", "本日の日直　全員欠席");
  WashTrough(canvas, 580);
  SlidingDoor(canvas, 940, "理科室");
  Notice(canvas, {1014, 150, 44, 84}, {"爆発は", "週一まで"});
  // The stairs are placed from the right end and the rest from the left, so a change of width
  // moves the stairs alone.
  Staircase(canvas, canvas.Width() - 420, "↑ 3F", 0xffe0a8);
  Lockers(canvas, {1330, 176, 150, 190}, 3, 1, 0x98a4a8);
  Graffiti(canvas, {1404, 270}, 34, "夜露死苦", 0xd84868);
  Poster(canvas, {1506, 140, 66, 92}, "校則厳守", 0x58a070);
  Dustbin(canvas, {1536, 368}, 0x6898c0);
  for (const double x : {540, 846, 1296}) Pillar(canvas, x, Dado);
  Scatter(canvas, Band(canvas, 364, 400), 22, 13, Paper);
  Reflect(canvas, 0.26);
  CorridorEnd(canvas, Side::Left, Dado);
  WindowLight(canvas, 0xc4bccc, 0xf0dcb8);
}

void SchoolThirdFloor(Canvas& canvas) {
  constexpr Color Dado = 0xa890a8;
  constexpr Color Sunlight = 0xffd498;
  // These left edges serve both the light and the glazing. The pillars belong to them as well, 34
  // before a window or 36 after one, so a window moved here needs its pillars moved too.
  constexpr double WindowXs[] = {110, 520, 1420, 1830, 2760};
  const auto windowAt = [](double x) { return Rect{x, 84, 340, 166}; };
  BareWall(canvas, Dado, 0.9);
  Paving(canvas, {.color = 0xb0a498, .width = 84, .second = Color(0x785868, 0.2)});
  WallFootShadow(canvas);
  for (const double x : {486, 896, 1386, 1796, 2206, 2726, 3136}) Pillar(canvas, x, Dado);
  Classroom(canvas, 924, "3年C組", "宿題やれ　by 小春");
  Graffiti(canvas, {300, 304}, 44, "喧嘩上等", 0xe05858);
  Graffiti(canvas, {1600, 306}, 40, "留年五年目", 0x58b8d0);
  Graffiti(canvas, {2470, 130}, 62, "猪突猛進", 0x9050d0);
  Sofa(canvas, {2400, 368}, 3, 0x9c5850);
  Carton(canvas, {2560, 322, 70, 46}, "漫画");
  Carton(canvas, {2636, 330, 62, 40}, "没収品");
  Poster(canvas, {2580, 196, 60, 82}, "必勝", 0xe08840);
  DeskBarricade(canvas, 1880);
  FireHose(canvas, 3170);
  Staircase(canvas, canvas.Width() - 200, "↑ 屋上", Sunlight);
  Notice(canvas, {3510, 160, 56, 100}, {"番長室", "ノックしろ"});
  Dustbin(canvas, {700, 368}, 0x909890);
  Scatter(canvas, Band(canvas, 364, 410), 70, 13, Paper);
  CorridorEnd(canvas, Side::Left, Dado);
  Relight(canvas, 0xa898b8, [&](Canvas& light) {
    for (const double x : WindowXs) {
      light.Glow(windowAt(x).Center(), 360, Sunlight.Alpha(0.7));
      Path panes;
      // Four patches of light, 85 apart, match the four panes of a window 340 wide. They slant to
      // the right, away from the glass.
      for (double left = x + 20; left < x + 340; left += 85) {
        panes += Path::Polygon({{left, 378}, {left + 76, 378}, {left + 170, 470}, {left + 88, 470}});
      }
      light.Soft(panes, 0xffe4b0, 3);
    }
    light.Glow({3400, 220}, 300, Sunlight);
    light.Glow({2460, 160}, 320, Sunlight.Alpha(0.5));
  });
  // The windows end at y 250, so a view as high as DadoTop, 262, is enough to fill them.
  Canvas view(canvas.Width(), DadoTop);
  EveningView(view);
  for (const double x : WindowXs) {
    // Source and target are the same rectangle, so every window shows its own stretch of one
    // continuous landscape. Coming after Relight, the sky keeps its brightness.
    canvas.Draw(view, windowAt(x), windowAt(x));
    WindowFrame(canvas, windowAt(x), 0x98889c, 4);
    Shaft(canvas, windowAt(x).At(0.5, 0.1), {x + 330, 470}, 300, 340, Sunlight.Alpha(0.2));
  }
  // A cracked pane, held together with tape.
  canvas.Stroke(Path::Star({1548, 150}, 7, 36, 2), White.Alpha(0.7), 0.8);
  // The relative move goes straight up from the end of the first strip, which makes the second
  // cross it at (1549, 151), over the crack.
  canvas.Stroke(Path::Svg("M1526 130 l46 42 m0 -42 l-46 42"), 0xb88c58, 8, Corners::Sharp);
  // Here the reflection comes last, after the light and the glazing, so the floor also picks up
  // the bright windows.
  Reflect(canvas, 0.22);
}

}  // namespace dolgaran::painter::scenery
