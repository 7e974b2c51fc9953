// The item sheet: medicines, drinks, natto, money, and the marks that show the way. Each is painted round its centre.
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "stage/items/item_cells.h"

namespace dolgaran::painter {
namespace {

constexpr Color Paper = 0xf8f4ec;
constexpr Color PharmacyGreen = 0x24a860;

Path Cross(Vec center, double size) {
  return Path(Rect::Around(center, size, size / 3)) + Rect::Around(center, size / 3, size);
}

void Gleam(Canvas& canvas, double x, double top, double bottom) {
  canvas.Fill(Path::Brush({{x, top}, {x, bottom}}, 2.6), White.Alpha(0.8));
}

void Cap(Canvas& canvas, const Rect& cap, Color color) {
  Cel(canvas, Path::RoundRect(cap, 1.5), color, [&] {
    // The ridges start 2 below the top yet have the cap's full height, so they overrun the lower
    // edge, where Cel's clip cuts them off.
    for (double x = cap.x + 2; x < cap.Right(); x += 3)
      canvas.Fill(Rect{x, cap.y + 2, 0.8, cap.height}, color.Shade(0.4));
  });
}

void Plaster(Canvas& canvas) {
  canvas.Transformed(Transform{}.Rotate(16), [&] {
    Cel(canvas, Path::RoundRect(Rect::Around({}, 18, 50), 8), 0xf0b880, [&] {
      // The pad is wider than the 18-wide strip, so its side edges fall outside Cel's clip and it
      // runs right across. The dots start at 13, beyond the pad's half height of 8.
      canvas.Inked(Rect::Around({}, 20, 16), Paper, 0.8, 0xb87850);
      canvas.Fill(Cross({}, 9), PharmacyGreen);
      for (const double y : {-18, -13, 13, 18}) {
        for (const double x : {-4, 0, 4}) canvas.Fill(Path::Circle({x, y}, 0.9), 0xa86840);
      }
    });
  });
}

void Ointment(Canvas& canvas) {
  Cap(canvas, {-7, -26, 14, 10}, PharmacyGreen);
  Cel(canvas, Path::Svg("M-5 -16 H5 L10 -11 L13 21 V26 H-13 V21 L-10 -11Z"), Paper, [&] {
    canvas.Fill(Rect{-14, -5, 28, 20}, PharmacyGreen);
    canvas.Fill(Cross({0, 5}, 13), White);
    canvas.Fill(Rect{-14, 21, 28, 6}, Steel);
  });
  Gleam(canvas, -7, -10, 16);
}

void FirstAidBox(Canvas& canvas) {
  // Reversing the inner rectangle makes it a hole in the handle. The handle goes first, so that
  // the box and its lid cover the foot.
  Cel(canvas, Path::RoundRect({-13, -28, 26, 20}, 6) + Path::RoundRect({-8, -23, 16, 12}, 2).Reversed(), 0x8c5430);
  Cel(canvas, Path::RoundRect({-29, -11, 58, 39}, 5), Paper, [&] {
    canvas.Fill(Path::Circle({0, 13}, 12), PharmacyGreen);
    canvas.Fill(Cross({0, 13}, 16), White);
  });
  Cel(canvas, Path::RoundRect({-30, -16, 60, 14}, 4), PharmacyGreen);
  for (const double x : {-23, 16}) Cel(canvas, Path::RoundRect({x, -7, 7, 11}, 1.5), Brass);
}

void DragonBalm(Canvas& canvas) {
  Cel(canvas, Path::Svg("M-14 -12 H14 L20 -5 V16 L14 22 H-14 L-20 16 V-5Z"), 0xd42c34, [&] {
    canvas.Inked(Path::Circle({0, 6}, 12), 0x701428, 1.3, Brass);
    canvas.Fill(Text("龍", {0, 6}, 17), Brass.Light(0.4));
  });
  Cap(canvas, {-17, -22, 34, 11}, Brass);
  Sparkle(canvas, {-14, -17}, 7);
}

void SportsDrink(Canvas& canvas) {
  Cel(canvas,
      Path::Svg("M-4 -22 H4 Q10 -16 10 -10 V-5 L8.5 -3 L10 -1 V25 Q10 28 7 28 H-7 Q-10 28 -10 25 V-1 L-8.5 -3 L-10 -5 "
                "V-10 Q-10 -16 -4 -22Z"),
      0xc4ecfc, [&] {
        canvas.Fill(Rect{-11, 0, 22, 20}, 0x2470e0);
        canvas.Fill(Path::Svg("M3 2 L-6 11 H-1 L-3 18 L6 8 H1Z"), 0xfff060);
      });
  Cap(canvas, {-5, -28, 10, 7}, 0x2470e0);
  Gleam(canvas, -6, -16, -3);
}

void VegetableJuice(Canvas& canvas) {
  // Goes before the carton, whose top at -15 hides the straw's end at -14.
  canvas.Inked(Path::Svg("M1 -14 V-24 L8 -28 L9 -26 L4 -22 V-14Z"), White, 1.1);
  Cel(canvas, Path::RoundRect({-10, -15, 20, 43}, 2), 0xfff0c0, [&] {
    canvas.Fill(Rect{-11, -16, 22, 9}, 0x48b040);
    canvas.Fill(Rect{-11, 22, 22, 8}, 0x48b040);
    canvas.Inked(Path::Svg("M0 1 L-2 -5 L2 -2 L6 -5 L5 2Z"), 0x48b040, 0.7);
    canvas.Inked(Path::Svg("M-2 1 Q4 -2 7 4 L-4 20Z"), 0xff8020, 0.8);
    canvas.Inked(Path::Circle({-4, 15}, 4.5), Vermilion, 0.8);
  });
}

void ProteinShaker(Canvas& canvas) {
  Cel(canvas, Path::RoundRect({-1, -28, 8, 8}, 2), Vermilion);
  Cel(canvas, Path::Svg("M-10 -14 H10 L8 28 H-8Z"), 0xd8a070, [&] {
    canvas.Fill(Rect{-11, -14, 22, 7}, 0xe4e8f0);
    canvas.Fill(Rect{-11, -1, 22, 21}, 0x34303c);
    canvas.Fill(Text("P", {0, 9}, 19), Brass);
  });
  // Painted last, from -22 to -13, to cover the foot of the red tab at -20 and the rim of the cup
  // at -14.
  Cap(canvas, {-10.5, -22, 21, 9}, 0x484458);
}

void EnergyDrink(Canvas& canvas) {
  Cel(canvas, Path::Svg("M-5 -20 H5 V-14 Q10 -11 10 -6 V25 Q10 28 7 28 H-7 Q-10 28 -10 25 V-6 Q-10 -11 -5 -14Z"),
      0x8c4418, [&] {
        canvas.Fill(Rect{-11, -3, 22, 26}, Brass);
        canvas.Fill(Path::Star({0, 10}, 10, 12, 8), Vermilion);
        canvas.Fill(Text("元", {0, 10}, 12), White);
      });
  Cap(canvas, {-6, -28, 12, 9}, Brass);
  Gleam(canvas, -6, -11, -2);
}

// The three tonics differ in outline as well as in colour, and bear the letter of the gauge they fill.
void Tonic(Canvas& canvas, const char* outline, Color color, const char* letter) {
  Cel(canvas, Path::Svg("M-5 -27 H5 L4 -18 H-4Z"), 0xc08850);
  // One wavy liquid serves the three outlines: it is drawn from -20 to 20 and down to 30, larger
  // than the flasks, and Cel's clip fits it to the outline given. A new outline has to stay within
  // that, with its neck starting at -18 to meet the cork under the lip.
  Cel(canvas, Path::Svg(outline), 0xdcecf4,
      [&] { canvas.Fill(Path::Svg("M-20 -6 Q-8 -10 0 -7 T20 -7 V30 H-20Z"), color); });
  Cel(canvas, Path::RoundRect({-7, -21, 14, 4}, 2), 0xdcecf4);
  canvas.Inked(Text(letter, {0, 11}, 17), White, 1.4, color.Shade(0.75));
  Gleam(canvas, -2, -16, -6);
}

void SmokeBomb(Canvas& canvas) {
  Cel(canvas,
      Path::Circle({-4, -17}, 6) + Path::Circle({4, -19}, 5.5) + Path::Circle({7, -13}, 4.5) +
          Path::Circle({-1, -11}, 5),
      0xe8e4f0);
  Cap(canvas, {-5, -7, 10, 6}, Steel);
  Cel(canvas, Path::RoundRect({-11, -2, 22, 26}, 4), 0x686488, [&] {
    canvas.Fill(Rect{-12, 3, 24, 17}, Paper);
    canvas.Fill(Text("煙", {-0.5, 11.5}, 15), Ink);
  });
}

// Beans in a bundle of straw, with a paper band in the colour that names them.
void Natto(Canvas& canvas, Color color, const char* letter) {
  constexpr Color Straw = 0xe4bc58;
  Cel(canvas,
      Path::Svg("M-9 -30 L-3 -28 L0 -31 L4 -28 L9 -30 L4 -21 C21 -10 21 10 4 21 L9 30 L3 28 L0 31 L-4 28 L-9 30 L-4 21 "
                "C-21 10 -21 -10 -4 -21Z"),
      Straw, [&] {
        for (const double x : {-17, -11, 11, 17})
          canvas.Stroke(Path::Curve({{0, -23}, {x * 0.8, 0}, {0, 23}}), Straw.Shade(0.35), 0.8);
        canvas.Inked(Path::Ellipse({0, -4}, 8, 14), 0x58341c, 0.8);
        // The beans are centred at -3 or higher, though the opening reaches down to 10, because
        // the paper band painted afterwards covers it from -1.
        for (const Vec bean : {Vec{0, -14}, Vec{-3, -10}, Vec{3, -9}, Vec{-4, -4}, Vec{1, -5}, Vec{5, -3}}) {
          canvas.Inked(Path::Ellipse(bean, 2.8, 2.3), color.Mix(0xc88840, 0.4), 0.6);
          canvas.Fill(Path::Circle(bean - Vec{1, 1}, 0.8), White);
        }
      });
  for (const double y : {-23, 20}) Cel(canvas, Path::RoundRect({-5.5, y, 11, 3}, 1.5), Vermilion);
  Cel(canvas, Path::RoundRect({-16, -1, 32, 18}, 3), color);
  // Puts a dark letter on a light band. Paper's green is 0xf4, about 0.96 of full, and gets Ink;
  // vermilion's is 0x40, about 0.25, and gets White.
  canvas.Fill(Text(letter, {0, 8}, 15), color.green > 0.8 ? Ink : White);
}

void Money(Canvas& canvas) {
  for (const double turn : {7, -7}) {
    canvas.Transformed(Transform::At({-3, -1}).Rotate(turn), [&] {
      Cel(canvas, Rect::Around({}, 46, 23), 0xd0e4b0, [&] {
        canvas.Stroke(Rect::Around({}, 40, 17), 0x588858, 1);
        canvas.Inked(Path::Circle({8, 0}, 6), Cream, 0.8, 0x588858);
        canvas.Fill(Text("千", {-9, 0}, 13), 0x305c44);
      });
    });
  }
  Cel(canvas, Path::Circle({17, 5}, 10.5), 0xffcc38, [&] { canvas.Stroke(Path::Circle({17, 5}, 8), 0xc88420, 1); });
  canvas.Fill(Text("¥", {17, 5}, 14), 0x905010);
  Sparkle(canvas, {23, -4}, 6);
}

void Arrowhead(Canvas& canvas, Vec center, double degrees, const Enamel& enamel) {
  const Path head = Path::Svg("M-11 -13 H-2 L12 0 L-2 13 H-11 L-1 0Z");
  // The head points right at 0 degrees. It is turned before Lettering raises it, so its sides fall
  // down and to the right whichever way it points. The shift of (0.5, 1) takes back roughly half
  // of that offset.
  Lettering(canvas, head.Transformed(Transform::At(center - Vec{0.5, 1}).Rotate(degrees)), enamel, 0.8, 1.5);
}

void Label(Canvas& canvas, const char* text, const Rect& box, const Enamel& enamel) {
  // The size of 40 is provisional, for Stretched then fits the letters to the box. They lean
  // before that, so their slanted ends stay inside it too.
  const Path letters = Text(text, {}, 40, Align::Center, 1).Transformed(Transform{}.Skew(Slant));
  // A depth of 2 carries the sides 1.2 to the right and 2 down, so moving back by half, (-0.6,
  // -1), centres face and sides together. The inset leaves room for the weight and the ink.
  Lettering(canvas, Stretched(letters, box.Inset(4.5).Moved({-0.6, -1})), enamel, 1.1, 2);
}

// Opposite marks share their word, and each cell takes in one of the arrowheads round it.
void PaintSignposts(Canvas& canvas) {
  const auto cell = [](ItemKbn kbn) { return Box(GetItemImageRect(kbn)); };
  // The word takes its x and width from InUp's cell and its y and height from InRight's, so
  // changing either cell moves the whole mark. InCell is not used here, since its clip would cut a
  // word that several cells share.
  const Rect in{cell(ItemKbn::InUp).x, cell(ItemKbn::InRight).y, cell(ItemKbn::InUp).width,
                cell(ItemKbn::InRight).height};
  Label(canvas, "IN", in.Inset(1, 2), IceEnamel);
  // The same angle places the head and turns it, so it points away from the word.
  for (const double degrees : {0, 180}) Arrowhead(canvas, in.Center() + Vec::Polar(degrees, 43), degrees, IceEnamel);
  for (const double degrees : {90, 270}) Arrowhead(canvas, in.Center() + Vec::Polar(degrees, 38), degrees, IceEnamel);

  const Rect right = cell(ItemKbn::GoRight);
  // Runs from the left edge of GoRight's cell to the right edge of GoLeft's, so the first must lie
  // to the left of the second. The y and height come from GoRight alone.
  const Rect go{right.x, right.y, cell(ItemKbn::GoLeft).Right() - right.x, right.height};
  Label(canvas, "GO", go, FireEnamel);
  for (const double degrees : {0, 180}) Arrowhead(canvas, go.Center() + Vec::Polar(degrees, 52), degrees, FireEnamel);
}

void BattleMark(Canvas& canvas) {
  canvas.Inked(Burst({}, 16, 34, 23, 6), Paint::Radial({}, 34, 0xff7028, 0xd01c30), 1.6);
  // The spike count and seed match those of the burst beneath, so the yellow spikes line up with
  // the red ones and leave a border round them.
  canvas.Fill(Burst({}, 16, 27, 18, 6), Paint::Radial({}, 27, 0xffe860, 0xff8c28));
  canvas.Inked(Text("闘", {0, -6}, 29), White, 2.2);
  canvas.Transformed(Transform::At({0, 18}).Rotate(-6), [&] {
    canvas.Inked(Slash(Rect::Around({}, 58, 14)), Night, 1.2, Cream);
    canvas.Fill(FittedText("BATTLE", Rect::Around({}, 52, 14)), Brass.Light(0.4));
  });
}

void PaintItemSheet(Canvas& canvas) {
  const auto icon = [&](ItemKbn kbn, auto paint, auto... arguments) {
    // Extra arguments follow the canvas into the painter, and a colour given as a plain number
    // becomes a Color at that call. The painter works from the cell's centre and cannot spill into
    // a neighbour.
    InCell(canvas, Box(GetItemImageRect(kbn)), [&] { paint(canvas, arguments...); });
  };
  icon(ItemKbn::Recover01, Plaster);
  icon(ItemKbn::Recover02, Ointment);
  icon(ItemKbn::Recover03, FirstAidBox);
  icon(ItemKbn::Recover04, DragonBalm);
  icon(ItemKbn::EnergyRecover01, SportsDrink);
  icon(ItemKbn::EnergyRecover02, VegetableJuice);
  icon(ItemKbn::EnergyRecover03, ProteinShaker);
  icon(ItemKbn::EnergyRecover04, EnergyDrink);
  icon(ItemKbn::OffenceUp, Tonic, "M-5 -18 H5 V-6 C22 2 16 27 0 27 C-16 27 -22 2 -5 -6Z", Vermilion, "攻");
  icon(ItemKbn::DefenceUp, Tonic, "M-5 -18 H5 V-12 L14 -8 V23 L10 27 H-10 L-14 23 V-8 L-5 -12Z", 0x3860e8U, "防");
  icon(ItemKbn::QuickUp, Tonic, "M-5 -18 H5 V-9 L14 20 Q15 27 9 27 H-9 Q-15 27 -14 20 L-5 -9Z", 0xf8cc20U, "速");
  icon(ItemKbn::Smoke, SmokeBomb);
  icon(ItemKbn::PowerMaxUp, Natto, Paper, "白");
  icon(ItemKbn::EnergyRecoverMaxUp, Natto, 0x383444U, "黒");
  icon(ItemKbn::OffenceMaxUp, Natto, Vermilion, "赤");
  icon(ItemKbn::DefenceMaxUp, Natto, 0x3068e0U, "青");
  icon(ItemKbn::Money, Money);
  // Smaller than its cell, or on the map it would cover the first letter of the place's name.
  icon(ItemKbn::BattleMark, [](Canvas& sheet) {
    // The burst's radius of 34 shrinks to about 30, and the mark moves 4 to the left.
    sheet.Transformed(Transform::At({-4, 0}).Scale(0.88), [&] { BattleMark(sheet); });
  });
  PaintSignposts(canvas);
  InCell(canvas, Box(CheckMarkRect), [&] {
    Lettering(canvas, Path::Svg("M-13 -1 L-8 -6 L-4 1 Q2 -8 10 -13 L13 -9 Q3 0 -3 11Z"), LimeEnamel, 0.8, 1.5);
  });
  // The projectiles share this sheet but are painted by a function of their own.
  PaintProjectiles(canvas);
}

}  // namespace

// The help picture loads the sheet by this name and cuts cells from it, so a new name has to be
// changed there too.
void AddItems(Gallery& gallery) { gallery.Add("Image/main/item", 500, 378, PaintItemSheet); }

}  // namespace dolgaran::painter
