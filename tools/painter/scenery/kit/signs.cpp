/*
 * Paints text and the things that carry it, from boards and neon to paper sheets, lanterns and
 * cloth. Most painters lay down the carrier with the shading kit, ask Lettering for outlines that
 * fit the space left over, fill them, and then add whatever has to lie across the letters, such as
 * grime or folds. Sheet tilts its paper and runs a callback in the tilted space, which Poster and
 * Notice share. Graffiti and Calligraphy paint on a canvas of their own first, so that warping
 * bends their strokes and not the wall behind.
 */
#include "painter/scenery/kit/signs.h"

#include <algorithm>

#include "painter/common/text.h"
#include "painter/scenery/kit/walls.h"

namespace dolgaran::painter::scenery {

Path Lettering(std::string_view text, const Rect& area) {
  if (text.empty()) return {};
  if (area.width >= area.height) {
    // Below 1 the text is too wide at full height. Height gives way only below 0.8, and then by
    // less than the full amount: at 0.4 it is halved, which still leaves the text 1.25 times too
    // wide for FittedText to narrow. Above 1.2 there is room to spare, and the last argument
    // becomes 15% of the height.
    const double squeeze = area.width / TextWidth(text, area.height);
    const double height = area.height * std::min(1.0, squeeze * 1.25);
    return FittedText(text, Rect::Around(area.Center(), area.width, height), squeeze > 1.2 ? height * 0.15 : 0);
  }
  // Counts characters and not bytes by skipping UTF-8 continuation bytes, which start with the
  // bits 10. A three-byte character therefore takes one place in the column.
  const double letters = std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
  return VerticalText(text, area.Center(), std::min(area.width, area.height / letters));
}

void Sign(Canvas& canvas, const Rect& board, std::string_view text, Color color, Color letters) {
  const double margin = std::min(board.width, board.height) * 0.18;
  Mounted(canvas, board, color, 2);
  canvas.Stroke(board.Inset(margin * 0.45), letters.Alpha(0.35), 1);
  const Path words = Lettering(text, board.Inset(margin));
  canvas.Fill(words.Moved({0.8, 1}), color.Shade(0.5).Alpha(0.5));
  canvas.Fill(words, letters);
  Weather(canvas, board, 0.35);
}

void LightBox(Canvas& canvas, const Rect& board, std::string_view text, Color color, Color letters) {
  canvas.Blended(Blend::Screen, [&] { canvas.Soft(board.Inset(-6), color.Alpha(0.5), 18); });
  Box(canvas, board.Inset(-2), 0x4c485c, 4);
  canvas.Fill(Path::RoundRect(board, 3),
              Paint::Radial(board.Center(), std::max(board.width, board.height) * 0.6, color.Light(0.35), color));
  canvas.Fill(Lettering(text, board.Inset(std::min(board.width, board.height) * 0.16)), letters);
}

void Neon(Canvas& canvas, const Rect& area, std::string_view text, Color color) {
  const Path tubes = Lettering(text, area);
  // Screen can only brighten what is behind it, so the glow shows best on a dark wall. The pale
  // tubes go on top in normal mode.
  canvas.Blended(Blend::Screen, [&] {
    canvas.Soft(area, color.Alpha(0.4), 26);
    canvas.Soft(tubes, color, 5);
  });
  canvas.Inked(tubes, color.Light(0.75), 0.9, color);
}

namespace {

// Runs `print` on a sheet that hangs slightly crooked.
void Sheet(Canvas& canvas, const Rect& sheet, Color color, const Canvas::Painting& print) {
  // Moving the centre to the origin before the turn keeps the sheet in place. `print` runs under
  // the same transform, so it uses the untilted coordinates of `sheet`.
  const Transform askew =
      Transform::At(sheet.Center()).Rotate(RandomAt(sheet.Center()).Spread(2.5)).Move(-sheet.Center());
  canvas.Transformed(askew, [&] {
    canvas.Soft(sheet.Moved({1.5, 2}), ShadowTone.Alpha(0.4), 1.5);
    canvas.Fill(sheet, Paint::Linear(sheet.At(0, 0), sheet.At(1, 1), color.Light(0.15), color.Shade(0.08)));
    print();
    for (const double side : {0.08, 0.92}) canvas.Fill(Rect::Around(sheet.At(side, 0), 8, 5), Color(0xf0e0a8, 0.7));
  });
}

}  // namespace

void Poster(Canvas& canvas, const Rect& sheet, std::string_view headline, Color color) {
  Random random = RandomAt(sheet.Center());
  Sheet(canvas, sheet, color.Light(0.72), [&] {
    const Rect inside = sheet.Inset(4);
    // The headline has the top quarter, the picture runs from 28% to 76%, and small print fills
    // the rest. On a sheet 80 by 120 the inside is 112 high, which leaves room for six lines of
    // print.
    const Rect picture{inside.x, inside.y + inside.height * 0.28, inside.width, inside.height * 0.48};
    canvas.Fill(Lettering(headline, Cell(inside, 0, 1, 0, 4)), color.Shade(0.35));
    canvas.Clipped(picture, [&] {
      canvas.Fill(picture, color);
      const Vec middle = picture.At(random.Range(0.35, 0.65), 0.5);
      canvas.Fill(Path::Star(middle, random.Int(5, 9), picture.height * 0.62, picture.height * 0.4),
                  color.Mix(0xffe880, 0.6));
      canvas.Fill(
          Path::Circle(middle, picture.height * 0.2) +
              Path::Ellipse(middle + Vec{0, picture.height * 0.55}, picture.height * 0.42, picture.height * 0.34),
          color.Shade(0.5));
    });
    for (double y = picture.Bottom() + 3; y < inside.Bottom(); y += 4) {
      canvas.Fill(Rect{inside.x, y, inside.width * random.Range(0.5, 1), 1.5}, BrushInk.Alpha(0.5));
    }
  });
}

void Notice(Canvas& canvas, const Rect& sheet, std::initializer_list<std::string_view> lines, Color color,
            Color letters) {
  Sheet(canvas, sheet, color, [&] {
    const int count = lines.size();
    int index = 0;
    for (const std::string_view line : lines) {
      const Rect inside = sheet.Inset(4);
      // A wide sheet stacks its lines from the top. A tall one sets them as columns from right to
      // left: of three lines, the first goes into column 2, at the far right.
      const Rect place =
          sheet.width >= sheet.height ? Cell(inside, 0, 1, index, count) : Cell(inside, count - 1 - index, count);
      canvas.Fill(Lettering(line, place.Inset(1)), letters);
      ++index;
    }
  });
}

void Graffiti(Canvas& canvas, Vec center, double size, std::string_view text, Color color) {
  Random random = RandomAt(center);
  const Path tag = Text(text, {}, size).Transformed(Transform::At(center).Rotate(random.Range(-9, 3)).Skew(-0.25));
  const Rect box = tag.Bounds().Inset(-12);
  // The extra half `size` at the bottom gives the drips room to run below the letters. Painting is
  // offset by the corner of `box`, and the same corner puts the result back in its place on the
  // wall.
  Canvas paint(box.width, box.height + size / 2);
  paint.At(-box.At(0, 0), [&] {
    paint.Soft(tag, color, size * 0.12);
    for (int drip = 0; drip < 6; ++drip) {
      const Vec from = box.At(random.Range(0.15, 0.85), 0.55);
      paint.Stroke(Path::Line(from, from + Vec{0, size * random.Range(0.4, 0.9)}), color, 1.3);
    }
    paint.Inked(tag, Paint::Vertical(box.y, box.Bottom(), color.Light(0.4), color), size * 0.03, color.Shade(0.45));
  });
  paint.Warp({3, 3}, {16, 16}, 1);
  canvas.Draw(paint, box.At(0, 0), 0.72);
}

Rect Frame(Canvas& canvas, const Rect& outside, Color wood, const Paint& ground) {
  const Rect inside = outside.Inset(std::min(6.0, outside.height * 0.1));
  Mounted(canvas, outside, wood);
  canvas.Inked(inside, ground, 1, wood.Shade(0.5));
  return inside;
}

void Calligraphy(Canvas& canvas, const Rect& outside, std::string_view text) {
  // The further inset of 4 leaves a band of the frame's ground visible around the plaster.
  const Rect inside = Frame(canvas, outside, 0x54382c, 0xb8a468).Inset(4);
  Plaster(canvas, inside, Paper, 0.25);
  // Wide mottos keep 14 pixels free at the sides, which leaves space for the seal: it covers 4 to
  // 10 from the left edge.
  const Rect area = inside.Inset(inside.width > inside.height ? 14 : 4, 6);
  Canvas ink(inside.width, inside.height);
  ink.Fill(Lettering(text, area.Moved(-inside.At(0, 0))), BrushInk);
  ink.Warp({2.6, 2.6}, {11, 11}, 1);
  canvas.Draw(ink, inside.At(0, 0));
  canvas.Fill(Rect{inside.x + 4, inside.Bottom() - 11, 6, 7}, 0xc84838);
}

void Noren(Canvas& canvas, const Rect& area, std::initializer_list<std::string_view> flaps, Color color) {
  canvas.Soft(area.Moved({3, 7}), ShadowTone.Alpha(0.4), 5);
  int index = 0;
  for (const std::string_view text : flaps) {
    // The inset leaves a gap of two pixels between neighbouring flaps. With no flaps the loop
    // never divides by the count, and just the shadow and the rod are painted.
    const Rect flap = Cell(area, index++, flaps.size()).Inset(1, 0);
    canvas.Fill(flap,
                Paint::Horizontal(flap.x, flap.Right(), {{0, color.Light(0.14)}, {0.6, color}, {1, color.Shade(0.3)}}));
    canvas.Fill(Text(text, flap.At(0.5, 0.55), std::min(flap.width, flap.height) * 0.72), Paper);
  }
  Rail(canvas, {area.x - 8, area.y - 2, area.width + 16, 5}, 0xa88450, 2);
}

void PaperLantern(Canvas& canvas, Vec hook, double height, std::string_view text, Color color) {
  const Rect body{hook.x - height * 0.31, hook.y + 9, height * 0.62, height};
  const Path shape = Path::RoundRect(body, height * 0.3);
  canvas.Glow(body.Center(), height * 1.5, color.Light(0.2).Alpha(0.55));
  canvas.Stroke(Path::Line(hook, body.Center()), BrushInk, 1.2);
  canvas.Inked(shape, Paint::Radial(body.Center(), height * 0.55, color.Mix(0xffe8a0, 0.65), color), 0.8,
               color.Shade(0.4));
  // One column gives no upright lines, so only the ribs remain. The row count is cut to a whole
  // number: a height of 52 gives 10 rows, hence 9 ribs.
  canvas.Clipped(shape, [&] { canvas.Stroke(Grid(body, 1, height / 5), color.Shade(0.4).Alpha(0.3), 0.8); });
  canvas.Fill(Lettering(text, body.Inset(height * 0.14, height * 0.12)), BrushInk.Alpha(0.9));
  for (const double end : {0.0, 1.0})
    Box(canvas, Rect::Around(body.At(0.5, end), body.width * 0.5, height * 0.08), BrushInk);
}

void Flag(Canvas& canvas, Vec foot, std::string_view text, Color color) {
  const Rect cloth{foot.x + 4, foot.y - 206, 42, 150};
  ContactShadow(canvas, foot, 24);
  Post(canvas, Standing(foot, 3, 212), 0xe0e0d8);
  Solid(canvas, Path::RoundRect(Standing(foot, 28, 14), 5), 0xd8d8d0);
  const Path shape = Path::Svg("M0 0 H42 C38 50 48 100 41 152 Q20 146 0 150 Z").Moved(cloth.At(0, 0));
  canvas.Inked(shape, color, 0.8, color.Shade(0.5));
  canvas.Fill(Lettering(text, cloth.Inset(7, 8)), Paper);
  // Translucent folds go over the lettering as well, so that the text seems to bend with the
  // cloth.
  canvas.Fill(shape, Paint::Linear(cloth.At(0, 0), cloth.At(1, 0.9),
                                   {{0, White.Alpha(0.15)},
                                    {0.35, ShadowTone.Alpha(0.2)},
                                    {0.5, White.Alpha(0.1)},
                                    {1, ShadowTone.Alpha(0.25)}}));
  Rail(canvas, {foot.x, cloth.y - 2, 48, 2}, 0xe0e0d8);
}

void Awning(Canvas& canvas, const Rect& area, Color color, Color stripe) {
  ShadeBelow(canvas, {area.x + 4, area.Bottom(), area.width - 8, 56}, 0.55);
  // Cut to a whole number, then stretched to fit: a width of 150 gives 6 stripes of 25. Below 22
  // there are none. The slope is 12 narrower at each side than the front edge, so the stripes fan
  // out downward.
  const int count = area.width / 22;
  const Rect slope = area.Inset(12, 0);
  for (int i = 0; i < count; ++i) {
    const Color tone = i % 2 == 0 ? color : stripe;
    const Rect top = Cell(slope, i, count), bottom = Cell(area, i, count);
    canvas.Inked(Path::RoundRect({bottom.x, area.Bottom() - 10, bottom.width, 26}, 9), tone.Shade(0.16), 0.6,
                 tone.Shade(0.5));
    canvas.Inked(Path::Polygon({top.At(0, 0), top.At(1, 0), bottom.At(1, 1), bottom.At(0, 1)}),
                 Paint::Vertical(area.y, area.Bottom(), tone.Shade(0.2), tone.Light(0.2)), 0.4, tone.Shade(0.2));
  }
  Weather(canvas, slope, 0.35);
}

}  // namespace dolgaran::painter::scenery
