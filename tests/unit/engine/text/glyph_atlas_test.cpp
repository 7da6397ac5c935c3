/*
 * Checks the path from font files to drawable glyphs: a font library answers metric questions and
 * supplies faces, an atlas packs rasterized glyphs into page images, and pages become textures on
 * request. The tests read back rectangles, offsets and pixels to show that glyphs don't overlap,
 * keep their place as a page grows and widen by their outline. The last test covers font files
 * that are missing, counting the errors that reach the log sink.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/gfx/null_renderer.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

// The comparisons are strict, so rectangles that merely share an edge don't overlap: x from 0 to
// 10 beside x from 10 to 20 is allowed, which lets glyphs be packed edge to edge.
bool overlap(const Rect2& a, const Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

class GlyphAtlasTest : public ::testing::Test {
 protected:
  FontLibrary fonts_{FontFiles::dejavu_sans()};
};

TEST_F(GlyphAtlasTest, FacesAnswerTheLayoutsQuestions) {
  // Stops the test here if the face did not load, since the metrics below would mean nothing.
  ASSERT_TRUE(fonts_.is_usable());
  FontKey regular{32, false, false};
  FontLineMetrics m = fonts_.line_metrics(regular);
  EXPECT_GT(m.ascent, 20);
  EXPECT_GT(m.descent, 0);
  EXPECT_GE(m.line_height, m.ascent + m.descent);
  // The second field of the key selects bold and the third italic; a bold or a larger 'm' must
  // advance further than the regular one.
  EXPECT_GT(fonts_.advance({32, true, false}, 'm'), fonts_.advance(regular, 'm'));
  EXPECT_GT(fonts_.advance({64, false, false}, 'm'), fonts_.advance(regular, 'm'));
  EXPECT_LT(fonts_.kerning(regular, 'A', 'V'), 0);  // the face kerns this pair together
  EXPECT_NE(fonts_.font({20, false, true}), fonts_.font({20, false, false}));
  EXPECT_NE(fonts_.font({20, true, true}), nullptr);
}

TEST_F(GlyphAtlasTest, GlyphsPackWithoutOverlapAcrossPages) {
  // No outline, and pages of just 128 by 128, so that 26 capitals at size 32 cannot fit on one
  // page.
  GlyphAtlas atlas(fonts_, {32, false, false}, 0, 128);
  std::vector<AtlasGlyph> placed;
  for (char32_t c = 'A'; c <= 'Z'; ++c) placed.push_back(atlas.glyph(c));
  EXPECT_GT(atlas.page_count(), 1);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    // Page -1 marks a glyph with nothing to draw, which no capital letter may be.
    ASSERT_GE(placed[a].page, 0);
    EXPECT_LE(placed[a].source.end().x, 128);
    EXPECT_LE(placed[a].source.end().y, 128);
    // Starting at a + 1 compares each pair once and never a glyph with itself. Equal coordinates
    // on different pages are no conflict.
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      if (placed[a].page == placed[b].page) {
        EXPECT_FALSE(overlap(placed[a].source, placed[b].source)) << a << " " << b;
      }
    }
  }
  // Asking again gives the same place; a blank has nothing to draw.
  EXPECT_EQ(atlas.glyph('A').source, placed[0].source);
  EXPECT_EQ(atlas.glyph(' ').page, -1);

  // The picture is white and its top sits an ascent above the baseline.
  const AtlasGlyph& h = atlas.glyph('H');
  // Negative y points up from the baseline.
  EXPECT_FLOAT_EQ(h.offset.y, -fonts_.line_metrics({32, false, false}).ascent);
  const Image& page = atlas.page_image(h.page);
  // Walks down one pixel column, 12 to the right of the glyph's left edge. Colour is checked where
  // the pixel is mostly opaque, and the strongest alpha proves that the column met ink at all.
  float most = 0;
  for (int y = 0; y < static_cast<int>(h.source.size.y); ++y) {
    Color pixel = page.get_pixel(static_cast<int>(h.source.position.x) + 12,
                                 static_cast<int>(h.source.position.y) + y);
    most = std::max(most, pixel.a);
    if (pixel.a > 0.5f) {
      EXPECT_FLOAT_EQ(pixel.r, 1.0f);
    }
  }
  EXPECT_GT(most, 0.9f);
}

TEST_F(GlyphAtlasTest, OutlinedGlyphsGrowByTheOutlineOnEverySide) {
  GlyphAtlasCache cache(fonts_);
  const AtlasGlyph plain = cache.atlas({32, false, false}).glyph('H');
  const AtlasGlyph outlined = cache.atlas({32, false, false}, 4).glyph('H');
  // An outline of 4 adds 4 on both sides, so sizes grow by 8, while the offset moves left and up
  // by 4 to keep the letter itself where it was.
  EXPECT_FLOAT_EQ(outlined.source.size.x, plain.source.size.x + 8);
  EXPECT_FLOAT_EQ(outlined.source.size.y, plain.source.size.y + 8);
  EXPECT_FLOAT_EQ(outlined.offset.x, plain.offset.x - 4);
  EXPECT_FLOAT_EQ(outlined.offset.y, plain.offset.y - 4);
  // The same key and outline must give the same atlas object, not an equal copy.
  EXPECT_EQ(&cache.atlas({32, false, false}, 4), &cache.atlas({32, false, false}, 4));
}

TEST_F(GlyphAtlasTest, PagesBecomeTexturesAgainOnlyAfterTheyChange) {
  NullRenderer renderer;
  GlyphAtlas atlas(fonts_, {24, false, false});
  atlas.glyph('a');
  Texture first = atlas.page_texture(renderer, 0);
  EXPECT_EQ(first.width(), atlas.page_image(0).width());
  EXPECT_EQ(first.height(), atlas.page_image(0).height());
  EXPECT_EQ(atlas.page_texture(renderer, 0), first);
  // A new glyph changes the page image, so the texture handed out before no longer matches it.
  atlas.glyph('b');
  EXPECT_FALSE(atlas.page_texture(renderer, 0) == first);
  // Two glyphs never reach a page 5; asking for it gives an empty texture.
  EXPECT_TRUE(atlas.page_texture(renderer, 5).empty());
}

TEST_F(GlyphAtlasTest, APageStartsSmallAndGrowsWithEveryGlyphKeptInItsPlace) {
  GlyphAtlas atlas(fonts_, {40, false, false}, 2, 512);
  const AtlasGlyph first = atlas.glyph('W');
  ASSERT_EQ(first.page, 0);
  EXPECT_EQ(atlas.page_image(0).width(), GlyphAtlas::kFirstPageSize);
  EXPECT_EQ(atlas.page_image(0).height(), GlyphAtlas::kFirstPageSize);
  std::vector<Color> pixels;
  // Copies the pixels under a glyph's rectangle. The page is looked up on each call, so a later
  // call reads the page as it is after growing.
  const auto picture_of = [&atlas](const AtlasGlyph& glyph) {
    std::vector<Color> seen;
    const Image& page = atlas.page_image(glyph.page);
    for (int y = 0; y < static_cast<int>(glyph.source.size.y); ++y) {
      for (int x = 0; x < static_cast<int>(glyph.source.size.x); ++x) {
        seen.push_back(page.get_pixel(static_cast<int>(glyph.source.position.x) + x,
                                      static_cast<int>(glyph.source.position.y) + y));
      }
    }
    return seen;
  };
  pixels = picture_of(first);

  std::vector<AtlasGlyph> placed{first};
  for (char32_t c = '!'; c <= '~'; ++c) {
    // 'W' is already in the list; a second entry would overlap the first and fail the pair check
    // below.
    if (c != 'W') placed.push_back(atlas.glyph(c));
  }
  // Grown past its first size, never past the page size, and only then a second page.
  const Image& page = atlas.page_image(0);
  // Compares areas, because a page may have grown in one direction only.
  EXPECT_GT(page.width() * page.height(), GlyphAtlas::kFirstPageSize * GlyphAtlas::kFirstPageSize);
  EXPECT_LE(page.width(), 512);
  EXPECT_LE(page.height(), 512);
  EXPECT_EQ(atlas.glyph('W').source, first.source);
  // Growing must carry the old pixels over, not just keep the rectangle.
  EXPECT_EQ(picture_of(atlas.glyph('W')), pixels);
  for (std::size_t a = 0; a < placed.size(); ++a) {
    // Measured against the page's present size, which may be smaller than the 512 limit.
    const Image& on = atlas.page_image(placed[a].page);
    EXPECT_LE(placed[a].source.end().x, on.width());
    EXPECT_LE(placed[a].source.end().y, on.height());
    for (std::size_t b = a + 1; b < placed.size(); ++b) {
      if (placed[a].page == placed[b].page) {
        EXPECT_FALSE(overlap(placed[a].source, placed[b].source)) << a << " " << b;
      }
    }
  }
}

TEST(FontLibrary, MissingFilesAreSynthesizedOrLoggedOnce) {
  FontFiles files = FontFiles::dejavu_sans();
  files.italic = "/nowhere/Italic.ttf";
  files.bold = "";
  FontLibrary fonts(files);
  EXPECT_NE(fonts.font({20, false, true}), nullptr);  // slanted regular
  EXPECT_NE(fonts.font({20, true, false}), nullptr);  // emboldened regular

  std::vector<std::string> errors;
  // The sink holds a reference to errors, so it has to be removed before that vector goes out of
  // scope at the end of the test.
  log_sink_set([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::ERROR) errors.emplace_back(message);
  });
  FontLibrary broken({"/nowhere/Regular.ttf", "", "", ""});
  EXPECT_FALSE(broken.is_usable());
  // Asking again, and then asking for an advance, must not log the same failure a second time.
  EXPECT_FALSE(broken.is_usable());
  EXPECT_FLOAT_EQ(broken.advance({16, false, false}, 'a'), 0);
  EXPECT_EQ(errors.size(), 1u);
  log_sink_set(nullptr);
}

}  // namespace
}  // namespace engine
