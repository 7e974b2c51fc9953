/*
 * Lets a popping frame carry a canvas of contents. Opening only starts the growth,
 * CommonDialogLoop shows the contents once full size is reached, and closing hides them before the
 * frame shrinks.
 */
#include "frame/sub_screen_base.h"

#include "frame/game_property.h"

namespace dolgaran {

void SubScreenBase::InitDraw(Canvas canvas) {
  frame.InitDraw(gameProperty.LoadTexture("Image/subscreendialog"), canvas);
  contentCanvas = canvas.CreateCanvas();
  contentCanvas.SetActive(false);
  InitSubDraw(contentCanvas);
}

void SubScreenBase::OpenDialog() {
  frame.Open();
  OpenLogic();
}

void SubScreenBase::CloseDialog() {
  frame.Close();
  contentCanvas.SetActive(false);
  CloseLogic();
}

bool SubScreenBase::CommonDialogLoop() {
  if (frame.Loop()) {
    contentCanvas.SetActive(true);
    ViewObject();
  }
  // Tested after the frame's step, so Loop is not called in the frame in which shrinking ends.
  if (!IsDialogOpen()) return false;
  Loop();
  return true;
}

}  // namespace dolgaran
