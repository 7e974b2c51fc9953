#include "host/sdl/render/text_cache.h"

#include <algorithm>

#include "host/sdl/render/stamp.h"

namespace dolgaran {

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile) : renderer(renderer), fontFile(std::move(fontFile)) {
  if (TTF_Init() != 0) ThrowSdlError("start the font engine");
}

TextCache::~TextCache() {
  fonts.clear();
  TTF_Quit();
}

void TextCache::Reset(float newScale) {
  scale = newScale;
  fonts.clear();
  bitmaps.Clear();
}

const Bitmap& TextCache::Get(const DrawItem& text) {
  const Color ink = text.color.WithAlpha(1);
  return bitmaps.Get({Packed(ink), text.textSize, text.italic, text.text}, [&] {
    constexpr Uint32 WrapAtNewlinesOnly = 0;
    const SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(Font(text.textSize, text.italic), text.text.c_str(),
                                                               ToSdl(ink), WrapAtNewlinesOnly));
    return surface ? MakeBitmap(renderer, *surface) : Bitmap{};
  });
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

}  // namespace dolgaran
