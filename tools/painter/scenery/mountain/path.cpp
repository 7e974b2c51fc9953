/*
 * Paints the long path picture and the ranges behind it. MountainPath works from back to front:
 * CedarWood and a hazy bamboo grove, then the earth, then Wayside with everything that stands
 * beside the path, then leaves and light. Wayside runs as a callback of Backlit and uses Jizo,
 * Signpost and Torii for its set pieces. From left to right it passes through cedars, a lookout
 * and bamboo, and the x positions in the helpers and in MountainPath have to agree on where these
 * begin and end.
 */
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/mountain/mountain.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color ForestAir = 0xb4d0c0;
constexpr Color CedarBark = 0x8c6450;

// Ranks of trunks, each paler than the one before it.
void CedarWood(Canvas& canvas, double left, double right) {
  // The fill ends at right + 120, just where the gradient reaches zero alpha, so the wood's air
  // fades out without a visible edge.
  canvas.Fill(Rect{left, 0, right - left + 120, WallFoot},
              Paint::Horizontal(right - 260, right + 120, Color(0xd0e4cc, 0.85), ForestAir.Alpha(0)));
  // One random source serves both ranks, so the nearer trunks do not repeat the places of the
  // farther ones.
  Random random = RandomAt({left, right});
  canvas.Clipped(Rect{left - 140, 0, right - left + 280, ViewHeight}, [&] {
    // The far rank comes first. A greater distance means more haze, thinner trunks and closer
    // steps: at 0.66 trunks are about 12 to 17 wide and 27 to 70 apart, at 0.4 about 20 to 30 wide
    // and 40 to 104 apart.
    for (const double distance : {0.66, 0.4}) {
      Distant(canvas, ForestAir.Alpha(distance), [&](Canvas& far) {
        for (double x = left; x < right; x += random.Range(50, 130) * (1.2 - distance)) {
          Trunk(far, {x, 340}, random.Range(34, 50) * (1 - distance), CedarBark);
        }
        Thicket(far, {left - 40, 300 - distance * 80, right - left + 60, 90}, DeepLeaves.Sized(7));
        // Canopies are 240 wide and 170 apart, so each overlaps the next by 70 and the roof of
        // leaves has no break.
        for (double x = left - 100; x < right - 100; x += 170)
          Canopy(far, {x, -70, 240, 90 + distance * 150}, DeepLeaves);
      });
    }
  });
}

void Jizo(Canvas& canvas, Vec foot, double scale) {
  constexpr Color Granite = 0xb0aca4;
  // Shapes are drawn around the foot at the origin, with negative y upward, so a smaller scale
  // still leaves the figure on the ground.
  canvas.Transformed(Transform::At(foot).Scale(scale), [&] {
    Block(canvas, {-26, -14, 52, 14}, Granite, 5);
    Solid(canvas, Path::Svg("M-19 -16 Q-24 -62 0 -64 Q24 -62 19 -16 Z"), Granite);
    Solid(canvas, Path::Svg("M-16 -60 H16 Q17 -38 0 -32 Q-17 -38 -16 -60 Z"), 0xd84840);
    // The head reaches down to -57 and covers the upper edge of the bib at -60, so it has to
    // follow the bib.
    Solid(canvas, Path::Circle({0, -73}, 16), Granite);
    canvas.Stroke(Path::Svg("M-10 -73 q3 3 6 0 M4 -73 q3 3 6 0 M-3 -65 q3 2 6 0"), Granite.Shade(0.6), 1.2);
    Solid(canvas, Path::Svg("M-16 -79 Q0 -102 16 -79 Q0 -84 -16 -79 Z"), 0xd84840);
  });
}

void Torii(Canvas& canvas, Vec foot) {
  constexpr Color Vermilion = 0xd85838;
  Thicket(canvas, Standing(foot, 300, 170), DeepLeaves);
  const Rect shrine = Standing(foot - Vec{0, 110}, 64, 52);
  Planks(canvas, shrine, 0xa07c58, 8);
  Recess(canvas, shrine);
  TiledRoof(canvas, {shrine.x - 16, shrine.y - 24, shrine.width + 32, 26}, 0x68988c, 24);
  // The flight rises 108 from a point 4 above the foot, which is 112 in all, and so just covers
  // the base of the shrine at 110.
  Steps(canvas, Standing(foot - Vec{0, 4}, 170, 108), 9, 0xa0a498, 44);
  canvas.At(foot, [&] {
    for (const double x : {-92, 92}) {
      // The posts are 262 high and end behind the lower lintel, which is drawn after them and
      // hides their tops.
      Post(canvas, Standing({x, 0}, 22, 262), Vermilion);
      Post(canvas, Standing({x, 0}, 27, 32), 0x484048);
    }
    Box(canvas, {-130, -222, 260, 16}, Vermilion);
    Solid(canvas, Path::Svg("M-146 -274 Q0 -258 146 -274 L140 -254 Q0 -242 -140 -254 Z"), Vermilion);
    // Its lower edge runs about 2 below the upper edge of the lintel beneath, so no gap opens
    // between the two curves.
    Solid(canvas, Path::Svg("M-160 -288 Q0 -268 160 -288 L152 -272 Q0 -256 -152 -272 Z"), 0x484048);
    Sign(canvas, {-14, -256, 28, 42}, "山神", 0x484048, 0xe8c868);
  });
}

void Signpost(Canvas& canvas, double x, const char* text) {
  Beam(canvas, Standing({x, 366}, 10, 140), 0x8c6c50);
  Sign(canvas, Rect::Around({x, 250}, 150, 32), text, 0xc8a878);
}

void Wayside(Canvas& canvas) {
  Thicket(canvas, {-30, 300, 1180, 60}, SummerLeaves);
  for (const double x : {70, 420, 610, 1010}) Trunk(canvas, {x, 362}, 62, CedarBark);
  // The rope is centred on the trunk at 610 and a little wider than it, so it must follow the
  // trunks to look wrapped around.
  Tube(canvas, Path::Svg("M578 196 Q610 212 644 196"), 0xdcc890, 8);
  // The figures stand at 716, 778, 840 and 902; the last is drawn at 0.7 of the size.
  for (int i = 0; i < 4; ++i) Jizo(canvas, {716 + i * 62, 366}, i == 3 ? 0.7 : 1);
  Signpost(canvas, 250, "道場まであと少し→");

  // The lookout, where the brother and sister part.
  for (const double y : {300, 328}) Rail(canvas, {1150, y, 950, 7}, 0x94745c);
  for (double x = 1160; x < 2100; x += 104) Post(canvas, Standing({x, 360}, 13, 74), 0x94745c, 4);
  Tree(canvas, {1200, 362}, {1030, -30, 440, 220}, MapleLeaves);
  Tree(canvas, {2010, 362}, {1760, -40, 420, 220}, MapleLeaves);
  Boulder(canvas, {1060, 290, 130, 78}, 0x9c9c98);
  Boulder(canvas, {1870, 316, 90, 50}, 0x9c9c98);

  Thicket(canvas, {2090, 296, 930, 64}, DeepLeaves);
  BambooGrove(canvas, {2150, 0, 380, 358}, 26);
  Signpost(canvas, 2330, "あと少し（本当）→");
  Torii(canvas, {2700, 364});
  BambooGrove(canvas, {2880, 0, 130, 358}, 9);
  StoneLantern(canvas, {2540, 368}, 120);
  for (const double x : {150, 500, 960, 2120, 2440, 2860}) Fronds(canvas, {x, 364}, 54, SummerLeaves);
  Grass(canvas, Band(canvas, 358, 366), 20);
}

}  // namespace

void MountainPath(Canvas& canvas) {
  CedarWood(canvas, -20, 1040);
  Distant(canvas, Color(0xc8dca8, 0.5), [](Canvas& far) {
    BambooGrove(far, {2180, 0, 830, 350}, 70);
    Thicket(far, {2140, 220, 880, 120}, SummerLeaves);
  });
  Earth(canvas, 0xc0a480, WallFoot - 6);
  Mottle(canvas, Band(canvas, 350, 392), {90, 12}, Color(0x689048, 0.7), 0.45, 0.6);
  Backlit(canvas, {0.5, 0.36}, 0.3, Wayside);
  Scatter(canvas, {1040, 366, 1160, 112}, 420, 8, 0xd86838);
  Scatter(canvas, {1100, 150, 1000, 190}, 36, 8, 0xe87840);
  // The stops are fractions of the canvas width, unlike the fixed x positions above. If the
  // picture is widened, the warm stretch from 0.45 to 0.68 moves while the lookout stays.
  Relight(canvas,
          Paint::Horizontal(0, canvas.Width(),
                            {{0, 0xb0c4c8}, {0.3, 0xb8c8c4}, {0.45, 0xe8d8c0}, {0.68, 0xe8d8c0}, {0.8, 0xc8d4b4}}));
  // The shafts follow Relight so that it does not tint them. Their places keep them over the
  // cedars and the bamboo and off the open lookout.
  for (const double x : {130, 300, 690, 820, 2260, 2560})
    Shaft(canvas, {x, 0}, {x + 190, 450}, 26, 100, Color(0xfff4c0, 0.3));
}

void MountainRanges(Canvas& canvas) {
  constexpr Color Haze = 0xe8e0d8;
  // The sky shows through, so that the same hills are hazy by day and dark in the two scenes at night.
  canvas.Layer(0.66, [&] { Hills(canvas, Band(canvas, 190, 340), 0x305878, 0x7090a8, 4); });
  // The mist goes between the two rows of hills, so it pales the far one and leaves the near one
  // clear.
  Mist(canvas, Band(canvas, 260, 340), White.Alpha(0.25));
  Hills(canvas, Band(canvas, 276, 400), 0x406c58, 0x689080, 7);
  Random random = RandomAt({});
  Distant(canvas, Haze.Alpha(0.25), [&](Canvas& far) {
    for (double x = 0; x < far.Width(); x += random.Range(14, 70))
      Conifer(far, {x, 384}, random.Range(60, 120), DeepLeaves);
  });
}

}  // namespace dolgaran::painter::scenery
