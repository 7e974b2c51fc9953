// Stage 6 from outside: the gate and the garden of the Oshiro mansion, by moonlight.
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Limestone = 0xdcd0c0;
constexpr Color Brick = 0xa86058;
constexpr Color WroughtIron = 0x383850;
constexpr Color Moonlight = 0x7880bc;
constexpr Color NightAir = 0x242c64;

// The animated cascade, as the game places it.
constexpr Rect Cascade{821, 44, 248, 290};
constexpr int CascadeFrames = 3;

// Bars stand in the middle of 15 unit slots, which is why `i` starts at a half; a 270 wide area
// gets 18. A positive `rise` lifts the tips along a half sine, highest in the centre, and also
// turns the rings gold. The cross rails stay level whatever the rise. An area narrower than 15
// gets rails without bars.
void Railings(Canvas& canvas, const Rect& area, double rise = 0) {
  const int bars = area.width / 15;
  for (double i = 0.5; i < bars; ++i) {
    const Vec tip = area.At(i / bars, 0) - Vec{0, rise * std::sin(i / bars * std::numbers::pi)};
    Post(canvas, {tip.x - 1.5, tip.y, 3, area.Bottom() - tip.y}, WroughtIron);
    Solid(canvas, Path::Star(tip, 2, 10, 3.5), Gilt);
    for (const double y : {area.y + 30, area.Bottom() - 20})
      canvas.Stroke(Path::Circle({tip.x + 7.5, y}, 5.5), rise > 0 ? Gilt : WroughtIron, 1.6);
  }
  for (const double y : {area.y + 20, area.y + 37, area.Bottom() - 30, area.Bottom() - 13})
    Rail(canvas, {area.x, y, area.width, 3}, WroughtIron);
}

void Pier(Canvas& canvas, double x, double width, double height) {
  const Rect body = Standing({x, WallFoot + 6}, width, height);
  Block(canvas, body, Limestone, 0);
  Bricks(canvas, body.Inset(1), Brick, {22, 10});
  // Stone bands repeat every 44 but stop short of the plinth. A pier 240 high has them at 22, 66,
  // 110 and 154 below its top; the next, at 198, would run into the plinth, which starts at 196.
  for (double y = body.y + 22; y < body.Bottom() - 50; y += 44) Box(canvas, {body.x - 2, y, width + 4, 13}, Limestone);
  Box(canvas, Standing(body.At(0.5, 1), width + 12, 44), Limestone.Shade(0.15));
  ShadeBelow(canvas, {body.x, body.y + 10, width, 18});
  Box(canvas, {body.x - 9, body.y, width + 18, 12}, Limestone);
}

// The origin is the lamp's foot, with the flame 24 above it. Callers that hold the position of the
// light must add 24 to `y` to get here. It is called after Illuminate so that the night tint
// doesn't dull the glow.
void CarriageLamp(Canvas& canvas, Vec foot) {
  canvas.At(foot, [&] {
    canvas.Glow({0, -24}, 70, CandleLight.Alpha(0.6));
    canvas.Inked(Path::Svg("M-8 -8 L-13 -38 H13 L8 -8Z"), Paint::Radial({0, -22}, 20, White, 0xffc060), 2, WroughtIron);
    canvas.Stroke(Path::Svg("M-3 -8 L-5 -38 M3 -8 L5 -38"), WroughtIron.Alpha(0.6), 1);
    Solid(canvas, Path::Svg("M-17 -38 Q-4 -44 0 -56 Q4 -44 17 -38Z M-9 -8 H9 L3 -3 L8 0 H-8 L-3 -3Z"), WroughtIron);
  });
}

void LitWindow(Canvas& canvas, const Rect& area, bool lit) {
  canvas.Inked(Arched(area), lit ? Paint::Vertical(area.y, area.Bottom(), 0xffe8a8, 0xf0a050) : Paint(0x303c78),
               area.width / 12, 0x9890b8);
  canvas.Stroke(Grid(area, 2, 3), 0x544870, area.width / 18);
  if (lit) canvas.Glow(area.Center(), area.height, CandleLight.Alpha(0.22));
}

// The house from across the lawn.
void DistantHouse(Canvas& canvas, Vec foot) {
  const Rect wings = Standing(foot, 560, 170);
  const Rect middle = Standing(foot, 150, 205);
  Distant(canvas, NightAir.Alpha(0.56), [&](Canvas&) {
    // Paints one block of the house: chimneys first, so that the roof hides their lower parts,
    // then a tapering roof with brickwork clipped to it, then walls and cornice. It runs for the
    // wings before the middle, which has to overlap them.
    const auto storeys = [&](const Rect& walls, double roofHeight) {
      for (const double at : {0.14, 0.86}) Box(canvas, Standing(walls.At(at, 0), 14, roofHeight + 14), Brick);
      const Path roof = Path::Polygon({walls.At(0, 0) - Vec{8, 0}, walls.At(0, 0) + Vec{20, -roofHeight},
                                       walls.At(1, 0) - Vec{20, roofHeight}, walls.At(1, 0) + Vec{8, 0}});
      canvas.Clipped(roof, [&] { Bricks(canvas, roof.Bounds(), 0x7c58a8, {9, 6}); });
      Bricks(canvas, walls, Limestone, {26, 11});
      Moulding(canvas, {walls.x - 6, walls.y, walls.width + 12, 16}, Limestone);
    };
    storeys(wings, 40);
    canvas.Soft(middle.Moved({14, 8}), ShadowTone.Alpha(0.5), 8);
    // The dome's flat base lies 28 above the walls of the middle block. The 32 high roof painted
    // next covers that edge, so the dome has to come first.
    Solid(canvas,
          Path::Arc(middle.At(0.5, 0) - Vec{0, 28}, 46, 50, 180, 360).Close() +
              Path::Star(middle.At(0.5, 0) - Vec{0, 82}, 2, 18, 3),
          Gilt);
    storeys(middle, 32);
  });
  Random random = RandomAt(foot);
  // Two rows of 13 bays, with `i % 13` as the column and `i / 13` as the row. Columns 4 and 8 stay
  // empty, because their windows would crowd the edges of the middle block; that leaves 22.
  // Painting them after the haze keeps the lit panes bright.
  for (int i = 0; i < 26; ++i) {
    const Rect bay = Cell({wings.x, wings.y + 20, wings.width, 130}, i % 13, 13, i / 13, 2);
    if (std::abs(i % 13 - 6) != 2) LitWindow(canvas, bay.Inset(11, 11), random.Chance(0.7));
  }
}

void DistantTrees(Canvas& canvas, double top) {
  Distant(canvas, NightAir.Alpha(0.62), [&](Canvas&) {
    Random random = RandomAt({canvas.Width(), top});
    for (double x = 10; x < canvas.Width(); x += random.Range(50, 150))
      Conifer(canvas, {x, top + 60}, random.Range(80, 140), DeepLeaves);
    // The solid fill closes everything below the trees down to the bottom of the view. The thicket
    // then hides its hard upper edge at `top + 50`, and is widened by 30 on both sides to keep its
    // ends out of sight.
    canvas.Fill(Band(canvas, top + 50, ViewHeight), DeepLeaves.middle);
    Thicket(canvas, Band(canvas, top, top + 70).Inset(-30, 0), DeepLeaves.Sized(6));
  });
}

void GuardBooth(Canvas& canvas, const Rect& body) {
  Block(canvas, body, 0x485070, 0);
  Planks(canvas, body.Inset(1), 0x586488, 26);
  Mounted(canvas, {body.x - 12, body.y - 12, body.width + 24, 34}, 0x28306c, 3);
  canvas.Fill(Text("天帝警備", body.At(0.58, 0) + Vec{0, 5}, 20), 0xc8e8f8);
  GoldStar(canvas, body.At(0, 0) + Vec{14, 6}, 13);
  Mounted(canvas, {body.x + 22, body.y + 150, body.width - 44, 44}, 0xece8dc);
  canvas.Fill(
      Text("セールス・殴りこみ", body.At(0.5, 0) + Vec{0, 163}, 11) + Text("お断り", body.At(0.5, 0) + Vec{0, 181}, 17),
      0xb83038);
}

void BoothWindow(Canvas& canvas, const Rect& pane) {
  canvas.Inked(pane, Paint::Vertical(pane.y, pane.Bottom(), 0xd8f4f8, 0x70a8d0), 3, WroughtIron);
  for (int i = 0; i < 3; ++i) Box(canvas, Standing(pane.At(0.2 + i * 0.3, 1), 28, 24), 0x38507c, 2);
  canvas.Stroke(Grid(pane, 2, 1), WroughtIron, 3);
}

void PaintGate(Canvas& canvas) {
  // The gate is placed from the right edge, so it and its tall piers move with the canvas width.
  // The booth, its window and the two low piers have fixed positions.
  const double gateX = canvas.Width() - 452;
  Paving(canvas, {.color = 0xa8a0a8, .width = 44, .rows = 9, .stagger = 0.5});
  canvas.Stroke(Path::Arc({gateX, WallFoot}, 250, 84, 0, 180) + Path::Arc({gateX, WallFoot}, 226, 72, 0, 180),
                Limestone.Alpha(0.5), 5);
  const Rect gate = Standing({gateX, WallFoot}, 270, 250);
  // The drive narrows from the full gate width to about a quarter of it, to suggest distance. It
  // goes down before the gate so that it shows between the bars.
  canvas.Fill(Path::Polygon({gate.At(0, 1), gate.At(0.38, 0.8), gate.At(0.62, 0.8), gate.At(1, 1)}),
              Paint::Vertical(300, WallFoot, Limestone.Alpha(0.2), Limestone.Shade(0.2)));
  // Both runs stop 40 short of the gate, where the 84 wide piers painted later cover their ends.
  // The right one is deliberately long enough to pass the canvas edge: it starts 277 from that
  // edge and is 300 wide.
  for (const Rect run : {Rect{0, 140, gate.x - 40, 140}, Rect{gate.Right() + 40, 140, 300, 140}}) {
    Thicket(canvas, {run.x, 226, run.width, 70}, DeepLeaves);
    Railings(canvas, run);
    Bricks(canvas, {run.x, 280, run.width, WallFoot - 280}, Limestone.Shade(0.1), {58, 25});
    Mounted(canvas, {run.x, 272, run.width, 11}, Limestone);
    Ivy(canvas, {run.x + 120, 274, 110, 64}, DeepLeaves);
  }
  Railings(canvas, gate, 56);
  Post(canvas, {gateX - 4, 52, 8, 304}, WroughtIron);
  Tube(canvas, Path::Circle({gateX, 196}, 44), Gilt, 5);
  Solid(canvas, Path::Circle({gateX, 196}, 37), 0x68388c);
  canvas.Inked(Text("麗", {gateX, 196}, 48), Gilt.Light(0.3), 1, Gilt.Shade(0.6));
  WallFootShadow(canvas);

  // The first entry lights the guard booth and has no lantern of its own. Piers' lights are
  // appended after it, and the last loop relies on that order by starting at 1.
  std::vector<Lamp> lamps{{{300, 220}, 150, 0xa8dcf8}};
  for (const double x : {80.0, 1140.0}) Pier(canvas, x, 56, 240);
  for (const double x : {gate.x - 42, gate.Right() + 42}) Pier(canvas, x, 84, 290);
  // The heights 98 and 48 differ by 50, just as the piers do at 240 and 290. Change a pier's
  // height and its light has to move by the same amount, or the lantern will leave the cap.
  for (const Vec at : {Vec{80, 98}, Vec{1140, 98}, Vec{gate.x - 42, 48}, Vec{gate.Right() + 42, 48}})
    lamps.push_back({at, 230, CandleLight});
  Mounted(canvas, Rect::Around({gate.Right() + 42, 190}, 40, 84), 0x302838);
  canvas.Fill(VerticalText("大城", {gate.Right() + 42, 190}, 28, 6), Gilt.Light(0.3));
  GuardBooth(canvas, Standing({300, WallFoot + 12}, 150, 226));
  for (const double x : {gate.x - 112, gate.Right() + 116}) {
    Canopy(canvas, Rect::Around({x, 290}, 60, 44), SummerLeaves.Sized(6));
    Scatter(canvas, Rect::Around({x, 288}, 44, 28), 14, 9, 0xf04870);
    Urn(canvas, {x, WallFoot + 14}, 66, Limestone);
  }
  Scatter(canvas, Band(canvas, WallFoot + 8, 420), 70, 5, 0xc85070);

  // Everything painted so far takes the moonlight and the lamps' light. The booth window and
  // lanterns follow because they shine themselves and should keep their full colour.
  Illuminate(canvas, Moonlight, lamps);
  BoothWindow(canvas, {242, 186, 116, 84});
  for (std::size_t i = 1; i < lamps.size(); ++i) CarriageLamp(canvas, lamps[i].at + Vec{0, 24});
}

void Topiary(Canvas& canvas, double x) {
  Post(canvas, Standing({x, 330}, 6, 150), 0x705040);
  // Each Vec holds a ball's centre height and its width, not a point: the lowest is centred at 282
  // and is 74 wide by about 63 high.
  for (const Vec ball : {Vec{282, 74}, Vec{222, 56}, Vec{176, 38}})
    Canopy(canvas, Rect::Around({x, ball.x}, ball.y, ball.y * 0.85), SummerLeaves.Sized(5));
  Block(canvas, Standing({x, WallFoot + 12}, 54, 44), Limestone, 4);
}

void RoseArch(Canvas& canvas, double x) {
  const Rect arch = Standing({x, WallFoot}, 170, 270);
  for (const double inset : {0, 16}) Tube(canvas, Arched(arch.Inset(inset, inset / 2)), WroughtIron, 4);
  // Eleven sprays, 18 degrees apart, follow the upper half circle from left to right. The centre
  // lies 85 below the top, half the arch's width of 170, so the flowers keep to its curve.
  for (double angle = 180; angle <= 360; angle += 18) {
    const Rect spray = Rect::Around(Vec{x, arch.y + 85} + Vec::Polar(angle, 80), 46, 42);
    Canopy(canvas, spray, SummerLeaves.Sized(6));
    Scatter(canvas, spray.Inset(6), 7, 9, 0xf04870);
  }
  // The two offsets mirror each other: a strip 34 wide reaches 10 outside and 24 inside the arch
  // on either side.
  for (const double side : {arch.x - 10, arch.Right() - 24}) {
    Ivy(canvas, {side, 170, 34, 180});
    Scatter(canvas, {side, 180, 34, 130}, 16, 8, 0xf04870);
  }
}

// The lady of the house, in gold, pointing her fan at the future.
void Statue(Canvas& canvas, double x) {
  Pedestal(canvas, {x, WallFoot + 12}, 96, 110, Limestone);
  canvas.Fill(Text("わたくし", {x, 312}, 15), Limestone.Shade(0.6));
  // The pedestal stands at `WallFoot + 12` and is 110 high, so its top is at `WallFoot - 98`. With
  // the origin there, zero is the hem of the dress and the figure rises through negative `y`.
  canvas.At({x, WallFoot - 98}, [&] {
    Solid(canvas, Path::Svg("M-34 0 C-24 -40 -22 -80 -9 -112 L-17 -146 Q0 -154 17 -146 L10 -112 C22 -80 26 -36 44 0Z"),
          Gilt);
    canvas.Stroke(Path::Svg("M-3 -104 Q-8 -50 -16 -4 M4 -104 Q8 -50 18 -4 M-9 -112 H10"), Gilt.Shade(0.4), 1.5);
    Tube(canvas, Path::Svg("M-16 -143 L-34 -122 L-13 -108 M16 -143 L38 -150 L50 -176"), Gilt, 8);
    Solid(canvas, Path::Arc({50, -176}, 30, 30, 230, 350).LineTo({50, -176}).Close(), Gilt);
    Solid(canvas, Path::Ellipse({0, -168}, 12, 15), Gilt);
    // Curls alternate left and right in four rows 8 apart. Integer division gives each pair the
    // same row and width, from 7 at the top down to 4.
    for (int curl = 0; curl < 8; ++curl)
      Solid(canvas, Path::Ellipse({curl % 2 == 0 ? -15 : 15, -172 + curl / 2 * 8}, 7 - curl / 2, 4.5), Gilt);
    Solid(canvas, Path::Svg("M-15 -172 Q-14 -190 2 -187 Q16 -186 15 -172 Q2 -182 -15 -172Z"), Gilt);
  });
}

void Gazebo(Canvas& canvas, double x) {
  // Painted from back to front: shaded rear columns, furniture, front columns, then the roof. The
  // furniture has to stay between the two sets of columns to appear inside.
  for (const double offset : {-60, 60}) Column(canvas, x + offset, 128, 16, Limestone.Shade(0.3), Limestone.Shade(0.3));
  HighBackedChair(canvas, {x - 34, WallFoot}, 0x9058b0);
  BanquetTable(canvas, Standing({x + 30, WallFoot + 4}, 90, 70), 0xf0e8e8);
  Urn(canvas, {x + 30, WallFoot - 72}, 28, White);
  for (const double offset : {-124, 124}) Column(canvas, x + offset, 124, 24, Limestone, Limestone);
  const Path dome = Path::Arc({x, 100}, 140, 80, 180, 360).Close();
  Solid(canvas, dome + Path::Star({x, 16}, 2, 16, 5), 0x68a898);
  // Half ellipses of equal height but smaller width read as ribs curving round the dome. The
  // moulding afterwards covers the dome's flat edge and the front columns' tops.
  for (const double radius : {30, 72, 110}) canvas.Stroke(Path::Arc({x, 100}, radius, 80, 180, 360), 0x386868, 1.5);
  Moulding(canvas, {x - 152, 98, 304, 26}, Limestone);
}

void Rockery(Canvas& canvas) {
  // Everything here hangs on the centre of Cascade, 945, so the rocks stay lined up with the
  // animated water, which isn't painted into this picture.
  const double x = Cascade.Center().x;
  Tree(canvas, {x - 190, 330}, {x - 330, 10, 250, 170}, MapleLeaves);
  Rubble(canvas, {x - 130, 52, 260, 290}, 0x687080, 44);
  Random random = RandomAt(Cascade.Center());
  // Seven rows of boulders flank the water. They start about 123 from the centre and end about 174
  // away, larger as they descend, so the gap widens with the falling sheet.
  for (double y = 26; y < 300; y += 42) {
    for (const double side : {-1, 1})
      Boulder(canvas, Rect::Around({x + side * (118 + y * 0.2 + random.Spread(8)), y + 36}, 90 + y * 0.16, 84),
              Varied(0x9898a4, random, 0.15));
  }
  for (const Vec root : {Vec{-130, 130}, Vec{150, 200}, Vec{-170, 270}, Vec{124, 70}})
    Fronds(canvas, root + Vec{x, 0}, 44, SummerLeaves);
  canvas.Fill(Path::RoundRect({x - 220, 318, 440, 40}, 14), Paint::Vertical(318, 350, 0x88d8e8, 0x3880b0));
  for (const Vec koi : {Vec{-160, 336}, Vec{-70, 342}, Vec{60, 341}, Vec{164, 334}}) {
    canvas.Fill(Path::Svg("M-16 0 Q-4 -7 10 0 L17 -4 V4 L10 1 Q-4 6 -16 0Z").Moved(koi + Vec{x, 0}), White);
    canvas.Fill(Path::Ellipse(koi + Vec{x - 4, -0.5}, 6, 2.6), 0xf05830);
  }
  for (double kerb = x - 236; kerb < x + 230; kerb += 59) Block(canvas, {kerb, 352, 58, 16}, Limestone, 4);
}

void Facade(Canvas& wall) {
  Bricks(wall, wall.Bounds(), Limestone, {64, 26});
  Moulding(wall, {0, 24, EndWallLength, 28}, Limestone);
  GrandDoor(wall, 170, 0x70384c, Limestone.Light(0.3));
  for (const double x : {38, 298}) Sconce(wall, {x, 160});
}

void PaintGarden(Canvas& canvas) {
  Paving(canvas, {.color = 0xc0b4b0, .width = 110, .rows = 5, .second = Color(0x886878, 0.2)});
  canvas.Fill(Band(canvas, 300, WallFoot), DeepLeaves.dark);
  Thicket(canvas, Band(canvas, 250, 340).Inset(-30, 0), DeepLeaves);
  Scatter(canvas, Band(canvas, 268, 320), 420, 7, 0xf088a8);
  // Each Vec is a start and a length. The gaps belong to what is painted next: 290 to 470 takes
  // the rose arch, 710 to 1180 the rockery and 1680 to 1940 the middle of the gazebo.
  for (const Vec run : {Vec{0, 290}, Vec{470, 240}, Vec{1180, 500}, Vec{1940, 380}})
    Balustrade(canvas, {run.x, 288, run.y, 70}, Limestone);
  WallFootShadow(canvas);
  RoseArch(canvas, 380);
  Rockery(canvas);
  Statue(canvas, 1400);
  Gazebo(canvas, 1810);
  for (const double x : {60, 1290, 1510, 2060, 2240}) Topiary(canvas, x);
  std::vector<Lamp> lamps;
  for (const double x : {200, 590, 1200, 1600, 2150}) {
    Post(canvas, Standing({x, WallFoot}, 7, 220), WroughtIron);
    Post(canvas, Standing({x, WallFoot + 12}, 18, 60), WroughtIron, 5);
    lamps.push_back({{x, 114}, 220, CandleLight});
  }
  Scatter(canvas, Band(canvas, WallFoot + 12, 440), 160, 5, 0xd06888);
  EndWall(canvas, Side::Right, 180, Facade);

  // The copy adds four lights that have no visible lantern, for the water, statue, gazebo and end
  // wall. Keeping `lamps` separate means the final loop hangs lanterns on the five posts alone.
  std::vector<Lamp> floodlit = lamps;
  floodlit.insert(floodlit.end(), {{{945, 260}, 240, 0x88d0f0},
                                   {{1400, 180}, 130, 0xfff0c8},
                                   {{1810, 200}, 150, CandleLight},
                                   {{2400, 200}, 220, CandleLight}});
  Illuminate(canvas, Moonlight, floodlit);
  for (const Lamp& lamp : lamps) CarriageLamp(canvas, lamp.at + Vec{0, 24});
}

// `phase` runs from 0 to 1 while each streak falls to where the next one was.
void PaintCascade(Canvas& canvas, double phase) {
  constexpr double Period = 66;
  const Path sheet = Path::Svg("M70 14 Q124 2 178 14 C190 60 196 180 204 282 H44 C52 180 58 60 70 14Z");
  canvas.Fill(sheet, Paint::Vertical(0, 282, Color(0x4070b8, 0.8), Color(0x80bce4, 0.85)));
  // The fixed seed gives every frame the same streaks and puffs, leaving `phase` as the sole
  // difference. The number and order of draws mustn't depend on `phase`, or the water would jump
  // between frames.
  Random random(6);
  canvas.Clipped(sheet, [&] {
    for (int streak = 0; streak < 54; ++streak) {
      const double aside = random.Spread(1), start = random.Range(0, Period), length = random.Range(24, 60),
                   width = random.Range(1.5, 5);
      // Spreads a streak sideways in step with the sheet: half of it is 56 wide at the top and
      // about 80 at 282, so streaks fan out as they fall.
      const auto at = [&](double y) { return Vec{124 + aside * (56 + y * 0.085), y}; };
      // Starting up to two periods above the sheet keeps its top supplied. With `start` 10, phase
      // 0 gives -122, -56, 10 and so on, and phase 1 would give -56, 10 and so on. The missing
      // streak at -122 is at most 60 long and ends above the picture, so the loop closes without a
      // seam.
      for (double y = start + (phase - 2) * Period; y < 290; y += Period) {
        canvas.Fill(Path::Brush({at(y), at(y + length)}, width),
                    streak % 3 == 0 ? Color(0x3868b0, 0.4) : White.Alpha(0.36));
      }
    }
  });
  canvas.Stroke(Path::Svg("M71 14 Q124 2 177 14"), White.Alpha(0.7), 3);
  canvas.Soft(Path::Ellipse({124, 262}, 92, 14), White.Alpha(0.6), 9);
  for (int puff = 0; puff < 60; ++puff) {
    // Each puff has its own offset in the cycle, and the sine returns to its start when `phase`
    // grows by 1, so the foam loops with the streaks. Radii swing between 3.5 and 8.5.
    const double swell = std::sin((phase + random.Range(0, 1)) * 2 * std::numbers::pi);
    canvas.Fill(Path::Circle(random.In({30, 268, 188, 12}) - Vec{0, swell * 3}, 6 + swell * 2.5), Color(0xe8f8ff, 0.7));
  }
}

}  // namespace

void AddMansionGrounds(Gallery& gallery) {
  AddFront(gallery, 601, PaintGate);
  AddBackdrop(gallery, "bg06012", BackWidth(601), [](Canvas& canvas) {
    // The house goes first so that the trees can hide its foot; the garden's backdrop keeps the
    // same order, with hills behind both.
    DistantHouse(canvas, {600, 310});
    DistantTrees(canvas, 290);
  });
  AddFront(gallery, 602, PaintGarden);
  AddBackdrop(gallery, "bg06022", BackWidth(602), [](Canvas& canvas) {
    Distant(canvas, NightAir.Alpha(0.75), [](Canvas& far) { Hills(far, Band(far, 150, 300), 0x486888, 0x8898c8, 5); });
    DistantHouse(canvas, {1330, 290});
    DistantTrees(canvas, 226);
  });
  // Three frames take phases 0, 1/3 and 2/3. Phase 1 is left out because it would repeat the first
  // frame and make the water pause. The factor 1.0 prevents integer division, which would turn
  // each phase into 0.
  AddFrames(gallery, "bg0602anime", Cascade.width, Cascade.height, CascadeFrames, 1,
            [](Canvas& canvas, int frame) { PaintCascade(canvas, 1.0 * frame / CascadeFrames); });
  // The grounds once more, from the windows upstairs.
  AddBackdrop(gallery, "bg06042", BackWidth(604), [](Canvas& canvas) {
    // Painted from far to near: sky, stars, moon, cloud, skyline, then trees across the skyline's
    // foot.
    canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 260, 0x141848, 0x5058a0));
    Stars(canvas, Band(canvas, 0, 200), 260);
    Sun(canvas, {640, 120}, 22, 0xa8b8f8);
    Cirrus(canvas, Band(canvas, 90, 200), Color(0x8890d0, 0.5));
    Skyline(canvas, Band(canvas, 196, 270), 0x283068, 0x484c94, 0.3);
    DistantTrees(canvas, 266);
  });
}

}  // namespace dolgaran::painter::scenery
