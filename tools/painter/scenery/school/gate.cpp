/*
 * Paints the school gate from back to front on one canvas, so each step covers what earlier ones
 * left there. SchoolGate is the way in: it lays down the sky, the distant grounds and the paving,
 * then draws the gateway and the entrance inside a single Backlit pass, and ends with loose specks
 * and a glow over the whole picture. Positions are fixed pixels that have to agree between the
 * helpers, while the entrance door is measured from the right edge of the canvas. Nothing but the
 * canvas passes from one step to the next.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/school/school.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Render = 0xecdcc4;
constexpr Color Brick = 0xb87860;

void Sky(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 260, {{0, 0x4890d8}, {0.6, 0xa0d0ec}, {1, 0xf0ecdc}}));
  Cirrus(canvas, Band(canvas, -20, 120), White.Alpha(0.6));
  Cumulus(canvas, {170, 30, 420, 190}, {0xfffcf0, 0xa8b8dc});
  Cumulus(canvas, {1060, 20, 360, 170}, {0xfffcf0, 0xa8b8dc});
  Hills(canvas, Band(canvas, 150, 300), 0x7ca8b8, 0xd8e4dc, 4);
}

// The main building, across the playing field.
void FarWing(Canvas& canvas) {
  // Wing and tower share a foot at y 292 (132 + 160 and 66 + 226), the figure that Grounds also
  // gives to Earth; change the three together.
  const Rect wing{480, 132, 760, 160}, tower{772, 66, 110, 226};
  Plaster(canvas, wing, Render, 0.5);
  Railing(canvas, {wing.x, wing.y - 16, wing.width, 16}, Aluminium, 7);
  for (int floor = 0; floor < 3; ++floor) {
    const Rect storey = Cell(wing, 0, 1, floor, 3);
    for (int bay = 0; bay < 13; ++bay) {
      // The gradient spans the storey rather than the pane, so the 13 windows of a row are shaded
      // alike.
      Window(canvas, Cell(storey, bay, 13).Inset(6, 14),
             Paint::Vertical(storey.y, storey.Bottom(), 0x4c6c98, 0xa0c8e0));
    }
    Mounted(canvas, {wing.x - 4, storey.y, wing.width + 8, 5}, Render);
  }
  // The tower goes on after the bays because it stands in front of them and has windows of its
  // own.
  Mounted(canvas, tower, Render.Light(0.2));
  Weather(canvas, tower, 0.5);
  Mounted(canvas, {tower.x - 6, tower.y - 6, tower.width + 12, 9}, Brick);
  WallClock(canvas, tower.At(0.5, 0.17), 24, 3.6);
  Window(canvas, {tower.x + 36, 146, 38, 70}, 0x6c90b8);
  Window(canvas, {tower.x + 22, 246, 66, 44}, 0x54709c, Aluminium, 4);
  Notice(canvas, {904, 140, 26, 138}, {"祝　全員出席"}, White, 0xc04040);
}

void Grounds(Canvas& canvas) {
  Distant(canvas, Color(0xd0e0ec, 0.3), [](Canvas& far) {
    Thicket(far, {-20, 214, 540, 84}, SummerLeaves.Sized(5));
    FarWing(far);
    // Painted after the wing, so it hides the last 40 pixels, 1200 to 1240; the first thicket
    // comes earlier and passes behind the wing from 480 to 520.
    Thicket(far, {1200, 200, 340, 96}, SummerLeaves.Sized(5));
  });
  Earth(canvas, 0xdcc49c, 292);
  canvas.Stroke(Path::Arc({900, 300}, 260, 26, 0, 180) + Path::Arc({900, 300}, 320, 36, 0, 180), White.Alpha(0.6), 1.5);
}

void BoundaryWall(Canvas& canvas, double left, double right) {
  // The extra 4 puts the bottom at WallFoot + 4, where the grass starts. The railing ends at 274,
  // just inside the brickwork, and the coping (266 to 275) covers that seam.
  const Rect wall{left, 272, right - left, WallFoot - 272 + 4};
  Railing(canvas, {left, 222, wall.width, 52}, 0x4c7068);
  Bricks(canvas, wall, Brick, {30, 12});
  Mounted(canvas, {left, wall.y - 6, wall.width, 9}, 0xd0c8bc);
  Grass(canvas, {left, WallFoot + 4, wall.width, 2}, 16);
}

void GatePost(Canvas& canvas, double x) {
  const Rect post = Standing({x, WallFoot + 8}, 66, 186);
  Block(canvas, post, 0xc8c0b4, 0);
  Bricks(canvas, post, 0xccc4b8, {33, 31});
  Mounted(canvas, {post.x - 6, post.y - 10, post.width + 12, 13}, 0xd8d0c4);
  // The ball's centre is 24 above the post and its radius 14, so it rests exactly on the cap,
  // whose top is 10 above the post.
  Solid(canvas, Path::Circle(post.At(0.5, 0) - Vec{0, 24}, 14), Paper);
}

void Gateway(Canvas& canvas) {
  Tree(canvas, {120, 330}, {-110, -10, 440, 230}, CherryBlossom);
  Tree(canvas, {1180, 330}, {1000, 0, 400, 220}, CherryBlossom);
  Thicket(canvas, {220, 236, 380, 60}, SummerLeaves.Sized(7));
  BoundaryWall(canvas, -4, 600);
  BoundaryWall(canvas, 1010, 1480);
  Railing(canvas, {640, 240, 120, 118}, 0x506078, 10);
  // The posts cover x 577 to 643 and 967 to 1033. They follow the walls and the railing to hide
  // their ends at 600, 1010 and 640.
  GatePost(canvas, 610);
  GatePost(canvas, 1000);
  Sign(canvas, {592, 192, 36, 150}, "聖真面目高校", 0x54443c, 0xf0d898);
  Notice(canvas, {976, 216, 48, 84}, {"今月の目標", "登校する"});
  Graffiti(canvas, {330, 312}, 40, "猪狩参上", 0xf8e870);
  Ivy(canvas, {20, 268, 150, 84});
  Ivy(canvas, {1360, 268, 110, 70});
  Bicycle(canvas, {1190, 370}, 0xd05850);
  Bicycle(canvas, {1300, 373}, 0x5890c0);
}

void Entrance(Canvas& canvas) {
  const Rect front{1470, 0, canvas.Width() - 1470, WallFoot + 2};
  // The door moves with the canvas width, but the windows, downpipe and plants keep fixed
  // positions, so a new width shifts them against each other.
  const Rect door = DoorAt(canvas.Width() - 172, 190);
  Plaster(canvas, front, Render, 0.6);
  Bricks(canvas, {front.x, 296, front.width, 62}, Brick, {30, 12});
  Post(canvas, {front.x - 6, -2, 24, front.height + 2}, Render);
  for (const double y : {-30, 150})
    Window(canvas, {1520, y, 150, 104}, Paint::Vertical(y, y + 104, 0x486890, 0xa8cce0));
  Downpipe(canvas, {1698, 0});
  canvas.Fill(door, 0x585068);
  Lockers(canvas, {door.x + 6, 206, 178, 130}, 5, 4, 0x94806c);
  // This shade must follow the lockers to put them in the dark, and precede the glass leaves,
  // which stay bright.
  canvas.Fill(door, Paint::Vertical(door.y, door.Bottom(), ShadowTone.Alpha(0.75), ShadowTone.Alpha(0.25)));
  for (const double x : {door.x, door.Right() - 42}) {
    const Rect leaf{x, door.y, 42, door.height};
    canvas.Fill(leaf, Color(0xa0c8e0, 0.45));
    WindowFrame(canvas, leaf, Aluminium, 1, 2);
  }
  // The shade begins at 118, under the canopy that ends at 124, so the canopy has to be painted
  // second.
  ShadeBelow(canvas, {door.x - 24, 118, door.width + 54, 60}, 0.45);
  Mounted(canvas, {door.x - 30, 96, door.width + 60, 28}, Render.Light(0.2));
  canvas.Fill(Text("昇 降 口", {door.Center().x, 110}, 19), 0x54607c);
  Steps(canvas, {door.x - 24, WallFoot - 2, door.width + 48, 16}, 2, 0xc8c0b8, 12);
  Thicket(canvas, {1510, 312, 170, 50}, SummerLeaves.Sized(7));
  Flowers(canvas, {1520, 320, 150, 28}, 0xf078a8);
  PottedPlant(canvas, {1966, 366}, 110);
}

}  // namespace

void SchoolGate(Canvas& canvas) {
  Sky(canvas);
  Grounds(canvas);
  Paving(canvas, {.color = 0xd0c4b8, .width = 76, .rows = 6, .stagger = 0.5});
  Manhole(canvas, {860, 440});
  Backlit(canvas, {0.35, 0.3}, 0.27, [](Canvas& near) {
    // The entrance comes second: its front starts at 1470 and covers the boundary wall's end at
    // 1480.
    Gateway(near);
    Entrance(near);
  });
  // Two groups, 960 apart, one under each cherry tree: a dense layer on the ground and a thin one
  // in the air.
  for (const double x : {0, 960}) {
    Scatter(canvas, {x, 364, 560, 112}, 260, 5, 0xf8ccd8);
    Scatter(canvas, {x + 60, 90, 640, 250}, 60, 6, 0xffe0e8);
  }
  canvas.Glow({520, -40}, 520, Color(0xfff0c0, 0.4));
}

}  // namespace dolgaran::painter::scenery
