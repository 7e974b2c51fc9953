/*
 * Paints a character's sheet and refuses it with a runtime_error when its cells and pictures do
 * not agree. Adding a sheet works out its size at once, while checking and painting wait in the
 * callback handed to the gallery. There the table is checked first, then each picture is fitted,
 * inked, measured and copied into its cell. A face of its own is painted last, if no fixed cell
 * lends one.
 */
#include "painter/figures/sheets/sheet_painter.h"

#include <algorithm>
#include <stdexcept>

#include "painter/figures/rig/inker.h"

namespace dolgaran::painter::figures {
namespace {

// The smaller of a picture's two squeeze factors must reach this: 0.7 passes, 0.65 fails.
constexpr double TightestSqueeze = 0.68;
// In pixels: the ink of a blow in a cell 100 wide must end at 92 or further right.
constexpr int BlowTolerance = 8;
// How far the middle of a face may lie from the middle of the life gauge's box.
constexpr Vec FaceTolerance{4, 9.5};

void Require(bool holds, int cell, const std::string& fault) {
  if (!holds) throw std::runtime_error("cell " + std::to_string(cell) + " " + fault);
}

void CheckTable(const Sheet& sheet) {
  for (int number = 0; number < std::ssize(sheet.cells); ++number) {
    const CharacterImageRange& cell = sheet.cells[number];
    // Repeats come first, as sharing a rectangle is what they are for and must not count as an
    // overlap.
    if (const auto repeat = sheet.repeats.find(number); repeat != sheet.repeats.end()) {
      const CharacterImageRange& original = sheet.cells[repeat->second];
      Require(cell.imageX == original.imageX && cell.imageY == original.imageY && cell.width == original.width &&
                  cell.height == original.height,
              number, "is not the rectangle of the cell that it repeats");
    } else if (!sheet.pictures.contains(number)) {
      Require(cell.width == 1 && cell.height == 1, number, "has no picture");
    } else {
      Require(cell.Reach() >= sheet.pictures.at(number).reach, number, "has too little reach");
      for (const auto& [other, picture] : sheet.pictures) {
        Require(other == number || !Overlap(AreaOf(cell), AreaOf(sheet.cells[other])), number,
                "overlaps cell " + std::to_string(other));
      }
    }
  }
}

void PaintCell(Canvas& canvas, const Sheet& sheet, int number) {
  const CharacterImageRange& cell = sheet.cells[number];
  const Sheet::Picture& picture = sheet.pictures.at(number);
  const Fitted fitted = Fit(picture, cell);
  Require(std::min(fitted.squeeze.x, fitted.squeeze.y) >= TightestSqueeze, number, "is too small for its pose");

  // Painted with room to spare, to see whether anything sticks out.
  constexpr Vec Spare{3, 3};
  // A cell 40 wide is inked on a canvas 46 wide and owns 3 to 43, so ink at 2 shows up as cut off
  // instead of vanishing at the canvas edge.
  const Rect inside{Spare.x, Spare.y, cell.width, cell.height};
  const Canvas inked =
      Inked(fitted.drawing, cell.width + 2 * Spare.x, cell.height + 2 * Spare.y, fitted.origin + Spare);
  const Rect painted = inked.PaintedBounds(0.5);
  Require(painted.x >= inside.x && painted.y >= inside.y && painted.Right() <= inside.Right() &&
              painted.Bottom() <= inside.Bottom(),
          number, "cuts off its pose");
  Require(picture.reach == 0 || painted.Right() >= inside.Right() - BlowTolerance, number, "reaches beyond its blow");
  if (sheet.face && FaceCell(sheet) == number) {
    // The fitted face counts from the cell's corner, so that corner is added to compare it with
    // the box on the sheet.
    const Vec miss = fitted.face + AreaOf(cell).At(0, 0) - FaceArea(*sheet.face).Center();
    Require(std::abs(miss.x) <= FaceTolerance.x && std::abs(miss.y) <= FaceTolerance.y, number,
            "has its face " + std::to_string(std::lround(miss.x)) + ", " + std::to_string(std::lround(miss.y)) +
                " off the face point");
  }
  canvas.Draw(inked, inside, AreaOf(cell));
}

void PaintMugShot(Canvas& canvas, const Sheet& sheet) {
  const Rect area = FaceArea(*sheet.face);
  // The face's box is no cell, so the table check cannot notice a picture lying on it.
  for (const auto& [number, picture] : sheet.pictures) {
    Require(!Overlap(area, AreaOf(sheet.cells[number])), number, "covers the face point");
  }
  const Figure figure = DrawFigure(sheet.costume, {});
  const double zoom = 1 / sheet.costume.build.head;
  // The y of the face changes sign because figures measure upward and the canvas downward.
  const Vec origin = Vec{area.width / 2 + 1, area.height / 2 + 2} - Vec{figure.face.x, -figure.face.y} * zoom;
  canvas.Draw(Inked(figure.drawing, area.width, area.height, origin, zoom), area.At(0, 0));
}

}  // namespace

void AddSheet(Gallery& gallery, const Sheet& sheet) {
  // Starts from the face's box, so the sheet holds it even where no cell reaches that far.
  Vec size = sheet.face ? FaceArea(*sheet.face).At(1, 1) : Vec{};
  for (const CharacterImageRange& cell : sheet.cells) {
    size = {std::max(size.x, AreaOf(cell).Right()), std::max(size.y, AreaOf(cell).Bottom())};
  }
  // The sheet is copied into the callback, but its cells are a span: the table itself must outlive
  // the painting.
  gallery.Add(sheet.name, size.x, size.y, [sheet](Canvas& canvas) {
    CheckTable(sheet);
    for (const auto& [number, picture] : sheet.pictures) PaintCell(canvas, sheet, number);
    if (sheet.face && !FaceCell(sheet)) PaintMugShot(canvas, sheet);
    if (canvas.Pixel(0, 0).alpha > 0) throw std::runtime_error("the corner pixel, which blank cells show, is painted");
  });
}

}  // namespace dolgaran::painter::figures
