/*
 * Draws the pictures that lie behind menus onto the canvas it is handed.
 */
#include "screens/common/menu_look.h"

#include "frame/utility.h"

namespace dolgaran {

void DrawMenuBackdrop(const GameProperty& gameProperty, Canvas canvas) {
  Utility::DrawImageLeft(gameProperty.LoadTexture("Image/menuback"), {0, 0}, canvas);
}

void DrawTitleBackdrop(const GameProperty& gameProperty, Canvas canvas) {
  constexpr Point TitleImagePosition{400, 100};
  constexpr float TitleImageAlpha = 0.5F;
  // The alpha goes to what DrawImage returns, not to the canvas, so text added later is not faded
  // with it.
  Utility::DrawImage(gameProperty.LoadTexture("Image/title"), TitleImagePosition, canvas).SetAlpha(TitleImageAlpha);
}

}  // namespace dolgaran
