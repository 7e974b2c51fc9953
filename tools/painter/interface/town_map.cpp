// The map of 鼓舞市. The game writes each place's name over it, starting a little to the right of its landmark.
#include "painter/common/random.h"
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

constexpr Color Grass = 0x84b868;
constexpr Color Forest = 0x3c8c54;
constexpr Color Plaster = 0xf4e8d0;
constexpr Color Line = 0x3c3450;

// An open line that starts below the picture and ends right of it. PaintLand and
// PaintNeighbourhoods both close it through 490 300 to get the sea, and must do so alike for the
// houses to keep off the water.
constexpr const char* Shore = "M200 300 C230 268 290 272 330 258 C366 244 400 250 430 232 C456 216 462 176 490 160";
// Ends just past the shore line, so no strip of beach is left across its mouth.
constexpr const char* River = "M196 40 C190 80 224 90 222 130 S216 190 244 214 S276 250 280 272";
constexpr const char* Roads =
    "M62 66 C50 90 38 130 36 180 S34 240 40 300 M-10 128 H180 C230 128 250 134 300 132 S420 136 490 120"
    "M-10 184 H200 C260 184 330 186 380 222 M196 128 C194 170 206 210 200 262"
    "M36 262 C160 262 200 266 250 254 S330 244 380 222 S440 190 452 128";

// A box with its front's bottom left at `foot`, seen from above and from the right.
void Block(Canvas& canvas, Vec foot, double width, double height, Color wall, Color roof, bool windows = true) {
  // How far the box goes back: right and up. The side and the roof are the front's edges moved by
  // this, and the front is painted last, over their seams.
  const Vec back{4, -4};
  const Rect front{foot.x, foot.y - height, width, height};
  canvas.Fill(Path::Polygon({foot, front.At(1, 1) + Vec{5, 2}, front.At(1, 1) + Vec{10, -3}, foot + back}),
              Line.Alpha(0.25));
  canvas.Inked(Path::Polygon({front.At(1, 0), front.At(1, 0) + back, front.At(1, 1) + back, front.At(1, 1)}),
               wall.Shade(0.35), 0.6, Line);
  canvas.Inked(Path::Polygon({front.At(0, 0), front.At(0, 0) + back, front.At(1, 0) + back, front.At(1, 0)}), roof, 0.6,
               Line);
  canvas.Inked(front, wall, 0.6, Line);
  // Windows keep clear of the edges. A front 12 wide and 15 high gets two rows of two; one only 4
  // high gets none.
  for (double y = front.y + 2; windows && y < foot.y - 3; y += 5) {
    for (double x = foot.x + 2; x < front.Right() - 3; x += 4.5) canvas.Fill(Rect{x, y, 2.6, 2.6}, 0x5890c8);
  }
}

// A box without windows, with a door and a sloping roof laid over its flat top. The roof overhangs
// the walls and rises with the width: 4.6 for a house 8 wide, 10.2 for one 36 wide.
void House(Canvas& canvas, Vec foot, double width, double height, Color roof) {
  Block(canvas, foot, width, height, Plaster, roof, false);
  canvas.Fill(Rect{foot.x + width / 2 - 1.5, foot.y - 3.5, 3, 3.5}, Line);
  const Vec eave{foot.x - 2, foot.y - height + 1};
  const double rise = 3 + width / 5;
  canvas.Inked(Path::Polygon({eave, eave + Vec{5, -rise}, eave + Vec{width + 3, -rise}, eave + Vec{width + 7, -1}}),
               Paint::Vertical(eave.y - rise, eave.y, roof.Light(0.25), roof), 0.6, Line);
}

void Tree(Canvas& canvas, Vec foot, Color leaves) {
  canvas.Fill(Rect{foot.x - 0.8, foot.y - 3, 1.6, 3}, Line);
  canvas.Inked(Path::Circle(foot - Vec{0, 6}, 4.2), leaves.Shade(0.25), 0.6, Line);
  canvas.Fill(Path::Circle(foot - Vec{1, 7}, 2.9), leaves.Light(0.1));
}

void PaintLand(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 288, Grass.Shade(0.12), Grass.Light(0.2)));
  canvas.Soft(Path::Svg("M10 70 H190 L290 140 L370 200 L200 270 H20Z"), 0xd0c8a0, 16);
  const Path shore = Path::Svg(Shore);
  // The sand is 22 wide and centred on the shore. The sea then covers the outer half, which leaves
  // a beach of 11.
  canvas.Stroke(shore, 0xf8e4a8, 22);
  // Closes a copy, so that the shore itself stays an open line for the white strokes of surf.
  const Path sea = Path(shore).LineTo({490, 300}).Close();
  canvas.Fill(sea, Paint::Linear({380, 230}, {440, 300}, 0x58c8e0, 0x2464b8));
  canvas.Stroke(shore, White, 2);
  canvas.Stroke(shore.Moved({4, 5}), White.Alpha(0.45), 1);
  for (const Vec wave : {Vec{300, 278}, Vec{372, 272}, Vec{452, 236}, Vec{410, 276}})
    canvas.Stroke(Path::Svg("M0 0 q3 -3 6 0 q3 -3 6 0").Moved(wave), White.Alpha(0.7), 1);

  const Path river = Path::Svg(River);
  // The darker stroke is 3 wider and shows as a bank of 1.5 on both sides. The roads come after
  // the river and so cross over it.
  canvas.Stroke(river, Grass.Shade(0.3), 10);
  canvas.Stroke(river, 0x60c0e4, 7);
  const Path roads = Path::Svg(Roads);
  canvas.Stroke(roads, Line.Alpha(0.55), 8);
  canvas.Stroke(roads, 0xf0e8d8, 6);
}

void PaintMountains(Canvas& canvas) {
  for (const Vec peak :
       {Vec{160, 22}, Vec{450, 10}, Vec{210, 12}, Vec{390, 2}, Vec{330, 8}, Vec{430, 40}, Vec{268, 22}}) {
    canvas.At(peak, [&] {
      const Path hill = Path::Svg("M-58 56 Q-30 30 -12 4 Q0 -6 12 4 Q30 30 58 56Z");
      // Fades the lowest 20 of each hill, so that it melts into the ground instead of ending in a
      // hard base line.
      canvas.Masked(Paint::Vertical(36, 56, Black, Black.Alpha(0)), [&] {
        canvas.Inked(hill, Forest.Light(0.15), 0.8, Line);
        canvas.Fill(Path::Svg("M4 0 Q12 2 20 15 Q34 34 58 56 H6 L14 36 L4 26 L9 14Z"), Forest.Shade(0.28));
      });
    });
  }
  // A path from the dojo down to the road that crosses the map near y 130.
  canvas.Stroke(Path::Svg("M252 38 L274 50 L250 62 L282 78 L268 98 L272 128"), 0xe8d4a0, 2.5);
}

void Dojo(Canvas& canvas) {
  House(canvas, {-15, 6}, 26, 10, 0x485078);
  // The upper storey, painted second so that it stands on the roof of the lower one.
  House(canvas, {-9, -8}, 15, 4, 0x485078);
}

void ShoppingStreet(Canvas& canvas) {
  double x = -36;
  for (const Color awning : {Vermilion, Color(0x2c9c58), Brass, Color(0x3c78d8)}) {
    Block(canvas, {x, 10}, 12, 15, Plaster, awning.Light(0.3));
    canvas.Inked(Path::Svg("M0 2 H12 L11 7 H-1Z").Moved({x, 0}), awning, 0.5, Line);
    canvas.Fill(Path::Svg("M2 2 h2 l-1 5 h-2z M7 2 h2 l-1 5 h-2z").Moved({x, 0}), White);
    // One more than a shop's width. The next shop is painted over the side of this one, so the
    // four read as a closed row.
    x += 13;
  }
}

void School(Canvas& canvas) {
  canvas.Inked(Path::RoundRect({-22, 4, 62, 13}, 6), 0xd8a868, 0.6, Line);
  canvas.Stroke(Path::RoundRect({-16, 7, 50, 7}, 4), White, 0.7);
  Block(canvas, {-24, 4}, 41, 14, White, Steel);
  Block(canvas, {-9, 4}, 11, 23, Plaster, Vermilion, false);
  canvas.Inked(Path::Circle({-3.5, -13}, 3), White, 0.6, Line);
}

void Park(Canvas& canvas) {
  canvas.Inked(Path::RoundRect({-26, -24, 104, 34}, 14), Grass.Light(0.25), 1, Forest);
  canvas.Inked(Path::Ellipse({-4, 0}, 13, 6), 0x70d0f0, 1.2, Plaster);
  canvas.Stroke(Path::Svg("M-4 0 V-8 q-4 -4 -6 4 M-4 -8 q4 -4 6 4"), White, 1.3);
  // Nine trees, from -20 to 68. The sine only makes the row uneven, by up to 2 either way, without
  // a random generator.
  for (double x = -20; x < 76; x += 11) Tree(canvas, {x, -13 + std::sin(x) * 2}, 0xf8a8c0);
}

void Lighthouse(Canvas& canvas) {
  canvas.Inked(Path::Ellipse({0, 10}, 11, 4), 0x908898, 0.7, Line);
  canvas.Inked(Path::Svg("M-5 10 L-3 -10 H3 L5 10Z"), White, 0.7, Line);
  canvas.Inked(Path::Svg("M-4.2 2 L-3.7 -3 H3.7 L4.2 2Z M-4 -15 L0 -19 L4 -15Z"), Vermilion, 0.5, Line);
  canvas.Inked(Rect{-2.5, -15, 5, 5}, 0xfff080, 0.6, Line);
}

void GangOffice(Canvas& canvas) {
  Block(canvas, {-12, 14}, 20, 27, 0x605868, 0x888090);
  canvas.Inked(Path::Star({-2, 8}, 2, 4, 4), Brass, 0.6, Line);
}

void Mansion(Canvas& canvas) {
  canvas.Inked(Path::RoundRect({-22, -6, 48, 22}, 3), Grass, 1.8, Forest);
  House(canvas, {-18, 8}, 36, 11, 0x8c4ca8);
  House(canvas, {-6, 10}, 12, 20, 0x8c4ca8);
  // House draws no windows, so they are added here over the finished walls.
  for (const double x : {-15, -10, 11, 15}) canvas.Fill(Rect{x, 0, 2.4, 5}, 0x5890c8);
}

void Laboratory(Canvas& canvas) {
  // The chimney and the dome come first, so that the roof of the long block hides their feet.
  Block(canvas, {4, -2}, 4, 18, White, Vermilion, false);
  canvas.Inked(Path::Arc({-6, -2}, 10, 10, 180, 360).Close(), Paint::Horizontal(-14, 4, 0xc8fce8, 0x40a898), 0.7, Line);
  Block(canvas, {-20, 9}, 31, 9, 0xe0f0f0, 0x90c8c0);
}

void Tower(Canvas& canvas) {
  // The base comes before the shaft, whose foot stands on the roof of the base.
  Block(canvas, {-14, 28}, 24, 9, 0x485090, Steel);
  Block(canvas, {-9, 18}, 15, 30, 0x303870, Steel);
  canvas.Inked(Path::Arc({0, -13}, 7, 8, 180, 360).Close(), Brass, 0.7, Line);
  Sparkle(canvas, {0, -23}, 5);
}

// A building and its place. The function paints round the origin, and the caller moves the canvas
// to `at` first.
struct Landmark {
  Vec at;
  void (*paint)(Canvas&);
};

// Each stands left of the check mark that the game puts before its name.
constexpr Landmark Landmarks[] = {
    {{66, 40}, Tower},        {{252, 32}, Dojo},       {{124, 110}, ShoppingStreet},
    {{304, 116}, Park},       {{62, 162}, GangOffice}, {{254, 162}, School},
    {{364, 202}, Laboratory}, {{70, 238}, Mansion},    {{332, 250}, Lighthouse},
};

// Houses and trees, wherever there is open ground that no name will cover.
void PaintNeighbourhoods(Canvas& canvas) {
  // A map of occupied ground, never shown: only its alpha is read, so the colour used here does
  // not matter. The strokes are wider than the painted river and roads to keep buildings clear of
  // their edges.
  Canvas taken(canvas.Width(), canvas.Height());
  taken.Stroke(Path::Svg(Roads) + Path::Svg(River), Black, 17);
  taken.Inked(Path::Svg(Shore).LineTo({490, 300}).Close(), Black, 18);
  // Keeps the mountains free.
  taken.Fill(Rect{110, 0, 370, 72}, Black);
  // Reaches 34 left of each landmark for the building itself and 106 right of it for its name.
  for (const Landmark& landmark : Landmarks) taken.Fill(Rect{-34, -20, 140, 44}.Moved(landmark.at), Black);

  Random random(6);
  // Goes from top to bottom, so that nearer houses cover those behind them.
  for (int y = 22; y < 282; y += 9) {
    // The rows are 9 apart, so y is even and odd in turn, and every second row is shifted by 8:
    // row 22 starts at 12, row 31 at 20.
    for (int x = 12 + y % 2 * 8; x < 470; x += 16) {
      const Vec foot{x + random.Spread(3), y + random.Spread(2)};
      // Reads the colour back from the picture, so the land must already be painted and the veil
      // must not.
      const Color ground = canvas.Pixel(x, y);
      // Skips occupied ground, then anything bluer than green, which is water, then 22 in 100 of
      // the free places. The chance comes last and is drawn only for places still open, so
      // reordering these tests would change all later placements.
      if (taken.Pixel(x, y).alpha > 0 || ground.blue > ground.green || random.Chance(0.22)) continue;
      // Tells grass from the pale ground of the town by its red: Grass has 0.52, the town's colour
      // 0.82. Grass always gets a tree. In the town 15 in 100 places do, about 21 get a tall block
      // and the other 64 a house.
      if (ground.red < 0.68 || random.Chance(0.15)) {
        Tree(canvas, foot, Forest.Light(random.Range(0, 0.25)));
      } else if (random.Chance(0.25)) {
        Block(canvas, foot - Vec{5, 0}, 10, random.Range(9, 15), 0xd8d4dc, Steel);
      } else {
        House(canvas, foot - Vec{5, 0}, 8, 5, random.Pick({0xc86850U, 0x6884b0U, 0x8c8898U, 0xc89858U}));
      }
    }
  }
}

// The order matters: the neighbourhoods need the bare land's colours, and the landmarks must come
// after the veil to stay bright.
void PaintTownMap(Canvas& canvas) {
  const Path frame = CutCorners(canvas.Bounds().Inset(4), 18);
  canvas.Clipped(frame, [&] {
    PaintLand(canvas);
    PaintMountains(canvas);
    PaintNeighbourhoods(canvas);
    // A veil, so that the landmarks and the white names stand out.
    canvas.Fill(frame, Paint::Radial({240, 150}, 300, Navy.Alpha(0.1), Night.Alpha(0.36)));
    for (const Landmark& landmark : Landmarks) canvas.At(landmark.at, [&] { landmark.paint(canvas); });
  });
  canvas.Inked(Path::Star({450, 262}, 4, 13, 3.5), Cream, 1, Night);
  canvas.Inked(Text("N", {450, 243}, 10), Cream, 1, Night);
  // Stroked outside the clip, so its full width shows. The narrower brass on top leaves 2 of ink
  // on both sides.
  canvas.Stroke(frame, Ink, 7, Corners::Sharp);
  canvas.Stroke(frame, Paint::Vertical(0, 288, Brass.Light(0.5), Brass.Shade(0.2)), 3, Corners::Sharp);
}

}  // namespace

void AddTownMap(Gallery& gallery) { gallery.Add("Image/movemap", 480, 288, PaintTownMap); }

}  // namespace dolgaran::painter
