/*
 * Inks a figure and lays it over a cream silhouette of itself that is slightly larger, flipping
 * both for a figure that faces left.
 */
#include "painter/interface/cut_out.h"

#include "painter/figures/rig/inker.h"
#include "painter/interface/house_style.h"

namespace dolgaran::painter {

void PaintCutOut(Canvas& canvas, const figures::Figure& figure, Vec foot, double zoom, Facing facing) {
  constexpr double Border = 2.5;
  const bool mirrored = facing == Facing::Left;
  // The flip below moves the foot back: on a canvas 800 wide, 100 becomes 700 here and 100 again
  // when drawn.
  if (mirrored) foot.x = canvas.Width() - foot.x;
  const Canvas inked = figures::Inked(figure.drawing, canvas.Width(), canvas.Height(), foot, zoom);
  canvas.Transformed(mirrored ? Transform::At({canvas.Width(), 0}).Scale(-1, 1) : Transform{}, [&] {
    // Limits the layer to the figure, with 4 to spare for the border of 2.5.
    canvas.Clipped(inked.PaintedBounds().Inset(-4), [&] {
      canvas.Layer(1, [&] {
        for (int degrees = 0; degrees < 360; degrees += 30) canvas.Draw(inked, Vec::Polar(degrees, Border));
        // Atop colours only what the twelve shifted copies have covered.
        canvas.Blended(Blend::Atop, [&] { canvas.Fill(canvas.Bounds(), Cream); });
      });
    });
    canvas.Draw(inked);
  });
}

}  // namespace dolgaran::painter
