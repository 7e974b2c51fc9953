/*
 * Draws the icon from sheet textureNo into itemImage; the area overload then shifts only the image
 * by the scroll, so itemPosition stays in area coordinates.
 */
#include "stage/items/sprite_base_item.h"

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {

void SpriteBaseItem::InitDraw(float stageX, const GameProperty& gameProperty, Canvas canvas) {
  InitDraw(Constants::InitImagePivot, gameProperty, canvas);
  itemImage.AddPositionX(-stageX);
}

void SpriteBaseItem::InitDraw(Pivot pivot, const GameProperty& gameProperty, Canvas canvas) {
  itemImage = Utility::DrawRawImage(gameProperty.image.item[textureNo], itemPosition, pivot, iconRect, canvas);
}

void SpriteBaseItem::InitDrawIcon(Point center, const GameProperty& gameProperty, Canvas canvas) {
  // Must come first, for the pivot overload draws at itemPosition.
  itemPosition = center;
  InitDraw(PivotCenter, gameProperty, canvas);
}

}  // namespace dolgaran
