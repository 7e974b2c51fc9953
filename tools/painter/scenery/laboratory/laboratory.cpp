// Stage 7: Dr Otonashi's laboratory, which grows darker and hotter with each floor down.
#include "events/npc_cells.h"
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/laboratory/machines.h"
#include "stagedata/area_widths.h"

namespace dolgaran::painter::scenery {
namespace {

// The animated inspection hatch of both lower floors, as the game places it.
constexpr Rect Hatch{1420, 120, 300, 72};
// Shared by the sheets registered in AddLaboratory and by PaintHatch, which spreads the opening
// over this many frames.
constexpr int HatchFrames = 6;
// The lifts are this far from the ends of a floor.
constexpr double LiftInset = 152;

// The colours of one floor, given to PaintShell and again to EndDoor so that a slanted end wall
// matches the back wall it joins.
struct Shell {
  Color plates;
  Color stripe;
  Color floor;
};
constexpr Shell Clinic{0xd4e0e0, 0x48a898, 0x9cb4b4};
constexpr Shell Factory{0x7890a0, 0x58b880, 0x74848c};
constexpr Shell Depths{0x907c7c, 0xc05040, 0x807478};
constexpr Shell Arena{0x787c98, Warning, 0x84889c};

// The floor painters call this before they place anything, since wall and paving form the ground
// for the rest. The shadow at the wall's foot comes last so that it falls over both.
void PaintShell(Canvas& canvas, const Shell& shell) {
  PlatedWall(canvas, shell.plates, shell.stripe);
  Paving(canvas, {.color = shell.floor, .width = 130, .rows = 4});
  RoadPaint(canvas, Band(canvas, 378, 383), shell.stripe.Light(0.2));
  WallFootShadow(canvas);
}

// EndWall runs the lambda on its flat picture before slanting it, so the door is placed in plain
// coordinates, at the middle, 160.
void EndDoor(Canvas& canvas, Side side, int inset, const Shell& shell, std::string_view label) {
  EndWall(canvas, side, inset, [&](Canvas& wall) {
    PlatedWall(wall, shell.plates, shell.stripe);
    BlastDoor(wall, EndWallLength / 2, label);
  });
}

void Stencil(Canvas& canvas, double x, std::string_view floor, Color color) {
  RoadPaint(canvas, Text(floor, {x, 156}, 110), color);
}

// Lights the floor by a tube at each of `places`, and by `lamps`.
void LightByTubes(Canvas& canvas, Color ambient, Color tubes, const std::vector<double>& places,
                  std::vector<Lamp> lamps) {
  // `lamps` is taken by value so that the tubes can join the caller's own lights and go through
  // one Illuminate call. The fittings are drawn after that call, as the ambient colour would dim
  // them too.
  for (const double x : places) lamps.push_back({{x, 110}, 300, tubes.Alpha(0.7)});
  Illuminate(canvas, ambient, lamps);
  for (const double x : places) StripLight(canvas, {x, 50}, tubes);
}

// Besides being called directly, this is handed to Shelves as the painter of their contents, so
// its parameters have to stay a canvas and a space.
void Flasks(Canvas& canvas, const Rect& space) {
  Random random = RandomAt(space.Center());
  for (double x = space.x + 14; x < space.Right() - 12; x += random.Range(24, 38)) {
    const Path flask =
        Path::Svg(random.Pick({"M-3 -32 H3 V-20 L12 0 H-12 L-3 -20Z",
                               "M-3 -34 H3 V-22 C18 -16 12 0 0 0 C-12 0 -18 -16 -3 -22Z", "M-8 -22 H8 V0 H-8Z"}))
            .Moved({x, space.Bottom()});
    Solid(canvas, flask, 0xd8ecf0);
    // The liquid is a plain rectangle 30 wide and 8 to 15 high; the clip gives it the shape of the
    // flask.
    canvas.Clipped(flask, [&] {
      canvas.Fill(Standing({x, space.Bottom()}, 30, random.Range(8, 15)),
                  random.Pick({Phosphor, Warning, Color(0xe878b0)}).Alpha(0.85));
    });
  }
}

// A window on a room lined with foam wedges, where a doll sings to a microphone.
void SilentRoom(Canvas& canvas, const Rect& pane) {
  constexpr Color Foam = 0x587890;
  Mounted(canvas, pane.Inset(-10), Gunmetal, 6);
  canvas.Clipped(pane, [&] {
    for (int i = 0; i < 48; ++i) {
      const Rect block = Cell(pane, i % 12, 12, i / 12, 4);
      // Turns the wedges in a checkerboard. The row number is added because a row holds 12 blocks,
      // an even count: without it i = 0 and i = 12, one above the other, would be turned alike.
      const bool upright = (i + i / 12) % 2 == 0;
      for (int wedge = 0; wedge < 3; ++wedge) {
        const Rect face = upright ? Cell(block, wedge, 3) : Cell(block, 0, 1, wedge, 3);
        canvas.Fill(face, Paint::Linear(face.At(0, 0), upright ? face.At(1, 0) : face.At(0, 1), Foam.Light(0.2),
                                        Foam.Shade(0.6)));
      }
    }
    canvas.Glow(pane.Center(), 170, White.Alpha(0.4));
    Doll(canvas, pane.At(0.42, 0.45), 4);
    Tube(canvas, Path::Svg("M0 90 V10 L-24 -14").Moved(pane.At(0.62, 0.5)), Aluminium, 3);
    Solid(canvas, Path::Circle(pane.At(0.62, 0.5) - Vec{27, 17}, 7), Gunmetal);
  });
  Recess(canvas, pane);
  WindowFrame(canvas, pane, Aluminium, 1);
  LightBox(canvas, Rect::Around(pane.At(0.5, 0) - Vec{0, 22}, 130, 22), "無響室 実験中", 0xc03030, White);
}

// The coats reach 22 to either side of hooks 50 apart, from x - 22 to x + 122, and the rail just
// spans them, from x - 24 to x + 126.
void LabCoats(Canvas& canvas, double x) {
  Mounted(canvas, {x - 24, 164, 150, 8}, Gunmetal);
  for (const double hook : {0, 50, 100}) {
    canvas.At({x + hook, 168}, [&] {
      Solid(canvas, Path::Svg("M0 0 L16 12 L22 78 L17 80 L19 126 H-19 L-17 80 L-22 78 L-16 12Z"), 0xf0f4f0);
      canvas.Stroke(Path::Svg("M-7 8 L0 36 L7 8 M0 36 V126 M-13 22 L-16 80 M13 22 L16 80"), Aluminium, 1.2);
    });
  }
}

void TuningForks(Canvas& canvas, double x) {
  for (const double height : {80, 120, 170, 230}) {
    Block(canvas, Standing({x, WallFoot + 12}, 52, 26), 0xa87850, 5);
    const Transform size = Transform::At({x, WallFoot - 17}).Scale(height / 100);
    Tube(canvas, Path::Svg("M0 0 V-28 M-7 -100 V-38 Q-7 -28 0 -28 Q7 -28 7 -38 V-100").Transformed(size), Aluminium,
         height / 20);
    x += 62;
  }
}

// Serves two pictures: the backdrop passes 205 for a shutter part way down, and
// PaintBreakableShutter passes the full height to have it shut. Any change in here reaches both.
void PaintResearchFloor(Canvas& canvas, double shutterHeight) {
  PaintShell(canvas, Clinic);
  // The way in, with its shutter coming down. In one scene a wall that can be broken stands over it.
  HazardStripes(canvas, {0, 63, 332, 293});
  const Rect entrance{0, 75, 320, 281};
  canvas.Fill(entrance, Paint::Vertical(240, WallFoot, 0x487088, 0xe8f8f0));
  WindowFrame(canvas, entrance.Inset(4), Aluminium, 4);
  // Starts at y 280, where a shutter of 205 hung from 75 ends. The shutter is painted afterwards,
  // so a longer one covers this shade.
  ShadeBelow(canvas, {0, 280, 320, 30}, 0.6);
  Shutter(canvas, {0, 75, 320, shutterHeight}, Gunmetal.Light(0.3));
  RoadPaint(canvas, Text("封鎖中", {160, 200}, 60), 0xc03838);
  Sign(canvas, {400, 100, 290, 54}, "音無音響研究所", 0x2c6c6c, White);
  Notice(canvas, {420, 172, 110, 60}, {"爆発なし", "連続 ０ 日"});
  Poster(canvas, {590, 166, 60, 76}, "静粛に", 0x48a898);
  PottedPlant(canvas, {372, WallFoot + 12}, 130, Aluminium);
  Sofa(canvas, {560, WallFoot + 14}, 3, 0x589898);
  Stencil(canvas, 850, "B1", Clinic.stripe);
  Extinguisher(canvas, {790, WallFoot + 10});
  Lockers(canvas, Standing({1050, WallFoot + 10}, 176, 210), 4, 1, 0xa0b8b8);
  LabCoats(canvas, 1190);
  SilentRoom(canvas, {1410, 104, 400, 130});
  Console(canvas, 1760, 140);
  CupDiagram(canvas, {1930, 96, 210, 130}, 0xf4f8f4, 0x385088);
  Table(canvas, Standing({2030, WallFoot + 14}, 220, 84), 0xe0e8e4, Gunmetal);
  Flasks(canvas, {1926, 240, 210, 42});
  Shelves(canvas, Standing({2226, WallFoot + 10}, 120, 240), 5, Aluminium, Flasks);
  TuningForks(canvas, 2400);
  Notice(canvas, {2366, 120, 100, 70}, {"第4021案", "音叉", "失敗"});
  for (const double x : {2690, 2786, 2882}) Computer(canvas, x);
  Cables(canvas, {2690, 128}, {2600, 40}, 24);
  BlastDoor(canvas, canvas.Width() - LiftInset, "▼ Ｂ２Ｆ");
  for (const double x : {730, 1356, 1876, 2320, 2990}) Girder(canvas, x, 0x90b0b0);
  // Comes once furniture and girders stand, because what is painted later gets no reflection. The
  // lighting follows and tints the picture and its reflection alike.
  Reflect(canvas, 0.3, 0, WallFoot + 14);
  LightByTubes(canvas, 0x94a8b8, 0xe8fff4, {160, 540, 1040, 1610, 2090, 2500, 2800, 3150}, {});
}

void RobotArm(Canvas& canvas, Vec tool, double reach) {
  // The elbow lies a full `reach` left of the tool and halfway down to it, the shoulder only 0.4
  // of that: reach 56 sets them 56 and 22.4 to the left, so the arm bends backwards.
  const Vec shoulder{tool.x - reach * 0.4, 54}, elbow{tool.x - reach, (tool.y + 54) / 2};
  Box(canvas, Rect::Around({shoulder.x, 44}, 54, 18), Gunmetal, 3);
  Tube(canvas, Path::Line(shoulder, elbow), 0xe08838, 17);
  Tube(canvas, Path::Line(elbow, Lerp(elbow, tool, 0.8)), 0xe08838, 12);
  Tube(canvas, Path::Line(Lerp(elbow, tool, 0.8), tool), Aluminium, 4);
  // Painted after the tubes so that the joints cover their ends.
  for (const Vec joint : {shoulder, elbow}) Cone(canvas, joint, 11);
  canvas.Glow(tool, 44, 0xa8e8ff);
  canvas.Fill(Path::Star(tool, 7, 15, 2.5), White);
}

void Conveyor(Canvas& canvas, double left, double right) {
  for (double x = left + 30; x < right; x += 120) Block(canvas, Standing({x, WallFoot + 12}, 14, 50), Gunmetal, 0);
  // Each head takes its tilt from a stream of its own x, so lengthening the belt to the right
  // leaves the earlier heads as they are. They come before the belt, which passes in front.
  for (double x = left + 40; x < right - 20; x += 62) DollHead(canvas, {x, 286}, RandomAt({x, 0}).Spread(30));
  Box(canvas, {left, 302, right - left, 24}, 0x383c4c, 12);
  for (double x = left + 12; x < right - 8; x += 24) Solid(canvas, Path::Circle({x, 314}, 7), Aluminium);
}

void Crates(Canvas& canvas, double x, std::string_view label) {
  // The two lower boxes, 80 wide and 84 apart, leave a gap of 4. The third is raised by 68: the 62
  // of a carton plus the 6 of its top.
  for (const Vec foot : {Vec{-42, 0}, Vec{42, 0}, Vec{-8, -68}})
    Carton(canvas, Standing(foot + Vec{x, WallFoot + 12}, 80, 62), label);
}

// The game lays the hatch itself over the middle of this.
void HatchHousing(Canvas& canvas, std::string_view label) {
  // The vault is centred on `Hatch` and 90 wider, so it follows that constant sideways; the bars
  // and bolts below keep fixed heights.
  const Rect vault = Standing({Hatch.Center().x, WallFoot + 6}, Hatch.width + 90, 300);
  Block(canvas, vault, Gunmetal, 0);
  Weather(canvas, vault, 1);
  // The stripes reach 14 beyond the hatch and the dark box 4, which leaves a striped frame 10
  // wide.
  HazardStripes(canvas, Hatch.Inset(-14));
  Box(canvas, Hatch.Inset(-4), Gunmetal.Shade(0.5));
  Sign(canvas, Rect::Around(vault.At(0.5, 0.08), 220, 28), label, Paper, 0xb02828);
  for (const double y : {236, 300}) {
    Mounted(canvas, {vault.x - 8, y, vault.width + 16, 26}, Gunmetal.Light(0.2), 4);
    for (double x = vault.x + 16; x < vault.Right(); x += 51)
      Solid(canvas, Path::Star({x, y + 13}, 3, 8, 8), Aluminium);
  }
  Tube(canvas, Path::Circle(vault.At(0.5, 0.73), 38) + Grid(Rect::Around(vault.At(0.5, 0.73), 76, 76), 2, 2), 0xb84840,
       7);
}

// The shutters part, frame by frame, on `inmates`.
void PaintHatch(Canvas& canvas, int frame, const Painter& inmates) {
  inmates(canvas);
  // `lid` is how much of the opening each half still covers: 36 at frame 0, which is shut, and 36
  // * (1 - 5 / 5.4), about 2.7, at frame 5. Dividing by 5 instead would make the shutters vanish
  // in the last frame.
  const double lid = Hatch.height / 2 * (1 - frame / (HatchFrames - 0.6));
  ShadeBelow(canvas, {0, lid, Hatch.width, 12}, 0.7);
  // The upper half starts at lid - 36 and the lower at 72 - lid, so they slide off a canvas that
  // is exactly the size of the hatch.
  for (const double top : {lid - Hatch.height / 2, Hatch.height - lid}) {
    const Rect shutter{0, top, Hatch.width, Hatch.height / 2};
    Box(canvas, shutter, Gunmetal.Shade(0.15));
    for (int i = 0; i < 5; ++i) Box(canvas, Cell(shutter, i, 5).Inset(7, 10), Gunmetal.Shade(0.3), 3);
  }
}

void WaitingDolls(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, Hatch.height, 0x104040, 0x38b088));
  // The back row stands at 0, 50, 100 and so on, the front row at 25, 75, 125, so that the dolls
  // behind show through the gaps.
  Distant(canvas, Color(0x186050, 0.6), [](Canvas& row) {
    for (double x = 0; x < Hatch.width + 20; x += 50) Doll(row, {x, 44}, 4);
  });
  for (double x = 25; x < Hatch.width; x += 50) Doll(canvas, {x, 56}, 4);
}

void GiantsEye(Canvas& canvas) {
  const Vec eye = canvas.Bounds().Center();
  canvas.Fill(canvas.Bounds(), 0x140c1c);
  // At 130 this plate is taller than the canvas, which is 72 high, so only its middle shows, as a
  // band behind the slit.
  Solid(canvas, Path::RoundRect(Rect::Around(eye, 230, 130), 50), Gunmetal.Shade(0.5));
  canvas.Inked(Path::RoundRect(Rect::Around(eye, 180, 40), 20), 0x180810, 2, Gunmetal);
  canvas.Glow(eye, 130, Alarm);
  canvas.Fill(Path::Circle(eye, 18), Paint::Radial(eye, 18, {{0, White}, {0.4, 0xffb080}, {1, Alarm}}));
  canvas.Fill(Path::Brush({eye - Vec{110, 0}, eye + Vec{110, 0}}, 3), 0xffc0a8);
}

void PaintFactoryFloor(Canvas& canvas) {
  PaintShell(canvas, Factory);
  // Filled while the incubators are placed and handed on at the end, so that each of them lights
  // its own stretch of floor.
  std::vector<Lamp> lamps;
  BlastDoor(canvas, LiftInset, "▼ Ｂ３Ｆ");
  Crates(canvas, 400, "ガラン兵");
  Poster(canvas, {340, 110, 66, 88}, "増産", 0xc05040);
  Rail(canvas, {520, 70, 780, 10}, Gunmetal);
  for (int i = 0; i < 6; ++i) {
    const Vec neck{590 + i * 128, 132};
    Tube(canvas, Path::Line({neck.x, 76}, neck), Aluminium, 3);
    // Integer division steps the last argument down along the line: 4, 4, 3, 2, 1, 0 for i from 0
    // to 5.
    Doll(canvas, neck, 4 - i * 4 / 5);
    if (i % 2 == 1) RobotArm(canvas, neck + Vec{-24, 40}, 56);
  }
  Conveyor(canvas, 520, 1300);
  HatchHousing(canvas, "完成品 のぞくな");
  Console(canvas, 1890, 200);
  Cables(canvas, {1766, 90}, {2040, 60}, 50);
  for (int i = 0; i < 5; ++i) {
    const double x = 2130 + i * 128;
    Incubator(canvas, x, 4 - i);
    lamps.push_back({{x, 230}, 150, Phosphor.Alpha(0.8)});
  }
  Stencil(canvas, 2850, "B2", Phosphor);
  TrafficCone(canvas, {2880, WallFoot + 14});
  BlastDoor(canvas, canvas.Width() - LiftInset, "▲ Ｂ１Ｆ");
  for (const double x : {286, 1336, 2034, 2738}) Girder(canvas, x, 0x588890);
  Reflect(canvas, 0.28, 0, WallFoot + 14);
  LightByTubes(canvas, 0x7890ac, 0xc0f8e8, {150, 420, 780, 1030, 1570, 1900, 2860, 3060}, lamps);
}

// A gramophone horn of the size that only a grant can buy.
void GreatHorn(Canvas& canvas, double x) {
  constexpr Color Bronze = 0xc89048;
  Block(canvas, Standing({x - 70, WallFoot + 14}, 150, 70), 0x7c5040, 10);
  canvas.At({x, 170}, [&] {
    Solid(canvas, Path::Svg("M70 -108 C30 -30 -130 -30 -110 70 Q-104 110 -84 122 H-58 C-110 60 -20 20 70 108Z"),
          Bronze);
    canvas.Stroke(Path::Svg("M50 -50 C0 -6 -100 -10 -96 70 M46 40 C-10 6 -84 20 -88 76"), Bronze.Shade(0.35), 2);
    // Painted over the body, whose outline ends in a straight edge at x 70; the ellipse hides that
    // edge.
    canvas.Inked(Path::Ellipse({72, 0}, 46, 110),
                 Paint::Radial({58, 0}, 100, {{0.1, 0x201420}, {0.5, Bronze.Shade(0.4)}, {1, Bronze.Light(0.2)}}), 4,
                 Bronze.Light(0.3));
    canvas.Stroke(Path::Svg("M92 -96 l-14 26 10 10 -16 30"), 0x302030, 2.5);
  });
  Notice(canvas, {x - 116, 308, 92, 52}, {"第7700案", "うるさいだけ"});
}

void ScrapHeap(Canvas& canvas, double x, double width) {
  Random random = RandomAt({x, width});
  // The height of the heap for `across` from -1 to 1: 170 above WallFoot in the middle, 127.5 at
  // 0.5 and nothing at the ends. The dark backing follows nearly the same curve, as a control
  // point 340 up lifts its crest to 164.
  const auto surface = [&](double across) { return WallFoot - 170 * (1 - across * across); };
  canvas.Fill(
      Path().MoveTo({x - width / 2, WallFoot + 12}).QuadTo({x, WallFoot - 340}, {x + width / 2, WallFoot + 12}).Close(),
      0x342c3c);
  // `down` runs from the crest to the foot, so later pieces lie lower and in front of earlier
  // ones. The step makes their number grow with the width: 420 gives 162 pieces and 300 gives 116.
  for (double down = 0; down < 1; down += 2.6 / width) {
    const double across = random.Spread(0.9);
    const Vec at{x + across * width / 2, Lerp(surface(across) + 10, WallFoot - 4, down)};
    switch (random.Int(0, 4)) {
      case 0: DollHead(canvas, at, random.Spread(120)); break;
      case 1: Cone(canvas, at, random.Range(10, 20)); break;
      case 2:
        // The reversed circle runs against the star's outline and so cuts the hole.
        Solid(canvas, Path::Star(at, 9, 19, 14) + Path::Circle(at, 6).Reversed(), Varied(0xa87858, random, 0.2));
        break;
      case 3:
        Tube(canvas,
             Path::Polyline(
                 {at + Vec::Polar(random.Range(180, 270), 32), at, at + Vec::Polar(random.Range(270, 360), 30)}),
             DollMint.Shade(random.Range(0, 0.4)), 10);
        break;
      default:
        canvas.Transformed(Transform::At(at).Rotate(random.Spread(40)),
                           [&] { Box(canvas, Rect::Around({}, 46, 26), Varied(Gunmetal, random, 0.3), 3); });
    }
  }
}

void Boiler(Canvas& canvas, double x) {
  constexpr Color Rust = 0xa06850;
  const Rect drum = Standing({x, WallFoot + 12}, 170, 280);
  // The pipes come before the drum. The side pipe starts at x + 70, inside the drum's half width
  // of 85, so its open end is hidden.
  Tube(canvas, Path::Svg("M0 100 V20 M70 150 H104 Q116 150 116 136 V20").Moved({x, 0}), Gunmetal, 24);
  ContactShadow(canvas, drum.At(0.5, 1), drum.width);
  Post(canvas, drum, Rust, 26);
  Weather(canvas, drum.Inset(8), 1);
  for (const double y : {124, 210, 338}) Post(canvas, {drum.x - 3, y, drum.width + 6, 10}, Gunmetal, 3);
  for (const double aside : {-36, 0, 36}) Dial(canvas, {x + aside, 170}, 14);
  const Rect grate = Rect::Around({x, 278}, 90, 64);
  canvas.Inked(Path::RoundRect(grate, 14), Paint::Radial(grate.At(0.5, 0.9), 70, 0xfff0a0, 0xf04818), 6,
               Gunmetal.Shade(0.4));
  canvas.Stroke(Grid(grate, 6, 1), 0x402830, 5);
}

void PaintDeepestFloor(Canvas& canvas) {
  constexpr Color Furnace = 0xff9850;
  PaintShell(canvas, Depths);
  Weather(canvas, Band(canvas, 40, WallFoot), 1);
  std::vector<Lamp> lamps{{Hatch.Center(), 240, Alarm.Alpha(0.7)}, {{3160, 130}, 220, Alarm}};
  BlastDoor(canvas, LiftInset, "▲ Ｂ２Ｆ");
  Stencil(canvas, 390, "B3", Warning);
  Crates(canvas, 400, "不良品");
  Sign(canvas, {660, 92, 200, 40}, "失敗作置き場", Warning);
  ScrapHeap(canvas, 760, 420);
  GreatHorn(canvas, 1170);
  HatchHousing(canvas, "零号 起こすな");
  for (const double x : {1950, 2200}) {
    Boiler(canvas, x);
    // Placed at the height of the grate, whose middle is at 278, so that the light seems to come
    // from the fire.
    lamps.push_back({{x, 280}, 200, Furnace});
  }
  ScrapHeap(canvas, 2560, 300);
  Graffiti(canvas, {2570, 120}, 30, "あと一歩なんじゃ", Paper);
  for (const Rect cabinet : {Rect{2800, 248, 120, 120}, Rect{2924, 188, 90, 180}, Rect{2812, 172, 74, 74}})
    Loudspeaker(canvas, cabinet);
  Sign(canvas, {2940, 96, 170, 40}, "闘技室 →", 0xb03030, White);
  for (const double x : {510, 1010, 1810, 2370, 2750}) Girder(canvas, x, 0x986050);
  // Each Vec here is a pair of x positions, not a point: the cables hang between the girders at
  // 510 and 1010 and those at 2370 and 2750.
  for (const Vec span : {Vec{510, 1010}, Vec{2370, 2750}}) Cables(canvas, {span.x, 56}, {span.y, 56}, 26);
  Reflect(canvas, 0.2, 2, WallFoot + 14);
  // Follows Reflect, so the slanted wall covers the reflection where it stands, and precedes the
  // lighting, so it is lit with the rest. The mist comes last and keeps its own colour.
  EndDoor(canvas, Side::Right, 124, Depths, "闘技室");
  LightByTubes(canvas, 0x907898, 0xffc890, {150, 390, 760, 1170, 1570, 2560, 2950}, lamps);
  Mist(canvas, Band(canvas, 290, 400), Color(0xffb898, 0.2));
}

void PaintArena(Canvas& canvas) {
  const double middle = canvas.Width() / 2.0;
  PaintShell(canvas, Arena);
  // The rings are flattened to an eighth to lie on the floor: 330 gives an ellipse 41.25 deep. The
  // reversed inner ellipse leaves a band 12 wide at the sides but only 2.5 at front and back.
  for (const double radius : {330, 300, 90})
    RoadPaint(canvas,
              Path::Ellipse({middle, 430}, radius, radius / 8) +
                  Path::Ellipse({middle, 430}, radius - 12, radius / 8 - 2.5).Reversed(),
              Warning);
  // The doctor watches from behind glass.
  const Rect booth = Rect::Around({middle, 118}, 330, 96);
  Mounted(canvas, booth.Inset(-10), Gunmetal, 8);
  canvas.Fill(booth, Paint::Vertical(booth.y, booth.Bottom(), 0x185058, 0x58c8a8));
  // Row 1 of 2 puts the screens in the lower half of the booth.
  for (int i = 0; i < 5; ++i) Oscilloscope(canvas, Cell(booth, i, 5, 1, 2).Inset(12, 10));
  WindowFrame(canvas, booth, Gunmetal, 3);
  const Rect bay = Standing({middle, WallFoot}, 300, 136);
  HazardStripes(canvas, bay.Inset(-10, -5).Moved({0, -5}));
  Shutter(canvas, bay, Gunmetal.Light(0.15));
  RoadPaint(canvas, Text("零", bay.Center(), 100), 0xc84040);
  LightBox(canvas, Rect::Around({middle, 193}, 250, 24), "第９９００回 公開実験", 0x301820, 0xff9060);
  // `side` mirrors every position about `middle`. The cabinets stack by fixed heights: the top one
  // stands at 124, just above the middle one's upper edge at 126.
  for (const double side : {-1, 1}) {
    const double x = middle + side * 300;
    Loudspeaker(canvas, Standing({x, WallFoot + 12}, 160, 160));
    Loudspeaker(canvas, Standing({x, 206}, 160, 80));
    Loudspeaker(canvas, Standing({x, 124}, 144, 48));
    Girder(canvas, middle + side * 198, Gunmetal);
  }
  Reflect(canvas, 0.22, 0, WallFoot + 14);
  EndDoor(canvas, Side::Left, 152, Arena, "施錠中");
  EndDoor(canvas, Side::Right, 152, Arena, "施錠中");
  // Called directly and not through LightByTubes, because that would also draw tube fittings, and
  // the light here comes from one large lamp and two at the sides.
  Illuminate(canvas, 0x686ca0, {{{middle, 250}, 440, 0xe8f0ff}, {{150, 120}, 200, Alarm}, {{1050, 120}, 200, Alarm}});
  // The beams are light themselves, so they come after Illuminate, which would tint them.
  for (const double side : {-1, 1})
    Shaft(canvas, {middle + side * 330, 30}, {middle + side * 60, 470}, 26, 300, Color(0xd8e8ff, 0.34));
}

void PaintDoctorsRoom(Canvas& canvas) {
  PaintShell(canvas, Factory);
  for (int i = 0; i < 16; ++i) {
    const Rect bay = Cell({0, 56, 300, 300}, i % 4, 4, i / 4, 4);
    // Five of the sixteen bays hold a screen: 1, 4, 7, 10 and 13. As a row has four bays, a screen
    // never stands directly above another.
    if (i % 3 == 1) {
      Oscilloscope(canvas, bay.Inset(8, 12));
    } else {
      Loudspeaker(canvas, bay.Inset(2));
    }
  }
  // Low enough to show under the message window.
  CupDiagram(canvas, {312, 162, 176, 114}, 0x28589c, 0xe0f0ff);
  Mounted(canvas, {320, 132, 200, 6}, Gunmetal);
  Block(canvas, Standing({400, WallFoot + 14}, 150, 80), Gunmetal, 12);
  Flasks(canvas, {324, 90, 192, 42});
  Sign(canvas, {346, 310, 108, 30}, "徹夜 九日目", Paper);
  Incubator(canvas, 630, 1);
  Incubator(canvas, 746, 3);
  const Rect plinth = Standing({530, WallFoot + 16}, 70, 100);
  Block(canvas, plinth, Gunmetal, 10);
  HazardStripes(canvas, plinth.Inset(4));
  Sign(canvas, plinth.Inset(9, 34), "自爆", Paper, 0xc02020);
  Reflect(canvas, 0.25, 0, WallFoot + 16);
  // The seed is fixed, so the pages do not depend on a position as other scatterings here do. They
  // are strewn after Reflect, which leaves them unmirrored, but before the lighting, so they take
  // the colour of the room.
  Random random(3);
  for (int page = 0; page < 14; ++page)
    canvas.Fill(Path(Rect::Around({}, 30, 22))
                    .Transformed(Transform::At(random.In({20, 382, 760, 50})).Scale(1, 0.35).Rotate(random.Spread(90))),
                Paper.Alpha(0.8));
  // One lamp at x 690 serves both incubators, which stand at 630 and 746.
  LightByTubes(canvas, 0x588890, 0xb0ffd8, {420},
               {{{690, 230}, 220, Phosphor}, {{150, 200}, 200, Phosphor.Alpha(0.6)}});
  // Glow and button wait until the room has been lit, so that the ambient colour does not dull
  // them.
  canvas.Glow(plinth.At(0.5, 0) - Vec{0, 14}, 60, Alarm.Alpha(0.7));
  Solid(canvas, Path::Arc(plinth.At(0.5, 0) - Vec{0, 5}, 28, 24, 180, 360).Close(), Alarm);
}

// A ragged opening, with the torn slats curled back round it and the night outside.
void Breach(Canvas& canvas) {
  const Path hole = Path::Svg(
      "M46 275 L58 232 L34 206 L56 176 L30 130 L62 112 L52 66 L92 70 L108 26 L142 48 L178 20 "
      "L194 62 L240 56 L230 104 L266 128 L238 160 L262 204 L234 226 L252 275 Z");
  canvas.Soft(hole, Black.Alpha(0.6), 22);
  // The stops at 0.7 and 0.71 almost coincide and make a hard horizon at about y 199. The stars
  // further down are kept between y 30 and 160, above it.
  canvas.Inked(hole, Paint::Vertical(20, 275, {{0, 0x141838}, {0.7, 0x405890}, {0.71, 0x202848}, {1, 0x586880}}), 8,
               Aluminium);
  // A thinner dark line on the same path splits the pale rim, and sharp corners keep the tears
  // pointed.
  canvas.Stroke(hole, Gunmetal.Shade(0.6), 2.5, Corners::Sharp);
  canvas.Clipped(hole, [&] {
    Scatter(canvas, {40, 30, 220, 130}, 30, 2, White);
    canvas.Soft(Path::Ellipse({146, 270}, 120, 44), Color(0xd8d0c8, 0.7), 24);
  });
  for (const Rect& scrap : {Rect{20, 254, 48, 22}, Rect{228, 248, 54, 28}, Rect{276, 262, 26, 14}}) {
    Solid(canvas, Lump(scrap, 0.35), Gunmetal.Light(0.2));
  }
}

// The shutter of the first floor as a scene's actor: cut from that floor's picture, shut and then broken through.
void PaintBreakableShutter(Canvas& canvas) {
  constexpr Vec Place{0, 75};
  const Rect shutter{0, 0, Npc16Cells[0].width, Npc16Cells[0].height};
  // A whole floor is painted, lighting and reflection included, only to cut the shutter out of it;
  // drawn on its own, the shutter would lack the room's light.
  Canvas floor(AreaWidth(701), ViewHeight);
  // Hung from y 75, this length brings the lower edge down to WallFoot, so the shutter is shut.
  PaintResearchFloor(floor, WallFoot - Place.y);
  canvas.Draw(floor, shutter.Moved(Place), shutter);
  // The second cell starts from the same shut shutter. The clip keeps the soft shadow of the hole
  // from spilling into the first cell.
  canvas.At({Npc16Cells[1].imageX, 0}, [&] {
    canvas.Draw(floor, shutter.Moved(Place), shutter);
    canvas.Clipped(shutter, [&] { Breach(canvas); });
  });
}

}  // namespace

void AddLaboratory(Gallery& gallery) {
  // A shutter of 205 leaves the lowest 76 of the 281-high entrance open.
  AddFront(gallery, 701, [](Canvas& canvas) { PaintResearchFloor(canvas, 205); });
  AddFront(gallery, 702, PaintFactoryFloor);
  AddFront(gallery, 703, PaintDeepestFloor);
  AddFront(gallery, 704, PaintArena);
  gallery.Add("Image/npc/npcwall", 2 * Npc16Cells[0].width, Npc16Cells[0].height, PaintBreakableShutter);
  AddBackdrop(gallery, "bg0705", ViewWidth, PaintDoctorsRoom);
  // Each hatch sheet goes with the floor of the same number, 702 here and 703 below, whose
  // backdrop paints the housing round it. A frame is exactly as large as `Hatch`, so the two fit
  // together.
  AddFrames(gallery, "bg0702anime", Hatch.width, Hatch.height, 1, HatchFrames,
            [](Canvas& canvas, int frame) { PaintHatch(canvas, frame, WaitingDolls); });
  AddFrames(gallery, "bg0703anime", Hatch.width, Hatch.height, 1, HatchFrames,
            [](Canvas& canvas, int frame) { PaintHatch(canvas, frame, GiantsEye); });
}

}  // namespace dolgaran::painter::scenery
