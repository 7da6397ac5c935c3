#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/text/markup.h"

namespace engine {
namespace {

// Every glyph is half its size wide; ascent 0.8, descent 0.2 and line height 1.2 of the size.
// Bold glyphs are a fifth wider, so a test sees which face was asked for.
class FakeMetrics : public TextMetrics {
 public:
  FontLineMetrics line_metrics(const FontKey& font) override {
    float size = static_cast<float>(font.size);
    return {0.8f * size, 0.2f * size, 1.2f * size};
  }
  float advance(const FontKey& font, char32_t) override {
    return static_cast<float>(font.size) / 2.0f * (font.bold ? 1.2f : 1.0f);
  }
  float kerning(const FontKey&, char32_t left, char32_t right) override {
    return left == 'A' && right == 'V' ? -2.0f : 0.0f;
  }
  ImageSize image_size(const std::string& path) override {
    auto it = images.find(path);
    return it == images.end() ? ImageSize{} : it->second;
  }

  std::map<std::string, ImageSize> images{{"wide.png", {64, 32}}, {"hat.png", {100, 100}}};
};

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout lay(std::string_view markup, float width, bool autowrap = true) {
    parsed_ = markup_parse(markup, [](std::string_view tag) { return tag == "wave"; });
    LayoutSettings settings;
    settings.font_size = 20;
    settings.width = width;
    settings.autowrap = autowrap;
    settings.rule_margin = 4;
    return layout_text(parsed_, metrics_, settings);
  }

  // The text of each line, read back from the placed glyphs.
  static std::vector<std::string> line_texts(const TextLayout& laid) {
    std::vector<std::string> lines(laid.lines.size());
    for (const LaidGlyph& glyph : laid.glyphs) {
      for (std::size_t n = 0; n < laid.lines.size(); ++n) {
        if (glyph.baseline == laid.lines[n].baseline) {
          lines[n] += static_cast<char>(glyph.code_point);
        }
      }
    }
    return lines;
  }

  FakeMetrics metrics_;
  MarkupText parsed_;
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndBreaksWordsLongerThanTheBox) {
  struct Case {
    const char* markup;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 75, {"aaa bbb ", "ccc"}},  // "aaa bbb" is 70 px: fits
      {"aaa bbb ccc", 65, {"aaa ", "bbb ", "ccc"}},
      {"aaa    bbb", 45, {"aaa    ", "bbb"}},  // blanks stay with the line they end
      {"abcdefghij", 45, {"abcd", "efgh", "ij"}},
      {"a abcdefghij", 45, {"a ", "abcd", "efgh", "ij"}},
      {"aaa bbb", 0, {"aaa bbb"}},  // no width: no wrapping
      {"aaa[br]bbb ccc", 75, {"aaa", "bbb ccc"}},
  };
  for (const auto& c : cases) {
    TextLayout laid = lay(c.markup, c.width);
    EXPECT_EQ(line_texts(laid), c.lines) << c.markup << " at " << c.width;
  }
}

TEST_F(TextLayoutTest, LinesStackByTheirFontsAndGlyphsSitOnTheBaseline) {
  TextLayout laid = lay("ab\n[font_size=40]c[/font_size]d", 0, false);
  ASSERT_EQ(laid.lines.size(), 2u);
  EXPECT_FLOAT_EQ(laid.lines[0].height, 24);  // 1.2 x 20
  EXPECT_FLOAT_EQ(laid.lines[1].y, 24);
  EXPECT_FLOAT_EQ(laid.lines[1].height, 48);  // the 40 px glyph sets the line
  EXPECT_FLOAT_EQ(laid.lines[1].baseline, 24 + 32);
  EXPECT_FLOAT_EQ(laid.height, 72);
  ASSERT_EQ(laid.glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(laid.glyphs[3].x, 20);  // after the 40 px "c"
  EXPECT_FLOAT_EQ(laid.glyphs[3].baseline, laid.glyphs[2].baseline);
  EXPECT_EQ(laid.glyphs[2].font, (FontKey{40, false, false}));
}

TEST_F(TextLayoutTest, KerningAndBoldFaceMoveThePen) {
  TextLayout laid = lay("AV[b]xy[/b]", 0, false);
  ASSERT_EQ(laid.glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(laid.glyphs[1].x, 8);  // 10 - 2 kerning
  EXPECT_FLOAT_EQ(laid.glyphs[3].x, 18 + 12);
  EXPECT_TRUE(laid.glyphs[3].font.bold);
  EXPECT_FLOAT_EQ(laid.width, 42);
}

TEST_F(TextLayoutTest, InlineImagesScaleToEmHeightsOfTheirFont) {
  struct Case {
    const char* markup;
    float width, height;
  };
  const Case cases[] = {
      {"[img height=1em]wide.png[/img]", 40, 20},
      {"[img height=1.5em]wide.png[/img]", 60, 30},
      {"[img height=3em]hat.png[/img]", 60, 60},
      {"[font_size=30][img height=1em]wide.png[/img][/font_size]", 60, 30},
      {"[img height=16]wide.png[/img]", 32, 16},
      {"[img]wide.png[/img]", 64, 32},
  };
  for (const auto& c : cases) {
    TextLayout laid = lay(c.markup, 0, false);
    ASSERT_EQ(laid.images.size(), 1u) << c.markup;
    EXPECT_FLOAT_EQ(laid.images[0].width, c.width) << c.markup;
    EXPECT_FLOAT_EQ(laid.images[0].height, c.height) << c.markup;
    EXPECT_FLOAT_EQ(laid.width, c.width) << c.markup;
  }
}

TEST_F(TextLayoutTest, ImagesTakeRoomInTheLineAndTallOnesGrowIt) {
  TextLayout laid = lay("5[img height=1em]wide.png[/img]x", 0, false);
  ASSERT_EQ(laid.images.size(), 1u);
  EXPECT_FLOAT_EQ(laid.images[0].x, 10);
  EXPECT_FLOAT_EQ(laid.glyphs[1].x, 50);
  // Centred on the text's middle: (16 - 4) / 2 = 6 above the baseline at 16.
  EXPECT_FLOAT_EQ(laid.images[0].y + laid.images[0].height / 2, 16 - 6);
  EXPECT_FLOAT_EQ(laid.lines[0].height, 24);

  TextLayout tall = lay("a[img height=3em]hat.png[/img]", 0, false);
  ASSERT_EQ(tall.lines.size(), 1u);
  EXPECT_FLOAT_EQ(tall.images[0].y, 0);           // the top of the line
  EXPECT_FLOAT_EQ(tall.lines[0].height, 60 + 4);  // the image and the font's line gap
  EXPECT_FLOAT_EQ(tall.glyphs[0].baseline, 36);   // 6 + 30 above
  // An image that cannot be loaded takes no room.
  EXPECT_TRUE(lay("[img height=1em]missing.png[/img]", 0, false).images.empty());
}

TEST_F(TextLayoutTest, FitsItsContentWhenWrapIsOff) {
  TextLayout laid = lay("ab\nabcd efgh", 30, false);
  EXPECT_FLOAT_EQ(laid.width, 90);  // the widest line, past the 30 px box
  EXPECT_FLOAT_EQ(laid.height, 48);
  EXPECT_EQ(line_texts(laid), (std::vector<std::string>{"ab", "abcd efgh"}));

  TextLayout empty = lay("", 0, false);
  EXPECT_FLOAT_EQ(empty.width, 0);
  EXPECT_FLOAT_EQ(empty.height, 0);
}

TEST_F(TextLayoutTest, BreaksMakeLinesEvenWhenEmpty) {
  EXPECT_EQ(lay("a[br][br]b", 0, false).lines.size(), 3u);
  EXPECT_EQ(lay("a\n", 0, false).lines.size(), 2u);
  TextLayout laid = lay("a[br][font_size=40][br][/font_size]b", 0, false);
  ASSERT_EQ(laid.lines.size(), 3u);
  EXPECT_FLOAT_EQ(laid.lines[1].height, 48);  // an empty line takes the size where it stands
}

TEST_F(TextLayoutTest, CentredLinesSitInTheMiddleOfTheBox) {
  TextLayout laid = lay("[center]ab[/center]\nabcd", 100);
  ASSERT_EQ(laid.glyphs.size(), 6u);
  EXPECT_FLOAT_EQ(laid.glyphs[0].x, 40);
  EXPECT_FLOAT_EQ(laid.glyphs[2].x, 0);  // the second line is not centred

  // Wrap off and no box: centred within the widest line.
  TextLayout fit = lay("[center]ab\nabcdef[/center]", 0, false);
  EXPECT_FLOAT_EQ(fit.width, 60);
  EXPECT_FLOAT_EQ(fit.glyphs[0].x, 20);
  EXPECT_FLOAT_EQ(fit.glyphs[2].x, 0);

  // Each wrapped line of a centred paragraph is centred on its own; trailing blanks do not count.
  TextLayout wrapped = lay("[center]aaa bbbbb[/center]", 60);
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.lines[0].x, 15);
  EXPECT_FLOAT_EQ(wrapped.lines[1].x, 5);
}

TEST_F(TextLayoutTest, RulesTakeALineOfTheirOwnAcrossTheBox) {
  TextLayout laid = lay("ab[hr color=#2da7ba height=3]cd", 0, false);
  ASSERT_EQ(laid.lines.size(), 3u);
  ASSERT_EQ(laid.rules.size(), 1u);
  EXPECT_FLOAT_EQ(laid.rules[0].y, 24 + 4);
  EXPECT_FLOAT_EQ(laid.rules[0].height, 3);
  EXPECT_FLOAT_EQ(laid.rules[0].width, 20);
  EXPECT_FLOAT_EQ(laid.lines[2].y, 24 + 11);
  EXPECT_FLOAT_EQ(laid.height, 24 + 11 + 24);
  EXPECT_EQ(lay("[hr height=3]", 0, false).lines.size(), 1u);
  EXPECT_FLOAT_EQ(lay("ab[hr height=3]", 120).rules[0].width, 120);
}

TEST_F(TextLayoutTest, GlyphsKnowTheirRunForEffects) {
  TextLayout laid = lay("x[wave]ab[/wave]", 0, false);
  ASSERT_EQ(laid.glyphs.size(), 3u);
  EXPECT_EQ(laid.glyphs[2].item, 1);
  EXPECT_EQ(laid.glyphs[2].item_offset, 1);
  const MarkupItem& run = parsed_.items[1];
  ASSERT_EQ(run.effects.size(), 1u);
  EXPECT_EQ(run.effects[0].first_index + laid.glyphs[2].item_offset, 1);
}

}  // namespace
}  // namespace engine
