#include "stage/backdrops/layer_drawing.h"

#include <algorithm>

#include "frame/constants.h"
#include "frame/utility.h"

namespace dolgaran {

std::vector<Image> DrawPictureRow(const Texture& texture, int copies, Point start, Canvas canvas) {
  std::vector<Image> row;
  for (int i = 0; i < copies; ++i) {
    row.push_back(Utility::DrawImageLeft(texture, start + Point{i * texture->width, 0}, canvas));
  }
  return row;
}

void DrawStillSky(const Texture& texture, Canvas canvas) {
  constexpr int SkyCopies = 3;
  DrawPictureRow(texture, SkyCopies, {}, canvas);
}

void ShiftLayer(Canvas layer, float x, int y) { layer.ChangePosition({x, ScreenHeight + y}); }

PictureWindow::PictureWindow(const Texture& texture, Canvas canvas, int top)
    : image(Utility::DrawImageLeft(texture, {0, top}, canvas)), pictureHeight(texture->height) {
  Show(0, 0);
}

// Shaken upward, it runs past the picture's last row, which is repeated: no gap opens under the floor.
void PictureWindow::Show(float x, int y) {
  image.SetRawImageRect({static_cast<int>(x), y, ScreenWidth, pictureHeight - std::min(y, 0)});
}

}  // namespace dolgaran
