/*
 * Changes the light of what is already painted, or adds beams, pools and mist over it. The heavier
 * effects work on a second canvas or a layer, so that tinting, blurring or multiplying touches
 * just the intended pixels before the result joins the picture. Relight multiplies by a light map,
 * and Illuminate uses it with glows as the lights. Reflect reads the canvas as it stands, so
 * whatever is to be mirrored has to be painted before it.
 */
#include "painter/scenery/kit/light.h"

namespace dolgaran::painter::scenery {

void Relight(Canvas& canvas, const Paint& ambient, const Painter& lights) {
  Canvas light(canvas.Width(), canvas.Height());
  light.Fill(light.Bounds(), ambient);
  if (lights) lights(light);
  // Dividing by PlainLight makes that grey a factor of 1. White becomes 255 / 212, about 1.2, and
  // brightens.
  canvas.Multiply(light, 1 / PlainLight.red);
}

void Illuminate(Canvas& canvas, const Paint& ambient, const std::vector<Lamp>& lamps) {
  Relight(canvas, ambient, [&](Canvas& light) {
    for (const auto& [at, radius, color] : lamps) {
      light.Glow(at, radius * 1.3, color);
      light.Glow(at, radius * 0.8, color.Alpha(0.7));
      // The pool lies at a fixed height, straight below the lamp however high it hangs.
      Pool(light, {at.x, 412}, radius * 1.1, color.Alpha(0.9));
    }
  });
  // The halo is added after the multiplication, which would otherwise darken it with the rest.
  for (const auto& [at, radius, color] : lamps) canvas.Glow(at, radius * 0.6, color.Alpha(0.16));
}

void Backlit(Canvas& canvas, Vec reach, double strength, const Painter& things, double foot) {
  Canvas layer(canvas.Width(), canvas.Height());
  things(layer);
  // Wider than the canvas by mirror images, so that the slanting shadow has no bare corner.
  const Transform laid = Transform::At({0, foot}) * Transform{{1, 0}, -reach, {}} * Transform::At({0, -foot});
  // `laid` keeps the line at `foot` in place and throws higher points forward: with a reach of
  // {0.5, 0.4}, a point 100 above lands 50 to the right and 40 below. A shadow that leans right
  // bares the left corner, so the copy is mirrored about x = 0, otherwise about the right edge.
  const Transform mirror = Transform::At({reach.x > 0 ? 0 : 2 * canvas.Width(), 0}).Scale(-1, 1);
  canvas.Clipped(Band(canvas, foot - 8, ViewHeight), [&] {
    // Both copies merge in one layer before `strength` applies, so an overlap gets no darker.
    canvas.Layer(strength, [&] {
      canvas.Blurred(1.5, [&] {
        for (const Transform& side : {laid, laid * mirror}) canvas.Transformed(side, [&] { canvas.Draw(layer); });
        // Atop colours only what the layer already covers, which turns the things into a plain
        // silhouette.
        canvas.Blended(Blend::Atop, [&] { canvas.Fill(canvas.Bounds(), 0x2c2868); });
      });
    });
  });
  canvas.Draw(layer);
}

void Distant(Canvas& canvas, const Paint& air, const Painter& things) {
  // The layer confines the air to the things; without it, Atop would tint the whole picture behind
  // them.
  canvas.Layer(1, [&] {
    things(canvas);
    canvas.Blended(Blend::Atop, [&] { canvas.Fill(canvas.Bounds(), air); });
  });
}

void Reflect(Canvas& canvas, double strength, double ripple, double foot) {
  constexpr double Squash = 0.55;
  Canvas image(canvas.Width(), ViewHeight - foot);
  image.Blurred(2.5, [&] {
    // Flips the picture about `foot` and shortens it: what stands 100 above appears 55 below.
    image.Transformed(Transform{}.Scale(1, -Squash), [&] { image.Draw(canvas, {0, -foot}); });
  });
  image.Warp({2 + ripple, 1}, {70, 5}, 1);
  canvas.Clipped(Band(canvas, foot, ViewHeight), [&] {
    canvas.Masked(
        Paint::Vertical(foot, ViewHeight,
                        {{0, Black.Alpha(0)}, {0.1, Black.Alpha(strength)}, {1, Black.Alpha(strength * 0.35)}}),
        [&] {
          canvas.Draw(image, {0, foot});
        });
  });
}

void Shaft(Canvas& canvas, Vec from, Vec to, double width, double endWidth, Color color) {
  // Widths are measured horizontally, so a slanting ray still has level ends.
  const Vec start{width / 2, 0}, end{endWidth / 2, 0};
  canvas.Blended(Blend::Screen, [&] {
    canvas.Soft(Path::Polygon({from - start, from + start, to + end, to - end}),
                Paint::Vertical(from.y, to.y, color, color.Alpha(0)), 7);
  });
  Random random = RandomAt(from);
  for (int mote = 0; mote < 14; ++mote) {
    const Vec at = Lerp(from, to, random.Range(0.1, 0.8)) + start * random.Spread(1);
    canvas.Fill(Path::Circle(at, random.Range(0.5, 1.2)), color.Light(0.6).Alpha(1.6));
  }
}

void Pool(Canvas& canvas, Vec center, double radius, Color color) {
  canvas.Transformed(Transform::At(center).Scale(1, 0.3), [&] { canvas.Glow({}, radius, color); });
}

void Mist(Canvas& canvas, const Rect& area, Color color) { Wisps(canvas, area, {240, 26}, color, 0.28, 0.72); }

}  // namespace dolgaran::painter::scenery
