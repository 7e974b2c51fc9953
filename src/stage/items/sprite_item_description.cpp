/*
 * Turns the starting view x into an area x once, then subtracts the current scroll every frame,
 * while the height moves by steps from where it was.
 */
#include "stage/items/sprite_item_description.h"

#include <array>

namespace dolgaran {
namespace {

constexpr int TextSize = 28;
// Lasts until the first Loop, which sets x without it.
constexpr Point FirstFrameOffset{-10, 0};

// How far the text rises in each frame.
constexpr std::array ViewY{0,  10, 8,  6,  5,  4,  3,  2,  2,  1,  1,   1, 0, 0, 0, 0,
                           -1, -1, -1, -2, -2, -3, -4, -5, -6, -8, -10, 0, 0, 0, 0, 0};

}  // namespace

SpriteItemDescription::SpriteItemDescription(std::string_view text, Color color, Point viewPosition, float stageX,
                                             Canvas canvas)
    : descriptionX(static_cast<int>(viewPosition.x) + static_cast<int>(stageX)),
      descriptionText(text, TextSize, viewPosition + FirstFrameOffset, canvas, color) {}

bool SpriteItemDescription::Loop(float stageX) {
  // Counting comes first, so entry 0 is skipped and the 32nd call ends the text.
  if (++viewCount >= std::ssize(ViewY)) {
    descriptionText.Destroy();
    return false;
  }
  descriptionText.ChangePositionX(static_cast<float>(descriptionX - static_cast<int>(stageX)));
  // Rises and falls both total 43, which brings the text back to its starting height.
  descriptionText.AddPositionY(static_cast<float>(-ViewY[viewCount]));
  return true;
}

}  // namespace dolgaran
