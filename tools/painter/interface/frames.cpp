// The windows that text is written on, and the footer's battery and clock.
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

// The overlapping arcs of a calm sea, the town's crest, fading upward from the bottom of `area`.
void WavePattern(Canvas& canvas, const Rect& area) {
  // Rows lie half a radius apart and odd rows start one radius further left, so a disc sits
  // between two of the row before. The loops overrun the area by a radius, because a disc centred
  // just outside still shows inside.
  constexpr double Radius = 22;
  canvas.Masked(Paint::Vertical(area.y, area.Bottom(), Black.Alpha(0), Black.Alpha(0.5)), [&] {
    for (int row = 0; row * Radius / 2 < area.height + Radius; ++row) {
      for (double x = area.x - row % 2 * Radius; x < area.Right() + Radius; x += Radius * 2) {
        const Vec center{x, area.y + row * Radius / 2};
        // The solid disc has to come before its rings: it hides the lower arcs of the rows already
        // painted and leaves their upper arcs as waves. The rings then have radii of 21, 14.84 and
        // 8.68.
        canvas.Fill(Path::Circle(center, Radius), Night);
        for (const double ring : {1.0, 0.72, 0.44}) canvas.Stroke(Path::Circle(center, Radius * ring - 1), Navy, 1.6);
      }
    }
  });
}

// Brass-rimmed, with a bracket on the top left and the bottom right corner.
void PaintWindow(Canvas& canvas, const Rect& outside, double opacity) {
  constexpr double Cut = 18;
  // Leaves room for the 7-wide outline, which reaches 3.5 beyond the body and would be cut off
  // where `outside` is the whole canvas.
  const Rect body = outside.Inset(4.5);
  const Path outline = CutCorners(body, Cut);
  canvas.Clipped(outline, [&] {
    // The opacity reaches just the filling. The rim and brackets are painted outside the layer and
    // stay solid, as in the message window at 0.95.
    canvas.Layer(opacity, [&] {
      canvas.Fill(body, Paint::Vertical(body.y, body.Bottom(), Night.Mix(Navy, 0.45), Night.Shade(0.2)));
      WavePattern(canvas, {body.x, body.At(0, 0.55).y, body.width, body.height * 0.45});
      Halftone(canvas, body, body.At(0, 0), body.At(0, 0) + Vec{70, 90}, 8, Navy.Light(0.1).Alpha(0.55));
    });
  });
  canvas.Stroke(outline, Ink, 7, Corners::Sharp);
  canvas.Stroke(outline,
                Paint::Linear(body.At(0, 0), body.At(0.3, 1), {{0, Brass.Light(0.6)}, {0.4, Brass}, {1, 0xb8742c}}), 3,
                Corners::Sharp);
  // With the cut left at 18, an inset of 6 would open a gap of about 8.5 along the deep corners; a
  // cut of 15 keeps it near 6.4.
  canvas.Stroke(CutCorners(body.Inset(6), Cut - 3), Color(0x8ca4f0, 0.35), 1, Corners::Sharp);

  AtDeepCorners(canvas, body, [&] {
    canvas.Inked(Path::Svg("M17 -3 H64 L59 4 H20 L4 20 V38 L-3 45 V17Z"),
                 Paint::Vertical(0, 44, Vermilion.Light(0.2), Vermilion.Shade(0.2)), 1.4);
    for (const double x : {68, 78}) canvas.Inked(Path::Svg("M2 -3 h5 l-5 7 h-5z").Moved({x, 0}), Cream, 1.4);
  });
}

// Its shadow fills the view, and quietens the windows and buttons that stick out from under it.
void PaintSubScreenFrame(Canvas& canvas) {
  canvas.Soft(Path::RoundRect(canvas.Bounds().Inset(36), 30), Black.Alpha(0.66), 22);
  PaintWindow(canvas, Rect::Around(canvas.Bounds().Center(), 672, 420), 1);
}

// The windows' night sea across the whole view, dark enough for any text.
void PaintMenuBackdrop(Canvas& canvas) {
  const Rect view = canvas.Bounds();
  canvas.Fill(view, Paint::Vertical(0, view.height, Night.Shade(0.55), Night.Shade(0.15)));
  canvas.Glow(view.At(0.5, 1.15), 520, Color(0x8a2c6c, 0.4));
  canvas.Layer(0.75, [&] { WavePattern(canvas, {0, view.At(0, 0.6).y, view.width, view.height * 0.4}); });
  for (const double side : {0, 1}) {
    const Vec corner = view.At(side, 0);
    // Mirrors the dots: the clear point lies 130 to the right of the left corner, and 130 - 260 =
    // -130, to the left of the right one.
    Halftone(canvas, view, corner, corner + Vec{130 - 260 * side, 110}, 10, Navy.Alpha(0.45));
  }
}

void PaintExplanationBar(Canvas& canvas) {
  const Rect body = canvas.Bounds().Inset(30, 4.5);
  for (const double x : {body.x - 11, body.Right() + 4})
    canvas.Inked(Slash({x, body.y, 7, body.height}), Vermilion, 1.5);
  // The gaps from body to red slash and from red to cream are 4. The bars share one middle height,
  // so skewing them about their own centres keeps the gaps even.
  for (const double x : {body.x - 18, body.Right() + 15})
    canvas.Inked(Slash({x, body.y + 6, 3, body.height - 12}), Cream, 1.5);
  canvas.Inked(Slash(body), Paint::Vertical(body.y, body.Bottom(), Navy, Night), 3);
  canvas.Clipped(Slash(body), [&] {
    // The area is the whole canvas because the slash leans out past `body` at two corners; the
    // clip trims the surplus dots.
    Halftone(canvas, canvas.Bounds(), body.At(0, 0), body.At(0.2, 0), 6, Night.Alpha(0.7));
    Halftone(canvas, canvas.Bounds(), body.At(1, 0), body.At(0.8, 0), 6, Night.Alpha(0.7));
  });
  canvas.Stroke(Slash(body), Paint::Vertical(body.y, body.Bottom(), Brass.Light(0.5), Brass.Shade(0.2)), 2,
                Corners::Sharp);
}

// The game draws the charge over it, 26 by 14 at (2, 2).
void PaintBattery(Canvas& canvas) {
  canvas.Fill(Path::RoundRect({28, 5, 5, 8}, 1.5), Cream);
  canvas.Fill(Path::RoundRect({0, 0, 30, 18}, 3), Cream);
  // The hollow is 0.5 larger on each side than the charge, which runs from (2, 2) to (28, 16), so
  // a thin dark line stays round it.
  canvas.Fill(Path::RoundRect({1.5, 1.5, 27, 15}, 1.5), Night);
}

void PaintClockFace(Canvas& canvas) {
  const Vec hub = canvas.Bounds().Center();
  canvas.Inked(Path::Circle(hub, 12), Brass, 1);
  canvas.Fill(Path::Circle(hub, 10.3), Cream);
  for (int hour = 0; hour < 12; ++hour) {
    canvas.Fill(Path::Circle(hub + Vec::Polar(hour * 30, 8.4), hour % 3 == 0 ? 1.1 : 0.55), Navy);
  }
  canvas.Fill(Path::Circle(hub, 1.6), Ink);
}

}  // namespace

// PaintWindow takes its proportions from the rectangle it is given, so one routine serves the
// dialog, the message window and the middle of the sub-screen.
void AddFrames(Gallery& gallery) {
  gallery.Add("Image/dialog", 432, 212, [](Canvas& canvas) { PaintWindow(canvas, canvas.Bounds(), 1); });
  gallery.Add("Image/subscreendialog", 900, 580, PaintSubScreenFrame);
  gallery.Add("Image/menuback", 800, 480, PaintMenuBackdrop);
  gallery.Add("Image/messagewindow", 560, 146, [](Canvas& canvas) { PaintWindow(canvas, canvas.Bounds(), 0.95); });
  gallery.Add("Image/explanationbar", 340, 44, PaintExplanationBar);
  gallery.Add("Image/battery", 33, 18, PaintBattery);
  gallery.Add("Image/clock", 26, 26, PaintClockFace);
  gallery.Add("Image/clock_h", 2, 7, [](Canvas& canvas) { canvas.Fill(canvas.Bounds(), Ink); });
  gallery.Add("Image/clock_m", 2, 10,
              [](Canvas& canvas) { canvas.Fill(Path::Svg("M.5 0 h1 L2 10 H0Z"), Vermilion.Shade(0.2)); });
}

}  // namespace dolgaran::painter
