#include "host/sdl/render/view_renderer.h"

#include <algorithm>
#include <cmath>

namespace dolgaran {
namespace {

constexpr Color BackgroundColor{0.2F, 0.2F, 0.2F};
constexpr Box WholeView{0, 0, ScreenWidth, ScreenHeight};

int NearestPixel(float position) {
  constexpr float Far = 1e6F;
  return static_cast<int>(std::floor(std::clamp(position, -Far, Far) + 0.5F));
}

// Behind a finished fade nothing needs its pixels, so one screen's pictures are freed before the next one's are
// decoded.
void DropWhatIsCurtained(std::vector<DrawItem>& items) {
  const auto curtain = std::find_if(items.rbegin(), items.rend(), [](const DrawItem& item) {
    return item.kbn == NodeKbn::Panel && item.color.a >= 1 && item.clip == WholeView &&
           item.Place(item.size) == WholeView;
  });
  if (curtain != items.rend()) items.erase(items.begin(), curtain.base() - 1);
}

}  // namespace

SDL_Point WithinLargestTexture(SDL_Renderer* renderer, SDL_Point most) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const auto within = [](int wanted, int textures) { return textures > 0 ? std::min(wanted, textures) : wanted; };
  return {within(most.x, info.max_texture_width), within(most.y, info.max_texture_height)};
}

ViewRenderer::ViewRenderer(SDL_Renderer* renderer, const DataFolder& data)
    : renderer(renderer), pictures(renderer, data), texts(renderer, data.Locate(FontPath, "ttf")), stamper(renderer) {
  ResetTexts();
}

bool ViewRenderer::Draw(const Node& root) {
  FollowSurfaceSize();
  if (pictures.DropUnused()) stamper.Reset();
  CollectDrawItems(root, current.items);
  DropWhatIsCurtained(current.items);
  if (valid && current.items == previous.items) return false;

  // Only the software renderer keeps the last picture, and only unscaled does a part match the whole to the pixel.
  const bool patch = valid && stamper.IsSoftware() && letterbox.scale == 1;
  current.stamps.clear();
  for (const DrawItem& item : current.items) current.stamps.push_back(Place(item));
  const SDL_Rect area = patch ? ChangedArea() : ToPixels(WholeView);
  if (!valid || !stamper.IsSoftware()) {
    const SDL_Rect surface{0, 0, letterbox.width, letterbox.height};
    stamper.Draw({.target = surface, .color = BackgroundColor, .clip = surface});
  }
  DrawArea(area);

  std::swap(current, previous);
  current.items.clear();
  texts.EndFrame();
  stamper.EndFrame();
  valid = true;
  return true;
}

void ViewRenderer::Reset() {
  stamper.Reset();
  pictures.Clear();
  ResetTexts();
  Invalidate();
}

void ViewRenderer::FollowSurfaceSize() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  if (letterbox == Letterbox(width, height)) return;
  letterbox = Letterbox(width, height);
  ResetTexts();
  Invalidate();
}

// No string's picture is larger than the view or than the renderer's largest texture: one that runs far out of the
// window would be refused by the one and could fill the memory on the other.
void ViewRenderer::ResetTexts() {
  const auto shown = [&](int view) { return static_cast<int>(std::ceil(static_cast<float>(view) * letterbox.scale)); };
  texts.Reset(letterbox.scale, WithinLargestTexture(renderer, {shown(ScreenWidth), shown(ScreenHeight)}));
}

Stamp ViewRenderer::Place(const DrawItem& item) {
  Stamp stamp{.source = item.source,
              .rotation = item.rotation,
              .pivot = letterbox.ToPixels(item.position),
              .color = item.color,
              .addColor = item.addColor,
              .clip = ToPixels(item.clip)};
  Point size = item.size;
  if (item.kbn == NodeKbn::Image) stamp.bitmap = &pictures.Get(item.texture);
  if (item.kbn == NodeKbn::Text) {
    const TextCache::Picture& picture = texts.Get(item);
    if (!picture.whole) return PlaceTextPart(item, picture.size, stamp);
    const Bitmap& bitmap = picture.bitmap;
    if (!bitmap.texture) return {};
    stamp.bitmap = &bitmap;
    stamp.source = {0, 0, bitmap.width, bitmap.height};
    stamp.color = Colors::White.WithAlpha(item.color.a);
    size = {bitmap.width / letterbox.scale, bitmap.height / letterbox.scale};
  }

  const Box box = item.Place(size);
  stamp.target = ToPixels(box);
  stamp.mirrorX = box.left > box.right;
  stamp.mirrorY = box.top > box.bottom;
  if (stamp.bitmap && std::abs(std::abs(box.right - box.left) * letterbox.scale - stamp.source.width) < 0.01F) {
    stamp.target.w = stamp.source.width;  // Rounding must not stretch what can be copied pixel for pixel.
  }
  if (stamp.bitmap && std::abs(std::abs(box.bottom - box.top) * letterbox.scale - stamp.source.height) < 0.01F) {
    stamp.target.h = stamp.source.height;
  }
  return stamp;
}

// A string too large for one picture is rasterised only within its clip, which lies within the view, and a pixel
// beyond for the filter. The part is placed on the surface in pixels, so that it lands where the whole would.
Stamp ViewRenderer::PlaceTextPart(const DrawItem& item, SDL_Point size, Stamp stamp) {
  const Box whole = OnSurface(item.Place({size.x / letterbox.scale, size.y / letterbox.scale}));
  const Box clip = OnSurface(item.clip);
  // Where the clip's edges fall in the string's own pixels, counted from its first.
  const auto seen = [](float clipFrom, float clipTo, float start, float step, int length) {
    const auto within = [&](float edge) {
      return std::clamp((edge - start) / step, -1.0F, static_cast<float>(length) + 1);
    };
    const float one = within(clipFrom);
    const float other = within(clipTo);
    const int from = std::clamp(static_cast<int>(std::floor(std::min(one, other))) - 1, 0, length);
    return std::pair{from, std::clamp(static_cast<int>(std::ceil(std::max(one, other))) + 1, from, length)};
  };
  const auto [left, right] = seen(clip.left, clip.right, whole.left, item.scale.x, size.x);
  const auto [top, bottom] = seen(clip.top, clip.bottom, whole.top, item.scale.y, size.y);
  const SDL_Point largest = texts.Largest();
  const SDL_Rect part{left, top, std::min(right - left, largest.x), std::min(bottom - top, largest.y)};
  if (SDL_RectEmpty(&part)) return {};
  const Bitmap& bitmap = texts.Part(item, part);
  if (!bitmap.texture) return {};

  stamp.bitmap = &bitmap;
  stamp.source = {0, 0, bitmap.width, bitmap.height};
  stamp.color = Colors::White.WithAlpha(item.color.a);
  const Box placed{whole.left + static_cast<float>(part.x) * item.scale.x,
                   whole.top + static_cast<float>(part.y) * item.scale.y,
                   whole.left + static_cast<float>(part.x + part.w) * item.scale.x,
                   whole.top + static_cast<float>(part.y + part.h) * item.scale.y};
  stamp.target = Rounded(placed);
  stamp.mirrorX = placed.left > placed.right;
  stamp.mirrorY = placed.top > placed.bottom;
  if (item.scale.x == 1 || item.scale.x == -1) stamp.target.w = part.w;
  if (item.scale.y == 1 || item.scale.y == -1) stamp.target.h = part.h;
  return stamp;
}

Box ViewRenderer::OnSurface(const Box& box) const {
  const Point from = letterbox.ToPixels({box.left, box.top});
  const Point to = letterbox.ToPixels({box.right, box.bottom});
  return {from.x, from.y, to.x, to.y};
}

SDL_Rect ViewRenderer::ToPixels(const Box& box) const { return Rounded(OnSurface(box)); }

// Each edge is rounded by itself, so that neighbours join without a seam; a hairline keeps one pixel.
SDL_Rect ViewRenderer::Rounded(const Box& pixels) {
  const int left = NearestPixel(std::min(pixels.left, pixels.right));
  const int top = NearestPixel(std::min(pixels.top, pixels.bottom));
  return {left, top, std::max(NearestPixel(std::max(pixels.left, pixels.right)) - left, 1),
          std::max(NearestPixel(std::max(pixels.top, pixels.bottom)) - top, 1)};
}

// Everything between the first and the last item that differ, as it was and as it is.
SDL_Rect ViewRenderer::ChangedArea() const {
  const auto& now = current.items;
  const auto& before = previous.items;
  const auto sameAtStart = std::ranges::mismatch(now, before).in1 - now.begin();
  const auto sameAtEnd =
      std::mismatch(now.rbegin(), now.rend() - sameAtStart, before.rbegin(), before.rend() - sameAtStart).first -
      now.rbegin();

  SDL_Rect area{};
  for (const Frame* frame : {&current, &previous}) {
    for (auto stamp = frame->stamps.begin() + sameAtStart; stamp != frame->stamps.end() - sameAtEnd; ++stamp) {
      const SDL_Rect bounds = stamp->Bounds();
      SDL_UnionRect(&area, &bounds, &area);
    }
  }
  return area;
}

void ViewRenderer::DrawArea(const SDL_Rect& area) {
  if (SDL_RectEmpty(&area)) return;
  const auto& stamps = current.stamps;
  const auto cover = std::find_if(stamps.rbegin(), stamps.rend(), [&](const Stamp& s) { return s.Hides(area); });
  if (cover == stamps.rend()) stamper.Draw({.target = area, .color = Colors::Black, .clip = area});

  for (auto next = cover == stamps.rend() ? stamps.begin() : cover.base() - 1; next != stamps.end(); ++next) {
    Stamp stamp = *next;
    const SDL_Rect bounds = stamp.Bounds();
    if (SDL_IntersectRect(&bounds, &area, &stamp.clip)) stamper.Draw(stamp);
  }
}

}  // namespace dolgaran
