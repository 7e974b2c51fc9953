/*
 * Registers the pictures for the story's scenes with the gallery and paints the two that have no
 * file of their own, a black screen and a remembered yard. The painting functions are handed over
 * by name and share no state.
 */
#include "painter/scenery/scenes/scenes.h"

#include "events/npc_cells.h"
#include "painter/scenery/backdrops.h"
#include "painter/scenery/kit/kit.h"
#include "painter/scenery/mountain/mountain.h"
#include "painter/scenery/school/school.h"

namespace dolgaran::painter::scenery {
namespace {

void Blackout(Canvas& canvas) { canvas.Fill(canvas.Bounds(), Black); }

// The dojo's yard ten years ago, like a faded photograph.
void RememberedYard(Canvas& canvas) {
  canvas.Fill(canvas.Bounds(), Paint::Vertical(0, 240, {{0, 0xc89078}, {0.6, 0xf8c080}, {1, 0xffe8a8}}));
  Cirrus(canvas, Band(canvas, 0, 200), Color(0xfff0c0, 0.8));
  Sun(canvas, {270, 204}, 22, 0xffc870);
  Canvas view(canvas.Width() + 240, canvas.Height());
  TownView(view);
  // The view is 240 wider than the canvas and drawn that far to the left, so its first 240 units
  // are cut off and the right edge is still filled.
  canvas.Draw(view, {-240, 0});
  Canvas yard(canvas.Width(), canvas.Height());
  DojoGrounds(yard, canvas.Width() + 170);
  canvas.Draw(yard);
  Relight(canvas, 0xdcc0a0);
  // The glow repeats the centre of the sun, because Relight has just tinted the sun along with
  // everything else.
  canvas.Glow({270, 204}, 420, Color(0xffc878, 0.3));
  canvas.Fill(canvas.Bounds(),
              Paint::Radial({400, 250}, 500,
                            {{0, Color(0xf0d098, 0.06)}, {0.65, Color(0xd8a870, 0.14)}, {1, Color(0x583828, 0.7)}}));
  canvas.Grain(0.025);
}

}  // namespace

void AddScenes(Gallery& gallery) {
  AddBackdrop(gallery, "event00", ViewWidth, Blackout);
  AddBackdrop(gallery, "event01", ViewWidth, RememberedYard);
  AddBackdrop(gallery, "bg0001", ViewWidth, Cafe);
  // The size comes from the cell table and not from CafeCounter, whose coordinates are fixed, so a
  // smaller cell would cut the counter off.
  gallery.Add("Image/npc/npccaffe", NpcCaffeCells[0].width, NpcCaffeCells[0].height, CafeCounter);
}

}  // namespace dolgaran::painter::scenery
