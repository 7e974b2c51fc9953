#pragma once

#include <vector>

#include "host/object.h"

// What the backdrops are put together from.
namespace dolgaran {

// Copies of a picture side by side.
std::vector<Image> DrawPictureRow(const Texture& texture, int copies, Point start, Canvas canvas);
// A row that fills the view and never moves.
void DrawStillSky(const Texture& texture, Canvas canvas);
// Puts a layer that far from where it rests.
void ShiftLayer(Canvas layer, float x, int y);

// A view-wide cut-out that slides over a picture. A default one shows nothing, and may be used all the same.
class PictureWindow {
 public:
  PictureWindow() = default;
  PictureWindow(const Texture& texture, Canvas canvas, int top = 0);

  // Shows the picture from that point on.
  void Show(float x, int y);
  void SetAlpha(float alpha) { image.SetAlpha(alpha); }

 private:
  Image image;
  int pictureHeight = 0;
};

}  // namespace dolgaran
