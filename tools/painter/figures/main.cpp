// Paints every character of the game.
//
//   painter-figures DATA_FOLDER [FILTER...]          paints the sheets to fit the cell tables in src/
//   painter-figures --table SHEET                    prints the rows of a table that fits the drawings as they are now
//   painter-figures --preview PNG ZOOM SHEET [CELL...]  shows all cells, or those named: a move, in the game's order
//   painter-figures --lineup PNG ZOOM [SHEET...]     shows the first cell of all sheets, or of those named
//
// SHEET is the end of a resource path, such as 0101 or mycharacter2.
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "painter/figures/cast/cast.h"
#include "painter/figures/portraits/portraits.h"
#include "painter/figures/sheets/layout.h"
#include "painter/figures/sheets/preview.h"
#include "painter/figures/sheets/sheet_painter.h"

namespace dolgaran::painter::figures {
namespace {

using Words = std::span<const std::string>;

const Sheet& Named(const std::vector<Sheet>& cast, const std::string& name) {
  const auto sheet = std::ranges::find_if(cast, [&](const Sheet& each) { return each.name.ends_with(name); });
  if (sheet == cast.end()) throw std::invalid_argument("no sheet is called " + name);
  return *sheet;
}

void PrintTable(const Sheet& sheet) {
  for (const CharacterImageRange& cell : LaidOut(sheet)) {
    std::printf("{%d, %d, %d, %d, %d, %d},\n", cell.imageX, cell.imageY, cell.width, cell.height, cell.axisX,
                cell.axisY);
  }
}

// The label owns up to any squeezing, which is worth avoiding where a pose can be redrawn instead.
Exhibit Labelled(const Sheet::Picture& picture, const CharacterImageRange& cell, std::string label) {
  const Vec percent = Fit(picture, cell).squeeze * 100;
  if ((percent - Vec{100, 100}).Length() > 2) {
    label += " " + std::to_string(std::lround(percent.x)) + "x" + std::to_string(std::lround(percent.y));
  }
  return {picture, cell, label};
}

std::vector<Exhibit> CellsOf(const Sheet& sheet, Words chosen) {
  std::vector<int> numbers;
  for (const std::string& number : chosen) numbers.push_back(std::stoi(number));
  if (chosen.empty()) {
    for (const auto& [number, picture] : sheet.pictures) numbers.push_back(number);
  }
  const std::vector<CharacterImageRange> table = LaidOut(sheet);
  std::vector<Exhibit> exhibits;
  for (const int number : numbers) {
    const Sheet::Picture& picture =
        sheet.pictures.at(sheet.repeats.contains(number) ? sheet.repeats.at(number) : number);
    exhibits.push_back(Labelled(picture, table.at(number), std::to_string(number)));
  }
  return exhibits;
}

std::vector<Exhibit> LineUp(const std::vector<Sheet>& cast, Words chosen) {
  std::vector<Exhibit> exhibits;
  const auto add = [&](const Sheet& sheet) {
    const Sheet::Picture& picture = sheet.pictures.at(0);
    exhibits.push_back({picture, picture.keep == Sheet::Keep::Everything ? sheet.cells[0] : NaturalCell(picture), ""});
  };
  for (const std::string& name : chosen) add(Named(cast, name));
  if (chosen.empty()) std::ranges::for_each(cast, add);
  return exhibits;
}

// Returns false if the words are none of the artist's commands.
bool RunCommand(const std::vector<Sheet>& cast, Words words) {
  if (words.size() == 2 && words[0] == "--table") {
    PrintTable(Named(cast, words[1]));
  } else if (words.size() >= 4 && words[0] == "--preview") {
    Preview(CellsOf(Named(cast, words[3]), words.subspan(4)), std::stod(words[2])).Save(words[1]);
  } else if (words.size() >= 3 && words[0] == "--lineup") {
    Preview(LineUp(cast, words.subspan(3)), std::stod(words[2])).Save(words[1]);
  } else if (!words.empty() && words[0].starts_with("--")) {
    throw std::invalid_argument("the commands are --table SHEET, --preview PNG ZOOM SHEET and --lineup PNG ZOOM");
  } else {
    return false;
  }
  return true;
}

}  // namespace
}  // namespace dolgaran::painter::figures

int main(int argc, char** argv) try {
  using namespace dolgaran::painter::figures;
  const std::vector<Sheet> cast = Cast();
  if (RunCommand(cast, std::vector<std::string>(argv + 1, argv + argc))) return 0;

  dolgaran::painter::Gallery gallery(argc, argv);
  for (const Sheet& sheet : cast) AddSheet(gallery, sheet);
  AddPortraits(gallery);
  return gallery.PaintAll();
} catch (const std::exception& error) {
  std::fprintf(stderr, "painter-figures: %s\n", error.what());
  return 1;
}
