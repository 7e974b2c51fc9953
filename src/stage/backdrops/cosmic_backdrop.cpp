/*
 * Adds a drifting veil to a layered room and, once Fade is called, blends the veil from its
 * starting opacity to its final one. DrawLoop moves the room first, then the veil, then the fade.
 */
#include "stage/backdrops/cosmic_backdrop.h"

#include <algorithm>

namespace dolgaran {
namespace {

constexpr Layers Room{.front = "Image/background/bg0906",
                      .piece = {.path = "Image/background/bg0906anime",
                                .x = 400,
                                .frameHeight = 96,
                                .frames = Pattern<Run{0, 9}, Run{1, 9}, Run{2, 9}, Run{3, 9}>}};
constexpr int VeilCopies = 5;
constexpr int MaxAlphaCount = 50;

}  // namespace

// The veil's row is built from the texture and canvas initialized just before it, so the members'
// declaration order must keep those two ahead of it.
CosmicBackdrop::CosmicBackdrop(const CosmicRoom& scenery, float stageX, Resources& resources, Canvas canvas)
    : LayeredBackdrop(Room, stageX, resources, canvas),
      cosmic(scenery),
      veil(resources.LoadTexture("Image/background/bg09062")),
      veilCanvas(canvas.CreateCanvas()),
      veilImages(DrawPictureRow(veil, VeilCopies, {}, veilCanvas)) {
  ShowFade();
}

void CosmicBackdrop::DrawLoop(float stageX, int eq) {
  LayeredBackdrop::DrawLoop(stageX, eq);
  backLoopCount = (backLoopCount + 1) % veil->width;
  // The drift wraps after one picture width, where an identical copy takes over unnoticed. Where
  // veilScrolls is set, the view's movement is added.
  ShiftLayer(veilCanvas, -backLoopCount - (cosmic.veilScrolls ? stageX : 0), eq);
  if (alphaCount == 0 || alphaCount == MaxAlphaCount) return;
  ++alphaCount;
  ShowFade();
}

// Lifts only a count of 0, so calling it again does not restart the fade. DrawLoop then counts
// from 1 to 50 and stops.
void CosmicBackdrop::Fade() { alphaCount = std::max(alphaCount, 1); }

void CosmicBackdrop::ShowFade() {
  const float progress = static_cast<float>(alphaCount) / MaxAlphaCount;
  const float alpha = cosmic.startAlpha + (cosmic.endAlpha - cosmic.startAlpha) * progress;
  for (Image& image : veilImages) image.SetAlpha(alpha);
}

}  // namespace dolgaran
