/*
 * Checks that the cell tables used for drawing stay within the picture sheets they are cut from.
 * The one test pairs each table with its sheet's path, and the fixture's helpers pass every cell
 * down to a single comparison against the size of the loaded texture.
 */
#include <gtest/gtest.h>

#include "frame/widgets/button_cells.h"
#include "stage/banners/banner_cells.h"
#include "stage/effect_cells.h"
#include "stage/items/item_cells.h"
#include "stage/projectiles/fly_item_cells.h"
#include "stage/status/style_cells.h"
#include "support/headless_host.h"

namespace dolgaran {
namespace {

// The renderer repeats a picture's edge, so a cell that sticks out of its sheet would smear rather than fail.
class InterfaceSheets : public testing::Test {
 protected:
  void ExpectInside(std::string_view path, Rect cell) {
    sheet = host.data.LoadTexture(path);
    // The far edge may equal the sheet's: a cell at x 96 with width 32 fits a sheet 128 wide. A
    // failed EXPECT doesn't stop the test, so one run reports every cell that sticks out.
    EXPECT_LE(cell.x + cell.width, sheet->width) << path << " at " << cell.x << ", " << cell.y;
    EXPECT_LE(cell.y + cell.height, sheet->height) << path << " at " << cell.x << ", " << cell.y;
  }
  void ExpectInside(std::string_view path, CharacterImageRange cell) {
    ExpectInside(path, Rect{cell.imageX, cell.imageY, cell.width, cell.height});
  }
  // The element type picks the overload, so tables of either cell type can be passed.
  void ExpectAllInside(std::string_view path, const auto& cells) {
    for (const auto& cell : cells) ExpectInside(path, cell);
  }

 private:
  // Declared before the sheet, so it is destroyed after it.
  HeadlessHost host;
  Texture sheet;  // Keeps the last one loaded.
};

TEST_F(InterfaceSheets, HoldEveryCellThatIsCutFromThem) {
  for (const ButtonCells& cells : ButtonImagePosition) {
    // A bare braced list can't bind to an `auto` parameter, so loose cells are wrapped in an
    // array.
    ExpectAllInside("Image/button", std::array{cells.normal, cells.pressed, cells.disabled});
  }
  ExpectAllInside("Image/main/item", ItemImageRect);
  ExpectAllInside("Image/main/item", FlyItemCells);
  ExpectInside("Image/main/item", CheckMarkRect);
  ExpectAllInside("Image/main/equipment", EquipmentImageRect);
  ExpectAllInside("Image/main/effect", HitEffectImageRect);
  ExpectAllInside("Image/main/effect", CursorImageRect);
  ExpectAllInside("Image/main/strings", ImageNumberList);
  ExpectAllInside("Image/main/strings", std::array{ImageStageRect, ImageStartRect, ImageClearRect, ImageBonusRect,
                                                   ImageVictoryRect, ImageVitalRect, ImageLifeRect, ImageTotalRect});
  ExpectAllInside("Image/main/stylestrings", StyleImageRect);
}

}  // namespace
}  // namespace dolgaran
