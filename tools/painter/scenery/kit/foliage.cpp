/*
 * Grows plants out of one small leaf shape. AddLeaf gathers leaves in a path so that a whole heap
 * is filled at once, and ToneOf colours it from a palette of three tones. Clump piles up such
 * heaps, Canopy spreads clumps over an area, and Thicket, Tree and Pine are built on Canopy, with
 * Limb and Wood for the trunks. The random draws within a plant follow one another, so an added
 * draw changes what comes after it in that plant.
 */
#include "painter/scenery/kit/foliage.h"

#include <algorithm>

namespace dolgaran::painter::scenery {
namespace {

constexpr Color Bark = 0x70544c;

Color ToneOf(const Leaves& leaves, double light) {
  // Callers may overshoot, as the brightest spots of a canopy do, so the light is clamped first.
  // At 0 the tone is dark, at 0.5 middle and at 1 lit; 0.75 is halfway between the last two.
  light = std::clamp(light, 0.0, 1.0);
  return light < 0.5 ? leaves.dark.Mix(leaves.middle, light * 2) : leaves.middle.Mix(leaves.lit, light * 2 - 1);
}

void AddLeaf(Path& path, Vec stalk, Vec length, double plumpness = 0.5) {
  // The two curves bulge by half the distance of their control points, so a leaf 20 long with a
  // plumpness of 0.5 is about 10 wide.
  const Vec middle = stalk + length * 0.45, side = length.Perpendicular() * plumpness;
  path.MoveTo(stalk).QuadTo(middle - side, stalk + length).QuadTo(middle + side, stalk);
}

// Ever smaller and paler heaps of leaves, each nearer the light. `light` is how much sun the whole clump gets.
void Clump(Canvas& canvas, Vec center, Vec radius, const Leaves& leaves, double light, Random& random) {
  constexpr int Tones = 4;
  for (int tone = 0; tone < Tones; ++tone) {
    const Vec reach = radius * (1 - tone * 0.17);
    const Vec middle = center - Vec{radius.x * 0.07, radius.y * 0.17} * tone;
    // With a light of 0.68 the tones climb from about 0.23 for the lowest heap to 0.76 for the top
    // one.
    const Color color = ToneOf(leaves, light * 0.45 - 0.08 + tone * (0.11 + light * 0.1));
    // The two lowest heaps get a solid core, so that nothing shows through between their leaves.
    if (tone < 2) canvas.Fill(Path::Ellipse(middle, reach.x * 0.72, reach.y * 0.66), color);
    Path heap;
    // The count grows with the heap and shrinks with the square of the leaf size, which keeps the
    // cover equally dense for small and large leaves.
    for (int leaf = 0; leaf < 7 * reach.x * reach.y / (leaves.size * leaves.size) + 2; ++leaf) {
      const double angle = random.Range(0, 360);
      // The power of 0.25 crowds the lower leaves towards the rim, where they break up the outline
      // of the core; 0.5 spreads the upper ones evenly.
      const Vec out = Vec::Polar(angle, std::pow(random.Range(0, 1), tone < 2 ? 0.25 : 0.5) * 0.9);
      const Vec length =
          (Vec::Polar(angle + random.Spread(60)) + Vec{0, 0.5}).Unit() * leaves.size * random.Range(0.7, 1.2);
      AddLeaf(heap, middle + Vec{out.x * reach.x, out.y * reach.y}, length, 0.6);
    }
    canvas.Fill(heap, color);
  }
}

// A limb that bends through `knee` and tapers.
Path Limb(Vec from, Vec knee, Vec to, double width, double endWidth) {
  // Half the width at either end is laid off at right angles to the limb. The knee must differ
  // from both ends, since the directions are taken from it.
  const Vec start = (knee - from).Unit().Perpendicular() * width / 2;
  const Vec end = (to - knee).Unit().Perpendicular() * endWidth / 2;
  const Vec bend = (start + end) * 0.4;
  Path limb;
  limb.MoveTo(from - start).QuadTo(knee - bend, to - end).LineTo(to + end).QuadTo(knee + bend, from + start).Close();
  return limb;
}

void Wood(Canvas& canvas, const Path& shape, Color bark) {
  canvas.Inked(shape, bark.Light(0.22), 1, bark.Shade(0.6));
  canvas.Clipped(shape, [&] {
    // Two darker copies of the shape, shifted to the right inside the clip, leave a light edge on
    // the left and shade on the right.
    canvas.Fill(shape.Moved({2.5, 1}), bark);
    canvas.Fill(shape.Moved({9, 2}), bark.Shade(0.2));
    Mottle(canvas, shape.Bounds(), {4, 34}, bark.Shade(0.6).Alpha(0.6), 0.5, 0.62);
    Mottle(canvas, shape.Bounds(), {16, 30}, Color(0x8ca060, 0.35), 0.55, 0.7);
  });
}

}  // namespace

void Canopy(Canvas& canvas, const Rect& area, const Leaves& leaves) {
  Random random = RandomAt(area.Center());
  // The smallest limit wins, so that small crowns still get several clumps. An area of 200 by 120
  // with leaves of 6 takes 30 from 30, 43.2 and 60, and the count below becomes 23.
  const double size = std::min({leaves.size * 5, area.height * 0.36, area.width * 0.3});
  const Rect inner = area.Inset(size * 0.8, size * 0.6);
  canvas.Fill(Lump(inner.Inset(inner.width * 0.12, inner.height * 0.12)), leaves.dark);
  // A sunflower spiral covers the ellipse evenly; the shaded clumps go down first.
  const int count = 3 + 0.75 * area.width * area.height / (size * size);
  std::vector<Vec> spots;
  for (int i = 0; i < count; ++i) {
    spots.push_back(Vec::Polar(i * 137.5 + random.Spread(20), std::sqrt((i + 0.5) / count) * random.Range(0.85, 1.12)));
  }
  // Light comes from the upper left: the middle gets 0.68, and a spot at (0.7, 0.7), to the lower
  // right, about 0.27.
  const auto lightAt = [](Vec spot) { return 0.68 - spot.y * 0.36 - spot.x * 0.22; };
  std::ranges::stable_sort(spots, {}, lightAt);
  for (const Vec spot : spots) {
    Clump(canvas, inner.At(0.5 + spot.x / 2, 0.5 + spot.y / 2), Vec{size, size * 0.7} * random.Range(0.7, 1.15), leaves,
          lightAt(spot) + random.Spread(0.24), random);
  }
}

void Thicket(Canvas& canvas, const Rect& area, const Leaves& leaves) {
  Random random = RandomAt(area.Center());
  canvas.Fill(Rect{area.x + 10, area.y + area.height * 0.6, area.width - 20, area.height * 0.4}, leaves.dark);
  // At least one canopy, even in an area higher than wide; 400 by 100 gives 3. They are painted
  // 1.4 times as wide as their cells and so grow into one another.
  const int count = std::max(1.0, area.width / (area.height * 1.05));
  for (int i = 0; i < count; ++i) {
    const Rect place = Cell(area, i, count);
    Canopy(canvas, Standing(place.At(0.5, 1.04), place.width * 1.4, area.height * random.Range(0.78, 1.08)), leaves);
  }
}

void Tree(Canvas& canvas, Vec foot, const Rect& crown, const Leaves& leaves) {
  Random random = RandomAt(foot);
  const double girth = crown.width * 0.1;
  const Vec fork{Lerp(foot.x, crown.Center().x, 0.5), Lerp(crown.Bottom(), foot.y, 0.22)};
  // This darker canopy is the far side of the crown. The wood goes over it and the bright canopy
  // over both, so boughs show between the two.
  Canopy(canvas, crown.Inset(crown.width * 0.05, crown.height * 0.1).Moved({8, crown.height * 0.14}),
         {leaves.dark, leaves.dark.Mix(leaves.middle, 0.45), leaves.middle, leaves.size});
  // The trunk runs 6 above the fork while the boughs start a little below it, which hides the
  // joint.
  Path wood = Limb(foot, {foot.x, Lerp(foot.y, fork.y, 0.25)}, fork - Vec{0, 6}, girth * 1.35, girth * 0.85);
  for (const double across : {0.16, 0.4, 0.62, 0.85}) {
    const Vec tip = crown.At(across, random.Range(0.35, 0.55));
    const Vec knee = Lerp(fork, tip, 0.5) + Vec{random.Spread(girth), random.Spread(girth * 0.6)};
    wood += Limb(fork + Vec{(across - 0.5) * girth * 0.4, girth * 0.4}, knee, tip, girth * 0.58, girth * 0.14);
  }
  Wood(canvas, wood, Bark);
  canvas.Clipped(wood, [&] { ShadeBelow(canvas, {crown.x, crown.Center().y, crown.width, crown.height * 0.9}, 0.7); });
  Canopy(canvas, {crown.x, crown.y, crown.width, crown.height * 0.82}, leaves);
}

void Pine(Canvas& canvas, Vec foot, double height) {
  Random random = RandomAt(foot);
  // The sign of the lean is drawn once and used for the trunk and the branches alike, so the whole
  // tree is mirrored together.
  const double lean = random.Chance(0.5) ? height : -height;
  const Vec waist = foot + Vec{lean * 0.04, -height * 0.5}, top = foot + Vec{lean * 0.06, -height * 0.92};
  Path wood = Limb(foot, foot + Vec{lean * 0.17, -height * 0.28}, waist, height * 0.1, height * 0.065) +
              Limb(waist + Vec{0, 3}, waist + Vec{-lean * 0.1, -height * 0.2}, top, height * 0.065, height * 0.02);
  std::vector<Rect> pads{Rect::Around(top, height * 0.42, height * 0.17)};
  // The branches change sides on their way down from near the top to the waist, and get longer: 40
  // to 64 pixels on a pine of 200.
  for (double i = 0, side = 1; i < 4; ++i, side = -side) {
    const Vec root = Lerp(waist, top, 0.66 - i * 0.22), tip = root + Vec{side * lean * (0.2 + i * 0.04), i * 3};
    wood += Limb(root - Vec{lean * 0.04, 0}, Lerp(root, tip, 0.5) + Vec{0, 16}, tip, height * 0.03, 3);
    pads.push_back(Rect::Around(tip - Vec{0, 6}, height * (0.38 + i * 0.03), height * 0.15));
  }
  Wood(canvas, wood, Bark);
  for (const Rect& pad : pads) Canopy(canvas, pad, DeepLeaves.Sized(6));
}

void Trunk(Canvas& canvas, Vec foot, double width, Color bark) {
  const double lean = RandomAt(foot).Spread(14);
  // The trunk ends 10 above the top of the picture, so no cut end can be seen.
  const Path shape = Limb(foot, foot - Vec{0, 30}, {foot.x + lean, -10}, width * 1.35, width * 0.8);
  Wood(canvas, shape, bark);
  canvas.Fill(shape,
              Paint::Horizontal(foot.x - width * 0.3, foot.x + width / 2, ShadowTone.Alpha(0), ShadowTone.Alpha(0.45)));
}

void Conifer(Canvas& canvas, Vec foot, double height, const Leaves& leaves) {
  Random random = RandomAt(foot);
  canvas.Fill(Standing(foot, height * 0.03, height * 0.6), leaves.dark);
  // Tiers go from the bottom up, so the higher ones overlap the lower. Their reach shrinks on the
  // way: for a height of 300, from about 70 to 10.
  for (double up = 0.22; up < 1.02; up += 0.055) {
    const double reach = height * (0.03 + (1 - up) * 0.26);
    Path shaded, lit;
    for (int bough = 0; bough < 12; ++bough) {
      const double angle = random.Range(25, 155);
      // Boughs past 110 degrees point to the left, where the light is, and are kept apart to get
      // the brighter tone.
      AddLeaf(angle > 110 ? lit : shaded, foot - Vec{0, height * up},
              Vec::Polar(angle, reach * random.Range(0.7, 1.15)), 0.25);
    }
    canvas.Fill(shaded, ToneOf(leaves, up * 0.3));
    canvas.Fill(lit, ToneOf(leaves, 0.3 + up * 0.45));
  }
}

void BambooGrove(Canvas& canvas, const Rect& area, int stems) {
  Random random = RandomAt(area.Center());
  for (double stem = 0; stem < stems; ++stem) {
    // Later stems are nearer: they get thicker and paler and cover the earlier ones.
    const double nearness = stem / stems;
    const Color color = Color(0x3c6c58).Mix(0x8cb858, nearness);
    const double width = 5 + nearness * 9;
    canvas.Transformed(Transform::At(area.At(random.Range(0, 1), 1)).Rotate(random.Spread(4)), [&] {
      for (double y = random.Range(0, 20); y > -area.height - 20; y -= 52) {
        // The lowest joint may start under the ground and is cut off there: with y = 12 it goes
        // from -40 to 0, so 40 high instead of 52.
        const double bottom = std::min(y, 0.0);
        Post(canvas, {-width / 2, y - 52, width, bottom - y + 52}, color);
        canvas.Fill(Rect{-width / 2 - 1, y - 52, width + 2, 2.5}, color.Light(0.4));
        // Only joints in the upper part carry leaves.
        if (y > -area.height * 0.45) continue;
        Path spray;
        const Vec twig{random.Spread(46), y - 50};
        for (int leaf = 0; leaf < 16; ++leaf) {
          AddLeaf(spray, twig + Vec{random.Spread(26), random.Spread(12)}, Vec::Polar(random.Range(15, 165), 21), 0.17);
        }
        canvas.Fill(spray, ToneOf(SummerLeaves, nearness * 0.6 + random.Range(0.1, 0.4)));
      }
    });
  }
}

void Fronds(Canvas& canvas, Vec root, double length, const Leaves& leaves) {
  Random random = RandomAt(root);
  // Upright fronds come first and the flattest last, so the outer ones hang in front.
  for (const double slant : {-100, -74, -128, -50, -152, -24, -172, -6}) {
    const Vec out = Vec::Polar(slant + random.Spread(9), length * random.Range(0.8, 1.1));
    Path frond;
    for (double t = 0.08; t < 1; t += 0.055) {
      // The droop grows with the square of t, so a frond of 100 is straight at the root and sinks
      // by 42 at the tip. The next line follows the slope of this curve, to keep the leaflets in
      // line with it.
      const Vec at = root + out * t + Vec{0, length * 0.42 * t * t};
      const Vec along = (out + Vec{0, length * 0.84 * t}).Unit() * length * (0.07 + 0.13 * std::sin(t * 3));
      for (const double side : {-52, 52}) AddLeaf(frond, at, along.Rotated(side), 0.22);
    }
    canvas.Fill(frond.Moved({0.5, 1.5}), leaves.dark);
    canvas.Fill(frond, ToneOf(leaves, random.Range(0.3, 0.85)));
  }
}

void Grass(Canvas& canvas, const Rect& area, double height, const Leaves& leaves) {
  Random random = RandomAt(area.Center());
  // The added 4 gives even a flat strip some tufts: 280 by 4 with blades of 18 gets 31.
  const int tufts = area.width * (area.height + 4) / (height * 4);
  for (double tuft = 0; tuft < tufts; ++tuft) {
    // Tufts go from the back edge to the front, so nearer ones cover those behind.
    const Vec root = area.At(random.Range(0, 1), tuft / tufts);
    Path blades;
    for (int blade = 0; blade < 6; ++blade) {
      AddLeaf(blades, root + Vec{random.Spread(4), 0},
              Vec::Polar(random.Spread(38) - 88, height * random.Range(0.4, 1)), 0.13);
    }
    canvas.Fill(blades, ToneOf(leaves, random.Range(0.3, 0.9)));
  }
}

void Flowers(Canvas& canvas, const Rect& area, Color color) {
  Random random = RandomAt(area.Center());
  for (int flower = 0; flower < area.width * area.height / 110; ++flower) {
    const Vec at = random.In(area);
    const Path petals = Path::Star(at, 5, random.Range(3, 4.6), 2.4);
    canvas.Fill(petals.Moved({0.6, 1}), color.Shade(0.45));
    canvas.Fill(petals, Varied(color, random, 0.25));
    canvas.Fill(Path::Circle(at, 0.9), 0xffec98);
  }
}

void PottedPlant(Canvas& canvas, Vec foot, double height, Color pot) {
  const Rect body = Standing(foot, height * 0.3, height * 0.28);
  ContactShadow(canvas, foot, body.width * 0.6);
  // The stem reaches down to the foot, and the pot painted next hides its lower end.
  canvas.Fill(Standing(foot, 3, height * 0.6), Bark);
  Solid(canvas, Path::Polygon({body.At(0, 0), body.At(1, 0), body.At(0.85, 1), body.At(0.15, 1)}), pot);
  Box(canvas, {body.x - 2, body.y, body.width + 4, height * 0.05}, pot, 1);
  Fronds(canvas, foot - Vec{0, height * 0.6}, height * 0.5, DeepLeaves);
  Fronds(canvas, foot - Vec{0, height * 0.34}, height * 0.42, SummerLeaves);
}

void Ivy(Canvas& canvas, const Rect& area, const Leaves& leaves) {
  Random random = RandomAt(area.Center());
  for (int strand = 0; strand < area.width / 3; ++strand) {
    const double across = random.Range(0, 1);
    // The sine lets strands hang longest in the middle, about three times as far as at the sides.
    const double end = area.y + area.height * random.Range(0.1, 1) * std::sin(0.3 + across * 2.5);
    Path vine;
    // Steps of 0.6 of a leaf make the leaves overlap. The leaf size must be above zero or the
    // strand would not reach its end.
    for (Vec at = area.At(across, random.Spread(0.06)); at.y < end; at += Vec{random.Spread(3), leaves.size * 0.6}) {
      AddLeaf(vine, at, Vec::Polar(random.Range(10, 170), leaves.size), 0.7);
    }
    canvas.Fill(vine.Moved({1.5, 2}), leaves.dark.Alpha(0.6));
    canvas.Fill(vine, ToneOf(leaves, random.Range(0.2, 0.85)));
  }
}

}  // namespace dolgaran::painter::scenery
