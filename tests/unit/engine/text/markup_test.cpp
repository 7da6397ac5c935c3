/*
 * Checks how markup text is parsed into a flat list of items: styled text runs, images, line
 * breaks and rules, plus a separate list of effect spans that the runs refer to by index. Most
 * checks go through two helpers, one that parses with a fixed set of effect tags and one that
 * prints the items as a short string for comparison. The last test covers UTF-8 decoding, which
 * replaces malformed input instead of failing.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/color_parse.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Tells the parser which tags count as effects. "pop_in" is left out, and a test below relies on
// that to see it stay plain text.
bool test_effects(std::string_view tag) {
  return tag == "wave" || tag == "rainbow" || tag == "shake" || tag == "lift";
}

MarkupText parse(std::string_view text) {
  return markup_parse(text, test_effects);
}

// A compact picture of the parsed items: "T(text)" with b/i/c/s/z marks, "IMG", "BR", "HR".
std::string describe(const MarkupText& parsed) {
  // Marks follow the text in a fixed order, b, i, c, z, m, so an expected string must use that
  // order too. Effects, image heights and rule values are not printed and need checks of their
  // own.
  std::string out;
  for (const auto& item : parsed.items) {
    if (!out.empty()) out += ' ';
    switch (item.kind) {
      case MarkupItemKind::TEXT:
        out += "T(" + utf8_encode(item.text) + ")";
        if (item.style.bold) out += 'b';
        if (item.style.italic) out += 'i';
        // Shows that a colour is set, not which one.
        if (item.style.color) out += 'c';
        // Size 0 means no size was given and prints nothing.
        if (item.style.font_size) out += 'z' + std::to_string(item.style.font_size);
        if (item.style.centered) out += 'm';
        break;
      case MarkupItemKind::IMAGE:
        out += "IMG(" + item.image_path + ")";
        break;
      case MarkupItemKind::LINE_BREAK:
        out += "BR";
        break;
      case MarkupItemKind::RULE:
        out += "HR";
        break;
    }
  }
  return out;
}

TEST(MarkupParse, StylesNestAndTextOutsideTagsStays) {
  struct Case {
    const char* markup;
    const char* expected;
  };
  // A tag that cannot be honoured, through an unknown name, a bad value or a missing partner, must
  // come out exactly as typed. A valid style tag left open is different: it styles everything up
  // to the end of the text. In "[[b]x[/b]" the first bracket is text and the second still opens a
  // tag.
  const Case cases[] = {
      {"plain", "T(plain)"},
      {"[b]bold[/b] plain", "T(bold)b T( plain)"},
      {"[b]a[i]b[/i]c[/b]", "T(a)b T(b)bi T(c)b"},
      {"[i][b]x[/i]y[/b]", "T(x)bi T(y)b"},  // closing ends its own tag, not the innermost
      {"[font_size=30]big[/font_size]", "T(big)z30"},
      {"[center][font_size=30]a[/font_size][/center]", "T(a)z30m"},
      {"a[br]b\nc", "T(a) BR T(b) BR T(c)"},
      {"a\r\nb", "T(a) BR T(b)"},
      {"[unknown]x[/unknown]", "T([unknown]x[/unknown])"},
      {"[/b]x", "T([/b]x)"},  // closing without an opening stays text
      {"[color=notacolor]x[/color]", "T([color=notacolor]x[/color])"},
      {"[font_size=0]x", "T([font_size=0]x)"},
      {"[font_size=ab]x", "T([font_size=ab]x)"},
      {"a [b", "T(a [b)"},
      {"[[b]x[/b]", "T([) T(x)b"},
      {"[]", "T([])"},
      {"[b]unclosed", "T(unclosed)b"},
      {"x[hr color=#dedede height=3]y", "T(x) HR T(y)"},
      {"[img height=1em]icons/icon_coin.png[/img]5", "IMG(icons/icon_coin.png) T(5)"},
      {"[img height=1em]no closing", "T([img height=1em]no closing)"},
      {"[wave amp=5][color=#ff0000]hi[/color][/wave]", "T(hi)c"},
  };
  for (const auto& c : cases) {
    // The markup is added to the failure message, since the line number alone would not tell which
    // row failed.
    EXPECT_EQ(describe(parse(c.markup)), c.expected) << c.markup;
  }
}

TEST(MarkupParse, ColoursTakeSixAndEightDigitsAndNames) {
  struct Case {
    const char* markup;
    Color expected;
  };
  // The tags are left unclosed, so each row gives a single item. Eight digits carry alpha last: 80
  // is 128 of 255, about 0.5.
  const Case cases[] = {
      {"[color=#ff0000]x", {1, 0, 0, 1}},
      {"[color=#00ff0080]x", {0, 1, 0, 128.0f / 255.0f}},
      {"[color=#FFB12F]x", Color::from_rgba8(0xff, 0xb1, 0x2f)},
      {"[color=firebrick]x", Color::from_rgba8(0xb2, 0x22, 0x22)},
      {"[color=White]x", {1, 1, 1, 1}},
      {"[color=#ff0000][color=#0000ff]x", {0, 0, 1, 1}},  // the inner colour wins
  };
  for (const auto& c : cases) {
    auto parsed = parse(c.markup);
    // Both assertions guard what follows: the index into the items and the dereference of the
    // optional colour.
    ASSERT_EQ(parsed.items.size(), 1u) << c.markup;
    ASSERT_TRUE(parsed.items[0].style.color.has_value()) << c.markup;
    EXPECT_EQ(*parsed.items[0].style.color, c.expected) << c.markup;
  }
  // After the inner colour closes, the outer one is back.
  auto parsed = parse("[color=#ff0000]a[color=#0000ff]b[/color]c[/color]d");
  ASSERT_EQ(parsed.items.size(), 4u);
  // The runs are a, b, c and d, so item 2 is c, back in red, and item 3 is d, with no colour left.
  EXPECT_EQ(*parsed.items[2].style.color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(parsed.items[3].style.color.has_value());
}

TEST(MarkupParse, ImageHeightsInEmAndPixels) {
  struct Case {
    const char* markup;
    ImageHeight expected;
  };
  // The suffix "em" picks the unit, a bare number means pixels, and no height at all means the
  // natural size with a value of 0.
  const Case cases[] = {
      {"[img height=1em]a.png[/img]", {ImageHeight::Unit::EM, 1.0f}},
      {"[img height=1.5em]a.png[/img]", {ImageHeight::Unit::EM, 1.5f}},
      {"[img height=3em]a.png[/img]", {ImageHeight::Unit::EM, 3.0f}},
      {"[img height=40]a.png[/img]", {ImageHeight::Unit::PIXELS, 40.0f}},
      {"[img]a.png[/img]", {ImageHeight::Unit::NATURAL, 0.0f}},
  };
  for (const auto& c : cases) {
    auto parsed = parse(c.markup);
    ASSERT_EQ(parsed.items.size(), 1u) << c.markup;
    EXPECT_EQ(parsed.items[0].kind, MarkupItemKind::IMAGE);
    EXPECT_EQ(parsed.items[0].image_path, "a.png");
    EXPECT_EQ(parsed.items[0].image_height, c.expected) << c.markup;
  }
  // A negative height rejects the whole tag, so the path and the closing tag stay text as well.
  EXPECT_EQ(describe(parse("[img height=-1em]a.png[/img]")), "T([img height=-1em]a.png[/img])");
}

TEST(MarkupParse, RuleReadsColourAndHeight) {
  auto parsed = parse("[hr color=#2da7ba height=3]");
  ASSERT_EQ(parsed.items.size(), 1u);
  EXPECT_EQ(parsed.items[0].rule_color, Color::from_rgba8(0x2d, 0xa7, 0xba));
  EXPECT_FLOAT_EQ(parsed.items[0].rule_height, 3.0f);
}

TEST(MarkupParse, EffectSpansCountTheirGlyphsAcrossRuns) {
  auto parsed = parse("ab[wave amp=35 freq=2]c[b]de[/b][lift height=-3]f[/lift][/wave]g");
  ASSERT_EQ(parsed.effect_spans.size(), 2u);
  const EffectSpan& wave = parsed.effect_spans[0];
  EXPECT_EQ(wave.tag, "wave");
  EXPECT_EQ(wave.glyph_count, 4);  // c, d, e, f
  EXPECT_FLOAT_EQ(wave.attributes.get_number("amp", 0), 35.0f);
  EXPECT_FLOAT_EQ(wave.attributes.get_number("freq", 0), 2.0f);
  // "level" is not in the tag, so the fallback passed in comes back.
  EXPECT_FLOAT_EQ(wave.attributes.get_number("level", 7), 7.0f);
  EXPECT_EQ(parsed.effect_spans[1].glyph_count, 1);
  EXPECT_FLOAT_EQ(parsed.effect_spans[1].attributes.get_number("height", 0), -3.0f);

  // Pins down the runs first, because the indices below depend on this exact split.
  ASSERT_EQ(describe(parsed), "T(ab) T(c) T(de)b T(f) T(g)");
  EXPECT_TRUE(parsed.items[0].effects.empty());
  // Each pair holds the span's index and the run's first glyph within that span. "de" starts at
  // glyph 1 of the wave, after c; f is glyph 3 of the wave and glyph 0 of the lift, with the outer
  // span listed first.
  EXPECT_EQ(parsed.items[1].effects, (std::vector<EffectUse>{{0, 0}}));
  EXPECT_EQ(parsed.items[2].effects, (std::vector<EffectUse>{{0, 1}}));
  EXPECT_EQ(parsed.items[3].effects, (std::vector<EffectUse>{{0, 3}, {1, 0}}));
  EXPECT_TRUE(parsed.items[4].effects.empty());
}

TEST(MarkupParse, EffectTagsUnknownToTheLabelStayText) {
  auto parsed = parse("[pop_in]x[/pop_in]");
  EXPECT_EQ(describe(parsed), "T([pop_in]x[/pop_in])");
  EXPECT_TRUE(parsed.effect_spans.empty());
}

TEST(MarkupParse, GlyphsAreCodePoints) {
  // Each of these characters takes three bytes in UTF-8, so counting bytes would give 12 and not
  // 4.
  auto parsed = parse("[wave]────[/wave]");
  ASSERT_EQ(parsed.effect_spans.size(), 1u);
  EXPECT_EQ(parsed.effect_spans[0].glyph_count, 4);
  EXPECT_EQ(markup_plain_text(parsed), "────");
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // The literal is split because "\xffb" would be read as one long hex escape that swallows the b.
  EXPECT_EQ(utf8_decode("a\xff"
                        "b"),
            U"a\uFFFDb");
  // Two bytes of a three-byte sequence give one replacement character, not one for each byte.
  EXPECT_EQ(utf8_decode("\xe2\x94"), U"\uFFFD");  // cut short
  EXPECT_EQ(utf8_decode("\xc0\x80"), U"\uFFFD");  // overlong
  // Covers valid characters of one, two and four bytes, which must survive the round trip
  // unchanged.
  EXPECT_EQ(utf8_encode(utf8_decode("Kätzchen 🐱")), "Kätzchen 🐱");
}

}  // namespace
}  // namespace engine
