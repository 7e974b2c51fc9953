/*
 * Paints the open office, a wide room with a separate end wall on each side. OfficeFloor places
 * the furniture through small helpers, most of which take just an x and keep their heights fixed
 * to the floor line. Illuminate divides the work: what comes before it is tinted by the room's
 * light, while the windows, the aquarium and the lamps come after it and stay bright. Reflect
 * follows them, so that the floor can mirror them too, and the mist closes the picture.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/office/office.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Veneer = 0x8c6448;
constexpr Color Steel = 0x949c98;

// Shared by the back wall and both end walls. The unnamed namespace keeps it apart from the
// function of the same name in the boss's room.
void Wall(Canvas& canvas) {
  Plaster(canvas, Band(canvas, 0, 250), 0xd8c8a0, 0.7);
  Panelling(canvas, Band(canvas, 250, WallFoot), Veneer, 80);
  Cornice(canvas, Veneer);
}

void RainyWindow(Canvas& canvas, double x) {
  const Rect pane{x, 104, 200, 130};
  canvas.Clipped(pane, [&] {
    canvas.Fill(pane, Paint::Vertical(pane.y, pane.Bottom(), 0x8098b8, 0xc0d0d8));
    // The skyline is 30 wider than the pane on each side and 20 lower; the clip cuts off what
    // stands over.
    Skyline(canvas, pane.Inset(-30, 0).Moved({0, 20}), 0x7488a4, 0xb0c0d0);
    Mottle(canvas, pane, {3, 26}, White.Alpha(0.4), 0.6);
  });
  WindowFrame(canvas, pane, Aluminium);
  // The blinds overhang the pane by 4 on each side and end at 170, so about half of the view stays
  // open.
  Blinds(canvas, {x - 4, 100, 208, 70}, 0xb8b49c);
  Shaft(canvas, pane.At(0.5, 0.5), {x + 190, 460}, 180, 250, Color(0xa8c8f0, 0.15));
}

void SteelDesk(Canvas& canvas, double x) {
  Table(canvas, {x, 286, 170, 82}, 0x78907c, Steel);
  for (int drawer = 0; drawer < 3; ++drawer) {
    // Drawers are 24 apart and 23 high, which leaves a line of one pixel between them.
    const Rect face{x + 106, 293 + drawer * 24, 60, 23};
    Box(canvas, face, Steel);
    Rail(canvas, Rect::Around(face.Center(), 20, 3), Aluminium);
  }
  Books(canvas, {x + 104, 244, 64, 38});
  canvas.At({x + 40, 283}, [&] {
    Solid(canvas, Path::Svg("M-17 0 L-11 -18 H11 L17 0 Z"), 0x383440);
    Tube(canvas, Path::Svg("M-18 -18 Q-18 -25 0 -25 Q18 -25 18 -18"), 0x383440, 6);
    canvas.Stroke(Path::Circle({0, -9}, 4.5), Paper, 2.5);
  });
}

void Whiteboard(Canvas& canvas, double x) {
  const Rect board = Frame(canvas, {x, 112, 190, 118}, Aluminium, 0xf0f0e8);
  canvas.Stroke(Grid(board, 1, 4), 0xa8b0c0, 1);
  int row = 0;
  for (const char* line : {"月　取り立て", "水　取り立て", "金　町内清掃", "日　ボウリング"}) {
    const Vec start = Cell(board, 0, 1, row, 4).At(0.05, 0.5);
    // `start` has already used the old value of `row`, so the increment here does not move the
    // text. It reaches 4 on the last line, which alone turns red.
    canvas.Fill(Text(line, start, 17, Align::Left), ++row == 4 ? 0xc84040 : 0x384878);
  }
}

void GodShelf(Canvas& canvas, double x) {
  constexpr Color Cypress = 0xe0c494;
  Planks(canvas, {x - 44, 124, 88, 40}, Cypress, 11);
  ShadeBelow(canvas, {x - 44, 124, 88, 18}, 0.5);
  TiledRoof(canvas, {x - 60, 104, 120, 20}, Cypress, 16);
  Solid(canvas, Path::Circle({x, 150}, 9), 0xe8f0f0);
  Beam(canvas, {x - 96, 164, 192, 8}, Cypress);
  for (const double dx : {-76, 76}) {
    // The leaves end at 146, inside the vase that starts at 142, and the vase is drawn second to
    // cover their stems.
    Canopy(canvas, Standing({x + dx, 146}, 30, 40), DeepLeaves.Sized(6));
    Post(canvas, Standing({x + dx, 164}, 11, 22), Paper, 3);
  }
  for (const double dx : {-60, -20, 20, 60})
    Solid(canvas, Path::Svg("M0 0 h7 l-2 8 h6 l-2 9 h5 l-3 10 h-7 l2 -8 h-5 l2 -9 h-5 Z").Moved({x + dx, 173}), White);
}

void Safe(Canvas& canvas, double x) {
  const Rect body{x, 250, 100, 118};
  Block(canvas, body, 0x4c6860);
  Box(canvas, body.Inset(9), 0x54746c, 4);
  canvas.Stroke(body.Inset(16), GoldLeaf, 1);
  Solid(canvas, Path::Circle(body.At(0.5, 0.42), 14), Aluminium);
  Solid(canvas, Path::Circle(body.At(0.5, 0.42), 6), BrushInk);
  Notice(canvas, {x + 24, 320, 54, 22}, {"番号 1234"}, 0xf8e878);
}

void MahjongTable(Canvas& canvas, double x) {
  Chair(canvas, {x - 30, 368}, 0x984848, Steel);
  Chair(canvas, {x + 150, 368}, 0x984848, Steel, -1);
  Table(canvas, {x, 290, 120, 80}, 0x48905c, Veneer);
  // Tiles are 7 wide and 8 apart, so they stand in a row with thin gaps. Numbers 0, 4 and 8 are
  // the golden ones.
  for (int tile = 0; tile < 11; ++tile)
    Box(canvas, {x + 16 + tile * 8, 277, 7, 10}, tile % 4 == 0 ? 0xf0c060 : 0xf4ecd8, 1);
}

void Aquarium(Canvas& canvas, double x) {
  const Rect water{x, 200, 170, 88};
  // The glow reaches beyond the tank and must lie under the water. The frame comes last to cover
  // the edges of the water and gravel.
  canvas.Glow(water.Center(), 170, Color(0x50c8d0, 0.35));
  canvas.Fill(water, Paint::Vertical(water.y, water.Bottom(), 0x90e4dc, 0x2c7898));
  Grass(canvas, {x + 22, water.Bottom() - 10, 126, 10}, 40);
  Scatter(canvas, {x + 4, water.Bottom() - 5, 162, 5}, 80, 5, 0xd8c8a0);
  // One very small goldfish.
  Solid(canvas, Path::Svg("M-10 0 Q-2 -9 6 -1 L13 -6 L11 0 L13 6 L6 1 Q-2 8 -10 0 Z").Moved(water.At(0.45, 0.36)),
        0xf87038);
  WindowFrame(canvas, water, 0x383440, 1);
}

}  // namespace

void OfficeFloor(Canvas& canvas) {
  Wall(canvas);
  // Designated initializers have to keep the order in which the struct declares its fields; those
  // left out take their defaults.
  Paving(canvas, {.color = 0x98a094, .width = 76, .second = Color(0x485850, 0.22)});
  WallFootShadow(canvas);
  PottedPlant(canvas, {250, 368}, 170, 0xd8d4c8);
  SteelDesk(canvas, 320);
  SteelDesk(canvas, 510);
  Whiteboard(canvas, 560);
  Lockers(canvas, {770, 180, 100, 188}, 2, 1, Steel);
  GodShelf(canvas, 1000);
  Sofa(canvas, {1010, 368}, 3, 0x484454);
  MahjongTable(canvas, 1220);
  Calligraphy(canvas, {1436, 110, 190, 58}, "定時退社");
  // The cabinet is 6 wider on each side than the aquarium, which is drawn over it later at x =
  // 1446. Move the two together.
  Block(canvas, {1440, 296, 182, 72}, Veneer);
  Sign(canvas, {1490, 316, 82, 26}, "猛魚注意", Paper, 0xb83030);
  Safe(canvas, 1646);
  WallClock(canvas, {1696, 150}, 26, 4.9, GoldLeaf);
  EndWall(canvas, Side::Left, 180, [](Canvas& face) {
    Wall(face);
    Door(face, DoorAt(180, 110), 0x687078, 0xa8bcc8);
  });
  EndWall(canvas, Side::Right, 124, [](Canvas& face) {
    Wall(face);
    Door(face, DoorAt(140, 170), 0x883c34);
    // The sign is centred on 140, the same place that is passed to DoorAt, so the two have to move
    // together.
    Sign(face, {70, 80, 140, 34}, "組長室", GoldLeaf);
  });
  Illuminate(canvas, 0x908ca0,
             {{{420, 150}, 290, 0xc8d8d0},
              {{1000, 130}, 290, 0xf0c888},
              {{1300, 160}, 240, 0xc8d8d0},
              {{1720, 150}, 230, 0xf0c888}});
  RainyWindow(canvas, 330);
  RainyWindow(canvas, 1180);
  Aquarium(canvas, 1446);
  double x = 760;
  // x grows before it is used, so the seven lanterns hang from 820 to 1180, each 60 from the next.
  for (const char* word : {"義理", "人情", "根性", "海堂", "礼儀", "早寝", "貯金"})
    PaperLantern(canvas, {x += 60, 28}, 48, word, 0xf4d8a8);
  for (const double lamp : {420, 1380, 1620}) StripLight(canvas, {lamp, 18});
  Reflect(canvas, 0.22, 0, 366);
  Mist(canvas, Band(canvas, 30, 170), Color(0xc8c8d8, 0.14));
}

}  // namespace dolgaran::painter::scenery
