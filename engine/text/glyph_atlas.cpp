/*
 * Renders glyphs on demand, packs their pictures into growing page images and uploads those pages
 * as textures. glyph() returns a cached placement or calls render(), which draws with SDL_ttf,
 * asks allocate() for room and copies the pixels in. allocate() tries place_on() and grow() in
 * turn on the last page before starting another. Both copying and growing mark a page dirty, and
 * page_texture() uploads it again when next asked, so ask for the glyphs of a draw before the
 * textures of their pages.
 */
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
  // Blank and failed glyphs are stored too, so they are not rendered again. The reference survives
  // later insertions, as rehashing an unordered_map does not move its elements.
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
  // The copy below needs four bytes per pixel in R, G, B, A order, which is what RGBA32 means on
  // either byte order.
  SurfaceHandle rgba{SDL_ConvertSurfaceFormat(rendered.surface, SDL_PIXELFORMAT_RGBA32, 0)};
  if (!rgba.surface) return placed;
  int width = rgba.surface->w;
  int height = rgba.surface->h;
  int page = 0, x = 0, y = 0;
  if (width <= 0 || height <= 0 || !allocate(width, height, page, x, y)) return placed;

  // Taken after allocate(), which may add to pages_ or replace the page's image.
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
  // With an ascent of 30, outline 2 gives (-2, -32) and outline 0 gives (0, -30), so both line up
  // at one pen position.
  placed.offset =
      Vec2(static_cast<float>(-outline_), static_cast<float>(-(TTF_FontAscent(plain) + outline_)));
  return placed;
}

bool GlyphAtlas::allocate(int width, int height, int& page, int& x, int& y) {
  // With a page size of 1024 the largest picture side is 1023, as padding goes right of and below
  // each one.
  if (width + kPadding > page_size_ || height + kPadding > page_size_) return false;
  if (!pages_.empty()) {
    Page& last = pages_.back();
    do {
      if (place_on(last, width, height, x, y)) {
        page = page_count() - 1;
        return true;
      }
    } while (grow(last));
  }
  Page fresh;
  int side = std::min(kFirstPageSize, page_size_);
  fresh.image = Image(side, side);
  while (!place_on(fresh, width, height, x, y)) {
    if (!grow(fresh)) return false;
  }
  pages_.push_back(std::move(fresh));
  page = page_count() - 1;
  return true;
}

bool GlyphAtlas::place_on(Page& page, int width, int height, int& x, int& y) {
  const int page_width = page.image.width();
  const int page_height = page.image.height();
  if (page.shelf_x + width + kPadding <= page_width &&
      page.shelf_y + height + kPadding <= page_height) {
    x = page.shelf_x;
    y = page.shelf_y;
    page.shelf_x += width + kPadding;
    page.shelf_height = std::max(page.shelf_height, height + kPadding);
    return true;
  }
  // On a 128 page, 20 x 30 pictures step by 21: six of them end at 126, and the seventh opens a
  // row at y = 31.
  const int row = page.shelf_y + page.shelf_height;
  // Nothing has changed yet when this fails, so allocate() can grow the page and call again.
  if (width + kPadding > page_width || row + height + kPadding > page_height) return false;
  x = 0;
  y = row;
  page.shelf_y = row;
  page.shelf_x = width + kPadding;
  page.shelf_height = height + kPadding;
  return true;
}

bool GlyphAtlas::grow(Page& page) const {
  const int width = page.image.width();
  const int height = page.image.height();
  if (width >= page_size_ && height >= page_size_) return false;
  // From 128 x 128 the page goes to 256 x 128, then 256 x 256 and so on, capped at page_size_.
  const bool wider = width <= height;
  Image bigger(wider ? std::min(width * 2, page_size_) : width,
               wider ? height : std::min(height * 2, page_size_));
  for (int row = 0; row < height; ++row) {
    std::memcpy(bigger.data() + row * bigger.pitch(), page.image.data() + row * page.image.pitch(),
                static_cast<std::size_t>(page.image.pitch()));
  }
  page.image = std::move(bigger);
  page.dirty = true;
  return true;
}

Texture GlyphAtlas::page_texture(Renderer& renderer, int page) {
  if (page < 0 || page >= page_count()) return {};
  Page& entry = pages_[static_cast<std::size_t>(page)];
  if (entry.dirty || entry.texture_renderer.get() != &renderer) {
    // The whole page is uploaded, and a page holds one texture, so another renderer's replaces the
    // earlier one.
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
