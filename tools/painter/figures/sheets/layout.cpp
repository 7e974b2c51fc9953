/*
 * Gives each free cell the size its picture needs, then tries a range of sheet widths and keeps
 * the packing with the smallest sum of width and height. Cells kept whole and the face area are
 * occupied before any free cell is placed. Repeated cells are filled in last, because they copy
 * the final place of their original.
 */
#include "painter/figures/sheets/layout.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace dolgaran::painter::figures {
namespace {

using Keep = Sheet::Keep;
using Table = std::vector<CharacterImageRange>;

constexpr int Gap = 2;
constexpr int NarrowestSheet = 480;
constexpr int WidthStep = 16;

CharacterImageRange Resized(const Sheet::Picture& picture, CharacterImageRange cell, int widest) {
  if (picture.keep == Keep::Everything || picture.keep == Keep::Size) return cell;
  const CharacterImageRange natural = NaturalCell(picture);
  if (picture.keep != Keep::Anchor) cell.axisX = natural.axisX;
  // If a kept anchor leaves too little room behind, the shortfall is added: 30 behind, 50 ahead
  // and an anchor at 20 give 20 + 50 + 10 = 80.
  cell.width = cell.axisX + natural.Reach() + std::max(natural.axisX - cell.axisX, 0);
  if (picture.keep != Keep::Height) cell.height = natural.height;
  if (cell.width > widest) {
    // A picture with a set reach loses all the excess behind its anchor, so the distance ahead is
    // unchanged; others lose half on each side.
    cell.axisX -= (cell.width - widest) / (picture.reach > 0 ? 1 : 2);
    cell.width = widest;
  }
  return cell;
}

// The highest, then leftmost, corner at which the cell is clear of everything taken.
Vec FreeCorner(const std::vector<Rect>& taken, const CharacterImageRange& cell, int sheetWidth) {
  // Only corners just past the edges of taken areas are tried, and the sets keep them sorted,
  // which is why the inner loop can stop at the first left that is too far.
  std::set<double> lefts{0};
  std::set<double> tops{0};
  for (const Rect& area : taken) {
    lefts.insert(area.Right() + Gap);
    tops.insert(area.Bottom() + Gap);
  }
  for (const double top : tops) {
    for (const double left : lefts) {
      if (left + cell.width > sheetWidth) break;
      const Rect spaced = Rect{left, top, cell.width, cell.height}.Inset(-Gap);
      if (std::ranges::none_of(taken, [&](const Rect& area) { return Overlap(area, spaced); })) return {left, top};
    }
  }
  // Comes into use when the cell is wider than the sheet, as otherwise the lowest top is free at
  // the left edge.
  return {0, *tops.rbegin()};
}

// Places the free cells, tallest first, and returns the size of the sheet.
Vec Pack(const Sheet& sheet, Table& table, int sheetWidth) {
  std::vector<Rect> taken{{0, 0, 1, 1}};
  if (sheet.face) taken.push_back(FaceArea(*sheet.face));
  std::vector<CharacterImageRange*> loose;
  for (const auto& [number, picture] : sheet.pictures) {
    if (picture.keep == Keep::Everything) {
      taken.push_back(AreaOf(table[number]));
    } else {
      loose.push_back(&table[number]);
    }
  }
  // Stable, so cells of equal height keep their order and the result is repeatable.
  std::ranges::stable_sort(loose, std::greater{}, &CharacterImageRange::height);
  for (CharacterImageRange* cell : loose) {
    const Vec corner = FreeCorner(taken, *cell, sheetWidth);
    cell->imageX = static_cast<int>(corner.x);
    cell->imageY = static_cast<int>(corner.y);
    taken.push_back(AreaOf(*cell));
  }
  return {std::ranges::max(taken, {}, &Rect::Right).Right(), std::ranges::max(taken, {}, &Rect::Bottom).Bottom()};
}

}  // namespace

Table LaidOut(const Sheet& sheet) {
  // Cells without a picture stay at one pixel in the corner, which Pack keeps clear.
  Table table(sheet.cells.size(), {0, 0, 1, 1, 0, 0});
  for (const auto& [number, picture] : sheet.pictures)
    table[number] = Resized(picture, sheet.cells[number], sheet.widestCell);

  Table best;
  // One more than the largest allowed sum, so that a sheet of exactly the largest size still
  // counts as an improvement.
  double leastSpan = sheet.largest.x + sheet.largest.y + 1;
  for (int width = static_cast<int>(sheet.largest.x); width >= NarrowestSheet; width -= WidthStep) {
    const Vec size = Pack(sheet, table, width);
    if (size.y <= sheet.largest.y && size.x + size.y < leastSpan) {
      leastSpan = size.x + size.y;
      // A copy, because the next width overwrites the positions in the table.
      best = table;
    }
  }
  if (best.empty()) throw std::runtime_error(sheet.name + ": the cells do not fit on the sheet");

  for (const auto& [number, original] : sheet.repeats) {
    best[number] = best[original];
    // The repeat keeps its old offset from the original: anchors once at 40 and 44 become 30 and
    // 34 if the original's moves to 30.
    best[number].axisX += sheet.cells[number].axisX - sheet.cells[original].axisX;
    best[number].axisY = sheet.cells[number].axisY;
  }
  return best;
}

}  // namespace dolgaran::painter::figures
