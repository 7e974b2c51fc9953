// The button sheet. Labels are white, so every face is dark.
#include "frame/widgets/button_cells.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"

namespace dolgaran::painter {
namespace {

// The colours of a button in one state.
struct Finish {
  Color face;
  Color rim;
  // For the corners of bars and the arcs of discs. Arrows and arms colour their chevrons from the
  // rim instead.
  Color accent;
};

constexpr Finish Normal{0x3450b0, 0xb8ccff, Vermilion};
constexpr Finish Pressed{0xe03c20, 0xffe070, 0xffe070};
constexpr Finish Disabled{0x54546c, 0x8c8ca0, 0x78788c};

// The body that all buttons share. The detail is painted inside the shape, above the gloss and
// below the rim, so it may run over the edge without spoiling the outline.
void Plate(Canvas& canvas, const Path& shape, const Finish& finish, const Canvas::Painting& detail) {
  const Rect box = shape.Bounds();
  canvas.Inked(shape, Paint::Vertical(box.y, box.Bottom(), finish.face.Shade(0.1), finish.face.Shade(0.62)), 2.5);
  canvas.Clipped(shape, [&] {
    Halftone(canvas, box, box.At(0, 1.1), box.At(0, 0.45), 5, finish.face.Light(0.08).Alpha(0.6));
    // The gloss stops at 46% of the height, while its gradient runs on to the middle. It therefore
    // ends at an alpha of about 0.05, which leaves a faint edge across the face.
    canvas.Fill(Rect{box.x, box.y, box.width, box.height * 0.46},
                Paint::Vertical(box.y, box.Center().y, White.Alpha(0.2), White.Alpha(0.04)));
    detail();
  });
  canvas.Stroke(shape, Paint::Vertical(box.y, box.Bottom(), finish.rim.Light(0.4), finish.rim.Shade(0.35)), 1.8,
                Corners::Sharp);
}

void Bar(Canvas& canvas, const Rect& cell, const Finish& finish) {
  const Rect box = cell.Inset(3, 3.5);
  Plate(canvas, CutCorners(box, 10), finish, [&] {
    // Kept to the corners, as the longest labels run from end to end.
    AtDeepCorners(canvas, box, [&] {
      canvas.Inked(Path::Svg("M0 0 H17 L0 17Z"), finish.accent, 1);
      // A stripe parallel to the triangle, 4 away from it along both edges. Bars up to 100 wide go
      // without, to leave room for the label.
      if (box.width > 100) canvas.Fill(Path::Svg("M21 0 h3 L0 24 v-3Z"), finish.rim.Alpha(0.6));
    });
  });
}

void Arrow(Canvas& canvas, const Rect& cell, const Finish& finish, double degrees) {
  // Degrees run clockwise from the right, as y grows downward: 90 points down.
  const Path head = Path::Svg("M0 0 H3 L20 9.3 V10.7 L3 20 H0Z").Transformed(Transform{}.Rotate(degrees));
  // Turned first and stretched afterwards, so the head fills the cell whatever its proportions.
  // The chevron below is turned but not stretched and keeps its shape.
  const Path shape = Stretched(head, cell.Inset(5));
  Plate(canvas, shape, finish, [&] {
    const Path chevron = Path::Svg("M-10 -8 L4 0 L-10 8 L-7 0Z");
    canvas.Fill(chevron.Transformed(Transform::At(cell.Center()).Rotate(degrees)), finish.rim.Light(0.5));
  });
}

void CrossKeyArm(Canvas& canvas, const Rect& cell, const Finish& finish, double degrees) {
  // The flat end lies opposite the point, so in each of the four directions it faces the middle of
  // the cross.
  const Path arm = Path::Svg("M0 0 H46 L56 8 V14 L46 22 H0Z").Transformed(Transform{}.Rotate(degrees));
  Plate(canvas, Stretched(arm, cell.Inset(2.5)), finish, [&] {
    const Path chevrons = Path::Svg("M8 -6 H13 L20 0 L13 6 H8 L14 0Z M-2 -6 H1 L8 0 L1 6 H-2 L4 0Z");
    canvas.Fill(chevrons.Transformed(Transform::At(cell.Center()).Rotate(degrees)), finish.rim.Light(0.5));
  });
}

void Disc(Canvas& canvas, const Rect& cell, const Finish& finish) {
  // Taken from the width alone, so a cell must be at least as tall as it is wide. A cell of 30
  // gives a radius of 12.
  const double radius = cell.width / 2 - 3;
  Plate(canvas, Path::Circle(cell.Center(), radius), finish, [&] {
    // Two arcs of 60 degrees on opposite sides, from 195 to 255 and from 15 to 75.
    for (const double from : {195, 15})
      canvas.Stroke(Path::Arc(cell.Center(), radius - 3, radius - 3, from, from + 60), finish.accent, 3.5,
                    Corners::Sharp);
  });
}

void PaintButtonSheet(Canvas& canvas) {
  // Paints one kind of button in all its states. Whatever follows the painter, such as the degrees
  // of an arrow, is passed on to it.
  const auto button = [&](ButtonKbn kbn, auto paint, auto... arguments) {
    const ButtonCells& cells = GetButtonCells(kbn);
    paint(canvas, Box(cells.normal), Normal, arguments...);
    paint(canvas, Box(cells.pressed), Pressed, arguments...);
    // Some kinds use one cell for both states. Painting the disabled look there would replace the
    // pressed one.
    if (cells.disabled != cells.pressed) paint(canvas, Box(cells.disabled), Disabled, arguments...);
  };
  for (const ButtonKbn kbn : {ButtonKbn::Large, ButtonKbn::Middle, ButtonKbn::Small}) button(kbn, Bar);
  button(ButtonKbn::Right, Arrow, 0);
  button(ButtonKbn::Down, Arrow, 90);
  button(ButtonKbn::Left, Arrow, 180);
  button(ButtonKbn::Up, Arrow, 270);
  button(ButtonKbn::CrosskeyRight, CrossKeyArm, 0);
  button(ButtonKbn::CrosskeyDown, CrossKeyArm, 90);
  button(ButtonKbn::CrosskeyLeft, CrossKeyArm, 180);
  button(ButtonKbn::CrosskeyUp, CrossKeyArm, 270);
  button(ButtonKbn::Action, Disc);
  // The arms meet a little below and to the right of this cell's middle.
  Disc(canvas, Rect::Around(Box(CrosskeyCenterImageRect).Center() + Vec{1, 3}, 30, 30), Normal);
}

}  // namespace

void AddButtons(Gallery& gallery) { gallery.Add("Image/button", 240, 560, PaintButtonSheet); }

}  // namespace dolgaran::painter
