/*
 * Lays exhibits out in rows and draws each one fitted to its cell, above a labelled floor strip.
 * All positions are found in a first pass, since the page's size must be known before anything is
 * drawn.
 */
#include "painter/figures/sheets/preview.h"

#include <algorithm>

#include "painter/common/text.h"
#include "painter/figures/rig/inker.h"

namespace dolgaran::painter::figures {
namespace {

constexpr int PageWidth = 1900;
constexpr int Spacing = 10;
constexpr int RowHeight = 250;
constexpr int LabelHeight = 24;
constexpr Color Paper = 0xc9c4cf;
constexpr Color FloorColor = 0xa9a2b4;

}  // namespace

Canvas Preview(const std::vector<Exhibit>& exhibits, double zoom) {
  const double rowPitch = RowHeight * zoom + LabelHeight;
  std::vector<Vec> corners;  // Where each cell's left edge meets the floor.
  // The y of a floor line, with room above for the figure and below for the label: at zoom 1 the
  // rows stand at 250 and 524.
  Vec next{Spacing, rowPitch - LabelHeight};
  double width = 0;
  for (const Exhibit& exhibit : exhibits) {
    const double advance = std::ceil(exhibit.cell.width * zoom) + Spacing;
    if (next.x + advance > PageWidth) next = {Spacing, next.y + rowPitch};
    corners.push_back(next);
    next.x += advance;
    width = std::max(width, next.x);
  }

  Canvas page(width, next.y + LabelHeight);
  page.Fill(page.Bounds(), Paper);
  for (size_t i = 0; i < exhibits.size(); ++i) {
    const auto& [picture, cell, label] = exhibits[i];
    const Vec foot = corners[i] + Vec{cell.axisX * zoom, 0};
    page.Fill(Rect{corners[i].x, foot.y, cell.width * zoom, LabelHeight}, FloorColor);
    page.Stroke(Path::Line(foot, foot + Vec{0, 5}), Ink, 1);
    page.Fill(Text(label, foot + Vec{0, 14}, 12), Ink);
    const Fitted fitted = Fit(picture, cell);
    // The cell's bottom edge lies axisY below the floor, so an axisY of -20 lifts the picture by
    // 20.
    page.Draw(Inked(fitted.drawing, cell.width * zoom, cell.height * zoom, fitted.origin * zoom, zoom),
              corners[i] + Vec{0, std::round((cell.axisY - cell.height) * zoom)});
  }
  return page;
}

}  // namespace dolgaran::painter::figures
