/*
 * Feeds literal strings to the passes of RichText and compares the complete output, so one changed
 * character of markup fails a test. The expected strings are joined from a handful of shared
 * constants, which keeps the tables readable. The fixture decides which pictures, cards and hats
 * exist, and a test may add to `images` before it calls a pass. The single passes are checked
 * first, then their order in process_all, then the helpers that build the markup. The rarity tests
 * at the end use no fixture, because pips and keys follow from the number alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "rich_text_test_sources.h"
#include "rules/text/rich_text.h"

namespace {

using RichTextMarkup = RichTextSourcesFixture;

const std::string coin = RichText::coin_icon;
const std::string snack = RichText::snack_icon;
const std::string joiner(RichText::word_joiner);
const std::string pip = "[img height=1em]icons/icon_rarity.png[/img]";
const std::string front_c001 = "[img height=1em]cards/front/c001.png[/img]";
const std::string front_c002 = "[img height=1em]cards/front/c002.png[/img]";

// `expected` is a std::string because most rows join constants at run time, while `input` is a
// plain literal.
struct MarkupCase {
  const char* input;
  std::string expected;
};

// Takes a bare function pointer, so it fits only passes that need nothing but the text. EXPECT_EQ
// lets the remaining rows run after a mismatch, and the printed input tells which row failed.
void expect_cases(std::string (*pass)(std::string_view), const std::vector<MarkupCase>& cases) {
  for (const MarkupCase& c : cases) EXPECT_EQ(pass(c.input), c.expected) << "input: " << c.input;
}

// The digits must touch the colon: "5 :coin:" and "+:coin:" stay as they are. Whatever stands
// before the digits is kept, and a word joiner goes between number and icon, so "-2:snack:"
// becomes "-2", joiner, icon.
TEST_F(RichTextMarkup, AmountIconsKeepTheirSignAndJoinTheIcon) {
  expect_cases(RichText::process_amount_icons,
               {
                   {"Gain 3:coin:", "Gain 3" + joiner + coin},
                   {"-2:snack:", "-2" + joiner + snack},
                   {"+15:coin: and 2:snack:", "+15" + joiner + coin + " and 2" + joiner + snack},
                   {"x12:coin:", "x12" + joiner + coin},
                   {"--5:coin:", "--5" + joiner + coin},
                   // No icon picture of that name: the match stays for the icon pass.
                   {"2:c001:", "2:c001:"},
                   {"3:nothing:", "3:nothing:"},
                   {"5:Coin:", "5:Coin:"},
                   {"5 :coin:", "5 :coin:"},
                   {"+:coin:", "+:coin:"},
               });
}

// A known card or hat key without its picture gives an empty string, whereas a name that fits no
// rule keeps its colons. In "::coin:" the first colon is plain text, since an empty name is no
// match.
TEST_F(RichTextMarkup, IconsResolveByTheFirstRuleThatApplies) {
  // These two pictures make `r_exotic` and `t_special` resolve as plain icons, ahead of the rarity
  // and card type rules that their prefixes would otherwise select.
  images.insert("icons/icon_r_exotic.png");
  images.insert("icons/icon_t_special.png");
  expect_cases(RichText::process_icons,
               {
                   {"Pay :coin:", "Pay " + coin},
                   {":coin::snack:", coin + snack},
                   {"::coin:", ":" + coin},
                   {":nothing_here:", ":nothing_here:"},
                   {":Coin:", ":Coin:"},
                   {"::", "::"},
                   // Card types: every fruit card with a front, blank-separated, in order.
                   {":t_fruit:", front_c001 + " " + front_c002},
                   {":t_sky:", ""},
                   {":t_special:", RichText::get_icon("t_special")},
                   // Hats, at 3em, and only with their picture.
                   {":h012:", "[img height=3em]hats/images/h012.png[/img]"},
                   {":h013:", ""},
                   // Rarities.
                   {":r_common:", pip},
                   {":r_uncommon:", pip + pip},
                   {":r_rare:", pip + pip + pip},
                   {":r_exotic:", RichText::get_icon("r_exotic")},
                   {":r_trash:", ""},
                   // Cards, only with their front.
                   {":c001:", front_c001},
                   {":c004:", ""},
                   {"2:c001:", "2" + front_c001},
                   // Format strings come through with their placeholders.
                   {"%+d:coin:", "%+d" + coin},
                   {"%d of %s", "%d of %s"},
               });
}

// Here the fixture's set lacks icons/icon_r_exotic.png, so the markup name gives nothing, although
// get_rarity_icons draws four pips for the same rarity.
TEST_F(RichTextMarkup, ExoticPipsNeedAnIconPictureOfThatName) {
  EXPECT_EQ(RichText::process_icons(":r_exotic:"), "");
}

// An unknown tag loses only its brackets and name; the text between stays, so "a<zz>b</zz>c" gives
// "abc". A blank, a hyphen or a missing ">" means that it is no tag, and the characters remain.
TEST_F(RichTextMarkup, KeywordTagsBecomeLabelTagsAndUnknownOnesVanish) {
  expect_cases(RichText::process_keywords,
               {
                   {"<p>3</p>", "[lift][color=#68ad2b]3[/color][/lift]"},
                   {"<u>down</u>", "[lift height=-3][color=#eb1076]down[/color][/lift]"},
                   {"<1>glue</1>", "[sticky][color=#5aab09]glue[/color][/sticky]"},
                   {"<pop>Hi</pop>", "[pop_in]Hi[/pop_in]"},
                   {"<g>hot</g>", "[ignite][color=#fc7703]hot[/color][/ignite]"},
                   {"<hr>", "[hr color=#dedede height=3]"},
                   {"<hrb>", "[hr color=#2da7ba height=3]"},
                   // Not in the table, wrong case, or a closing form that has no markup.
                   {"a<zz>b</zz>c", "abc"},
                   {"<P>x</P>", "x"},
                   {"</or></hr></hrb>", ""},
                   // Not tags at all.
                   {"<>", "<>"},
                   {"< p>", "< p>"},
                   {"<p", "<p"},
                   {"a < b > c", "a < b > c"},
                   {"<p-q>", "<p-q>"},
               });
}

// The word comes from the translation server, where the fixture's catalogue maps "OR" to "oder";
// without that entry the expected text would not match.
TEST_F(RichTextMarkup, OrBecomesACentredSeparatorWithTheTranslatedWord) {
  const std::string line = "\u2500\u2500\u2500\u2500";
  EXPECT_EQ(RichText::process_keywords("A<or>B"),
            "A[center][font_size=30][color=#c7c7c7]" + line +
                "[/color] [b][color=#ed6911]oder[/color][/b] [color=#c7c7c7]" + line +
                "[/color][/font_size][/center]B");
}

// The amount pass has to come first: the icon pass would also replace the ":coin:" in "+3:coin:",
// but without the joiner. "2:c002:" is left by the amount pass and gets its front from the icon
// pass, so no joiner appears there.
TEST_F(RichTextMarkup, ProcessAllRunsAmountsThenIconsThenKeywords) {
  EXPECT_EQ(RichText::process_all("<b>+3:coin:</b> for each :c001: (2:c002:)"),
            "[bonus][color=#d68b00]+3" + joiner + coin + "[/color][/bonus] for each " + front_c001 +
                " (2" + front_c002 + ")");
}

// Running the result through again must change nothing, which holds as long as the inserted markup
// contains no :name: or <name> sequence.
TEST_F(RichTextMarkup, InsertedMarkupIsLeftAloneByLaterPasses) {
  const std::string once = RichText::process_all("<p>5:coin:</p> :h012: :r_rare: :t_fruit:");
  EXPECT_EQ(RichText::process_all(once), once);
}

// The text is full of near misses: a colon between blanks, a "<" that is not closed,
// square-bracket tags and multi-byte characters.
TEST_F(RichTextMarkup, TextWithoutMarkupComesBackAsItWas) {
  const std::string text = "Kätzchen \u2764 12 : 3 <3 [b]bold[/b]";
  EXPECT_EQ(RichText::process_all(text), text);
  EXPECT_EQ(RichText::process_all(""), "");
}

TEST_F(RichTextMarkup, ImagesAreTestedForEveryOccurrence) {
  int asked = 0;
  // Replaces the fixture's picture test. The lambda refers to the local counter, and TearDown
  // removes it before another test runs.
  rich_text_sources::image_exists_set([&asked](const std::string& path) {
    ++asked;
    return path == "icons/icon_coin.png";
  });
  EXPECT_EQ(RichText::process_icons(":coin: :coin:"), coin + " " + coin);
  // Two occurrences cost two lookups, so the first answer is not reused for the second.
  EXPECT_EQ(asked, 2);
}

TEST_F(RichTextMarkup, ImageMarkup) {
  EXPECT_EQ(RichText::get_icon("coin"), coin);
  EXPECT_EQ(RichText::get_icon("snack"), snack);
  // No star picture is in the set, yet the markup comes back: get_icon does not look for the file,
  // unlike get_card_front and get_hat below.
  EXPECT_EQ(RichText::get_icon("star", "1.5em"), "[img height=1.5em]icons/icon_star.png[/img]");
  EXPECT_EQ(RichText::get_type_icon("t_fruit"), "[img height=1em]icons/types/t_fruit.png[/img]");
  EXPECT_EQ(RichText::get_type_icon("t_fruit", "1.5em"),
            "[img height=1.5em]icons/types/t_fruit.png[/img]");
  EXPECT_EQ(RichText::img_tag("cards/back.png"), "[img height=1em]cards/back.png[/img]");
  EXPECT_EQ(RichText::get_card_front("c001"), front_c001);
  EXPECT_EQ(RichText::get_card_front("c003"), "");
  EXPECT_EQ(RichText::get_hat("h013"), "");
  // c004 has the type too but no front, so it is skipped without leaving a separating blank.
  EXPECT_EQ(RichText::get_card_fronts_for_type("t_tool"),
            "[img height=1em]cards/front/c010.png[/img]");
}

// Numbers outside the enumeration, here 5 and -1, take the key of the common rarity but show no
// pips.
TEST(RichTextRarity, PipsAndKeys) {
  struct RarityCase {
    int rarity;
    int pips;
    const char* key;
  };
  const RarityCase cases[] = {
      {RichText::rarity_common, 1, "RARITY_COMMON"},
      {RichText::rarity_uncommon, 2, "RARITY_UNCOMMON"},
      {RichText::rarity_rare, 3, "RARITY_RARE"},
      {RichText::rarity_exotic, 4, "RARITY_EXOTIC"},
      {RichText::rarity_trash, 0, "RARITY_TRASH"},
      {5, 0, "RARITY_COMMON"},
      {-1, 0, "RARITY_COMMON"},
  };
  for (const RarityCase& c : cases) {
    std::string pips;
    for (int i = 0; i < c.pips; ++i) pips += pip;
    EXPECT_EQ(RichText::get_rarity_icons(c.rarity), pips) << "rarity " << c.rarity;
    EXPECT_EQ(RichText::get_rarity_key(c.rarity), c.key) << "rarity " << c.rarity;
  }
}

// A scoped enumeration does not convert to int by itself, so this also checks that the functions
// accept one directly and go by its numeric value.
TEST(RichTextRarity, TakesTheRegistrysEnumeration) {
  enum class Rarity { COMMON, UNCOMMON, RARE, EXOTIC, TRASH };
  EXPECT_EQ(RichText::get_rarity_key(Rarity::TRASH), "RARITY_TRASH");
  EXPECT_EQ(RichText::get_rarity_icons(Rarity::TRASH), "");
  EXPECT_EQ(RichText::get_rarity_icons(Rarity::UNCOMMON), pip + pip);
}

}  // namespace
