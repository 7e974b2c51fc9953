/*
 * Paints windows, doors and stairs into rectangular openings, working from what lies behind to the
 * frame in front. Gleam and WindowFrame are the shared finish: they go over glass or a view that
 * the caller has already painted, and fill no background themselves. Window and Stairway both end
 * their glazing with WindowFrame, while Door puts a Gleam straight on its pane. Random choices
 * such as the place of a reflection or a curtain draw on a source made from the rectangle's
 * centre.
 */
#include "painter/scenery/kit/openings.h"

#include "painter/scenery/kit/light.h"
#include "painter/scenery/kit/walls.h"

namespace dolgaran::painter::scenery {

void Gleam(Canvas& canvas, const Rect& pane) {
  Random random = RandomAt(pane.Center());
  const Paint sheen = Paint::Vertical(pane.y, pane.Bottom(), White.Alpha(0.2), White.Alpha(0.03));
  // The slanted stripes lean beyond the pane and have to be cut off at its edges.
  canvas.Clipped(pane, [&] {
    // The move by -pane.y comes first for the points drawn, so the slant pivots on the pane's top
    // edge. Without it, the sideways shift would grow with the pane's distance from the top of the
    // picture.
    canvas.Transformed(Transform::At(pane.At(random.Range(0.3, 0.8), 0)).Skew(-0.5).Move({0, -pane.y}), [&] {
      const double width = pane.width * random.Range(0.1, 0.25);
      canvas.Fill(Path(Rect{0, pane.y, width, pane.height}) + Rect{width + 5, pane.y, 4, pane.height}, sheen);
    });
  });
}

void WindowFrame(Canvas& canvas, const Rect& opening, Color frame, int columns, int rows) {
  Gleam(canvas, opening);
  Recess(canvas, opening, 4);
  const double bar = opening.height > 90 ? 4 : 2.5;
  // The opening itself is added to the grid to give the outer frame along with the bars.
  const Path bars = Grid(opening, columns, rows) + opening;
  // The same lines are stroked three times: a dark one that shows 1 at either side, the bar, and a
  // thin highlight a third of the bar up and to the left.
  canvas.Stroke(bars, frame.Shade(0.55), bar + 2, Corners::Sharp);
  canvas.Stroke(bars, frame, bar, Corners::Sharp);
  canvas.Stroke(bars.Moved({-bar / 3, -bar / 3}), frame.Light(0.35), 1, Corners::Sharp);
}

void Window(Canvas& canvas, const Rect& opening, const Paint& glass, Color frame, int columns) {
  Random random = RandomAt(opening.Center());
  canvas.Fill(opening, glass);
  if (random.Chance(0.55)) {
    const double width = opening.width * random.Range(0.14, 0.36);
    const double x = random.Chance(0.5) ? opening.x : opening.Right() - width;
    // The curtain takes on some of the glass's colour, as if seen through it. This reads the first
    // stop, so `glass` needs at least one.
    Curtain(canvas, {x, opening.y, width, opening.height}, Color(0xe8dcc0).Mix(glass.stops.front().color, 0.45));
  }
  // Follows the curtain so that bars and reflections lie in front of it.
  WindowFrame(canvas, opening, frame, columns);
  Mounted(canvas, {opening.x - 4, opening.Bottom() + 1, opening.width + 8, 4}, frame);
}

void Curtain(Canvas& canvas, const Rect& area, Color color) {
  Random random = RandomAt(area.Center());
  Paint::Stops folds;
  // Each fold is a dark stop and a light one 4 further on. Folds are at least 7 apart, so the
  // stops stay in rising order.
  for (double x = 0; x < area.width; x += random.Range(7, 15)) {
    folds.push_back({x / area.width, color.Shade(random.Range(0.15, 0.35))});
    folds.push_back({(x + 4) / area.width, color.Light(random.Range(0, 0.16))});
  }
  canvas.Fill(area, Paint::Horizontal(area.x, area.Right(), folds));
}

void Blinds(Canvas& canvas, const Rect& area, Color color) {
  // Slats of 4.5 in steps of 7 leave gaps of 2.5 that show what is behind.
  for (double y = area.y; y < area.Bottom(); y += 7) {
    canvas.Fill(Rect{area.x, y, area.width, 4.5}, Paint::Vertical(y, y + 4.5, color.Light(0.2), color.Shade(0.25)));
  }
  canvas.Stroke(Grid(area, 3, 1), color.Shade(0.3), 1);
  // The rail hangs below `area` and hides the overhang of the last slat: at a height of 100, the
  // slat at 98 ends at 102.5 and the rail at 104.
  Box(canvas, {area.x, area.Bottom(), area.width, 4}, color);
}

void Shoji(Canvas& canvas, const Rect& area, const Paint& paper, Color wood) {
  const Rect upper{area.x, area.y, area.width, area.height * 0.82};
  canvas.Fill(upper, paper);
  Mottle(canvas, upper, {30, 30}, wood.Alpha(0.12));
  // Rows are about 24 high, so a taller screen gets more panes instead of larger ones.
  canvas.Stroke(Grid(upper, 4, upper.height / 24), wood.Alpha(0.85), 1.6);
  Beam(canvas, {area.x, upper.Bottom(), area.width, area.height - upper.height}, wood);
  canvas.Stroke(area.Inset(2), wood.Shade(0.25), 4, Corners::Sharp);
}

void Door(Canvas& canvas, const Rect& opening, Color color, Color glass) {
  // The frame sticks out by 7 at the sides and top but not below, where the door meets the floor.
  Beam(canvas, {opening.x - 7, opening.y - 7, opening.width + 14, opening.height + 7}, color.Shade(0.22));
  Box(canvas, opening, color);
  for (int half = 0; half < 2; ++half) {
    const Rect panel = Cell(opening.Inset(14, 8), 0, 1, half, 2).Inset(0, 10);
    canvas.Fill(panel, color.Shade(0.3));
    // Only the upper panel can be glazed; a glass colour with alpha 0 makes both panels solid.
    if (half == 0 && glass.alpha > 0) {
      canvas.Fill(panel.Inset(2), Paint::Vertical(panel.y, panel.Bottom(), glass.Light(0.3), glass));
      Gleam(canvas, panel);
    } else {
      Box(canvas, panel.Inset(4), color);
    }
  }
  Weather(canvas, opening, 0.35);
  Solid(canvas, Path::Circle(opening.At(1, 0.53) - Vec{8, 0}, 4.5), 0xd8bc70);
}

void Stairway(Canvas& canvas, const Rect& opening, Color wall, Color treads, Color light) {
  // The far end is narrower by this much at either side. An opening 100 wide and 200 high gives a
  // taper of 16, a landing 68 wide and a flight that starts 72 down.
  const double taper = opening.width * 0.16;
  const Rect flight{opening.x, opening.y + opening.height * 0.36, opening.width, opening.height * 0.64};
  canvas.Clipped(opening, [&] {
    Plaster(canvas, opening, wall.Shade(0.36));
    const Rect landing{opening.x + taper, opening.y, opening.width - 2 * taper, flight.y - opening.y};
    canvas.Fill(landing, wall.Shade(0.14));
    canvas.Fill(landing.Inset(landing.width * 0.2, 22), light.Light(0.5));
    WindowFrame(canvas, landing.Inset(landing.width * 0.2, 22), Aluminium);
    Steps(canvas, flight, 11, treads, taper);
    for (const double side : {0.0, 1.0}) {
      // Points toward the middle from either wall: +taper on the left, -taper on the right. The
      // rails close in as they rise.
      const Vec inward{taper * (1 - 2 * side), 0};
      Tube(canvas, Path::Line(flight.At(side, 0.45) + inward * 0.2, flight.At(side, -0.3) + inward), 0x8c6448, 4);
    }
    // The glow covers the stairs and rails too, so the light seems to fall down the flight. The
    // recess shadow follows, or the glow would wash it out.
    canvas.Glow(landing.Center(), opening.height * 0.7, light.Alpha(0.6));
    Recess(canvas, opening, 14);
  });
  // Drawn outside the clip, so the full width of the line shows, and left open at the bottom where
  // the stairs meet the floor.
  canvas.Stroke(Path::Polyline({opening.At(0, 1), opening.At(0, 0), opening.At(1, 0), opening.At(1, 1)}),
                wall.Shade(0.4), 4, Corners::Sharp);
}

void Steps(Canvas& canvas, const Rect& area, int count, Color color, double taper) {
  Random random = RandomAt(area.Center());
  // Steps get higher toward the viewer: with 4 of them the edges lie at 0, 0.203, 0.4375, 0.703
  // and 1 of the height. `step` is a double so that the division keeps its fraction.
  const auto edge = [&](double step) { return area.y + area.height * step / count * (0.75 + 0.25 * step / count); };
  for (double step = 0; step < count; ++step) {
    // The inset shrinks evenly to 0, so the nearest step fills the area's width.
    const double inset = taper * (1 - (step + 1) / count);
    const Rect riser{area.x + inset, edge(step), area.width - 2 * inset, edge(step + 1) - edge(step)};
    const Color tone = Varied(color, random, 0.05);
    // One gradient paints both faces of a step: the upper 0.3 is the lit tread, and the sudden
    // drop to dark at 0.34 is the shadow under its edge.
    canvas.Fill(riser,
                Paint::Vertical(
                    riser.y, riser.Bottom(),
                    {{0, tone.Light(0.1)}, {0.3, tone.Light(0.3)}, {0.34, tone.Shade(0.4)}, {1, tone.Shade(0.16)}}));
    Mottle(canvas, riser, {20, 6}, tone.Shade(0.6).Alpha(0.25));
  }
}

}  // namespace dolgaran::painter::scenery
