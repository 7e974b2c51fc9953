/*
 * Paints backdrops, from clouds, stars and sun to hills, towns and water. Most painters seed one
 * generator from the centre of their area and draw from it in sequence, so an added or dropped
 * draw changes everything that follows in that call. Depth comes from working back to front, with
 * distant things smaller, paler or hazier. Hills, Skyline and Rooftops paint inside a layer, so
 * that their closing Atop pass tints only what they have painted and leaves the sky behind
 * untouched.
 */
#include "painter/scenery/kit/sky.h"

#include <algorithm>

namespace dolgaran::painter::scenery {
namespace {

// One bank of a cloud: big puffs along an arch, with smaller ones budding from them.
Path CloudBank(const Rect& area, Random& random) {
  Path bank;
  // Wider banks get more puffs: 300 by 100 gives 10. Each puff stays within its own slot along the
  // width, so none bunch up. The squared sine keeps radii near 8% of the height at the ends and
  // lets them reach 28% to 58% in the middle.
  const int puffs = 4 + 2 * area.width / area.height;
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + random.Range(0.2, 0.8)) / puffs;
    const double radius = area.height * (0.08 + std::pow(std::sin(t * std::numbers::pi), 2) * random.Range(0.2, 0.5));
    const Vec center = area.At(t, 1) - Vec{0, radius * 0.8};
    bank += Path::Ellipse(center, radius * 1.3, radius);
    for (int bud = 0; bud < 9; ++bud) {
      // Buds sit on the rim of the puff, with x stretched like the ellipse. The arc from 10 to 170
      // degrees is left without any.
      const Vec out = Vec::Polar(random.Range(170, 370), radius * 0.9);
      bank += Path::Circle(center + Vec{out.x * 1.3, out.y}, radius * random.Range(0.14, 0.36));
    }
  }
  return bank;
}

void Tower(Canvas& canvas, const Rect& body, Color color, double litShare, Random& random) {
  canvas.Fill(body, color);
  canvas.Fill(Rect{body.x, body.y, body.width * 0.22, body.height}, color.Light(0.14));
  canvas.Fill(Rect{body.x - 1, body.y, body.width + 2, 2}, color.Light(0.2));
  const Vec roof = body.At(random.Range(0.25, 0.75), 0);
  canvas.Fill(Standing(roof, body.width * 0.3, random.Range(3, 9)), color.Shade(0.08));
  if (random.Chance(0.4)) canvas.Fill(Standing(roof, 1, random.Range(14, 28)), color);
  const double pitch = random.Int(5, 8);
  for (double y = body.y + 6; y < body.Bottom(); y += 8) {
    for (double x = body.x + body.width * 0.28; x < body.Right() - 5; x += pitch) {
      const bool lit = random.Chance(litShare);
      // A lit window takes one more draw than a dark one. Changing `litShare` therefore also
      // alters the shapes of the towers that come after.
      canvas.Fill(Rect{x, y, pitch - 2, 4}, lit ? Color(0xffd890, random.Range(0.4, 1)) : color.Shade(0.14));
    }
  }
}

void SmallHouse(Canvas& canvas, Vec foot, double width, Random& random) {
  const Rect wall = Standing(foot, width, width * random.Range(0.4, 0.7));
  const Color plaster = Varied(0xecdcc8, random, 0.2);
  canvas.Fill(wall, plaster.Shade(0.2));
  canvas.Fill(Cell(wall, 0, 3), plaster.Light(0.3));
  for (int i = 1; i < 4; ++i) canvas.Fill(Rect::Around(wall.At(i * 0.26, 0.36), width * 0.13, width * 0.12), 0x66749c);
  const Color tiles = random.Pick<Color>({0x5a6c94, 0x6c7488, 0xb0604c, 0x4c8088, 0x7c6a70});
  const double rise = width * 0.22;
  canvas.Fill(Path::Polygon({wall.At(-0.1, 0.08), wall.At(0.16, 0) - Vec{0, rise}, wall.At(0.84, 0) - Vec{0, rise},
                             wall.At(1.1, 0.08)}),
              Paint::Vertical(wall.y - rise, wall.y + 2, tiles.Light(0.25), tiles));
}

}  // namespace

void Cumulus(Canvas& canvas, const Rect& area, const CloudTones& tones) {
  constexpr int Banks = 5;
  constexpr int Margin = 40;
  Random random = RandomAt(area.Center());
  Canvas cloud(area.width + 2 * Margin, area.height + 2 * Margin);
  const Rect body{Margin, Margin, area.width, area.height};
  for (double bank = 0; bank < Banks; ++bank) {
    // Runs from 0 for the rearmost bank to 1 for the front one. Rear banks are tall, narrow and
    // scattered; the front one is low, centred and as wide as the cloud. At 0.5 a bank stands at
    // 86% of the height and is 50.5% high, so its top shows above the banks in front.
    const double t = bank / (Banks - 1);
    const double width = body.width * (bank == Banks - 1 ? 1 : random.Range(0.5, 0.65));
    const Vec foot = body.At(0.5 + (bank == Banks - 1 ? 0 : random.Spread(0.1 + t * 0.18)), Lerp(0.72, 1, t));
    const Rect place = Standing(foot, width, body.height * Lerp(0.75, 0.26, t));
    const Path shape = CloudBank(place, random);
    const Color lit = tones.lit.Mix(tones.shaded, t * 0.35);
    cloud.Fill(shape, Paint::Vertical(place.y, place.Bottom() + 10, lit, lit.Mix(tones.shaded, 0.6)));
    cloud.Clipped(shape, [&] { cloud.Soft(shape.Moved(Vec{0.2, 0.26} * place.height), tones.shaded.Alpha(0.6), 2.5); });
  }
  cloud.Warp({11, 7}, {20, 13}, random.Int(0, 999));
  // Erasing from 80% of the height downward dissolves the flat base. This works because the cloud
  // has its own canvas; on the shared one it would cut a hole in the sky. The margin leaves room
  // for puffs and warping beyond the area.
  cloud.Blended(Blend::Erase, [&] {
    cloud.Fill(cloud.Bounds(), Paint::Vertical(body.At(0, 0.8).y, body.Bottom() + 3, Black.Alpha(0), Black));
  });
  canvas.Draw(cloud, {area.x - Margin, area.y - Margin});
}

void Cirrus(Canvas& canvas, const Rect& area, Color color) { Wisps(canvas, area, {190, 15}, color, 0.54, 0.72); }

void Stars(Canvas& canvas, const Rect& area, int count) {
  Random random = RandomAt(area.Center());
  for (int i = 0; i < count; ++i) {
    const Vec at = random.In(area.Inset(8, 0));
    // Fades with height, from full strength at the top of the area to nothing at its bottom, where
    // the horizon glow would drown the stars.
    const Color color = random.Pick<Color>({0xffffff, 0xc8dcff, 0xffecc8}).Alpha(1 - (at.y - area.y) / area.height);
    canvas.Fill(Path::Circle(at, random.Range(0.4, 1.1)), color);
    if (random.Chance(0.03)) canvas.Fill(Path::Star(at, 4, 5, 0.9), color);
  }
}

void Sun(Canvas& canvas, Vec center, double radius, Color glare) {
  canvas.Glow(center, radius * 13, glare.Alpha(0.7));
  canvas.Glow(center, radius * 3.5, glare);
  canvas.Soft(Path::Circle(center, radius), 0xfffbe4, 2);
}

void Birds(Canvas& canvas, const Rect& area, int count, Color color) {
  Random random = RandomAt(area.Center());
  for (int i = 0; i < count; ++i) {
    const Transform place = Transform::At(random.In(area)).Rotate(random.Spread(20)).Scale(random.Range(0.5, 1));
    canvas.Fill(Path::Svg("M-11 -2 Q-5 -7 0 -1 Q5 -8 11 -3 Q5 -4 0 2 Q-5 -3 -11 -2 Z").Transformed(place), color);
  }
}

void Hills(Canvas& canvas, const Rect& area, Color color, Color haze, double treeSize) {
  Random random = RandomAt(area.Center());
  const double phase = random.Range(0, 99);
  const auto crest = [&](double x) {
    const double t = x / (area.height + 60) + phase;
    // The weights add up to 0.96, so away from a sloping end the crest stays between about 1% and
    // 53% of the height below the top.
    const double wave =
        std::sin(t) * 0.5 + std::sin(t * 2.3) * 0.3 + std::sin(t * 5.1) * 0.12 + std::sin(t * 13) * 0.04;
    // An end that lies inside the picture slopes down to the foot.
    const double toEnd =
        std::min(area.x > 0 ? x - area.x : 1e9, area.Right() < canvas.Width() ? area.Right() - x : 1e9);
    // 1 at a visible end, which brings the crest down to the foot, and 0 from 1.8 heights inward.
    // With a height of 100, a point 90 from the end has sunk by a quarter.
    const double sunk = std::pow(1 - std::min(1.0, toEnd / (area.height * 1.8)), 2);
    return area.y + area.height * Lerp(0.27 + wave * 0.27, 1, sunk);
  };
  Path shape;
  shape.MoveTo(area.At(0, 1));
  for (double x = area.x; x < area.Right() + 4; x += 4) shape.LineTo({x, crest(x)});
  shape.LineTo(area.At(1, 1)).Close();
  canvas.Layer(1, [&] {
    canvas.Fill(shape, color);
    // Rows run from the crest toward the viewer, each covering part of the last. The test of
    // `treeSize` has to stay in the condition: at zero neither loop would advance.
    for (double depth = 0; treeSize > 0 && depth < area.height; depth += treeSize * 0.8) {
      Path row;
      for (double x = area.x; x < area.Right(); x += treeSize * random.Range(0.6, 1.8)) {
        const Vec at{x, crest(x) + depth + random.Spread(treeSize * 0.5)};
        if (at.y < area.Bottom()) row += Path::Circle(at, treeSize * random.Range(0.45, 0.9));
      }
      // Painted before the row itself and shifted up, so that only a pale rim shows above each
      // crown.
      canvas.Fill(row.Moved({-0.7, -treeSize * 0.22}), color.Light(0.13));
      canvas.Fill(row, Varied(color, random, 0.04));
    }
    canvas.Blended(Blend::Atop, [&] {
      canvas.Transformed(Transform::At(area.Center()).Skew(0.8), [&] {
        const Rect slopes = Rect::Around({}, area.width + area.height, area.height + 20);
        Mottle(canvas, slopes, {70, 110}, color.Shade(0.4).Alpha(0.36), 0.5, 0.56);
      });
      canvas.Fill(area.Inset(-20), Paint::Vertical(area.y + area.height * 0.2, area.Bottom(), haze.Alpha(0), haze));
    });
  });
}

void Skyline(Canvas& canvas, const Rect& area, Color color, Color haze, double litShare) {
  Random random = RandomAt(area.Center());
  canvas.Layer(1, [&] {
    // Far towers come first, at full height and mixed 40% with haze. Near ones are cut to 65% and
    // stand further apart, up to 26 pixels, so the far row shows over and between them.
    for (const double nearness : {0.0, 1.0}) {
      for (double x = area.x; x < area.Right() - 30;) {
        const double width = random.Int(26, 62);
        const double height = area.height * random.Range(0.3, 1) * (1 - nearness * 0.35);
        Tower(canvas, {x, area.Bottom() - height, width, height},
              Varied(color, random, 0.07).Mix(haze, 0.4 - nearness * 0.4), litShare, random);
        x += width + random.Int(-4, 4 + nearness * 22);
      }
    }
    canvas.Blended(Blend::Atop,
                   [&] { canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), haze.Alpha(0), haze.Alpha(0.65))); });
  });
}

void Rooftops(Canvas& canvas, const Rect& area, double houseWidth, Color haze) {
  Random random = RandomAt(area.Center());
  canvas.Layer(1, [&] {
    canvas.Fill(area, 0x6c8470);
    for (double y = area.y + 3; y < area.Bottom() + houseWidth / 2;) {
      // Houses grow toward the viewer: with a `houseWidth` of 40 they start near 12 at the top and
      // reach 40 at the bottom. Rows advance by half that width, so nearer houses overlap the ones
      // behind.
      const double width = houseWidth * Lerp(0.3, 1, (y - area.y) / area.height);
      for (double x = area.x; x < area.Right(); x += width * random.Range(1, 1.9)) {
        const Vec foot{x, y + random.Spread(width * 0.2)};
        if (random.Chance(0.25)) {
          canvas.Fill(Lump(Standing(foot, width * 1.1, width * 0.8), 0.4),
                      Paint::Vertical(foot.y - width * 0.8, foot.y, 0x8cac60, 0x447058));
        } else {
          SmallHouse(canvas, foot, width * random.Range(0.8, 1.2), random);
        }
      }
      y += width * 0.5;
    }
    canvas.Blended(Blend::Atop, [&] {
      // The rectangle is enlarged to catch roofs and trees that stick out of the area. Haze is
      // thickest at the far end.
      canvas.Fill(area.Inset(-40), Paint::Vertical(area.y, area.Bottom(), haze.Alpha(0.62), haze.Alpha(0.2)));
    });
  });
}

void Sea(Canvas& canvas, const Rect& area, Color far, Color near, Color crests) {
  canvas.Fill(area, Paint::Vertical(area.y, area.Bottom(), {{0, far}, {0.35, far.Mix(near, 0.7)}, {1, near}}));
  Mottle(canvas, area, {130, 9}, near.Shade(0.4).Alpha(0.4));
  canvas.Clipped(area, [&] {
    // Two sets of crests fade into each other: small, thin ones far off and larger ones close by,
    // which makes the surface recede.
    canvas.Masked(Paint::Vertical(area.y, area.Bottom(), Black, Black.Alpha(0)), [&] {
      Mottle(canvas, area, {22, 1.5}, crests.Alpha(0.5), 0.58, 0.72);
    });
    canvas.Masked(Paint::Vertical(area.y, area.Bottom(), Black.Alpha(0), Black), [&] {
      Mottle(canvas, area, {48, 4}, crests.Alpha(0.5), 0.62, 0.68);
    });
  });
}

void Glitter(Canvas& canvas, const Rect& area, Color color) {
  Random random = RandomAt(area.Center());
  for (int spark = 0; spark < area.width * area.height / 55; ++spark) {
    // The power crowds sparks toward the far end: half of them fall in the first 35% of the depth.
    // Adding two spreads favours the middle, and the last factor widens the path from 40% of the
    // area at the top to its full width at the bottom.
    const double depth = std::pow(random.Range(0, 1), 1.5);
    const Vec at = area.At(0.5 + (random.Spread(0.25) + random.Spread(0.25)) * (0.4 + depth * 0.6), depth);
    canvas.Fill(Path::Ellipse(at, random.Range(2, 5 + depth * 10), 0.5 + depth * 0.6),
                color.Alpha(random.Range(0.3, 0.9)));
  }
}

}  // namespace dolgaran::painter::scenery
