// Stage 6 from inside: the hall, the gallery upstairs and the meeting room of the Oshiro mansion.
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Ivory = 0xe8dccc;
constexpr Color Mahogany = 0x7c4438;
constexpr Color Crimson = 0xa83048;
constexpr Color Violet = 0x74489c;
// Besides tinting a plate outline in the meeting room, this is the dim colour LightByCandles hands
// to Illuminate for the three rooms.
constexpr Color Dusk = 0xa494b4;

// The hall clock's animated pendulum, as the game places it.
constexpr Rect Pendulum{973, 180, 63, 120};
// Tied to the 2 in PaintPendulum, the middle of frames 0 to 4. With another count the swing would
// no longer lean equally far to both sides.
constexpr int PendulumFrames = 5;

// One room's wall colours. The same value goes to the back wall and to both end doors, so the side
// walls match the room they close off.
struct Decor {
  Color paper;
  Color wainscot;
};
constexpr Decor HallDecor{0xd8b890, Ivory};
constexpr Decor GalleryDecor{0x508480, Mahogany};
constexpr Decor MeetingDecor{0x884058, 0x583430};

// Takes its width from the canvas it is given, so it serves a whole room as well as the end walls
// of EndDoor. The motifs go on before the panelling, which hides their ragged lower edge: the
// lowest motif, at y 254, reaches down to 268, but the panelling starts at 262.
void DamaskWall(Canvas& canvas, const Decor& decor) {
  Plaster(canvas, Band(canvas, 0, 270), decor.paper, 0.15);
  const Path motif =
      Path::Svg("M0 -15 Q7 -5 2 0 Q12 -8 11 3 Q6 0 2 4 L0 14 L-2 4 Q-6 0 -11 3 Q-12 -8 -2 0 Q-7 -5 0 -15Z");
  // Runs one column past the right edge so that a motif straddling it still shows. On a canvas 100
  // wide the last column sits at 104 and its left half reaches back into view.
  for (int column = 0; column * 26 < canvas.Width() + 26; ++column) {
    // Odd columns start 26 lower, half the row spacing, which staggers the pattern: 20, 72, 124 in
    // one column and 46, 98, 150 in the next.
    for (double y = 20 + column % 2 * 26; y < 270; y += 52)
      canvas.Fill(motif.Moved({column * 26, y}), decor.paper.Light(0.4).Alpha(0.3));
  }
  Panelling(canvas, Band(canvas, 262, WallFoot), decor.wainscot, 76);
  Moulding(canvas, Band(canvas, -2, 28), decor.wainscot);
}

// Paints over whatever is already there, so the rooms call it after furniture and rug, but before
// LightByCandles, which then dims the side walls along with the rest.
void EndDoor(Canvas& canvas, Side side, int inset, const Decor& decor) {
  EndWall(canvas, side, inset, [&](Canvas& wall) {
    DamaskWall(wall, decor);
    GrandDoor(wall, side == Side::Left ? 190 : 140, Mahogany, decor.wainscot.Light(0.1));
  });
}

// `subject` paints on a square of 100 round the origin.
void OilPainting(Canvas& canvas, const Rect& area, const Painter& subject) {
  // `area` is the picture alone. The frame grows 11 outwards on each side, so a portrait 150 wide
  // takes up 172 of wall.
  Mounted(canvas, area.Inset(-11), Gilt);
  canvas.Stroke(area.Inset(-5), Gilt.Shade(0.4), 2);
  for (const Vec corner : {Vec{0, 0}, Vec{1, 0}, Vec{0, 1}, Vec{1, 1}, Vec{0.5, 0}})
    Solid(canvas, Path::Star(area.Inset(-7).At(corner.x, corner.y), 6, 10, 6), Gilt);
  // The longer side sets the scale, so the square subject covers the whole area and the clip cuts
  // off what spills over the shorter side. An area of 160 by 100 gives a scale of 1.6, and
  // whatever the subject paints more than about 31 above or below its centre is lost.
  canvas.Clipped(area, [&] {
    canvas.Transformed(Transform::At(area.Center()).Scale(std::max(area.width, area.height) / 100),
                       [&] { subject(canvas); });
    Mottle(canvas, area, {7, 3}, Color(0x503820, 0.22));
  });
  Recess(canvas, area, 4);
}

// Hangs over the stairs and three times in the gallery, so a change here shows in four pictures.
// The layers run from back to front: back hair under the face, fringe over it, the fan last across
// the dress.
void Reika(Canvas& canvas) {
  constexpr Color Hair = 0xf0c850;
  constexpr Color Skin = 0xf8d8c0;
  canvas.Fill(Rect{-50, -50, 100, 100}, Paint::Radial({0, -14}, 60, 0x986078, 0x342040));
  canvas.Fill(Path::Ellipse({0, -20}, 19, 21), Hair.Shade(0.2));
  canvas.Fill(Path::Svg("M-4 -6 H4 V8 L26 16 L30 50 H-30 L-26 16 L-4 8Z"), Skin.Shade(0.08));
  canvas.Fill(Path::Svg("M-12 12 L0 32 L12 12 L26 16 L30 50 H-30 L-26 16Z"), 0xf4f0ec);
  canvas.Stroke(Path::Svg("M-24 17 Q-34 34 -22 50 M24 17 Q34 34 22 50"), Violet, 12);
  canvas.Fill(Path::Svg("M-12 -28 H12 Q14 -8 0 -1 Q-14 -8 -12 -28Z"), Skin);
  canvas.Fill(Path::Svg("M-16 -16 C-22 -48 22 -48 16 -16 Q10 -24 3 -31 Q-6 -22 -16 -16Z"), Hair);
  // Even curls hang on the left, odd ones on the right. The integer division pairs them into five
  // rows: curls 8 and 9 both land at y 9 with a half-width of 3.3, against y -15 and 6.5 for the
  // first pair.
  for (int curl = 0; curl < 10; ++curl)
    canvas.Inked(Path::Ellipse({curl % 2 == 0 ? -18 : 18, -15 + curl / 2 * 6}, 6.5 - curl / 2 * 0.8, 3.5), Hair, 0.5,
                 Hair.Shade(0.4));
  canvas.Stroke(Path::Svg("M-10 -19 Q-6 -20 -3 -17 M10 -19 Q6 -20 3 -17 M-6 -18 v2 M6 -18 v2"), 0x483048, 1.3);
  canvas.Fill(Path::Svg("M-4 -8 Q0 -7 4.5 -9 Q1 -3.5 -4 -8Z"), 0xd02840);
  canvas.Fill(Path::Arc({6, 34}, 25, 25, 215, 335).LineTo({6, 34}).Close(), 0xd02840);
  // Starts 15 degrees inside the fan's edge at 215 and stops short of 335, so the seven ribs from
  // 230 to 320 leave both straight edges plain.
  for (double rib = 230; rib < 335; rib += 15)
    canvas.Stroke(Path::Line({6, 34}, Vec{6, 34} + Vec::Polar(rib, 25)), Gilt, 0.5);
}

void Seascape(Canvas& canvas) {
  canvas.Fill(Rect{-50, -50, 100, 100}, Paint::Vertical(-40, 10, 0x6880a8, 0xf0c890));
  canvas.Fill(Path::Circle({22, 0}, 8), 0xfff0c8);
  // Begins at y 8, exactly where the sun's circle ends, so the sun rests on the horizon.
  canvas.Fill(Rect{-50, 8, 100, 50}, Paint::Vertical(8, 40, 0x6890a0, 0x284860));
  canvas.Fill(Path::Svg("M-30 10 H2 L-4 17 H-25Z"), 0x483028);
  canvas.Fill(Path::Svg("M-15 8 V-24 Q2 -8 0 8Z M-17 8 V-18 L-29 8Z"), Ivory);
}

// The pedestal stands at WallFoot + 14 and is 26 high, so its top is WallFoot - 12, the origin
// used for the figure. Change one and the other must follow, or the feet float or sink.
void SuitOfArmour(Canvas& canvas, double x) {
  constexpr Color Plate = 0xa8b0c4;
  Pedestal(canvas, {x, WallFoot + 14}, 62, 26, 0x584858);
  canvas.At({x, WallFoot - 12}, [&] {
    Tube(canvas, Path::Svg("M36 0 V-214"), Mahogany, 3.5);
    Solid(canvas, Path::Svg("M36 -234 L40 -208 Q54 -216 54 -198 Q54 -182 38 -192 L32 -208Z"), Plate);
    Tube(canvas,
         Path::Svg("M-9 -84 L-11 -6 H-18 M9 -84 L11 -6 H18 M-23 -138 L-29 -108 L-24 -84 M23 -138 L26 -110 L35 -112"),
         Plate, 12);
    Solid(canvas, Path::Svg("M-14 -104 H14 L21 -74 H-21Z"), Plate);
    Solid(canvas, Path::Svg("M-21 -146 H21 Q22 -116 13 -102 H-13 Q-22 -116 -21 -146Z"), Plate);
    // Covers the seams between limbs and body, so it comes after them. The test on y tells the
    // shoulders at -140, radius 11, from the knees at -46, radius 8.
    for (const Vec joint : {Vec{-24, -140}, Vec{24, -140}, Vec{-10, -46}, Vec{10, -46}})
      Solid(canvas, Path::Circle(joint, joint.y < -100 ? 11 : 8), Plate);
    // The plume goes first because the helmet painted next hides its root.
    Solid(canvas, Path::Svg("M0 -178 C-2 -204 -28 -200 -26 -172 Q-16 -190 0 -178Z"), Violet);
    Solid(canvas, Arched({-12, -182, 24, 35}), Plate);
    canvas.Stroke(Path::Svg("M-9 -167 H9 M-4 -160 v7 M0 -160 v8 M4 -160 v7 M-17 -92 H17 M-19 -83 H19 M0 -142 V-106"),
                  Plate.Shade(0.65), 1.6);
  });
}

// The pedestal's top, WallFoot + 12 less 84, is where the urn stands. The flowers sit at a fixed y
// of 204 instead, so a change to either height means moving them by hand.
void Bouquet(Canvas& canvas, double x, Color vase) {
  Pedestal(canvas, {x, WallFoot + 12}, 44, 84, Ivory);
  const Rect blooms = Rect::Around({x, 204}, 76, 58);
  Canopy(canvas, blooms, SummerLeaves.Sized(7));
  Scatter(canvas, blooms.Inset(10), 20, 11, 0xf05878);
  Scatter(canvas, blooms.Inset(8), 9, 9, Ivory);
  Urn(canvas, {x, WallFoot - 72}, 62, vase);
}

void Staircase(Canvas& canvas, double x) {
  constexpr int Steps = 13;
  OilPainting(canvas, Rect::Around({x, 106}, 104, 124), Reika);
  // Steps get narrower, lower and closer together as they climb, for depth. Step 0 is 400 wide and
  // 16 high; step 12 is 244 wide, 12.4 high and 161.5 further up. The rise to the next step stays
  // a little below the step's height, 15.33 against 16 at the bottom, so no gap opens between
  // them.
  const auto tread = [&](double step) {
    return Standing({x, WallFoot + 14 - step * (15.5 - step * 0.17)}, 400 - step * 13, 16 - step * 0.3);
  };
  // Top step first, so that nearer steps overlap those behind.
  for (int step = Steps - 1; step >= 0; --step) {
    const Rect riser = tread(step);
    Box(canvas, riser, Ivory.Shade(0.12));
    canvas.Fill(Rect{riser.x, riser.y, riser.width, 4}, Ivory.Light(0.4));
    // The carpet keeps 56 percent of the step's width and so narrows with it. The extra half pixel
    // above and below closes the joints between steps.
    const Rect runner = riser.Inset(riser.width * 0.22, -0.5);
    canvas.Fill(runner,
                Paint::Vertical(
                    runner.y, runner.Bottom(),
                    {{0, Crimson.Light(0.2)}, {0.3, Crimson}, {0.35, Crimson.Shade(0.2)}, {1, Crimson.Shade(0.4)}}));
    canvas.Fill(Rect{runner.x - 3, runner.Bottom() - 2.5, runner.width + 6, 1.5}, Gilt);
  }
  for (const double side : {0, 1}) {
    std::vector<Vec> handrail;
    // Posts lose one pixel of height per step, from 66 down to 54, and the handrail is threaded
    // through their tops, so it follows the same perspective.
    for (int step = Steps - 1; step >= 0; --step) {
      const Vec foot = tread(step).Inset(6, 0).At(side, 0);
      Post(canvas, Standing(foot, 5, 66 - step), Ivory);
      handrail.push_back(foot - Vec{0, 66 - step});
    }
    Tube(canvas, Path::Curve(handrail), Gilt, 8);
    const Vec newel = tread(0).At(side, 1);
    Pedestal(canvas, newel, 30, 96, Ivory);
    Candelabrum(canvas, newel - Vec{0, 97});
  }
}

// Everything is built round the centre of Pendulum, x 1004.5, so the case follows if that
// rectangle moves. The opening is left dark and empty here because the swinging part comes from
// PaintPendulum.
void HallClock(Canvas& canvas) {
  const double x = Pendulum.Center().x;
  Block(canvas, Standing({x, WallFoot + 12}, 104, 58), Mahogany, 4);
  canvas.Stroke(Standing({x, WallFoot + 2}, 80, 38), Gilt, 1.5);
  Beam(canvas, Pendulum.Inset(-11), Mahogany);
  canvas.Inked(Pendulum, 0x2c1c28, 2, Gilt);
  Solid(canvas, Arched({x - 52, 62, 104, 110}) + Path::Star({x, 56}, 4, 13, 6), Mahogany);
  const Vec hub{x, 120};
  canvas.Inked(Path::Circle(hub, 35), Ivory.Light(0.4), 4, Gilt);
  for (int hour = 0; hour < 12; ++hour)
    canvas.Stroke(Path::Line(hub + Vec::Polar(hour * 30, 26), hub + Vec::Polar(hour * 30, 32)), 0x483848, 2);
  canvas.Stroke(Path::Polyline({hub + Vec{-12, -13}, hub, hub + Vec{8, -26}}), 0x302438, 2.5);
}

void PaintPendulum(Canvas& canvas, int frame) {
  const Vec pivot{Pendulum.width / 2, 0};
  // An angle of 90 hangs straight down, which frame 2 gives. Frame 0 gives 100, putting the bob
  // near x 14.8; with its radius of 13 it stays just inside the 63 wide frame. A wider swing would
  // be cut off.
  const Vec bob = pivot + Vec::Polar(90 + (2 - frame) * 5, 96);
  Tube(canvas, Path::Line(pivot, bob), Gilt, 3);
  Solid(canvas, Path::Circle(bob, 13), Gilt);
  canvas.Stroke(Path::Circle(bob, 7), Gilt.Shade(0.3), 1);
}

void Piano(Canvas& canvas, double x) {
  constexpr Color Lacquer = 0xf4f0f0;
  canvas.At({x, WallFoot + 14}, [&] {
    ContactShadow(canvas, {}, 220);
    for (const double leg : {-88, -10, 86}) Post(canvas, Standing({leg, 0}, 11, 66), Gilt, 4);
    // The raised lid precedes the case, whose top at -104 meets the lid's lower edge.
    Solid(canvas, Path::Svg("M-60 -104 L70 -178 Q112 -176 108 -146 L92 -104Z"), Lacquer.Shade(0.15));
    Tube(canvas, Path::Svg("M40 -104 L62 -168"), Gilt, 3);
    Solid(canvas, Path::Svg("M-112 -80 H-86 V-104 H96 Q110 -102 110 -88 V-62 H-112Z"), Lacquer);
    canvas.Stroke(Path::Svg("M-108 -68 H106 M-80 -97 H100"), Gilt, 1.6);
    Solid(canvas, Path::Svg("M-78 -104 L-68 -134 L-63 -133 L-70 -104Z"), Ivory);
  });
}

void Settee(Canvas& canvas, double x) {
  canvas.At({x, WallFoot + 14}, [&] {
    ContactShadow(canvas, {}, 170);
    for (const double leg : {-74, 74}) Post(canvas, Standing({leg, 0}, 9, 26), Gilt, 4);
    const Path back = Path::Svg("M-76 -46 V-88 Q-50 -100 -30 -96 Q0 -120 30 -96 Q50 -100 76 -88 V-46Z");
    Solid(canvas, back, Violet);
    Tube(canvas, back, Gilt, 5);
    // Seven columns of two buttons: i / 2 picks the column from -60 to 60, i % 2 the row at -82 or
    // -64.
    for (int i = 0; i < 14; ++i)
      canvas.Fill(Path::Circle({-60 + i / 2 * 20, -82 + i % 2 * 18}, 1.8), Violet.Shade(0.6));
    Solid(canvas, Path::RoundRect({-80, -50, 160, 28}, 8), Violet.Light(0.1));
    for (const double arm : {-90, 72}) Solid(canvas, Path::RoundRect({arm, -68, 18, 46}, 8), Violet);
    Rail(canvas, {-86, -25, 172, 6}, Gilt, 3);
  });
}

// Call this after the room is painted. Illuminate darkens what is there, and the fittings follow
// it so that they keep their full brightness. `others` is taken by value because the lamps are
// appended to it.
void LightByCandles(Canvas& canvas, const std::vector<double>& chandeliers, const std::vector<double>& sconces,
                    std::vector<Lamp> others = {}) {
  for (const double x : chandeliers) others.push_back({{x, 90}, 280, CandleLight.Alpha(0.8)});
  for (const double x : sconces) others.push_back({{x, 140}, 130, CandleLight.Alpha(0.7)});
  Illuminate(canvas, Dusk, others);
  for (const double x : chandeliers) Chandelier(canvas, {x, 48}, 140);
  for (const double x : sconces) Sconce(canvas, {x, 150});
}

void PaintHall(Canvas& canvas) {
  DamaskWall(canvas, HallDecor);
  Paving(canvas, {.color = Ivory.Shade(0.08), .width = 80, .rows = 6, .second = Color(0x584068, 0.55)});
  WallFootShadow(canvas);
  SuitOfArmour(canvas, 190);
  Staircase(canvas, 580);
  HallClock(canvas);
  OilPainting(canvas, Rect::Around({1330, 116}, 160, 100), Seascape);
  Piano(canvas, 1330);
  for (const double x : {300, 860, 1150, 1510}) Column(canvas, x, 28, 46, Ivory);
  Bouquet(canvas, 1590, 0x4868b8);
  // Comes before the rug and the end doors, so the shine of the floor does not run across them.
  Reflect(canvas, 0.3, 0, WallFoot + 14);
  Rug(canvas, {440, WallFoot + 16, 280, 130}, Crimson, Gilt);
  EndDoor(canvas, Side::Left, 96, HallDecor);
  EndDoor(canvas, Side::Right, 124, HallDecor);
  // Lights are placed in pairs: 420 and 740 about the stairs at 580, 925 and 1085 about the clock,
  // 1208 and 1452 about the seascape. The extra lamp picks out the armour.
  LightByCandles(canvas, {420, 740}, {925, 1085, 1208, 1452}, {{{190, 160}, 160, CandleLight.Alpha(0.5)}});
}

void GalleryWindow(Canvas& canvas, const Rect& opening) {
  Solid(canvas, Arched(opening.Inset(-9)), Ivory);
  // Cuts the opening out of the wall already painted, so glazing bars, sill and curtains have to
  // follow it.
  canvas.Blended(Blend::Erase, [&] { canvas.Fill(Arched(opening), Black); });
  canvas.Clipped(Arched(opening), [&] { Tube(canvas, Grid(opening, 3, 4), Ivory, 3); });
  Mounted(canvas, {opening.x - 14, opening.Bottom(), opening.width + 28, 9}, Ivory);
  Drapes(canvas, {opening.x - 8, 36, opening.width + 16, WallFoot - 32}, Crimson);
}

void PaintGallery(Canvas& canvas) {
  // The gaps between windows centre on 510, 950 and 1390, where the portraits hang.
  constexpr double Windows[] = {290, 730, 1170, 1610};
  DamaskWall(canvas, GalleryDecor);
  Floorboards(canvas, 0x9c6848);
  WallFootShadow(canvas);
  Rug(canvas, {170, 384, canvas.Width() - 340, 78}, Crimson.Shade(0.15), Gilt);
  for (const double x : Windows) GalleryWindow(canvas, {x - 80, 56, 160, 240});
  // She has had herself painted every year, and a little larger each time.
  OilPainting(canvas, Rect::Around({510, 130}, 56, 68), Reika);
  Settee(canvas, 510);
  OilPainting(canvas, Rect::Around({950, 112}, 84, 100), Reika);
  Bouquet(canvas, 885, 0x4868b8);
  Bouquet(canvas, 1015, Ivory);
  OilPainting(canvas, Rect::Around({1390, 150}, 150, 186), Reika);
  Pedestal(canvas, {1390, WallFoot + 12}, 70, 50, 0x584858);
  Urn(canvas, {1390, WallFoot - 38}, 64, Gilt);
  EndDoor(canvas, Side::Left, 108, GalleryDecor);
  EndDoor(canvas, Side::Right, 124, GalleryDecor);
  // The pairs spread from 70 to 82 to 98 either side of their portrait, to clear the growing
  // frames.
  LightByCandles(canvas, {}, {440, 580, 868, 1032, 1292, 1488},
                 {{{510, 200}, 260, CandleLight.Alpha(0.4)},
                  {{950, 200}, 260, CandleLight.Alpha(0.4)},
                  {{1390, 200}, 260, CandleLight.Alpha(0.4)}});
  // Added after the candlelight so that Dusk does not dim the beams.
  for (const double x : Windows) Shaft(canvas, {x, 280}, {x + 70, 470}, 120, 220, Color(0x90a8f8, 0.26));
}

void Library(Canvas& canvas, const Rect& body) {
  Shelves(canvas, body, 6, MeetingDecor.wainscot, Books);
  Moulding(canvas, {body.x - 6, body.y - 18, body.width + 12, 22}, MeetingDecor.wainscot);
}

// The town, and how much of it she has bought.
void TakeoverMap(Canvas& canvas) {
  canvas.Fill(Rect{-50, -50, 100, 100}, 0xe0d0a4);
  canvas.Fill(Path::Svg("M-10 34 Q10 16 28 16 T50 -6 V34Z"), 0x78a8b8);
  canvas.Stroke(Grid({-50, -34, 100, 68}, 9, 6), Color(0x907050, 0.5), 0.4);
  // A fixed seed keeps the pins in the same places from run to run.
  Random random(4);
  for (int pin = 0; pin < 26; ++pin) canvas.Inked(Path::Circle(random.In({-46, -14, 76, 28}), 1.4), Crimson, 0.3);
  canvas.Stroke(Path::Circle({36, -15}, 5), Crimson, 1);
  canvas.Fill(Text("鼓舞市 お買い上げ計画", {-8, -22}, 6.5), 0x503830);
}

void PaintMeetingRoom(Canvas& canvas) {
  DamaskWall(canvas, MeetingDecor);
  Floorboards(canvas, 0x7c5040);
  WallFootShadow(canvas);
  Rug(canvas, {190, 382, 720, 86}, 0x484078, Gilt);
  for (const double x : {196, 904}) Library(canvas, Standing({x, WallFoot + 6}, 116, 290));
  for (const double x : {296, 734}) StarBanner(canvas, {x, 38, 70, 170});
  OilPainting(canvas, Rect::Around({550, 122}, 236, 136), TakeoverMap);
  // The middle chair is picked by an exact comparison, which holds because 350 plus steps of 100
  // has no rounding error. The chairs precede the table, which stands in front of them.
  for (double x = 350; x < 800; x += 100) HighBackedChair(canvas, {x, WallFoot + 2}, x == 550 ? Violet : Crimson);
  BanquetTable(canvas, {286, 298, 528, 74}, Ivory);
  for (double x = 350; x < 800; x += 100)
    canvas.Inked(Path::Svg("M-13 -9 H11 L15 -2 H-15Z").Moved({x, 298}), White, 0.6, Dusk);
  EndDoor(canvas, Side::Left, 108, MeetingDecor);
  EndDoor(canvas, Side::Right, 108, MeetingDecor);
  LightByCandles(canvas, {}, {398, 702}, {{{550, 200}, 400, CandleLight.Alpha(0.8)}});
  // Set between the plates, and after the lighting so that they stay bright.
  for (const double x : {400, 500, 600, 700}) Candelabrum(canvas, {x, 292});
}

}  // namespace

void AddMansionRooms(Gallery& gallery) {
  AddFront(gallery, 603, PaintHall);
  // Frame size comes from the rectangle HallClock cuts its opening from, so the two fit.
  AddFrames(gallery, "bg0603anime", Pendulum.width, Pendulum.height, PendulumFrames, 1, PaintPendulum);
  AddFront(gallery, 604, PaintGallery);
  AddFront(gallery, 605, PaintMeetingRoom);
}

}  // namespace dolgaran::painter::scenery
