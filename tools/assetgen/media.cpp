/*
 * Renders colour emoji through SDL_ttf into canvases and keeps each result for later calls. If the
 * constructor cannot start the library or open the font, `font_` stays null, has() answers false
 * and glyph() hands out blank canvases. glyph() looks up, renders and stores under one mutex, so
 * two threads asking for the same emoji render it once.
 */
#include "tools/assetgen/media.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {
// The only size at which the colour bitmaps of Noto Color Emoji exist.
constexpr int kEmojiFontSize = 109;
}  // namespace

EmojiFont::EmojiFont(const std::string& path) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    std::fprintf(stderr, "assetgen: TTF_Init failed: %s\n", TTF_GetError());
    return;
  }
  font_ = TTF_OpenFont(path.c_str(), kEmojiFontSize);
  if (font_ == nullptr)
    std::fprintf(stderr, "assetgen: cannot open %s: %s\n", path.c_str(), TTF_GetError());
}

EmojiFont::~EmojiFont() {
  if (font_ != nullptr) TTF_CloseFont(font_);
  TTF_Quit();
}

bool EmojiFont::has(char32_t emoji) const {
  return font_ != nullptr && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(emoji)) != 0;
}

const Canvas& EmojiFont::glyph(char32_t emoji) {
  const std::lock_guard<std::mutex> lock(mutex_);
  auto found = cache_.find(emoji);
  if (found != cache_.end()) return found->second;
  Canvas canvas(1, 1);
  // has() takes no lock, so it can be called while the non-recursive `mutex_` is held.
  SDL_Surface* rendered = has(emoji) ? TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(emoji),
                                                                 SDL_Color{255, 255, 255, 255})
                                     : nullptr;
  if (rendered != nullptr) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba != nullptr) {
      Canvas full(rgba->w, rgba->h);
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may be larger than w * 4.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
          // Colours are stored multiplied by alpha: red 255 at alpha 128 becomes about 0.5.
          const float a = row[x * 4 + 3] / 255.0f;
          full.set_pixel(x, y,
                         {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                          row[x * 4 + 2] / 255.0f * a, a});
        }
      }
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
      canvas = full.cropped_to_content();
    }
  }
  // Failures are cached as well, so they are not tried again.
  return cache_.emplace(emoji, std::move(canvas)).first->second;
}

}  // namespace assetgen
