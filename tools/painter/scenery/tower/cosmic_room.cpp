// The last room: a planetarium on top of the tower, where Tentei has dined alone for ten years.
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Midnight = 0x202458;
constexpr Color Starlight = 0xb0d0ff;

// The animated orrery, as the game places it.
constexpr Rect Orrery{400, 0, 400, 96};
constexpr int OrreryFrames = 4;
constexpr int CosmosWidth = 800;

// The generator is seeded from the area's centre, so each constellation gets its own shape from
// its place on the wall.
void Constellation(Canvas& canvas, const Rect& area) {
  Random random = RandomAt(area.Center());
  std::vector<Vec> stars;
  // One star falls in each of six stacked rows, 25 pixels high for an area of 150. The line
  // through them therefore always runs downwards and cannot cross itself.
  for (int i = 0; i < 6; ++i) stars.push_back(random.In(Cell(area, 0, 1, i, 6)));
  canvas.Stroke(Path::Polyline(stars), Gilt.Alpha(0.55), 1);
  for (const Vec star : stars) {
    canvas.Glow(star, 12, Starlight.Alpha(0.7));
    canvas.Fill(Path::Star(star, 4, 5, 1.4), White);
  }
}

// Serves the room and both end walls, so everything is measured from the canvas it is given. The
// star count follows the width, 200 for a canvas of 800, which keeps the density even.
void DomeWall(Canvas& canvas) {
  canvas.Fill(Band(canvas, 0, WallFoot),
              Paint::Vertical(0, WallFoot, Midnight.Shade(0.5), Midnight.Mix(0x5048a8, 0.6)));
  Stars(canvas, Band(canvas, 0, 300), canvas.Width() / 4);
  Marble(canvas, Band(canvas, 306, WallFoot), Midnight.Light(0.06));
  for (double x = 20; x < canvas.Width(); x += 40) canvas.Fill(Path::Star({x, 330}, 4, 8, 2.5), Gilt.Alpha(0.8));
  for (const double y : {302, 350}) Rail(canvas, Band(canvas, y, y + 6), Gilt);
}

// The moon's phases round a star, on the wall behind the place where he waits.
void GreatDial(Canvas& canvas, Vec center) {
  canvas.Glow(center, 220, Starlight.Alpha(0.4));
  canvas.Fill(Path::Circle(center, 96), Midnight.Shade(0.3));
  Tube(canvas, Path::Circle(center, 96) + Path::Circle(center, 62), Gilt, 3.5);
  for (int phase = 0; phase < 12; ++phase) {
    // Twelve moons stand 30 degrees apart from the top, at radius 79, midway between the gilt
    // rings of 62 and 96.
    const Vec at = center + Vec::Polar(phase * 30 - 90, 79);
    const Path moon = Path::Circle(at, 10);
    canvas.Inked(moon, 0xf0ecd8, 0.8, Gilt);
    // A dark disc slides across each moon to make its phase. At phase 0 it covers the moon; at 3
    // it has moved 10.2 and leaves about half; at 6 it has moved 20.4, past the diameter of 20,
    // and the moon is full. From 7 on the shift is negative, -17 and shrinking, so the dark
    // returns from the other side. Clipping keeps the disc off the dial.
    canvas.Clipped(moon, [&] { canvas.Fill(moon.Moved({(phase <= 6 ? phase : phase - 12) * 3.4, 0}), Midnight); });
  }
  GoldStar(canvas, center, 54);
}

void Telescope(Canvas& canvas, Vec foot) {
  ContactShadow(canvas, foot, 90);
  const Vec mount = foot - Vec{0, 116};
  for (const double leg : {-42, 6, 42}) Tube(canvas, Path::Line(mount, foot + Vec{leg, 0}), 0x684840, 6);
  // Coordinates here are relative to the mount, along the tube. The three sections overlap and
  // share one axis 8 pixels above the pivot, so they tilt as one piece; the ball painted
  // afterwards covers the joint.
  canvas.Transformed(Transform::At(mount).Rotate(-32), [&] {
    Rail(canvas, {-70, -13, 50, 10}, Gilt, 2);
    Rail(canvas, {-36, -19, 110, 22}, 0xd8dcec, 2);
    Rail(canvas, {60, -23, 34, 30}, Gilt, 3);
  });
  Solid(canvas, Path::Circle(mount, 9), Gilt);
}

void PaintCosmicRoom(Canvas& canvas) {
  const double middle = canvas.Width() / 2.0;
  DomeWall(canvas);
  Paving(canvas, {.color = Midnight.Light(0.1), .width = 150, .rows = 3});
  for (const double x : {210, 370, 740, 900}) Constellation(canvas, {x, 110, 84, 150});
  for (const double rise : {70, 170})
    canvas.Stroke(Path().MoveTo({100, rise + 40}).QuadTo({middle, rise - 50}, {1100, rise + 40}), Gilt.Alpha(0.5), 1.5);
  // Ribs come in mirrored pairs and lean inwards: one that stands 440 from the middle ends 242
  // from it, above the top edge. Each pedestal is painted after its rib to hide the foot.
  for (const double aside : {-440, -290, -130, 130, 290, 440}) {
    Tube(canvas,
         Path()
             .MoveTo({middle + aside, WallFoot})
             .CurveTo({middle + aside, 160}, {middle + aside * 0.95, 60}, {middle + aside * 0.55, -20}),
         Gilt.Shade(0.12), 10);
    Pedestal(canvas, {middle + aside, WallFoot + 6}, 30, 66, Midnight.Light(0.15));
  }
  GreatDial(canvas, {middle, 200});
  Telescope(canvas, {250, WallFoot + 12});
  HighBackedChair(canvas, {1020, WallFoot + 4}, 0x88b8e0);
  BanquetTable(canvas, {740, 300, 320, 72}, 0xc8cce4);
  Solid(canvas, Path::Ellipse({1016, 293}, 17, 4), White);
  Candelabrum(canvas, {960, 294});
  // Mirrors what has been painted so far, so the furniture must come before it. The floor inlay,
  // the end walls and the pool of light follow because they are not to be reflected.
  Reflect(canvas, 0.55, 0, WallFoot + 12);
  // The flattening lays the figure on the floor: the outer circle of radius 320 becomes about 45
  // pixels high either side of y 430.
  canvas.Transformed(Transform::At({middle, 430}).Scale(1, 0.14), [&] {
    canvas.Stroke(Path::Circle({}, 320) + Path::Circle({}, 280) + Path::Star({}, 8, 280, 130), Gilt.Alpha(0.4), 7);
  });
  EndWall(canvas, Side::Left, 124, [](Canvas& wall) {
    DomeWall(wall);
    GrandDoor(wall, 160, 0x303878, Gilt);
  });
  EndWall(canvas, Side::Right, 124, [](Canvas& wall) {
    DomeWall(wall);
    StarBanner(wall, {90, 60, 130, 210});
  });
  Pool(canvas, {middle, 425}, 480, Starlight.Alpha(0.3));
}

// The worlds on a ring are alike and evenly spaced, so the frames close into a loop when each has taken the next one's
// place.
void PaintOrrery(Canvas& canvas, int frame) {
  // World counts must be even, as each half ring draws half of them. The lowest world reaches
  // about y 91, inside the 96 of the frame, so a larger radius or tilt needs a taller Orrery.
  constexpr struct {
    double radius;
    int worlds;
    double size;
    Color color;
  } Rings[] = {{184, 18, 5, 0x88c8f0}, {128, 12, 6.5, 0xe89078}, {72, 8, 4.5, 0xa8e8c8}};
  constexpr Vec Hub{Orrery.width / 2, 50};
  constexpr double Tilt = 0.19;
  const auto half = [&](double from) {
    for (const auto& ring : Rings) {
      Tube(canvas, Path::Arc(Hub, ring.radius, ring.radius * Tilt, from, from + 180), Gilt, 2);
      for (int world = 0; world < ring.worlds / 2; ++world) {
        // A frame moves each world a quarter of its spacing. With 18 worlds that is 5 of 20
        // degrees, so a fifth frame would equal the first. The shift never reaches a full spacing,
        // and worlds stay in the half that drew them. The 1.0 keeps the division from truncating
        // to 0.
        const Vec place = Vec::Polar(from + (world + 1.0 * frame / OrreryFrames) * 360 / ring.worlds, ring.radius);
        // Size follows depth, taken before the tilt flattens it: on the outer ring a world is
        // about 26 percent larger at the front and as much smaller at the back.
        Solid(canvas, Path::Circle(Hub + Vec{place.x, place.y * Tilt}, ring.size * (1 + place.y / 700)), ring.color);
      }
    }
  };
  Tube(canvas, Path::Polyline({Hub - Vec{184, 0}, {Hub.x, -12}, Hub + Vec{184, 0}}) + Path::Line({Hub.x, 0}, Hub),
       Gilt.Shade(0.2), 1.5);
  // The far half goes behind the glowing hub and the near half in front of it, which makes the
  // rings seem to pass round it.
  half(180);
  canvas.Glow(Hub, 46, CandleLight);
  canvas.Fill(Path::Circle(Hub, 17), Paint::Radial(Hub, 17, White, 0xffc858));
  half(0);
}

// Drifts over the whole room during the last fight, and joins up sideways.
void PaintCosmos(Canvas& canvas) {
  const Rect all = canvas.Bounds();
  canvas.Fill(all, 0x0c0830);
  Mottle(canvas, all, {260, 150}, 0x4830b0, 0.35, 0.75);
  Mottle(canvas, all, {200, 90}, Color(0xe050b0, 0.8), 0.52, 0.8);
  Mottle(canvas, all, {160, 120}, Color(0x40c8f0, 0.8), 0.55, 0.82);
  // One generator feeds all the loops below in turn, so an extra draw in one of them rearranges
  // everything after it.
  Random random(9);
  for (int star = 0; star < 700; ++star)
    canvas.Fill(Path::Circle(random.In(all.Inset(2)), random.Range(0.4, 1.4)), White.Alpha(random.Range(0.5, 1)));
  for (int star = 0; star < 26; ++star) {
    // The margin of 26 exceeds the glow's radius of 24, so no large star is cut off at the edge
    // where the picture joins itself. The small ones keep 2 for a radius of at most 1.4.
    const Vec at = random.In(all.Inset(26));
    canvas.Glow(at, 24, Starlight);
    canvas.Fill(Path::Star(at, 4, random.Range(7, 15), 1.6), White);
  }
  canvas.Transformed(Transform::At({560, 150}).Rotate(-22).Scale(1, 0.42), [&] {
    canvas.Glow({}, 170, 0xffd8f0);
    for (int star = 0; star < 900; ++star) {
      const double out = random.Range(0, 1);
      // Odd and even stars form two arms half a turn apart. Angle and distance grow together, up
      // to 420 degrees at 150 pixels, and the scatter of 12 softens the line.
      const Vec at = Vec::Polar(out * 420 + star % 2 * 180, out * 150) + Vec{random.Spread(12), random.Spread(12)};
      canvas.Fill(Path::Circle(at, random.Range(0.8, 2)), White.Mix(Starlight, out));
    }
  });
  // Thinner over the floor, so that the fighters keep their footing.
  canvas.Blended(Blend::Erase, [&] { canvas.Fill(all, Paint::Vertical(320, 400, Black.Alpha(0), Black.Alpha(0.5))); });
}

}  // namespace

void AddCosmicRoom(Gallery& gallery) {
  AddFront(gallery, 906, PaintCosmicRoom);
  // Size and frame count come from the constants that PaintOrrery reckons with, so a changed count
  // still gives a closed loop.
  AddFrames(gallery, "bg0906anime", Orrery.width, Orrery.height, 1, OrreryFrames, PaintOrrery);
  AddBackdrop(gallery, "bg09062", CosmosWidth, PaintCosmos);
}

}  // namespace dolgaran::painter::scenery
