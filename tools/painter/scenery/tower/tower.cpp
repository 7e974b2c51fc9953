// Stage 9: Tentei Tower, from its forecourt to the hundredth floor. The town sinks away outside until it is gone.
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"
#include "stagedata/area_widths.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color BlackMarble = 0x3c4064;
constexpr Color IceBlue = 0xa8dcf4;
constexpr Color PaleStone = 0xc4c8d8;
constexpr Color Haze = 0xccd0e4;
constexpr Color Sunlight = 0xffe4b0;

// The upper floors share the overlay that holds the gleam of their glass, and so one row of windows.
constexpr Rect Glazing{200, 44, 1800, 280};
// Each bay is 300 wide, so the piers or columns that bound them stand at 200, 500 and so on to
// 2000: seven for six bays.
constexpr int Bays = 6;

void MarbleWall(Canvas& canvas, const Rect& area, Color stone) {
  Marble(canvas, area, stone);
  // The number of joints follows the area's size, which keeps slabs on large walls near 90 by 80
  // pixels.
  canvas.Stroke(Grid(area, area.width / 90, area.height / 80), stone.Shade(0.5).Alpha(0.7), 1);
  Rail(canvas, {area.x, area.Bottom() - 12, area.width, 4}, Gilt);
}

// A square pier with a strip of light let into it.
void LitPier(Canvas& canvas, double x, Color stone) {
  // The height is 2 more than the foot's distance from the top, so the pier starts at y -2 and its
  // upper edge never shows.
  const Rect body = Standing({x, WallFoot + 8}, 54, WallFoot + 10);
  Block(canvas, body, stone, 0);
  Marble(canvas, body.Inset(1), stone);
  const Rect strip{x - 2, 60, 4, 250};
  // The blurred halo is 5 pixels larger than the strip and must lie beneath it, or it would dull
  // the crisp line of light.
  canvas.Soft(strip.Inset(-5), IceBlue.Alpha(0.6), 7);
  canvas.Fill(strip, IceBlue.Light(0.6));
  for (const double y : {40, 334}) Box(canvas, {body.x - 3, y, body.width + 6, 7}, Gilt);
}

void CutWindows(Canvas& canvas, const Rect& area, int columns) {
  // Erasing leaves real holes through which the backdrop layers show. It takes away whatever is
  // already there, so windows are cut after the wall and before anything that stands in front of
  // them.
  canvas.Blended(Blend::Erase, [&] { canvas.Fill(area, Black); });
  Tube(canvas, Grid(area, columns, 1) + Path::Line(area.At(0, 0.2), area.At(1, 0.2)) + area, BlackMarble.Light(0.2), 4);
}

void Soffit(Canvas& canvas, Color color) {
  Box(canvas, Band(canvas, -2, 36), color);
  Rail(canvas, Band(canvas, 34, 39), Gilt);
  for (double x = 50; x < canvas.Width(); x += 100) {
    canvas.Glow({x, 22}, 30, IceBlue.Alpha(0.6));
    canvas.Fill(Path::Ellipse({x, 22}, 11, 3), White);
  }
}

void StairsAt(Canvas& canvas, Side side) {
  EndWall(canvas, side, 124, [](Canvas& wall) {
    MarbleWall(wall, wall.Bounds(), BlackMarble.Light(0.15));
    Soffit(wall, BlackMarble);
    // The same doorway grown by 8 on each side. It must precede the stairway, which then leaves
    // only the rim visible; keep both DoorAt calls alike.
    Mounted(wall, DoorAt(160, 170).Inset(-8), Gilt);
    Stairway(wall, DoorAt(160, 170), PaleStone.Shade(0.3), PaleStone, IceBlue);
    LightBox(wall, Rect::Around({160, 92}, 150, 30), "非常階段", 0x208858, White);
  });
}

// What a polished floor mirrors of the windows is the sky, which is not on this layer.
void Polish(Canvas& canvas, double strength) {
  // Works on a copy: a sky gradient goes down first and the layer is drawn over it, so the cut
  // windows show sky before the mirroring. Call it after everything that should be reflected; what
  // is painted later has no mirror image.
  Canvas room(canvas.Width(), canvas.Height());
  room.Fill(room.Bounds(), Paint::Vertical(100, WallFoot, 0x8cbce0, 0xffe8c8));
  room.Draw(canvas);
  Reflect(room, strength, 0, WallFoot + 10);
  const Rect floor = Band(canvas, WallFoot + 10, ViewHeight);
  canvas.Draw(room, floor, floor);
}

void Lift(Canvas& canvas, double x) {
  const Rect doors = DoorAt(x, 116);
  Mounted(canvas, doors.Inset(-9), Gilt.Shade(0.2));
  for (int i = 0; i < 2; ++i) Post(canvas, Cell(doors, i, 2), Gilt);
  canvas.Stroke(Path::Star(doors.At(0.5, 0.25), 5, 34, 14) + doors.Inset(10), Gilt.Shade(0.4), 1.5);
  Recess(canvas, doors);
  LightBox(canvas, Rect::Around({x, doors.y - 28}, 70, 22), "- - -", 0x201828, 0xff8060);
  Sign(canvas, Rect::Around({x, 268}, 92, 36), "点検中", 0xf0c840);
  for (const double side : {-52, 52}) TrafficCone(canvas, {x + side, WallFoot + 16});
}

void Planter(Canvas& canvas, double x) {
  Fronds(canvas, {x, 316}, 78, DeepLeaves);
  Fronds(canvas, {x, 320}, 52, SummerLeaves);
  // The box comes last because it stands in front of both layers of leaves.
  Block(canvas, Standing({x, WallFoot + 14}, 60, 54), PaleStone, 4);
}

void Armillary(Canvas& canvas, Vec foot) {
  const Vec center = foot - Vec{0, 160};
  Pedestal(canvas, foot, 70, 90, BlackMarble);
  Tube(canvas, Path::Line(foot - Vec{0, 90}, center), Gilt, 6);
  Solid(canvas, Path::Circle(center, 18), IceBlue);
  // An ellipse looks the same after half a turn, so three tilts 60 degrees apart are evenly
  // spread. The outer ring of radius 62 around a centre 160 up ends 98 above the foot and clears
  // the 90-high pedestal.
  for (const double tilt : {-25, 35, 95})
    Tube(canvas, Path::Ellipse({}, 60, 20).Transformed(Transform::At(center).Rotate(tilt)), Gilt, 3.5);
  Tube(canvas, Path::Circle(center, 62), Gilt, 5);
}

void PaintLobby(Canvas& canvas) {
  MarbleWall(canvas, Band(canvas, 0, WallFoot), BlackMarble.Light(0.12));
  Paving(canvas, {.color = PaleStone.Shade(0.22), .width = 120, .rows = 4, .second = BlackMarble.Alpha(0.3)});
  // Both openings are cut before the piers, the sofa and the armillary are painted, since these
  // stand in front of the glass and would lose their overlap to the erasing.
  CutWindows(canvas, {250, 44, 480, 296}, 5);
  CutWindows(canvas, {1190, 44, 150, 296}, 2);
  WallFootShadow(canvas);
  Soffit(canvas, BlackMarble);
  canvas.Glow({960, 130}, 190, IceBlue.Alpha(0.5));
  GoldStar(canvas, {960, 128}, 72);
  canvas.Inked(Text("TENTEI TOWER", {960, 226}, 28, Align::Center, 5), Gilt.Light(0.3), 1, BlackMarble);
  const Rect desk = Standing({960, WallFoot + 14}, 320, 88);
  Block(canvas, desk, PaleStone, 10);
  Marble(canvas, desk.Inset(2), PaleStone.Light(0.4));
  canvas.Fill(Text("争いのない世界へ", desk.Center(), 22, Align::Center, 6), BlackMarble);
  Sign(canvas, {1040, 256, 60, 22}, "受付", BlackMarble, White);
  for (const double x : {1470, 1660}) Lift(canvas, x);
  for (const double x : {250, 760, 1160, 1364}) LitPier(canvas, x, BlackMarble);
  Sofa(canvas, {410, WallFoot + 14}, 3, 0x485890);
  Armillary(canvas, {630, WallFoot + 14});
  Planter(canvas, 1264);
  Polish(canvas, 0.42);
  // Added after Polish, so the end walls are not mirrored in the floor.
  EndWall(canvas, Side::Left, 208, [](Canvas& wall) {
    MarbleWall(wall, wall.Bounds(), BlackMarble.Light(0.15));
    Soffit(wall, BlackMarble);
    // This doorway is filled with painted daylight instead of being erased, so it needs no
    // backdrop behind it.
    wall.Fill(DoorAt(170, 230), Paint::Vertical(130, WallFoot, IceBlue, Sunlight));
    WindowFrame(wall, DoorAt(170, 230), Gilt, 2);
  });
  StairsAt(canvas, Side::Right);
  for (const double x : {380, 600, 1270}) Pool(canvas, {x + 40, 410}, 190, Sunlight.Alpha(0.3));
}

void Workstation(Canvas& canvas, double x) {
  Chair(canvas, {x - 86, WallFoot + 12}, 0x485890, Aluminium);
  Table(canvas, Standing({x + 10, WallFoot + 14}, 150, 80), PaleStone.Light(0.4), BlackMarble);
  for (const double aside : {-24, 44}) {
    const Rect screen = Rect::Around({x + aside, 254}, 58, 38);
    // The stand reaches up to y 270 and the screen down to 273. Painting the stand first tucks its
    // top behind the screen.
    Post(canvas, Standing({x + aside, 286}, 8, 16), BlackMarble);
    canvas.Inked(screen, 0x284c88, 2.5, BlackMarble);
    // Seeding by position gives each screen its own chart.
    Random random = RandomAt(screen.Center());
    // Steps of 0.14 give six bars, from 0.14 to 0.84 of the width. They rise from 34 pixels down
    // the screen and are at most 28 high, so they stay inside it.
    for (double bar = 0.14; bar < 0.9; bar += 0.14)
      canvas.Fill(Standing(screen.At(bar, 0.9), 5, random.Range(6, 28)), IceBlue);
  }
}

void PaintOfficeFloor(Canvas& canvas) {
  MarbleWall(canvas, Band(canvas, 0, WallFoot), BlackMarble.Light(0.2));
  Paving(canvas, {.color = 0x6878a4, .width = 100, .rows = 5, .second = BlackMarble.Alpha(0.16)});
  // Three windows to a bay, each 100 wide, so that the piers below land on every third bar.
  CutWindows(canvas, Glazing, Bays * 3);
  WallFootShadow(canvas);
  Soffit(canvas, PaleStone.Shade(0.3));
  for (int bay = 0; bay <= Bays; ++bay)
    LitPier(canvas, Glazing.At(1.0 * bay / Bays, 0).x, bay % 3 == 0 ? BlackMarble : PaleStone);
  // Each blind fits the clear space between two piers: 528 to 772 lies between the edges of those
  // at 500 and 800, and the next one between 1700 and 2000.
  Blinds(canvas, {528, 46, 244, 70}, PaleStone);
  Blinds(canvas, {1728, 46, 244, 110}, PaleStone);
  Planter(canvas, 280);
  Sofa(canvas, {400, WallFoot + 14}, 2, 0x485890);
  for (const double x : {660, 1560, 1860}) Workstation(canvas, x);
  // Centred on the middle pier at 1100, with a planter 80 to either side.
  StarBanner(canvas, {1064, 44, 72, 190});
  Planter(canvas, 1020);
  Planter(canvas, 1180);
  Poster(canvas, {1376, 130, 48, 66}, "無争", 0x28306c);
  WallClock(canvas, {800, 110}, 20, 4.7, Gilt);
  for (const Vec foot : {Vec{1320, 0}, Vec{1326, -50}})
    Carton(canvas, Standing(foot + Vec{0, WallFoot + 14}, 66, 46), "極秘");
  Polish(canvas, 0.3);
  StairsAt(canvas, Side::Left);
  StairsAt(canvas, Side::Right);
}

void PaintTopFloor(Canvas& canvas) {
  MarbleWall(canvas, Band(canvas, 0, WallFoot), BlackMarble);
  Paving(canvas, {.color = BlackMarble.Light(0.12), .width = 150, .rows = 3});
  WallFootShadow(canvas);
  for (int bay = 0; bay < Bays; ++bay) {
    const Rect opening = Cell(Glazing, bay, Bays).Inset(36, 4);
    // A gilt arch 7 pixels larger goes down first, and erasing the opening from it leaves just its
    // rim as the frame.
    Solid(canvas, Arched(opening.Inset(-7)), Gilt);
    canvas.Blended(Blend::Erase, [&] { canvas.Fill(Arched(opening), Black); });
    // The centre of the arch's round head, half the opening's width below its top: 114 for a width
    // of 228, which gives y 162.
    const Vec hub = opening.At(0.5, 0) + Vec{0, opening.width / 2};
    Path tracery = Path::Arc(hub, 44, 44, 180, 360) + Path::Line({opening.x, hub.y}, {opening.Right(), hub.y});
    // Five spokes, from 210 to 330 degrees, join the small arc to the frame. The horizontal bar
    // already covers 180 and 360.
    for (double angle = 210; angle < 360; angle += 30)
      tracery += Path::Line(hub + Vec::Polar(angle, 44), hub + Vec::Polar(angle, opening.width / 2));
    Tube(canvas, tracery, Gilt, 3);
    GoldStar(canvas, hub - Vec{0, 18}, 17);
    // Painted after the erasing, or its upper part, from 296 to 320, would be cut away with the
    // glass.
    Balustrade(canvas, {opening.x, 296, opening.width, 62}, PaleStone);
  }
  Moulding(canvas, Band(canvas, -2, 30), BlackMarble);
  for (int bay = 0; bay <= Bays; ++bay) Column(canvas, Glazing.At(1.0 * bay / Bays, 0).x, 30, 44, PaleStone.Light(0.3));
  Armillary(canvas, {1250, WallFoot + 14});
  for (const double x : {650, 1850}) {
    Pedestal(canvas, {x, WallFoot + 14}, 54, 80, BlackMarble);
    Urn(canvas, {x, WallFoot - 66}, 76, 0x3848a0);
  }
  Polish(canvas, 0.45);
  // The rug follows Polish, so it covers the shining floor without taking on reflections itself.
  Rug(canvas, {190, 396, canvas.Width() - 380, 60}, 0x303c88, Gilt);
  StairsAt(canvas, Side::Left);
  EndWall(canvas, Side::Right, 124, [](Canvas& wall) {
    MarbleWall(wall, wall.Bounds(), BlackMarble);
    Moulding(wall, Band(wall, -2, 30), BlackMarble);
    GrandDoor(wall, 160, 0x303878, Gilt);
  });
}

// Lies over the upper floors at half opacity: the gleam on their glass, and the sun that comes through it.
void PaintGlassOverlay(Canvas& canvas) {
  canvas.Fill(Glazing, Paint::Vertical(Glazing.y, Glazing.Bottom(), IceBlue.Alpha(0.3), White.Alpha(0.05)));
  for (int bay = 0; bay < Bays; ++bay) {
    // Uses the same cells as the windows of the upper floors, so the gleam falls on their glass. A
    // change to Glazing or Bays moves all of them together.
    const Rect pane = Cell(Glazing, bay, Bays).Inset(34, 0);
    Gleam(canvas, pane);
    // The mask is clear down to y 200 and full at WallFoot, so the shafts gather strength towards
    // the floor instead of starting with a hard edge at the window.
    canvas.Masked(Paint::Vertical(200, WallFoot, Black.Alpha(0), Black), [&] {
      Shaft(canvas, pane.At(0.45, 0.45), pane.At(0.45, 0) + Vec{170, 520}, 150, 260, Sunlight.Alpha(0.8));
    });
  }
}

// A glass tower that reaches the bottom of the picture.
void Skyscraper(Canvas& canvas, double x, double top, double width, Color glass) {
  // The width is split into a lit face and a darker side, 72 and 28 pixels for a tower of 100,
  // which gives the building its depth. Both run to the bottom of the view, so a caller that wants
  // ground must paint it over them.
  const Rect face{x, top, width * 0.72, ViewHeight - top};
  const Rect flank{face.Right(), top, width * 0.28, face.height};
  Box(canvas, {x + width * 0.2, top - 12, width * 0.4, 13}, PaleStone);
  canvas.Stroke(Path::Line({x + width * 0.3, top - 12}, {x + width * 0.3, top - 40}), 0xd86860, 1.5);
  canvas.Fill(face, Paint::Linear(face.At(0, 0), face.At(1, 0.5), glass.Light(0.5), glass));
  canvas.Fill(flank, glass.Shade(0.35));
  Mottle(canvas, face, {50, 30}, Sunlight.Alpha(0.45));
  canvas.Stroke(Grid(face, width / 14, face.height / 11) + Grid(flank, 3, face.height / 11),
                glass.Shade(0.45).Alpha(0.6), 1.2);
  Box(canvas, {x - 2, top - 2, width + 4, 5}, PaleStone);
}

void Downtown(Canvas& canvas, double highest, double lowest, double gap) {
  // The seed comes from the arguments, so calls with different values get different towers, while
  // the two pictures that use Boulevard show the same ones.
  Random random = RandomAt({highest, gap});
  Distant(canvas, Haze.Alpha(0.25), [&](Canvas& near) {
    // Steps vary from 0.8 to 1.3 of the gap. The smallest gap in use, 190, still gives 152, more
    // than the widest tower of 130, so neighbours do not overlap.
    for (double x = 20; x < near.Width(); x += gap * random.Range(0.8, 1.3)) {
      // Heights are y positions of the roofs, so highest is the smaller number.
      Skyscraper(near, x, random.Range(highest, lowest), random.Range(80, 130),
                 random.Pick({0x6890b8U, 0x8898b0U, 0xb0a098U, 0x68a0a8U}));
    }
  });
}

void Boulevard(Canvas& canvas) {
  Skyline(canvas, Band(canvas, 110, 330), 0x8898b8, Haze);
  Downtown(canvas, 20, 170, 260);
  Distant(canvas, Haze.Alpha(0.25), [](Canvas& near) {
    // Has to follow Downtown: the ground hides the lower parts of its towers. The hedge, in turn,
    // comes after the trees and covers the feet of their trunks at 330.
    near.Fill(Band(near, 320, ViewHeight), PaleStone);
    for (double x = 60; x < near.Width(); x += 170)
      Tree(near, {x, 330}, Rect::Around({x, 232}, 120, 120), GinkgoLeaves.Sized(6));
    Thicket(near, Band(near, 304, 340).Inset(-20, 0), SummerLeaves.Sized(5));
  });
}

void Airship(Canvas& canvas, Vec center) {
  canvas.At(center, [&] {
    // Fins and cabin are painted before the hull, which covers the roots of the fins and the top 4
    // pixels of the cabin. All coordinates are relative to the ship's centre.
    Solid(canvas, Path::Svg("M50 0 L84 -30 H98 L88 0 L98 30 H84Z"), 0x485890);
    Box(canvas, {-24, 24, 44, 13}, 0x485890, 5);
    Solid(canvas, Path::Ellipse({}, 90, 28), 0xe8ecf4);
    GoldStar(canvas, {-48, 0}, 15);
    canvas.Fill(Text("天帝警備", {14, 0}, 20), 0x485890);
  });
}

void BayFromAbove(Canvas& canvas) {
  Sea(canvas, Band(canvas, 226, 300), 0xb0c4d8, 0x5890c0, White.Alpha(0.5));
  Hills(canvas, {-40, 196, 460, 90}, 0x7898a0, Haze, 2);
  Glitter(canvas, {640, 228, 140, 50}, Sunlight);
  Rooftops(canvas, Band(canvas, 272, 380), 11, Haze);
}

void SeaOfClouds(Canvas& canvas) {
  // Starts fully transparent at 250 and is solid from 290, so the cloud floor melts into the sky
  // layer behind it.
  canvas.Fill(Band(canvas, 250, ViewHeight), Paint::Vertical(250, 290, Color(0xe8d8e0, 0), 0xd0c4dc));
  Hills(canvas, {520, 190, 340, 100}, 0x8890bc, 0xf0e0e0);
  Random random(7);
  // Four rows, at y 276, 302, 328 and 354, with clouds 130, 180, 230 and 280 wide. Going
  // downwards, each row covers the one behind it and looks nearer.
  for (double y = 276, width = 130; y < 380; y += 26, width += 50) {
    // The random start breaks up the columns, and a step of 0.6 of the width makes neighbours
    // overlap. Running 60 past the edge keeps the right side filled.
    for (double x = -random.Range(0, 80); x < canvas.Width() + 60; x += width * 0.6) {
      Cumulus(canvas, Standing({x, y + random.Spread(6)}, width, width * random.Range(0.22, 0.32)),
              {0xfff4dc, 0xc0b4d8});
    }
  }
}

void PaintForecourt(Canvas& canvas) {
  // The tower ends at 1200, the width this picture is registered with. Doors, canopy, name, stars
  // and steps are all centred on x 790, so they have to move together.
  const Rect tower{470, 0, 730, 322};
  Paving(canvas, {.color = PaleStone.Shade(0.1), .width = 120, .rows = 5, .stagger = 0.5});
  canvas.Fill(tower, Paint::Linear(tower.At(0, 0), tower.At(0.6, 1), {{0, IceBlue}, {0.4, 0x5878b8}, {1, 0x303c78}}));
  Mottle(canvas, tower, {190, 60}, Sunlight.Alpha(0.45), 0.5, 0.7);
  Tube(canvas, Grid(tower, 15, 5), BlackMarble, 2.5);
  const Rect doors = Standing({790, tower.Bottom()}, 250, 190);
  canvas.Fill(doors, Paint::Vertical(doors.y, doors.Bottom(), 0x202448, 0x6880b0));
  WindowFrame(canvas, doors, Gilt, 4);
  for (const double x : {490, 630, 950, 1090}) LitPier(canvas, x, BlackMarble);
  // The canopy ends at 118 and the shade begins at 116, so the canopy is painted second to hide
  // the shade's upper edge.
  ShadeBelow(canvas, {570, 116, 440, 50}, 0.6);
  Mounted(canvas, {570, 68, 440, 50}, BlackMarble);
  canvas.Stroke(Rect{575, 73, 430, 40}, Gilt, 1.5);
  canvas.Fill(Text("天帝タワー", {790, 93}, 30, Align::Center, 14), Gilt.Light(0.3));
  for (const double x : {620, 960}) GoldStar(canvas, {x, 94}, 17);
  Steps(canvas, {656, 322, 268, 42}, 4, PaleStone, 4);
  for (const Rect plinth :
       {Rect{517, 322, 86, 38}, Rect{977, 322, 86, 38}, Rect{1117, 322, 90, 38}, Rect{0, 322, 463, 38}}) {
    // Each hedge reaches 6 pixels below the top of its plinth, and the plinth, painted second,
    // hides its lower edge.
    Thicket(canvas, {plinth.x, 292, plinth.width, 36}, SummerLeaves.Sized(6));
    MarbleWall(canvas, plinth, BlackMarble.Light(0.2));
  }
  Backlit(canvas, {0.7, 0.22}, 0.25, [](Canvas& things) {
    for (const double x : {60, 190, 320}) {
      Post(things, Standing({x, WallFoot + 10}, 6, 340), Aluminium);
      StarBanner(things, {x - 26, 44, 52, 130});
    }
    Sign(things, {356, 250, 90, 46}, "本日閉館", Paper, 0xb02828);
    Post(things, Standing({401, WallFoot + 12}, 6, 70), Aluminium);
  });
}

}  // namespace

void AddTower(Gallery& gallery) {
  constexpr int ForecourtWidth = 1200;
  // The distant layers get a quarter of the extra width that area 903 has beyond the view: an area
  // 1000 wider than the view gives a layer 250 wider.
  const int farWidth = ViewWidth + (AreaWidth(903) - ViewWidth) / 4;
  AddBackdrop(gallery, "event0906", ForecourtWidth, PaintForecourt);
  AddBackdrop(gallery, "event09062", (ForecourtWidth + ViewWidth) / 2, Boulevard);
  AddFront(gallery, 901, PaintLobby);
  AddBackdrop(gallery, "bg09012", BackWidth(901), [](Canvas& canvas) {
    // Boulevard paints no sky of its own, so the gradient has to be there first.
    canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 300, 0x6ca0d8, Sunlight));
    Boulevard(canvas);
  });
  AddFront(gallery, 902, PaintOfficeFloor);
  AddBackdrop(gallery, "bg09022", BackWidth(902), [](Canvas& canvas) {
    Skyline(canvas, Band(canvas, 190, 340), 0x8898b8, Haze);
    Downtown(canvas, 110, 250, 190);
  });
  AddBackdrop(gallery, "bg09031", BackWidth(903), [](Canvas& canvas) {
    // The roofs lie between y 290 and 316, so just the tips of the towers still show at this
    // height.
    Downtown(canvas, 290, 316, 380);
    Airship(canvas, {820, 150});
  });
  AddBackdrop(gallery, "bg09032", farWidth, BayFromAbove);
  AddBackdrop(gallery, "bg09041", farWidth, SeaOfClouds);
  AddFront(gallery, 905, PaintTopFloor);
  // Takes the full area width, unlike the backdrops behind the glass, because its panes must lie
  // exactly over the openings of the front.
  AddBackdrop(gallery, "bg09052", AreaWidth(905), PaintGlassOverlay);
}

}  // namespace dolgaran::painter::scenery
