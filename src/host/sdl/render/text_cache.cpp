#include "host/sdl/render/text_cache.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "host/sdl/render/stamp.h"

namespace dolgaran {
namespace {

// Characters rasterised beyond each side of a part, so that glyphs reaching into it from outside are in it too.
constexpr int SpareCharacters = 4;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Nothing when a glyph of the line will not load.
std::optional<int> Width(TTF_Font* font, std::string_view line) {
  int width = 0;
  if (TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr) != 0) return std::nullopt;
  return width;
}

// What rasterising the whole would make: the lines one under another, as wide as the widest. Nothing when a line
// cannot be measured.
std::optional<SDL_Point> Measure(TTF_Font* font, std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  int width = 0;
  for (const std::string_view line : lines) {
    const std::optional<int> lineWidth = Width(font, line);
    if (!lineWidth) return std::nullopt;
    width = std::max(width, *lineWidth);
  }
  return SDL_Point{width, TTF_FontHeight(font) + (static_cast<int>(lines.size()) - 1) * TTF_FontLineSkip(font)};
}

// The bytes that the first `count` characters take.
std::size_t Bytes(std::string_view line, int count) {
  std::size_t at = 0;
  for (; count > 0 && at < line.size(); --count) {
    do ++at;
    while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80);
  }
  return at;
}

// How many whole characters from the start of the line fit in that many pixels.
int CharactersWithin(TTF_Font* font, std::string_view line, int pixels) {
  if (pixels <= 0) return 0;
  int extent = 0;
  int count = 0;
  TTF_MeasureUTF8(font, std::string(line).c_str(), pixels, &extent, &count);
  return count;
}

// Puts what of one line falls between `left` and `right` on `target`, with the line's start `shift` pixels left of
// the target's edge and its top at `top`. False when it could not be drawn.
bool DrawLinePart(TTF_Font* font, std::string_view line, SDL_Color ink, int shift, int top, SDL_Surface& target) {
  const std::size_t first = Bytes(line, std::max(0, CharactersWithin(font, line, shift) - SpareCharacters));
  const std::optional<int> start = Width(font, line.substr(0, first));
  if (!start) return false;
  line.remove_prefix(first);
  line = line.substr(0, Bytes(line, CharactersWithin(font, line, shift - *start + target.w) + 2 * SpareCharacters));
  const SurfaceHandle drawn(TTF_RenderUTF8_Blended(font, std::string(line).c_str(), ink));
  // Nor is there a picture of what has no width.
  if (!drawn) return Width(font, line) == 0;
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
  SDL_Rect to{*start - shift, top, drawn->w, drawn->h};
  SDL_BlitSurface(drawn.get(), nullptr, &target, &to);
  return true;
}

// Whether any pixel of a blended rendering, which is always ARGB8888, shows.
bool HasInk(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    if (std::any_of(row, row + surface.w, [](Uint32 pixel) { return (pixel & 0xFF000000) != 0; })) return true;
  }
  return false;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile) : renderer(renderer), fontFile(std::move(fontFile)) {
  if (TTF_Init() != 0) ThrowSdlError("start the font engine");
}

void TextCache::CheckFont(const std::string& fontFile) {
  constexpr int Size = 22;
  constexpr SDL_Color White{255, 255, 255, 255};
  if (TTF_Init() != 0) ThrowSdlError("start the font engine");
  const struct Engine {
    ~Engine() { TTF_Quit(); }
  } engine;
  const Handle<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(fontFile.c_str(), Size));
  const SurfaceHandle drawn(font ? TTF_RenderUTF8_Blended(font.get(), "ドルガラン", White) : nullptr);
  if (!drawn || !HasInk(*drawn)) throw std::runtime_error("damaged asset: " + fontFile + " (draws no text)");
}

TextCache::~TextCache() {
  parts.clear();
  pictures.Clear();
  fonts.clear();
  TTF_Quit();
}

void TextCache::Reset(float newScale, SDL_Point newLargest) {
  scale = newScale;
  largest = newLargest;
  fonts.clear();
  pictures.Clear();
  parts.clear();
}

const TextCache::Picture& TextCache::Get(const DrawItem& text) {
  return pictures.Get(KeyOf(text), [&] {
    TTF_Font* font = Font(text.textSize, text.italic);
    const std::optional<SDL_Point> size = Measure(font, text.text);
    if (!size) {
      TellFailure(text);
      return Picture{.whole = true};
    }
    Picture picture{.size = *size};
    picture.whole = picture.size.x <= largest.x && picture.size.y <= largest.y;
    if (picture.whole) {
      constexpr Uint32 WrapAtNewlinesOnly = 0;
      const SurfaceHandle surface(
          TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), ToSdl(text.color.WithAlpha(1)), WrapAtNewlinesOnly));
      if (surface) {
        picture.bitmap = MakeBitmap(renderer, *surface);
      } else if (picture.size.x > 0) {
        TellFailure(text);
      }
    }
    return picture;
  });
}

const Bitmap& TextCache::Part(const DrawItem& text, const SDL_Rect& part) {
  const auto [found, isNew] = parts.try_emplace(PartKey{KeyOf(text), {part.x, part.y, part.w, part.h}});
  if (isNew) found->second.bitmap = Rasterise(text, part);
  found->second.used = true;
  return found->second.bitmap;
}

void TextCache::EndFrame() {
  pictures.EndFrame();
  for (auto part = parts.begin(); part != parts.end();) {
    part = std::exchange(part->second.used, false) ? std::next(part) : parts.erase(part);
  }
}

TextCache::Key TextCache::KeyOf(const DrawItem& text) {
  return {Packed(text.color.WithAlpha(1)), text.textSize, text.italic, text.text};
}

TTF_Font* TextCache::Font(int size, bool italic) {
  auto& font = fonts[{size, italic}];
  if (!font) {
    // Rounded down, so that a line which fits its panel at one window size fits at all.
    const int pixels = std::max(1, static_cast<int>(static_cast<float>(size) * scale));
    font.reset(Require(TTF_OpenFont(fontFile.c_str(), pixels), "open " + fontFile));
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (italic) TTF_SetFontStyle(font.get(), TTF_STYLE_ITALIC);
  }
  return font.get();
}

// Line by line as the whole would be, but each only from a little before the part to a little after it.
Bitmap TextCache::Rasterise(const DrawItem& text, const SDL_Rect& part) {
  const int width = std::clamp(part.w, 0, largest.x);
  const int height = std::clamp(part.h, 0, largest.y);
  if (width == 0 || height == 0) return {};
  TTF_Font* font = Font(text.textSize, text.italic);
  const SDL_Color ink = ToSdl(text.color.WithAlpha(1));
  const SurfaceHandle surface(
      Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "make a surface"));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, ink.r, ink.g, ink.b, 0));

  const int lineSkip = TTF_FontLineSkip(font);
  const int lineHeight = TTF_FontHeight(font);
  int top = -part.y;
  for (const std::string_view line : Lines(text.text)) {
    if (top >= height) break;
    if (top + lineHeight > 0 && !DrawLinePart(font, line, ink, part.x, top, *surface)) TellFailure(text);
    top += lineSkip;
  }
  return MakeBitmap(renderer, *surface);
}

void TextCache::TellFailure(const DrawItem& text) {
  if (std::exchange(failureTold, true)) return;
  constexpr int ShownCharacters = 20;
  const std::string_view firstLine = Lines(text.text).front();
  const std::string_view start = firstLine.substr(0, Bytes(firstLine, ShownCharacters));
  SDL_Log("cannot draw a text of size %d, \"%.*s\"%s: %s", text.textSize, static_cast<int>(start.size()), start.data(),
          start.size() < text.text.size() ? "..." : "", SDL_GetError());
}

}  // namespace dolgaran
