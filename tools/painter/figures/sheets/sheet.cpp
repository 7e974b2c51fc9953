/*
 * Collects the pictures of a sheet as drawing functions and fits their figures into cells. Draw
 * creates the entries, and Furnish and Shrink wrap the function already there, so the order of
 * these calls matters. Nothing is drawn until Fit or NaturalCell calls a function, which they may
 * do repeatedly while they search for a squeeze.
 */
#include "painter/figures/sheets/sheet.h"

#include <algorithm>
#include <memory>

#include "painter/figures/rig/inker.h"

namespace dolgaran::painter::figures {
namespace {

constexpr int FittingRounds = 12;
constexpr double LongestStretch = 1.3;

// BoundsOf leaves out the ink, so the box is widened by its margin.
Rect InkedBounds(const Figure& figure) { return BoundsOf(figure.drawing).Inset(-InkMargin); }

Figure DrawSqueezed(const Sheet::Picture& picture, Vec squeeze) {
  if (!picture.rigid) return picture.draw(squeeze);
  // A rigid picture is drawn at full size and scaled as a whole, instead of having its joints
  // moved closer. The stroke widths are not scaled with it.
  const Figure figure = picture.draw({1, 1});
  const auto shrink = Transform{}.Scale(squeeze.x, squeeze.y);
  return {Mapped(figure.drawing, shrink), shrink(figure.face)};
}

}  // namespace

void Sheet::Draw(int firstCell, const std::vector<Pose>& poses) {
  // One copy of the costume, shared by these pictures: later changes to the sheet's costume do not
  // reach them.
  const auto worn = std::make_shared<const Costume>(costume);
  for (const Pose& pose : poses) {
    // Replaces the entire entry, so Furnish, Fix and Shrink must come after this.
    pictures[firstCell++] = {[worn, pose](Vec squeeze) { return DrawFigure(*worn, pose, squeeze); }, pose.spin != 0};
  }
}

void Sheet::Furnish(int cell, const Marks& things) {
  Picture& picture = pictures.at(cell);
  picture.draw = [bare = picture.draw, things](Vec squeeze) {
    const Figure figure = bare(squeeze);
    // The things come first in the list, ahead of the figure's own marks.
    return Figure{things + figure.drawing, figure.face};
  };
}

void Sheet::Fix(std::initializer_list<int> fixedCells, Keep keep) {
  for (const int cell : fixedCells) pictures.at(cell).keep = keep;
}

void Sheet::Shrink(int firstCell, int count, double scale) {
  for (int cell = firstCell; cell < firstCell + count; ++cell) {
    Picture& picture = pictures.at(cell);
    // Holds a copy of the entry as it was. The squeeze passed in is ignored, so the scale alone
    // sets the size.
    picture.draw = [full = picture, scale](Vec) { return DrawSqueezed(full, {scale, scale}); };
  }
}

void Sheet::Repeat(int firstCell, int original, int count) {
  // Repeat(20, 5, 3) makes 20, 21 and 22 copies of 5, 6 and 7.
  for (int i = 0; i < count; ++i) repeats[firstCell + i] = original + i;
}

Fitted Fit(const Sheet::Picture& picture, const CharacterImageRange& cell) {
  const double widest = picture.reach > 0 && !picture.rigid ? LongestStretch : 1;
  Vec squeeze{1, 1};
  Figure figure = DrawSqueezed(picture, squeeze);
  Rect bounds = InkedBounds(figure);
  for (int round = 0; round < FittingRounds; ++round) {
    // Flesh and ink do not shrink with the joints, so one step is not enough: 100 wide in a cell
    // of 80 gives 0.8, and if that still draws 84 wide the next is 0.76.
    Vec next{std::min(squeeze.x * cell.width / bounds.width, widest),
             std::min(squeeze.y * cell.height / bounds.height, 1.0)};
    if (picture.rigid) next.x = next.y = std::min(next.x, next.y);
    if ((next - squeeze).Length() < 0.0005) break;
    squeeze = next;
    figure = DrawSqueezed(picture, squeeze);
    bounds = InkedBounds(figure);
  }
  // The figure stands on the cell's bottom edge, and as near to its anchor as the cell allows.
  const double foremost = cell.width - bounds.Right();
  // A picture with a set reach touches the cell's front edge. Others move off their anchor only to
  // avoid being cut, and the front edge wins if both sides cannot fit.
  const Vec origin{picture.reach > 0 ? foremost : std::min(std::max<double>(cell.axisX, -bounds.x), foremost),
                   cell.height + bounds.y};
  return {figure.drawing, origin, origin + Vec{figure.face.x, -figure.face.y}, squeeze};
}

CharacterImageRange NaturalCell(const Sheet::Picture& picture) {
  Vec squeeze{1, 1};
  Rect bounds = InkedBounds(picture.draw(squeeze));
  for (int round = 0; picture.reach > 0 && !picture.rigid && round < FittingRounds; ++round) {
    // Only the width is adjusted, until the foremost point lies at the wanted reach or the stretch
    // hits its limit.
    squeeze.x = std::min(squeeze.x * picture.reach / bounds.Right(), LongestStretch);
    bounds = InkedBounds(picture.draw(squeeze));
  }
  const auto whole = [](double length) { return static_cast<int>(std::ceil(length)); };
  const int reach = picture.reach > 0 ? picture.reach : whole(bounds.Right());
  // Without a set reach, bounds from -25.4 to 40.2 give 26 behind and 41 ahead, a cell 67 wide.
  const int behind = whole(picture.reach > 0 ? bounds.width - reach : -bounds.x);
  return {.width = behind + reach, .height = whole(bounds.height), .axisX = behind};
}

bool Overlap(const Rect& one, const Rect& other) {
  // Areas that merely touch do not overlap; the packing relies on this to place cells exactly one
  // gap apart.
  return one.x < other.Right() && other.x < one.Right() && one.y < other.Bottom() && other.y < one.Bottom();
}

Rect FaceArea(FacePoint face) { return {face.x, face.y, 36, 42}; }

std::optional<int> FaceCell(const Sheet& sheet) {
  for (const auto& [number, picture] : sheet.pictures) {
    // The sheet must have a face point before this is called, as it is read without a check.
    if (picture.keep == Sheet::Keep::Everything && Overlap(AreaOf(sheet.cells[number]), FaceArea(*sheet.face)))
      return number;
  }
  return std::nullopt;
}

}  // namespace dolgaran::painter::figures
