// GlyphAtlas: the pictures of one font at one size (and one outline width), rendered by
// SDL2_ttf in white on first use and packed into pages, so a label draws its text as
// textured quads tinted per glyph (colour, opacity and effects on the vertices).
//
// Pages are images on the CPU; each becomes a texture for the renderer on the first draw
// after it changed. A page starts small and doubles, one side at a time, up to the page size
// as glyphs arrive, so a font that shows a few words costs a few words' pixels; a glyph keeps
// its pixel place when its page grows (texture coordinates follow the page's current size).
// GlyphAtlasCache keeps one atlas per font, size and outline.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math2d.h"
#include "engine/core/object.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"
#include "engine/text/text_metrics.h"

namespace engine {

class FontLibrary;
class Renderer;

// Where one glyph's picture is and how it sits against the pen.
struct AtlasGlyph {
  int page = -1;  // -1: nothing to draw (a blank, or a glyph that did not render)
  Rect2 source;   // pixels in the page
  Vec2 offset;    // from the pen on the baseline to the picture's top-left corner
};

class GlyphAtlas {
 public:
  // `page_size`: the largest side of a page.
  GlyphAtlas(FontLibrary& fonts, const FontKey& font, int outline = 0, int page_size = 1024);
  // The side a new page starts with (or the page size, when smaller).
  static constexpr int kFirstPageSize = 128;

  // The glyph, rendered and packed the first time it is asked for.
  const AtlasGlyph& glyph(char32_t code_point);

  // Pages
  int page_count() const { return static_cast<int>(pages_.size()); }
  const Image& page_image(int page) const { return pages_[static_cast<std::size_t>(page)].image; }
  // The page as a texture of `renderer`, made again when glyphs were added since.
  Texture page_texture(Renderer& renderer, int page);

 private:
  struct Page {
    Image image;
    Texture texture;
    ObjectRef<Renderer> texture_renderer;  // whose texture it is; a new renderer makes its own
    bool dirty = true;
    int shelf_x = 0, shelf_y = 0, shelf_height = 0;  // the row being filled
  };

  AtlasGlyph render(char32_t code_point);
  // A free place of this size: the page and the top-left corner; false when it cannot fit.
  bool allocate(int width, int height, int& page, int& x, int& y);
  // A place on the page as it stands, on its current row or a new one below.
  static bool place_on(Page& page, int width, int height, int& x, int& y);
  // Doubles the page's shorter side (its width when square); false at the page size.
  bool grow(Page& page) const;

  FontLibrary& fonts_;
  FontKey font_;
  int outline_;
  int page_size_;
  std::vector<Page> pages_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

class GlyphAtlasCache {
 public:
  explicit GlyphAtlasCache(FontLibrary& fonts) : fonts_(fonts) {}

  GlyphAtlas& atlas(const FontKey& font, int outline = 0);
  FontLibrary& fonts() { return fonts_; }

 private:
  FontLibrary& fonts_;
  std::map<std::tuple<int, bool, bool, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
