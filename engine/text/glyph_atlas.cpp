#include "engine/text/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/gfx/renderer.h"
#include "engine/text/font_library.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // keeps filtered neighbours from bleeding into each other

// Frees an SDL surface on every way out.
struct SurfaceHandle {
  SDL_Surface* surface = nullptr;
  ~SurfaceHandle() {
    if (surface) SDL_FreeSurface(surface);
  }
};

}  // namespace

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, const FontKey& font, int outline, int page_size)
    : fonts_(fonts), font_(font), outline_(outline), page_size_(page_size) {}

const AtlasGlyph& GlyphAtlas::glyph(char32_t code_point) {
  auto it = glyphs_.find(code_point);
  if (it == glyphs_.end()) it = glyphs_.emplace(code_point, render(code_point)).first;
  return it->second;
}

AtlasGlyph GlyphAtlas::render(char32_t code_point) {
  AtlasGlyph placed;
  TTF_Font* font = fonts_.font(font_, outline_);
  TTF_Font* plain = fonts_.font(font_);
  if (!font || !plain || code_point == ' ' || code_point == '\t') return placed;
  SurfaceHandle rendered{
      TTF_RenderGlyph32_Blended(font, code_point, SDL_Color{255, 255, 255, 255})};
  if (!rendered.surface) return placed;
  SurfaceHandle rgba{SDL_ConvertSurfaceFormat(rendered.surface, SDL_PIXELFORMAT_RGBA32, 0)};
  if (!rgba.surface) return placed;
  int width = rgba.surface->w;
  int height = rgba.surface->h;
  int page = 0, x = 0, y = 0;
  if (width <= 0 || height <= 0 || !allocate(width, height, page, x, y)) return placed;

  Image& image = pages_[static_cast<std::size_t>(page)].image;
  for (int row = 0; row < height; ++row) {
    const auto* from =
        static_cast<const std::uint8_t*>(rgba.surface->pixels) + row * rgba.surface->pitch;
    std::memcpy(image.data() + (y + row) * image.pitch() + x * 4, from,
                static_cast<std::size_t>(width) * 4);
  }
  pages_[static_cast<std::size_t>(page)].dirty = true;
  // The picture's top is the font's ascent above the baseline; an outline adds its width on
  // every side.
  placed.page = page;
  placed.source = Rect2(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height));
  placed.offset =
      Vec2(static_cast<float>(-outline_), static_cast<float>(-(TTF_FontAscent(plain) + outline_)));
  return placed;
}

bool GlyphAtlas::allocate(int width, int height, int& page, int& x, int& y) {
  if (width + kPadding > page_size_ || height + kPadding > page_size_) return false;
  if (!pages_.empty()) {
    Page& last = pages_.back();
    if (last.shelf_x + width + kPadding > page_size_) {  // the row is full: a new row
      last.shelf_y += last.shelf_height;
      last.shelf_x = 0;
      last.shelf_height = 0;
    }
    if (last.shelf_y + height + kPadding <= page_size_) {
      page = page_count() - 1;
      x = last.shelf_x;
      y = last.shelf_y;
      last.shelf_x += width + kPadding;
      last.shelf_height = std::max(last.shelf_height, height + kPadding);
      return true;
    }
  }
  Page fresh;
  fresh.image = Image(page_size_, page_size_);
  fresh.shelf_x = width + kPadding;
  fresh.shelf_height = height + kPadding;
  pages_.push_back(std::move(fresh));
  page = page_count() - 1;
  x = 0;
  y = 0;
  return true;
}

Texture GlyphAtlas::page_texture(Renderer& renderer, int page) {
  if (page < 0 || page >= page_count()) return {};
  Page& entry = pages_[static_cast<std::size_t>(page)];
  if (entry.dirty || entry.texture_renderer.get() != &renderer) {
    entry.texture = renderer.create_texture(entry.image);
    entry.texture_renderer = ObjectRef<Renderer>(&renderer);
    entry.dirty = false;
  }
  return entry.texture;
}

GlyphAtlas& GlyphAtlasCache::atlas(const FontKey& font, int outline) {
  auto key = std::make_tuple(font.size, font.bold, font.italic, outline);
  auto it = atlases_.find(key);
  if (it == atlases_.end()) {
    it = atlases_.emplace(key, std::make_unique<GlyphAtlas>(fonts_, font, outline)).first;
  }
  return *it->second;
}

}  // namespace engine
