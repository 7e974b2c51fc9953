/*
 * Paints the message window's faces as one sheet, and the first two sitters again as small
 * pictures of their own. Both jobs go through PaintPortrait, which lays down a backdrop and its
 * dots and then inks the marks from the sitter's draw function on top. The order of the Sitters
 * table ties this together: a position fixes the face's number, its cell on the sheet and who gets
 * a small picture.
 */
#include "painter/figures/portraits/portraits.h"

#include <array>

#include "painter/figures/portraits/sitters.h"
#include "painter/figures/rig/inker.h"

namespace dolgaran::painter::figures {
namespace {

constexpr int FaceWidth = 72;
constexpr int FaceHeight = 96;
constexpr int Columns = 5;
constexpr int Rows = 4;

struct Sitter {
  Marks (*draw)();
  Color backdrop;
};

// Faces 1 to 19, as the scripts number them. Face 0 is blank.
constexpr std::array<Sitter, Columns * Rows - 1> Sitters{{
    {portrait::Tentaro, 0xf8b038},  {portrait::Mei, 0xe86878},      {portrait::Master, 0xd8a068},
    {portrait::Koharu, 0x78d0b0},   {portrait::Gon, 0x78a860},      {portrait::Genzan, 0xc86840},
    {portrait::Ren, 0xf0c888},      {portrait::Katai, 0x88c888},    {portrait::Reika, 0xc04888},
    {portrait::Inukai, 0x6888b0},   {portrait::Ikari, 0xe86038},    {portrait::Tsubaki, 0x58b098},
    {portrait::Tobi, 0x58b8f0},     {portrait::Daruma, 0x4888d0},   {portrait::Kaido, 0x785078},
    {portrait::Kocho, 0x9888e8},    {portrait::Todoroki, 0xa85060}, {portrait::Tentei, 0x5848b8},
    {portrait::Otonashi, 0x48b878},
}};

// The sitter before a comic's screen of dots, with the middle of the head at `eyeLevel`.
void PaintPortrait(Canvas& canvas, const Sitter& sitter, const Rect& area, double eyeLevel, double zoom) {
  constexpr int DotPitch = 4;
  canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), sitter.backdrop.Light(0.45), sitter.backdrop));
  Path dots;
  // Odd rows start one pitch in, so dots 8 apart form a staggered screen. The radius grows by 0.11
  // a row, from 0.4 to 2.93 at row 23 of a cell 96 high.
  for (int row = 0; row * DotPitch < area.height; ++row) {
    for (int x = row % 2 * DotPitch; x <= area.width; x += 2 * DotPitch) {
      dots += Path::Circle(area.At(0, 0) + Vec{x, row * DotPitch}, 0.4 + row * 0.11);
    }
  }
  canvas.Fill(dots, sitter.backdrop.Shade(0.3).Alpha(0.5));
  canvas.Draw(Inked(sitter.draw(), area.width, area.height, {area.width / 2, eyeLevel}, zoom), area.At(0, 0));
}

void PaintFaces(Canvas& canvas) {
  int face = 0;
  for (const Sitter& sitter : Sitters) {
    ++face;
    // The count was raised first, so cell 0 stays empty: face 7 lands in column 2 of row 1, at
    // (144, 96).
    const Rect cell{face % Columns * FaceWidth, face / Columns * FaceHeight, FaceWidth, FaceHeight};
    const Path frame = Path::RoundRect(cell.Inset(1), 5);
    // The outer dots reach past the cell, so the frame has to clip them.
    canvas.Clipped(frame, [&] { PaintPortrait(canvas, sitter, cell, 44, 1); });
    canvas.Stroke(frame, sitter.backdrop.Light(0.7), 1.4);
  }
}

}  // namespace

void AddPortraits(Gallery& gallery) {
  gallery.Add("Image/main/face", Columns * FaceWidth, Rows * FaceHeight, PaintFaces);
  // Menus show only rows 14 to 54 of these, and in a fight the style's name covers what is below row 60.
  for (const int hero : {0, 1}) {
    gallery.Add("Image/main/facesmall" + std::to_string(hero + 1), 48, 92,
                [hero](Canvas& canvas) { PaintPortrait(canvas, Sitters[hero], canvas.Bounds(), 31, 0.78); });
  }
}

}  // namespace dolgaran::painter::figures
