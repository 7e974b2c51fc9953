/*
 * Paints the boss's room from back to front: wall, floor and rug, then the screen, the desk before
 * it and the smaller furniture. Wall is used twice, for the back and inside the callback that
 * paints the right end wall on a canvas of its own. Illuminate then tints all that has been drawn,
 * and the lamps, the shaft of light and the mist follow it to keep their own colours.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/office/office.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Rosewood = 0x6c3c34;

// Takes its extent from the canvas it is given, so the same code fits the back wall and the end
// wall.
void Wall(Canvas& canvas) {
  Plaster(canvas, Band(canvas, 0, 240), 0x50706c, 0.2);
  // Eight stars make a column: i / 8 picks the column, i % 8 the row, and odd rows shift by half a
  // column. Star 11 lands at x = 32 + 16 and y = 44 + 3 * 26, that is 48 and 122. The lowest row,
  // at 226, stays above the panelling at 240.
  for (int i = 0; i < canvas.Width() / 32 * 8; ++i) {
    canvas.Fill(Path::Star({i / 8 * 32 + i % 2 * 16, 44 + i % 8 * 26}, 4, 7, 2.5), GoldLeaf.Alpha(0.22));
  }
  Panelling(canvas, Band(canvas, 240, WallFoot), Rosewood, 90);
  Cornice(canvas, Rosewood);
}

// Breakers and a pine on gold leaf.
void FoldingScreen(Canvas& canvas, const Rect& area) {
  constexpr int Panels = 6;
  Mounted(canvas, area.Inset(-6), 0x302430);
  canvas.Clipped(area, [&] {
    Bricks(canvas, area, GoldLeaf.Light(0.15), {38, 38}, 0);
    // A veil of the same gold softens the joints between the squares of leaf.
    canvas.Fill(area, GoldLeaf.Alpha(0.55));
    canvas.Fill(Path::Circle(area.At(0.2, 0.26), 34), 0xd85038);
    Mottle(canvas, area, {130, 22}, Color(0xfff0c0, 0.7), 0.58, 0.6);
    Pine(canvas, area.At(0.84, 0.8), 170);
    // Rows run downward, so each covers the lower part of the one above and only the crests
    // remain. Odd rows shift by 30, half the spacing. The waves also hide the foot of the pine,
    // which must be painted before them.
    for (int row = 0; row < 6; ++row) {
      for (double x = area.x - row % 2 * 30; x < area.Right() + 30; x += 60) {
        const Vec center{x, area.y + area.height * 0.72 + row * 16};
        // The largest circle comes first and the smaller ones go on top: radii 32, 24, 16 and 8
        // give four rings.
        for (double radius = 32; radius > 4; radius -= 8)
          canvas.Inked(Path::Circle(center, radius), 0x345890, 1.2, Paper);
      }
    }
    for (int panel = 0; panel < Panels; ++panel) {
      const Rect leaf = Cell(area, panel, Panels);
      const Color fold = ShadowTone.Alpha(0.3), ridge = White.Alpha(0.08);
      // Even panels darken to the right and odd ones start dark on the left, so shade meets shade
      // at one joint and light meets light at the next, as in a zigzag. This follows the painting,
      // so the folds run across it.
      canvas.Fill(leaf, Paint::Horizontal(leaf.x, leaf.Right(), panel % 2 == 0 ? ridge : fold,
                                          panel % 2 == 0 ? fold.Alpha(0.4) : ridge.Alpha(0)));
    }
    canvas.Stroke(Grid(area, Panels, 1), Rosewood.Alpha(0.6), 1);
  });
}

void Desk(Canvas& canvas, double x) {
  // The chair reaches down to 300 and the desk starts at 288, so the desk, drawn later, hides its
  // lower end.
  Solid(canvas, Path::RoundRect(Standing({x, 300}, 92, 118), 24), 0x583038);
  canvas.Stroke(Grid(Standing({x, 286}, 72, 92), 4, 1), 0x382030, 1.5);
  const Rect front = Standing({x, 370}, 280, 82);
  Block(canvas, front, Rosewood, 10);
  Panelling(canvas, front, Rosewood.Light(0.06), 90);
  KaidoCrest(canvas, front.At(0.5, 0.52), 22);
  Sign(canvas, {x - 110, 268, 60, 17}, "組長", 0x302430, GoldLeaf);
  Bottles(canvas, {x + 70, 240, 54, 44});
}

void SwordStand(Canvas& canvas, double x) {
  Block(canvas, Standing({x, 368}, 170, 84), Rosewood);
  Panelling(canvas, Standing({x, 368}, 170, 84), Rosewood, 80);
  for (const double dx : {-34, 34}) Tube(canvas, Path::Svg("M0 280 Q-8 250 2 222").Moved({x + dx, 0}), 0xd8c8a8, 5);
  for (const double y : {236, 260}) {
    canvas.At({x, y}, [&] {
      // The test on y tells the two swords apart: 236 gets the dark scabbard, 260 the red one.
      Tube(canvas, Path::Svg("M-44 0 Q20 -6 78 4"), y < 250 ? 0x302838 : 0xa83038, 7);
      Tube(canvas, Path::Svg("M-78 5 L-46 0"), Paper, 7);
      canvas.Stroke(Path::Svg("M-76 8 l4 -7 l4 6 l4 -7 l4 6 l4 -7 l4 6 l4 -7"), BrushInk, 1.4);
      Post(canvas, {-47, -8, 4, 16}, GoldLeaf, 2);
    });
  }
}

}  // namespace

void BossRoom(Canvas& canvas) {
  Wall(canvas);
  Floorboards(canvas, 0x7c5444);
  Rug(canvas, {110, 378, 740, 94}, 0x983840, GoldLeaf);
  WallFootShadow(canvas);
  FoldingScreen(canvas, {270, 112, 420, 236});
  Calligraphy(canvas, {380, 40, 200, 56}, "仁義と利息");
  Desk(canvas, 480);
  SwordStand(canvas, 150);
  const Rect portrait = Frame(canvas, {100, 84, 100, 110}, GoldLeaf, 0x684858);
  // The cat is placed by fractions of the rectangle that Frame returns, so it follows the portrait
  // if the frame is moved.
  canvas.Transformed(Transform::At(portrait.At(0.45, 0.74)).Scale(1.35), [&] { SittingCat(canvas, {}, 0xc8a078); });
  Sign(canvas, {124, 190, 52, 16}, "初代", GoldLeaf);
  Shelves(canvas, {790, 150, 112, 216}, 4, Rosewood, Bottles);
  Gleam(canvas, {796, 156, 100, 204});
  Block(canvas, Standing({740, 368}, 52, 56), 0x382c38);
  Vase(canvas, {740, 309}, 96, 0xe8ecf0, 0x3858a0);
  // Coordinates in this callback belong to `face`, not to the room.
  EndWall(canvas, Side::Right, 164, [](Canvas& face) {
    Wall(face);
    const Rect pane{80, 84, 170, 150};
    face.Fill(pane, Paint::Vertical(pane.y, pane.Bottom(), 0x90a8d0, 0xe0ecf4));
    WindowFrame(face, pane, Rosewood, 2, 2);
    for (const double x : {50, 234}) Curtain(face, {x, 64, 46, 270}, 0xa03840);
    Rail(face, {40, 58, 250, 8}, GoldLeaf, 3);
  });
  Illuminate(canvas, 0x887890,
             {{{480, 190}, 360, 0xffd090}, {{150, 150}, 190, 0xf0b878}, {{1000, 170}, 240, 0xa8c0f0}});
  for (const double x : {240, 730}) PendantLamp(canvas, {x, 84}, 0xe0a850);
  Shaft(canvas, {1020, 110}, {800, 460}, 70, 190, Color(0xb0c8f8, 0.18));
  Mist(canvas, Band(canvas, 60, 220), Color(0xd8c8d0, 0.1));
}

}  // namespace dolgaran::painter::scenery
