/*
 * Drives a rich text label from markup to drawn triangles against a null renderer, with real font
 * files and no window. The fixture puts the label under a viewport in a scene tree: stepping the
 * tree moves the effect clock, and rendering the viewport draws the label. Tests set text or
 * layout switches first, then read glyph transforms, minimum sizes or the renderer's triangle
 * count. The last test swaps in a renderer that keeps the vertices and compares them with the
 * glyph atlas.
 */
#include "engine/text/rich_text_label.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/viewport.h"
#include "engine/gfx/null_renderer.h"
#include "engine/gfx/texture_cache.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/tag_attributes.h"
#include "engine/text/text_services.h"

namespace engine {
namespace {

class RichTextLabelTest : public ::testing::Test {
 protected:
  RichTextLabelTest() {
    viewport_ = tree_.get_root()->add_child(std::make_unique<Viewport>());
    label_ = viewport_->add_child(std::make_unique<RichTextLabel>(services_));
    label_->set_font_size(32);
  }

  // Clears the counters before rendering, so each call counts one frame alone and two calls in a
  // test can be compared.
  int triangles_drawn() {
    renderer_.reset_stats();
    viewport_->render(renderer_);
    return renderer_.stats().triangles;
  }

  // The order of these members matters: the caches take the fonts and the renderer, and the
  // services take the caches. Members are destroyed in reverse, so the tree and the label in it go
  // before the services the label was built with.
  FontLibrary fonts_{FontFiles::dejavu_sans()};
  GlyphAtlasCache atlases_{fonts_};
  NullRenderer renderer_;
  TextureCache images_{renderer_, TEST_SOURCE_DIR};
  TextServices services_{fonts_, atlases_, &images_};
  SceneTree tree_;
  Viewport* viewport_ = nullptr;
  RichTextLabel* label_ = nullptr;
};

TEST_F(RichTextLabelTest, TheEffectClockRestartsWithEveryTextAndRunsWhileVisible) {
  label_->set_text("[wave amp=50]Hop[/wave]");
  tree_.step(0.25);
  tree_.step(0.25);
  EXPECT_DOUBLE_EQ(label_->get_effect_time(), 0.5);
  float moved = label_->get_glyph_transform(0).offset_y;
  EXPECT_NE(moved, 0.0f);
  label_->hide();
  // The clock stands still while the label is hidden, so this whole second adds nothing to 0.25 +
  // 0.25 = 0.5.
  tree_.step(1.0);
  EXPECT_DOUBLE_EQ(label_->get_effect_time(), 0.5);
  label_->show();
  // The same markup again still counts as a new text and sets the clock back to zero.
  label_->set_text("[wave amp=50]Hop[/wave]");
  EXPECT_DOUBLE_EQ(label_->get_effect_time(), 0.0);
  // At time zero the wave depends on the glyph's x alone, and amp=50 gives a height of 5.
  EXPECT_FLOAT_EQ(label_->get_glyph_transform(0).offset_y,
                  std::sin(label_->get_layout().glyphs[0].x / 50.0f) * 5.0f);
}

TEST_F(RichTextLabelTest, GameEffectsSeeTheirSpanAndColoursComeFromTheMarkup) {
  std::vector<std::pair<int, int>> seen;
  // Index and count are relative to the tagged span, not the whole text: "c" is glyph 2 of the
  // label but index 1 of the 3 glyphs in "bcd".
  label_->effects().add("lift", [&](const GlyphContext& glyph, GlyphTransform& out) {
    seen.emplace_back(glyph.index, glyph.count);
    out.offset_y = -glyph.attributes->get_number("height", 2.0f);
    // Only alpha is written here. The red set by the colour tag is already in the transform, so
    // the result is (1, 0, 0, 0.5).
    out.color.a = 0.5f;
  });
  label_->set_default_color(Color(0.1f, 0.2f, 0.3f));
  label_->set_text("a[lift height=-3][color=#ff0000]bc[/color]d[/lift]");
  ASSERT_EQ(label_->get_layout().glyphs.size(), 4u);
  EXPECT_EQ(label_->get_glyph_transform(0).color, Color(0.1f, 0.2f, 0.3f));
  GlyphTransform c = label_->get_glyph_transform(2);
  EXPECT_FLOAT_EQ(c.offset_y, 3.0f);
  EXPECT_EQ(c.color, Color(1, 0, 0, 0.5f));
  // Called only for the entry it leaves in the list. Glyph 0 was asked for too but lies outside
  // the span, so it leaves none.
  label_->get_glyph_transform(3);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));

  // An effect the label does not know leaves its tag in the text.
  label_->set_text("[pop_in]Hi[/pop_in]");
  EXPECT_EQ(label_->get_parsed_text(), "[pop_in]Hi[/pop_in]");
}

TEST_F(RichTextLabelTest, SizesFollowTheContentWhenAskedTo) {
  label_->set_text("Stack your hats\nhigher");
  EXPECT_EQ(label_->get_minimum_size(), Vec2());  // wrapping and not fitted: any size will do

  label_->set_autowrap(false);
  label_->set_fit_content(true);
  Vec2 content = label_->get_minimum_size();
  FontLineMetrics m = fonts_.line_metrics({32, false, false});
  EXPECT_GT(content.x, 150);
  // The sum in brackets reduces to the line height, so the two lines made by the line break are
  // two line heights tall.
  EXPECT_FLOAT_EQ(content.y, 2 * (m.ascent + m.descent + (m.line_height - m.ascent - m.descent)));

  // Wrapping at a narrow width: the same words take more lines, so a taller label.
  label_->set_autowrap(true);
  label_->set_size({content.x / 2, 0});
  Vec2 wrapped = label_->get_minimum_size();
  // With wrapping on, the minimum width is zero even when fitting the content; only the height
  // follows the text.
  EXPECT_FLOAT_EQ(wrapped.x, 0);
  EXPECT_GT(wrapped.y, content.y);
}

TEST_F(RichTextLabelTest, GlyphsDrawAsQuadsAndAnOutlineDrawsThemTwice) {
  label_->set_autowrap(false);
  label_->set_text("[b]5[/b] coins");
  int plain = triangles_drawn();
  EXPECT_EQ(plain, 2 * 6);  // six glyphs with pictures; the blank has none
  label_->set_outline(8, BLACK);
  EXPECT_EQ(triangles_drawn(), 4 * 6);

  // The outline has to go first, or "ab" would count 8 triangles instead of 4 and the total would
  // be 10, not 6.
  label_->set_outline(0, BLACK);
  label_->set_text("ab[hr color=#2da7ba height=3]");
  EXPECT_EQ(triangles_drawn(), 2 * 2 + 2);  // the rule is one more rectangle
}

// Keeps what the label submits, to check where its quads take their pictures from.
class RecordingRenderer : public NullRenderer {
 public:
  // Grows with each submit and is never cleared, so one recorder serves one render.
  std::vector<Vertex> vertices;

 protected:
  void submit(std::span<const Vertex> drawn, std::span<const int>, const Texture&,
              BlendMode) override {
    // The span only views the caller's vertices, so they are copied to be read after the render.
    vertices.insert(vertices.end(), drawn.begin(), drawn.end());
  }
};

TEST_F(RichTextLabelTest, GlyphsThatGrowTheirPageMidTextStillDrawTheirOwnPictures) {
  RecordingRenderer recording;
  label_->set_autowrap(false);
  label_->set_font_size(44);
  // More glyphs than the atlas's first page holds: the page grows while the text is drawn.
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  label_->set_text(text);
  viewport_->render(recording);
  // Read after the render, when the page has its final size. Texture coordinates are fractions of
  // the page: if a page doubled from 256 to 512, pixel 64 stored as 0.25 would read back as 128,
  // and the checks below would fail.
  GlyphAtlas& atlas = atlases_.atlas(label_->get_layout().glyphs[0].font);
  // Four vertices for each of the 62 characters, 248 in all. The loop indexes by this count, so a
  // mismatch must stop the test.
  ASSERT_EQ(recording.vertices.size(), 4 * text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    SCOPED_TRACE(text.substr(k, 1));
    const AtlasGlyph& glyph = atlas.glyph(static_cast<char32_t>(text[k]));
    const Image& page = atlas.page_image(glyph.page);
    const Vec2 size(static_cast<float>(page.width()), static_cast<float>(page.height()));
    // Corners 0 and 2 of a quad are opposite ones, so for the second character vertices 4 and 6
    // bound its picture.
    const Vec2 top_left = recording.vertices[4 * k].uv * size;
    const Vec2 bottom_right = recording.vertices[4 * k + 2].uv * size;
    EXPECT_NEAR(top_left.x, glyph.source.position.x, 0.01f);
    EXPECT_NEAR(top_left.y, glyph.source.position.y, 0.01f);
    EXPECT_NEAR(bottom_right.x, glyph.source.end().x, 0.01f);
    EXPECT_NEAR(bottom_right.y, glyph.source.end().y, 0.01f);
  }
}

}  // namespace
}  // namespace engine
