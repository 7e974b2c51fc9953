// The equipment sheet: what is worn on the fists, on the body and round the waist. Each is painted round its centre.
#include "painter/common/text.h"
#include "painter/interface/house_style.h"
#include "painter/interface/pictures.h"
#include "stage/items/equipment_cells.h"

namespace dolgaran::painter {
namespace {

constexpr Color Cotton = 0xf4f0e8;
constexpr Color Leather = 0x9c5c30;
constexpr Color VelmoBlue = 0x2c60d8;

// Darkens the cloth's own colour, so that one call suits any garment.
void Seam(Canvas& canvas, const char* line, Color cloth) { canvas.Stroke(Path::Svg(line), cloth.Shade(0.5), 1); }

void Stud(Canvas& canvas, Vec at, Color metal, double radius = 1.6) {
  canvas.Inked(Path::Circle(at, radius), metal, 0.7);
}

void FlameCrest(Canvas& canvas, Vec at, double scale) {
  const Path flame = Path::Svg("M0 8 C-9 7 -9 -1 -5 -5 L-3 -1 C-3 -5 -1 -8 2 -10 C2 -5 8 -3 7 3 Q6 8 0 8Z");
  canvas.Inked(flame.Transformed(Transform::At(at).Scale(scale)), 0xffa020, 0.8);
  // The inner flame is half as large. The shift of 3, which grows with the scale, keeps it in the
  // lower part of the outer one: at scale 1 it runs from -2 to 7, inside -10 to 8.
  canvas.Fill(flame.Transformed(Transform::At(at + Vec{0, 3 * scale}).Scale(scale / 2)), 0xfff8a0);
}

void VelmoCrest(Canvas& canvas, Vec at) {
  canvas.Inked(Path::Circle(at, 6.5), Brass, 0.9);
  canvas.Fill(Text("V", at, 11), Night);
}

void Bandage(Canvas& canvas) {
  // The loose end comes first, then the side of the roll, then its round face, each covering the
  // edge of the one before.
  Cel(canvas, Path::Svg("M-10 5 C4 12 12 0 26 5 L23 11 L26 18 C12 12 4 24 -12 18Z"), Cotton);
  Cel(canvas, Path::Svg("M-13 -16 L3 -20 C18 -18 18 10 5 13 L-11 18Z"), Cotton,
      [&] { Seam(canvas, "M-4 -19 C10 -14 10 10 -2 16", Cotton); });
  Cel(canvas, Path::Ellipse({-13, 1}, 13, 17), Cotton, [&] {
    for (const double ring : {0.75, 0.5})
      canvas.Stroke(Path::Ellipse({-13, 1}, 13 * ring, 17 * ring), Cotton.Shade(0.4), 0.9);
    canvas.Fill(Path::Ellipse({-13, 1}, 3, 4.5), Ink);
  });
}

void LeatherGlove(Canvas& canvas) {
  // The hand and the cuff come from the shared glove, and the other gloves add their details on
  // top in the same way. Coordinates must therefore match that shape: the cuff runs from 14 to 25,
  // so 19.5 is its middle.
  PaintGlove(canvas, Leather, Leather.Shade(0.3));
  Seam(canvas, "M-5 -3 L-3 9 M3 -3 V9 M11 -3 L9 9", Leather);
  Stud(canvas, {10, 19.5}, Brass, 2.2);
}

void ChainGlove(Canvas& canvas) {
  PaintGlove(canvas, 0x484458, 0x883038);
  for (const double y : {-4, 7}) {
    for (int link = 0; link < 5; ++link) {
      // Links alternate between a broad and a narrow ellipse, like a chain seen from the front and
      // the side. They are 8 wide but only 7 apart, so they overlap, and the row climbs by 1.2
      // with each link.
      const Path ring = Path::Ellipse({-11 + link * 7, y + 2 - link * 1.2}, 4, link % 2 == 0 ? 2.8 : 1);
      // The wide dark stroke leaves 0.9 of outline on both sides of the steel one.
      canvas.Stroke(ring, Ink, 3.4);
      canvas.Stroke(ring, Steel.Light(0.4), 1.6);
    }
  }
}

void IronGlove(Canvas& canvas) {
  PaintGlove(canvas, Steel, Steel.Shade(0.35));
  Cel(canvas, Path::Svg("M-10 -4 H16 L12 10 H-6Z"), Steel.Light(0.3));
  // The first four sit on the plate and the hand, the last three along the middle of the cuff.
  for (const Vec rivet : {Vec{-6, -1}, Vec{12, -1}, Vec{3, 6}, Vec{-7, 19.5}, Vec{2, 19.5}, Vec{11, 19.5}})
    Stud(canvas, rivet, White, 1.3);
}

void SpiritGlove(Canvas& canvas) {
  PaintGlove(canvas, 0xdc2c2c, 0x302838);
  FlameCrest(canvas, {3, 4}, 1);
}

void VelmoGlove(Canvas& canvas) {
  PaintGlove(canvas, VelmoBlue, Brass);
  VelmoCrest(canvas, {3, 3});
  // A finger is 8.4 wide and starts at -15, so its middle is at -10.8. The step of 9.2 is that of
  // the fingers themselves.
  for (int finger = 0; finger < 4; ++finger) Stud(canvas, {-10.8 + finger * 9.2, -14}, Brass, 2);
  Sparkle(canvas, {-16, -18}, 7);
}

void Ring(Canvas& canvas) {
  // The second ellipse runs backward and opens the band. The setting and the stone then cover its
  // upper edge.
  Cel(canvas, Path::Ellipse({0, 6}, 17, 12.5) + Path::Ellipse({0, 6}, 11.5, 7.5).Reversed(), Brass);
  Cel(canvas, Path::Svg("M-9 -7 H9 L6 1 H-6Z"), Brass);
  Cel(canvas, Path::Svg("M-6 -18 H6 L12 -11 L0 -1 L-12 -11Z"), 0xf03868,
      [&] { canvas.Stroke(Path::Svg("M-12 -11 H12 M-3 -18 L-5 -11 L0 -1 L5 -11 L3 -18"), White.Alpha(0.7), 0.9); });
  Sparkle(canvas, {13, -14}, 6);
}

// Shared by the rings and the spikes, so that moving a hole moves its spike too.
constexpr Vec FingerHoles[] = {{-16, -2}, {-5.5, -5}, {5.5, -5}, {16, -2}};

void Knuckles(Canvas& canvas, Color metal) {
  Cel(canvas,
      Path::Svg("M-17 2 H17 L11 9 Q20 10 18 15 Q0 21 -18 15 Q-20 10 -11 9Z") + Path::Ellipse({0, 8.5}, 7, 3).Reversed(),
      metal);
  Path rings;
  // The rings are gathered in one path and painted together, after the grip, so that they lie over
  // its upper edge.
  for (const Vec hole : FingerHoles) rings += Path::Circle(hole, 7) + Path::Circle(hole, 4).Reversed();
  Cel(canvas, rings, metal);
}

void KaiserKnuckles(Canvas& canvas) {
  // Painted before the rings, which hide the feet of the spikes. The x of a hole also serves as
  // its angle: at -16 the spike leans 16 degrees to the left, so the four fan outward.
  for (const Vec hole : FingerHoles)
    Cel(canvas, Path::Svg("M-4 -5 L0 -13 L4 -5Z").Transformed(Transform::At(hole).Rotate(hole.x)), White);
  Knuckles(canvas, Brass);
  Stud(canvas, {0, 15}, Vermilion, 2.4);
}

void TShirt(Canvas& canvas) {
  Cel(canvas, Path::Svg("M-7 -23 Q0 -17 7 -23 L17 -20 L25 -7 L17 -2 L14 -7 V24 H-14 V-7 L-17 -2 L-25 -7 L-17 -20Z"),
      Cotton, [&] {
        canvas.Stroke(Path::Svg("M-8 -23 Q0 -14 8 -23 M25 -8 L17 -3 M-25 -8 L-17 -3"), VelmoBlue, 3);
        Seam(canvas, "M-8 16 Q-2 19 4 17 M14 -7 V-14 M-14 -7 V-14", Cotton);
      });
}

void BellyWrap(Canvas& canvas) {
  // The loose end is painted first, so that it seems to come from behind the wrap.
  Cel(canvas, Path::Svg("M12 -4 Q26 0 26 18 L19 16 Q20 8 10 6Z"), Cotton);
  Cel(canvas, Path::Svg("M-25 -16 H19 Q15 0 18 15 Q-3 24 -24 15 Q-21 0 -25 -16Z"), Cotton,
      [&] { Seam(canvas, "M-24 -8 Q-4 2 18 -6 M-23 4 Q0 2 17 -6 M-23 4 Q-4 12 17 6 M-18 17 Q2 14 17 6", Cotton); });
  // The opening at the top, in a darker shade to show the inside. It comes last to cover the
  // straight upper edge of the wrap.
  canvas.Inked(Path::Ellipse({-3, -16}, 22, 4), Cotton.Shade(0.45), 1.3);
}

void Shirt(Canvas& canvas, Color cloth, Color buttons) {
  Cel(canvas, Path::Svg("M-7 -23 H7 L19 -19 L28 14 L21 16 L15 -4 V22 Q0 28 -15 22 V-4 L-21 16 L-28 14 L-19 -19Z"),
      cloth, [&] { Seam(canvas, "M2 -14 V26 M6 -7 H12 V0 H6Z M27 9 L20 11 M-27 9 L-20 11", cloth); });
  // The shaded inside of the neck. Both halves of the collar are laid over its edges afterwards.
  canvas.Fill(Path::Svg("M-7 -23 H7 L0 -14Z"), cloth.Shade(0.7));
  for (const double side : {-1, 1})
    Cel(canvas, Path::Svg("M7 -25 L12 -19 L7 -11 L0 -15Z").Transformed(Transform{}.Scale(side, 1)), cloth);
  for (const double y : {-7, 2, 11, 19}) Stud(canvas, {-1, y}, buttons, 1.1);
}

// The cut that all vests share. The trim goes on before the detail, so that pockets and crests may
// cover it.
void Vest(Canvas& canvas, Color cloth, Color trim, const Canvas::Painting& detail) {
  const Path outline = Path::Svg("M-15 -24 H-7 Q0 -8 7 -24 H15 Q14 -8 20 -5 V22 Q0 27 -20 22 V-5 Q-14 -8 -15 -24Z");
  // The inside of the back, which stays visible through the neck because the front is painted over
  // the rest.
  canvas.Inked(Rect{-8, -22, 16, 10}, cloth.Shade(0.65), 1.3);
  Cel(canvas, outline, cloth, [&] {
    canvas.Stroke(outline, trim, 4.5);
    detail();
  });
}

void StabVest(Canvas& canvas) {
  Vest(canvas, 0x68748c, 0x3c4458, [&] {
    for (int row = 0; row < 6; ++row) {
      // Odd rows start 3 further right, half the distance between two arcs, so that the arcs
      // interlock like scales.
      for (double x = -15 + row % 2 * 3; x < 17; x += 6)
        canvas.Stroke(Path::Arc({x, -8 + row * 5}, 3, 3, 0, 180), Steel, 1);
    }
  });
}

void SpiritVest(Canvas& canvas) {
  Vest(canvas, 0xdc2c2c, 0x302838, [&] { FlameCrest(canvas, {0, 6}, 1.5); });
}

void BulletproofVest(Canvas& canvas) {
  constexpr Color Olive = 0x607044;
  Vest(canvas, Olive, Olive.Shade(0.4), [&] {
    Cel(canvas, Path::RoundRect({-11, -10, 22, 12}, 2), Olive.Light(0.15));
    // Three pouches 9.5 wide and 11 apart, which leaves 1.5 between them. The stud sits near the
    // middle of each.
    for (const double x : {-16, -5, 6}) {
      Cel(canvas, Path::RoundRect({x, 7, 9.5, 12}, 1.5), Olive.Light(0.15));
      Stud(canvas, {x + 4.7, 10.5}, Brass, 1);
    }
  });
}

void VelmoVest(Canvas& canvas) {
  Vest(canvas, VelmoBlue, Brass, [&] {
    canvas.Stroke(Path::Svg("M-18 -4 L0 16 L18 -4 M0 16 V26"), Brass, 2);
    VelmoCrest(canvas, {0, -2});
  });
  // Outside the detail, so that it lies on top of the finished vest, trim included.
  Sparkle(canvas, {-14, -18}, 7);
}

void Belt(Canvas& canvas, Color cloth) {
  // The opening is flatter than the loop and lies 2.5 higher. That leaves 4 of cloth at the back
  // and 9 at the front, as if seen from slightly above.
  Cel(canvas, Path::Ellipse({0, -11}, 20, 10) + Path::Ellipse({0, -13.5}, 15, 3.5).Reversed(), cloth);
  // The left tail comes first and is the mirror image of the right one, which therefore lies on
  // top where they cross. The knot then hides the crossing.
  for (const double side : {-1, 1}) {
    canvas.Transformed(Transform{}.Scale(side, 1), [&] {
      Cel(canvas, Path::Svg("M4 -6 Q14 3 18 18 L10 21 Q7 8 -2 0Z"), cloth,
          [&] { canvas.Stroke(Path::Svg("M8 16 L18 12.5"), Brass, 2); });
    });
  }
  Cel(canvas, Path::Svg("M-6 -9 L5 -10 L7 0 L-1 4 L-7 0Z"), cloth, [&] { Seam(canvas, "M-6 -5 L6 -1", cloth); });
}

void PaintEquipmentSheet(Canvas& canvas) {
  // Moves the origin to the middle of the item's cell and hands any further arguments to the
  // painter, so that one painter can serve several items in different colours.
  const auto icon = [&](EquipmentKbn kbn, auto paint, auto... arguments) {
    InCell(canvas, Box(GetEquipmentImageRect(kbn)), [&] { paint(canvas, arguments...); });
  };
  icon(EquipmentKbn::Offence01, Bandage);
  icon(EquipmentKbn::Offence02, LeatherGlove);
  icon(EquipmentKbn::Offence03, PaintStone);
  icon(EquipmentKbn::Offence04, Ring);
  icon(EquipmentKbn::Offence05, ChainGlove);
  icon(EquipmentKbn::Offence06, Knuckles, Steel);
  icon(EquipmentKbn::Offence07, IronGlove);
  icon(EquipmentKbn::Offence08, SpiritGlove);
  icon(EquipmentKbn::Offence09, KaiserKnuckles);
  icon(EquipmentKbn::Offence10, VelmoGlove);
  icon(EquipmentKbn::Defence01, TShirt);
  icon(EquipmentKbn::Defence02, BellyWrap);
  // The lambda takes this as a plain number. It becomes a Color only in the call of the painter.
  icon(EquipmentKbn::Defence03, Shirt, 0xdce8fcU, White);
  icon(EquipmentKbn::Defence04, Shirt, Leather, Brass);
  icon(EquipmentKbn::Defence05, StabVest);
  icon(EquipmentKbn::Defence06, SpiritVest);
  icon(EquipmentKbn::Defence07, BulletproofVest);
  icon(EquipmentKbn::Defence08, VelmoVest);
  icon(EquipmentKbn::Belt01, Belt, Cotton);
  icon(EquipmentKbn::Belt02, Belt, Leather);
  icon(EquipmentKbn::Belt03, Belt, 0x383444U);
}

}  // namespace

// Outside the unnamed namespace, so that other files can link to it. The gloves above call it
// before this definition and rely on a declaration from a header.
void PaintGlove(Canvas& canvas, Color color, Color cuff) {
  Cel(canvas, Path::Svg("M-12 -6 Q-22 -8 -21 1 Q-19 10 -9 14Z"), color);
  Cel(canvas, Path::Svg("M-15 -14 H21 Q22 6 14 15 H-10 Q-16 4 -15 -14Z"), color);
  for (int finger = 3; finger >= 0; --finger) {
    // Gives the fingers different lengths: the second ends at -25, the last at -20 and the others
    // at -23. The rise is added to the height as well, so all of them end at -8, well inside the
    // hand, which starts at -14.
    const double rise = finger == 1 ? 3 : finger == 3 ? -2 : 1;
    Cel(canvas, Path::RoundRect({-15 + finger * 9.2, -22 - rise, 8.4, 14 + rise}, 4), color);
  }
  // Last, to cover the lower edge of the hand, which ends at 15.
  Cel(canvas, Path::RoundRect({-13, 14, 30, 11}, 2.5), cuff);
}

void AddEquipment(Gallery& gallery) { gallery.Add("Image/main/equipment", 420, 184, PaintEquipmentSheet); }

}  // namespace dolgaran::painter
