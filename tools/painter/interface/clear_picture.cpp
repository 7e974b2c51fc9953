// The reward for finishing Hell mode: the bell has rung, and friend and foe line up for supper.
#include "painter/common/random.h"
#include "painter/common/text.h"
#include "painter/figures/cast/cast.h"
#include "painter/interface/cut_out.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

using figures::Hand;
using figures::Mood;
using figures::Pose;

// The gradient, the rays and the sound waves spread from here, and its x decides which way a guest
// looks.
constexpr Vec Bell{400, 92};

Pose Cheering() {
  return {{0, 101, -4, -6, 62}, {-8, Mood::Smile}, {-34, 44}, {150, 172}, {-22, 0, 0, 0.8}, {20}, {-0.4, -0.2}};
}
Pose Waving() { return {{0, 102, -2, 0, 58}, {-4, Mood::Smile}, {-8, 8, Hand::Open}, {112, 168, Hand::Open}}; }
Pose HandsOnHips() { return {{0, 102, -3, -4, 66}, {-3, Mood::Smirk}, {-38, 42}, {36, -34}, {-18, 0, 0, 0.8}, {16}}; }

struct Guest {
  // Pointers to functions, so that the table can be constexpr. Costume and pose are made when the
  // guest is painted.
  figures::Costume (*costume)();
  Pose (*pose)();
  // On the canvas. Every foot lies at 414 or lower, where the banner painted afterwards covers it.
  Vec foot;
  double zoom;
};

// Back to front. Everyone turns toward the middle.
constexpr Guest Guests[] = {
    {figures::GaranZero, Cheering, {92, 424}, 1.2},    {figures::Todoroki, HandsOnHips, {716, 414}, 1.22},
    {figures::Kaido, HandsOnHips, {214, 420}, 1.28},   {figures::Tentei, HandsOnHips, {580, 414}, 1.28},
    {figures::Ikari, HandsOnHips, {48, 490}, 1.15},    {figures::Daruma, Waving, {748, 490}, 1.15},
    {figures::Tobi, Cheering, {176, 496}, 1.2},        {figures::Kocho, Waving, {648, 500}, 1.2},
    {figures::Tsubaki, HandsOnHips, {560, 520}, 1.25}, {figures::Mei, HandsOnHips, {462, 548}, 1.62},
    {figures::Tentaro, Cheering, {296, 552}, 1.62},
};

void PaintBell(Canvas& canvas) {
  constexpr Color Iron = 0x686c84;
  // Sound waves to the right, from -22 to 22 degrees, and to the left, from 158 to 202. They grow
  // thinner outward: 7, 5.4 and 3.8 wide.
  for (const double radius : {70, 86, 102}) {
    for (const double from : {-22, 158})
      canvas.Stroke(Path::Arc(Bell, radius, radius, from, from + 44), White, 14 - radius / 10);
  }
  // The bell is drawn upright round the origin and swung as a whole, so its parts need no angles
  // of their own.
  canvas.Transformed(Transform::At(Bell).Rotate(-16).Scale(1.35), [&] {
    // Long enough to leave the picture: its end lies about 117 above the bell's centre, which is
    // only 92 below the top edge.
    canvas.Stroke(Path::Line({0, -40}, {0, -90}), Vermilion, 3);
    Cel(canvas, Path::Circle({0, -36}, 7) + Path::Circle({0, -36}, 3.5).Reversed(), Iron);
    Cel(canvas, Path::Svg("M-32 24 C-22 8 -28 -28 0 -30 C28 -28 22 8 32 24Z"), Iron, [&] {
      canvas.Stroke(Path::Svg("M10 22 l-4 -11 6 -6 -3 -10"), Ink, 1.2);
      canvas.Fill(Path::Brush({{-9, -22}, {-16, -8}, {-19, 12}}, 4), White.Alpha(0.6));
    });
    // The dark mouth covers the bell's lower edge, and the clapper then hangs in front of it.
    canvas.Inked(Path::Ellipse({0, 24}, 32, 7), Iron.Shade(0.7), 1.4);
    Cel(canvas, Path::Svg("M5 19 h5 l7 20 l-5 2z"), Iron.Light(0.3));
  });
  Lettering(canvas, Text("どる…", {}, 46).Transformed(Transform::At({226, 48}).Rotate(-8)), FireEnamel, 1, 4);
  Lettering(canvas, Text("がらん！", {}, 54).Transformed(Transform::At({616, 50}).Rotate(5)), FireEnamel, 1, 4);
}

void PaintConfetti(Canvas& canvas) {
  // A fixed seed, so that painting again scatters the confetti in the same way.
  Random random(3);
  for (int i = 0; i < 150; ++i) {
    const Transform flutter = Transform::At(random.In(canvas.Bounds())).Rotate(random.Spread(90));
    canvas.Fill(Path(Rect{0, 0, 10, random.Range(2, 6)}).Transformed(flutter),
                random.Pick({Vermilion, White, Color(0x48a8f0), Color(0x58c878)}));
  }
}

// Painted from back to front: the confetti must come before the bell and the guests, or it would
// lie on their faces.
void PaintClearPicture(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Radial(Bell, 620, {{0, Cream}, {0.3, 0xffd868}, {1, 0xf06c40}}));
  Sunburst(canvas, Bell, 800, White.Alpha(0.6));
  Halftone(canvas, canvas.Bounds(), {0, 480}, {0, 160}, 12, Vermilion.Alpha(0.5));
  PaintConfetti(canvas);
  PaintBell(canvas);
  for (const Guest& guest : Guests) {
    // Someone at x = 296 looks right and someone at 462 looks left. At exactly 400 it would be
    // left.
    PaintCutOut(canvas, figures::DrawFigure(guest.costume(), guest.pose()), guest.foot, guest.zoom,
                guest.foot.x < Bell.x ? Facing::Right : Facing::Left);
  }
  canvas.Transformed(Transform::At({400, 440}).Rotate(-1.5), [&] {
    // Reaches 420 to either side of the middle, so that the tilt does not bring its ends into the
    // picture.
    canvas.Inked(Rect{-420, -36, 840, 100}, Paint::Vertical(-36, 40, Navy, Night), 3, Brass);
    Lettering(canvas, Text("HELL MODE CLEAR!", {0, -30}, 54).Transformed(Transform{}.Skew(Slant)), FireEnamel, 1.6, 5);
    canvas.Fill(Text("地獄の果てまで、ごちそうさまでした。", {0, 18}, 20, Align::Center, 2), Cream);
  });
}

}  // namespace

void AddClearPicture(Gallery& gallery) {
  gallery.Add("Image/help/final", ScreenWidth, ScreenHeight, PaintClearPicture);
}

}  // namespace dolgaran::painter
