#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "painter/figures/rig/figure.h"
#include "stage/character_image_range.h"

namespace dolgaran::painter::figures {

using Cells = std::span<const CharacterImageRange>;

// The cell tables of several actors who share a sheet, as one.
template <std::size_t... Counts>
constexpr auto Together(const std::array<CharacterImageRange, Counts>&... tables) {
  std::array<CharacterImageRange, (Counts + ...)> all{};
  auto next = all.begin();
  ((next = std::copy(tables.begin(), tables.end(), next)), ...);
  return all;
}

// Says which picture goes into which cell of one of the game's cell tables. A cell that is given none stays blank.
struct Sheet {
  // What a new layout must leave as the table has it. No layout changes a cell's axisY.
  enum class Keep { Nothing, Anchor, Height, Size, Everything };

  struct Picture {
    std::function<Figure(Vec squeeze)> draw;
    bool rigid = false;  // It shrinks as a whole to fit its cell, where others draw in their limbs.
    int reach = 0;       // Of a blow, which must end at the cell's front edge.
    Keep keep = Keep::Nothing;
  };

  // Draws the costume in these poses, into consecutive cells.
  void Draw(int firstCell, const std::vector<Pose>& poses);
  // Puts things that are not part of the figure into its picture, behind it.
  void Furnish(int cell, const Marks& things);
  void Hits(int cell, int reach) { pictures.at(cell).reach = reach; }
  void Fix(std::initializer_list<int> fixedCells, Keep keep = Keep::Everything);
  // Keeps the turns of a somersault the same size when one of them has a small cell.
  void Shrink(int firstCell, int count, double scale);
  // `count` cells from `firstCell` show the pictures of those from `original`, with their own anchors.
  void Repeat(int firstCell, int original, int count = 1);

  std::string name;  // The resource path.
  Cells cells;
  Costume costume{};
  std::optional<FacePoint> face{};
  Vec largest{2048, 2048};
  int widestCell = 320;
  std::map<int, Picture> pictures{};
  std::map<int, int> repeats{};
};

// A picture fitted to its cell.
struct Fitted {
  Marks drawing;
  Vec origin;  // Where the drawing's origin lies in the cell.
  Vec face;    // In the cell.
  Vec squeeze;
};

Fitted Fit(const Sheet::Picture& picture, const CharacterImageRange& cell);
// The smallest cell that holds the picture; for a blow, one with its reach.
CharacterImageRange NaturalCell(const Sheet::Picture& picture);

inline Rect AreaOf(const CharacterImageRange& cell) { return {cell.imageX, cell.imageY, cell.width, cell.height}; }
bool Overlap(const Rect& one, const Rect& other);
// The part of the sheet that the enemy life gauge shows.
Rect FaceArea(FacePoint face);
// The fixed cell whose figure lends the life gauge its face. Where there is none, the face gets a picture of its own.
std::optional<int> FaceCell(const Sheet& sheet);

}  // namespace dolgaran::painter::figures
