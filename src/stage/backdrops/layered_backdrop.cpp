/*
 * Draws scenery as a stack of pictures that scroll at different speeds, with an optional animated
 * piece among them. The constructor adds the layers from rear to front, and Place, shared with
 * DrawLoop, sets them all from the current stageX and shake. Absent layers stay default objects
 * that are moved like the others.
 */
#include "stage/backdrops/layered_backdrop.h"

#include "frame/utility.h"

namespace dolgaran {
namespace {

// Against the speed of the view.
constexpr float FarSpeed = 0.25F;
// Used for the back picture and for a piece standing on it; the two must agree, or the piece would
// slide across its background.
constexpr float BackSpeed = 0.5F;

constexpr float OverlayAlpha = 0.5F;

}  // namespace

LayeredBackdrop::LayeredBackdrop(const Layers& scenery, float stageX, Resources& resources, Canvas canvas)
    : layers(scenery) {
  if (!layers.rear.empty()) DrawStillSky(resources.LoadTexture(layers.rear), canvas);
  if (!layers.far.path.empty()) {
    farCanvas = canvas.CreateCanvas();
    DrawPictureRow(resources.LoadTexture(layers.far.path), layers.far.copies, {layers.far.startX, 0}, farCanvas);
  }
  if (!layers.back.empty()) back = PictureWindow(resources.LoadTexture(layers.back), canvas);
  // The piece is added on one side of the front picture or the other, which decides whether the
  // front can cover it.
  if (layers.piece.onBack) DrawPiece(resources, canvas);
  front = PictureWindow(resources.LoadTexture(layers.front), canvas);
  if (!layers.piece.onBack) DrawPiece(resources, canvas);
  if (!layers.overlay.empty()) {
    overlay = PictureWindow(resources.LoadTexture(layers.overlay), canvas);
    overlay.SetAlpha(OverlayAlpha);
  }
  Place(stageX, 0);
}

void LayeredBackdrop::DrawLoop(float stageX, int eq) {
  // Stepping before the test means PatternEnd is never drawn, as the count returns to 0 before
  // Place. The pattern has to hold that mark for the index to stay in range.
  if (pieceSheet && layers.piece.frames[++animeCount] == PatternEnd) animeCount = 0;
  Place(stageX, eq);
}

void LayeredBackdrop::DrawPiece(Resources& resources, Canvas canvas) {
  if (layers.piece.path.empty()) return;
  pieceSheet = resources.LoadTexture(layers.piece.path);
  pieceImage = Utility::DrawImageLeft(pieceSheet, {layers.piece.x, layers.piece.y}, canvas);
}

void LayeredBackdrop::Place(float stageX, int eq) {
  // The divisions by shakeDivisor and backShakeDivisor happen even for absent layers, so neither
  // may be 0. They are whole-number divisions: a shake of 3 over a divisor of 4 moves nothing.
  ShiftLayer(farCanvas, -stageX * FarSpeed, eq / layers.far.shakeDivisor);
  back.Show(stageX * BackSpeed, eq / layers.backShakeDivisor);
  front.Show(stageX, eq);
  overlay.Show(stageX, eq);
  if (pieceSheet) PlacePiece(stageX, eq);
}

void LayeredBackdrop::PlacePiece(float stageX, int eq) {
  const AnimatedPiece& piece = layers.piece;
  const int frame = piece.frames[animeCount];
  const int width = piece.frameWidth > 0 ? piece.frameWidth : pieceSheet->width;
  const int height = piece.frameHeight > 0 ? piece.frameHeight : pieceSheet->height;
  // A frame size of 0 takes the sheet's full extent and adds no offset, so frames can be stacked
  // or set side by side. With frameHeight 96, frame 1 and a shake of 6, the cut starts at row 102
  // and is 90 high, ending at row 192 where the next frame begins.
  pieceImage.SetRawImageRect({frame * piece.frameWidth, frame * piece.frameHeight + eq, width, height - eq});
  pieceImage.ChangePositionX(piece.x - (piece.onBack ? stageX * BackSpeed : stageX));
}

}  // namespace dolgaran
