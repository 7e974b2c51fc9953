/*
 * Draws the cursor's picture and makes it blink by stepping its opacity once in each Loop while it
 * is active.
 */
#include "frame/widgets/sprite_cursor.h"

#include <cstddef>

#include "frame/game_property.h"
#include "frame/utility.h"

namespace dolgaran {

SpriteCursor::SpriteCursor(Point position, const GameProperty& gameProperty, Canvas canvas, CursorKbn kbn)
    : cursorImage(Utility::DrawRawImage(gameProperty.image.effect, position, PivotCenter,
                                        CursorImageRect[static_cast<std::size_t>(kbn)], canvas)) {}

void SpriteCursor::Loop() {
  if (!cursorImage.IsActive()) return;
  cursorDrawCount += isFadingIn ? 1 : -1;
  // The count turns at 0 and at 30, so one full blink takes 60 calls; 15 gives alpha 0.5.
  if (cursorDrawCount == 0 || cursorDrawCount == CursorDrawCountMax) isFadingIn = !isFadingIn;
  cursorImage.SetAlpha(static_cast<float>(cursorDrawCount) / CursorDrawCountMax);
}

}  // namespace dolgaran
