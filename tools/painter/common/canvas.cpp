/*
 * Paints shapes, soft edges and whole layers with Cairo into an ARGB32 picture that can be loaded
 * from and saved to PNG. One Cairo context holds the clip, transform, source and operator. Fill
 * and Stroke trace a Path into it and turn a Paint into a pattern. Methods that take a painting
 * set up that context or open a layer, run the callback, which draws on the same canvas, and then
 * put the state back or merge the layer. Blur, Grain and the pixel readers work on the bytes
 * themselves, so they flush Cairo first.
 */
#include "painter/common/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "painter/common/random.h"

namespace dolgaran::painter {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Undoes every change to the clip, transform, source and operator at the end of a scope.
class Saved {
 public:
  explicit Saved(cairo_t* context) : cairo(context) { cairo_save(cairo); }
  // A copy would restore twice for one save.
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
  ~Saved() { cairo_restore(cairo); }

 private:
  cairo_t* cairo;
};

void Check(cairo_status_t status, const std::string& subject) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(subject + ": " + cairo_status_to_string(status));
}

void Trace(cairo_t* cairo, const Path& path) {
  // Points are transformed as they are added, so the wanted transform must already be set.
  // Starting afresh drops any path left in the context.
  cairo_new_path(cairo);
  for (const auto& [verb, to, handles] : path.Steps()) {
    switch (verb) {
      case Path::Verb::Move: cairo_move_to(cairo, to.x, to.y); break;
      case Path::Verb::Line: cairo_line_to(cairo, to.x, to.y); break;
      case Path::Verb::Curve:
        cairo_curve_to(cairo, handles[0].x, handles[0].y, handles[1].x, handles[1].y, to.x, to.y);
        break;
      case Path::Verb::Close: cairo_close_path(cairo); break;
    }
  }
}

Pattern ToPattern(const Paint& paint) {
  if (paint.kind == Paint::Kind::Solid) {
    const Color color = paint.stops.front().color;
    return {cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), cairo_pattern_destroy};
  }
  const Vec from = paint.from;
  Pattern gradient(paint.kind == Paint::Kind::Linear
                       ? cairo_pattern_create_linear(from.x, from.y, paint.to.x, paint.to.y)
                       : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (paint.to - from).Length()),
                   cairo_pattern_destroy);
  for (const auto& [at, color] : paint.stops) {
    cairo_pattern_add_color_stop_rgba(gradient.get(), at, color.red, color.green, color.blue, color.alpha);
  }
  return gradient;
}

cairo_operator_t ToOperator(Blend blend) {
  switch (blend) {
    case Blend::Normal: break;
    case Blend::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case Blend::Screen: return CAIRO_OPERATOR_SCREEN;
    case Blend::Add: return CAIRO_OPERATOR_ADD;
    case Blend::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case Blend::SoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
    case Blend::Atop: return CAIRO_OPERATOR_ATOP;
    case Blend::Behind: return CAIRO_OPERATOR_DEST_OVER;
    case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
  }
  return CAIRO_OPERATOR_OVER;
}

// Starts a layer, on which shapes blend normally whatever the layer itself will do.
void PushLayer(cairo_t* cairo) {
  cairo_push_group(cairo);
  cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

// How many pixels a unit of the current transform covers.
double DeviceScale(cairo_t* cairo) {
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  // The root of the determinant averages an uneven scale: 2 across and 8 down give 4. Rotation
  // does not change it, and a flattened transform gives 0.
  return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

// One box blur along a line of `count` samples that lie `step` bytes apart. The ends repeat outward.
void BlurLine(std::uint8_t* line, int count, int step, double radius, std::vector<std::uint8_t>& copy) {
  const int whole = static_cast<int>(radius);
  // The fraction of the radius weighs the two samples just outside the whole window. Radius 1.5
  // gives three full samples and two halves, 4 in all, hence a share of 1/4.
  const float part = static_cast<float>(radius - whole);
  const float share = 1 / static_cast<float>(2 * radius + 1);
  const int margin = whole + 1;
  // The line is overwritten while it is read, so the samples come from a copy. Its margin lets the
  // window run past both ends without a check.
  copy.resize(count + 2 * margin);
  for (int i = -margin; i < count + margin; ++i) copy[i + margin] = line[std::clamp(i, 0, count - 1) * step];
  const std::uint8_t* in = copy.data() + margin;
  int sum = 0;
  for (int i = -whole; i <= whole; ++i) sum += in[i];
  for (int i = 0; i < count; ++i) {
    line[i * step] = static_cast<std::uint8_t>((sum + part * (in[i - margin] + in[i + margin])) * share + 0.5f);
    // Slides the window one on: the sample ahead comes in and the rearmost goes out, so the cost
    // per sample does not grow with the radius.
    sum += in[i + margin] - in[i - whole];
  }
}

// Three box blurs each way come close to a Gaussian.
void Blur(cairo_surface_t* surface, double blur) {
  constexpr int Passes = 3;
  // Cairo may hold drawing back, so it is flushed before the bytes are touched and told afterwards
  // that they changed.
  cairo_surface_flush(surface);
  std::uint8_t* data = cairo_image_surface_get_data(surface);
  const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // An empty surface has no end samples for BlurLine to repeat.
  if (width == 0 || height == 0) return;
  std::vector<std::uint8_t> copy;
  const auto blurLine = [&](std::uint8_t* line, int count, int step) {
    for (int pass = 0; pass < Passes; ++pass) BlurLine(line, count, step, blur / 2, copy);
  };
  for (int y = 0; y < height; ++y) {
    // Colours are stored multiplied by alpha, so each byte can be averaged alone without clear
    // pixels tinting their neighbours.
    for (int channel = 0; channel < channels; ++channel) blurLine(data + y * stride + channel, width, channels);
  }
  for (int x = 0; x < width * channels; ++x) blurLine(data + x, height, stride);
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void Canvas::Release::operator()(cairo_t* cairo) const { cairo_destroy(cairo); }

Canvas::Canvas(int width, int height) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  // The context holds its own reference to the surface, which thus outlives this handle. A surface
  // that could not be made puts the context into an error state, so one check covers both.
  context.reset(cairo_create(surface.get()));
  Check(cairo_status(context.get()), "new canvas");
}

Canvas Canvas::Load(const std::string& pngFile) {
  const Surface file(cairo_image_surface_create_from_png(pngFile.c_str()), cairo_surface_destroy);
  Check(cairo_surface_status(file.get()), pngFile);
  // The file may have another pixel format. Painting it onto a new canvas makes it ARGB32, which
  // Pixels relies on.
  Canvas canvas(cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get()));
  cairo_set_source_surface(canvas.context.get(), file.get(), 0, 0);
  cairo_paint(canvas.context.get());
  return canvas;
}

void Canvas::Save(const std::string& pngFile) const {
  // Cairo goes quiet after its first error (a transform that flattens everything, say), so this is where it shows.
  Check(cairo_status(context.get()), "painting");
  Check(cairo_surface_write_to_png(cairo_get_target(context.get()), pngFile.c_str()), pngFile);
}

int Canvas::Width() const { return cairo_image_surface_get_width(cairo_get_target(context.get())); }
int Canvas::Height() const { return cairo_image_surface_get_height(cairo_get_target(context.get())); }

void Canvas::Fill(const Path& path, const Paint& paint) {
  Trace(context.get(), path);
  cairo_set_source(context.get(), ToPattern(paint).get());
  cairo_fill(context.get());
}

void Canvas::Stroke(const Path& path, const Paint& paint, double width, Corners corners) {
  cairo_t* cairo = context.get();
  Trace(cairo, path);
  cairo_set_source(cairo, ToPattern(paint).get());
  cairo_set_line_width(cairo, width);
  cairo_set_line_cap(cairo, corners == Corners::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cairo, corners == Corners::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  // Joins that are not round are cut off below an angle of about 29 degrees instead of running out
  // to a long spike.
  cairo_set_miter_limit(cairo, 4);
  cairo_stroke(cairo);
}

void Canvas::Inked(const Path& path, const Paint& paint, double inkWidth, const Paint& ink) {
  // A stroke lies half inside the path, and the fill then covers that half: ink of 3 is stroked 6
  // wide and 3 stay visible. Translucent paint would let the inner half show through.
  Stroke(path, ink, inkWidth * 2);
  Fill(path, paint);
}

void Canvas::Soft(const Path& path, const Paint& paint, double blur) {
  cairo_t* cairo = context.get();
  cairo_matrix_t matrix;
  cairo_get_matrix(cairo, &matrix);
  // The mask is made in pixels, so the path and the blur are first taken through the current
  // transform.
  const Path placed = path.Transformed({{matrix.xx, matrix.yx}, {matrix.xy, matrix.yy}, {matrix.x0, matrix.y0}});
  blur *= DeviceScale(cairo);
  // Three passes of radius blur / 2 reach 1.5 times the blur outward, 15 pixels for a blur of 10.
  // The 4 pixels more leave room for rounding.
  const Rect box = placed.Bounds().Inset(-blur * 1.5 - 4);
  const Vec corner{std::floor(box.x), std::floor(box.y)};

  const Surface mask(
      cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(box.width), static_cast<int>(box.height)),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, Release> masker(cairo_create(mask.get()));
  Trace(masker.get(), placed.Moved(-corner));
  cairo_fill(masker.get());
  Blur(mask.get(), blur);

  const Saved saved(cairo);
  // The pattern is bound to the transform in force when it is set, so this comes before the
  // identity: gradients follow the canvas, while the mask is laid down pixel on pixel.
  cairo_set_source(cairo, ToPattern(paint).get());
  cairo_identity_matrix(cairo);
  cairo_mask_surface(cairo, mask.get(), corner.x, corner.y);
}

void Canvas::Glow(Vec center, double radius, Color color) {
  // The stops follow (1 - t) squared: 0.56 a quarter of the way out, 0.25 half way, 0.06 at three
  // quarters.
  const Paint falloff = Paint::Radial(center, radius,
                                      {{0, color},
                                       {0.25, color.Alpha(0.56)},
                                       {0.5, color.Alpha(0.25)},
                                       {0.75, color.Alpha(0.06)},
                                       {1, color.Alpha(0)}});
  Blended(Blend::Screen, [&] { Fill(Path::Circle(center, radius), falloff); });
}

void Canvas::Draw(const Canvas& picture, Vec at, double opacity) {
  Draw(picture, picture.Bounds(), picture.Bounds().Moved(at), opacity);
}

void Canvas::Draw(const Canvas& picture, const Rect& source, const Rect& target, double opacity) {
  cairo_t* cairo = context.get();
  Check(cairo_status(picture.context.get()), "painting");
  Clipped(target, [&] {
    cairo_translate(cairo, target.x, target.y);
    cairo_scale(cairo, target.width / source.width, target.height / source.height);
    // The offset is in source pixels, because the scale is already set. A source 50 wide in a
    // target 100 wide is doubled.
    cairo_set_source_surface(cairo, cairo_get_target(picture.context.get()), -source.x, -source.y);
    // Without padding, scaled edges would blend with the clear area round the picture.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, opacity);
  });
}

void Canvas::Clipped(const Path& clip, const Painting& painting) {
  const Saved saved(context.get());
  Trace(context.get(), clip);
  // Cairo intersects clips, so a nested one can narrow the painted area but not widen it.
  cairo_clip(context.get());
  painting();
}

void Canvas::Transformed(const Transform& transform, const Painting& painting) {
  const Saved saved(context.get());
  const auto& [xAxis, yAxis, origin] = transform;
  const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  cairo_transform(context.get(), &matrix);
  painting();
}

void Canvas::Blended(Blend blend, const Painting& painting) {
  const Saved saved(context.get());
  cairo_set_operator(context.get(), ToOperator(blend));
  painting();
}

void Canvas::Layer(Blend blend, double opacity, const Painting& painting) {
  Blended(blend, [&] {
    PushLayer(context.get());
    painting();
    // Popping brings back the state from before the push, including the blend, which now applies
    // to the finished layer as a whole.
    cairo_pop_group_to_source(context.get());
    cairo_paint_with_alpha(context.get(), opacity);
  });
}

void Canvas::Blurred(double blur, const Painting& painting) {
  cairo_t* cairo = context.get();
  PushLayer(cairo);
  painting();
  // The layer must be blurred before the pop, while it is still the group target.
  Blur(cairo_get_group_target(cairo), blur * DeviceScale(cairo));
  cairo_pop_group_to_source(cairo);
  cairo_paint(cairo);
}

void Canvas::Masked(const Paint& mask, const Painting& painting) {
  PushLayer(context.get());
  painting();
  cairo_pop_group_to_source(context.get());
  // Only the alpha of the mask counts, not its colours.
  cairo_mask(context.get(), ToPattern(mask).get());
}

void Canvas::Grain(double amount, std::uint64_t seed) {
  Random random(seed);
  for (std::uint32_t& pixel : Pixels()) {
    // One gain serves all three channels, which keeps the hue. It is drawn for clear pixels too,
    // so a pixel's place alone decides which draw it gets.
    const double gain = 1 + random.Spread(amount);
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
      // A stored channel may not exceed alpha: with alpha 128, a 120 raised by a gain of 1.1 comes
      // to 132 and is held at 128.
      return std::min(alpha, static_cast<std::uint32_t>((pixel >> shift & 0xff) * gain + 0.5)) << shift;
    };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  cairo_surface_mark_dirty(cairo_get_target(context.get()));
}

Color Canvas::Pixel(int x, int y) const {
  const std::uint32_t pixel = Pixels()[y * Width() + x];
  const Color premultiplied(pixel, (pixel >> 24) / 255.0);
  const double alpha = premultiplied.alpha;
  // No colour can be divided back out of a clear pixel. Elsewhere a stored 64 under alpha 128 is
  // given back as 0.5.
  if (alpha == 0) return premultiplied;
  return Color::Rgb(premultiplied.red / alpha, premultiplied.green / alpha, premultiplied.blue / alpha, alpha);
}

Rect Canvas::PaintedBounds(double threshold) const {
  const std::span<const std::uint32_t> pixels = Pixels();
  const int width = Width();
  const int height = Height();
  // The box starts inside out, so that without a pixel above the threshold right never passes left
  // and the result is an empty Rect. Right and bottom are exclusive: a lone pixel at (3, 5) gives
  // a width and height of 1.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((pixels[y * width + x] >> 24) <= threshold * 255) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

std::span<std::uint32_t> Canvas::Pixels() const {
  cairo_surface_t* surface = cairo_get_target(context.get());
  // Rows of ARGB32 follow one another without padding, so one span covers the picture. Whoever
  // writes through it must mark the surface dirty afterwards, as Grain does.
  cairo_surface_flush(surface);
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<std::size_t>(Width()) * Height()};
}

}  // namespace dolgaran::painter
