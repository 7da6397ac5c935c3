// The art tables that the build's picture generator reads: every card, type and hat of the
// catalogue has a well-formed row, and every hat's silhouette fits its stacking anchors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "tools/assetgen/art_tables.h"
#include "tools/assetgen/hat_shapes.h"

namespace {

using namespace assetgen;

std::string art_file(const char* name) {
  std::string text;
  const std::string path = std::string(TEST_SOURCE_DIR) + "/../assets/art/" + name;
  EXPECT_TRUE(read_text_file(path, text)) << path;
  return text;
}

std::string key(char letter, int number) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%c%03d", letter, number);
  return buffer;
}

template <typename Row>
std::set<std::string> keys_of(const Table<Row>& table) {
  std::set<std::string> keys;
  for (const Row& row : table.rows) keys.insert(row.key);
  return keys;
}

TEST(ArtTables, TypeTableHoldsTheEighteenCardTypes) {
  const Table<TypeArt> types = parse_type_table(art_file("types.csv"));
  EXPECT_TRUE(types.errors.empty()) << types.errors.front();
  const std::set<std::string> expected = {
      "t_fruit",    "t_food",      "t_produce",   "t_animal",    "t_finance", "t_trinket",
      "t_clothing", "t_shiny",     "t_charm",     "t_furniture", "t_sky",     "t_structure",
      "t_tool",     "t_transport", "t_explosive", "t_hero",      "t_monster", "t_trash"};
  EXPECT_EQ(keys_of(types), expected);
}

TEST(ArtTables, EveryCardOfTheCatalogueHasAFront) {
  const Table<CardArt> cards = parse_card_table(art_file("cards.csv"));
  ASSERT_TRUE(cards.errors.empty()) << cards.errors.front();
  std::set<std::string> expected;
  for (int i = 1; i <= 149; ++i) expected.insert(key('c', i));
  for (int i = 901; i <= 905; ++i) expected.insert(key('c', i));
  EXPECT_EQ(keys_of(cards), expected);
  EXPECT_EQ(cards.rows.size(), expected.size());
}

// A memory game needs every card to look unlike every other.
TEST(ArtTables, NoTwoCardsShareAPicture) {
  const Table<CardArt> cards = parse_card_table(art_file("cards.csv"));
  std::set<std::pair<char32_t, float>> pictures;
  for (const CardArt& card : cards.rows) {
    EXPECT_TRUE(pictures.insert({card.emoji, card.hue}).second)
        << card.key << " looks like another card";
  }
}

TEST(ArtTables, EveryHatOfTheCatalogueHasAPicture) {
  const Table<HatArt> hats = parse_hat_table(art_file("hats.csv"));
  ASSERT_TRUE(hats.errors.empty()) << hats.errors.front();
  std::set<std::string> expected;
  for (int i = 1; i <= 104; ++i) expected.insert(key('h', i));
  EXPECT_EQ(keys_of(hats), expected);
}

// The stack places each hat by its anchors, so the drawn brim must end at the lower anchor
// and the crown must reach the upper one; everything must stay inside the picture with room
// for the outline.
TEST(ArtTables, HatSilhouettesSitOnTheirAnchors) {
  const Table<HatArt> hats = parse_hat_table(art_file("hats.csv"));
  constexpr float half = kHatImageSize / 2.0f;
  for (const HatArt& hat : hats.rows) {
    const HatParts parts = hat_parts(hat);
    Shape all = parts.body;
    all.add(parts.brim);
    all.add(parts.trim);
    all.add(parts.back);
    const Bounds b = bounds_of(all);
    EXPECT_GE(b.min_x, 5.0f) << hat.key;
    EXPECT_GE(b.min_y, 5.0f) << hat.key;
    EXPECT_LE(b.max_x, kHatImageSize - 5.0f) << hat.key;
    EXPECT_LE(b.max_y, kHatImageSize - 5.0f) << hat.key;
    EXPECT_NEAR(b.max_y, half + hat.lower.y, 8.0f) << hat.key << " brim";
    EXPECT_NEAR(b.min_y, half + hat.upper.y, 14.0f) << hat.key << " crown";
    EXPECT_TRUE(contains(all, {half + hat.lower.x, half + hat.lower.y - 6})) << hat.key;
  }
}

TEST(ArtTables, BadRowsAreReportedWithTheirLineAndLeftOut) {
  const Table<CardArt> cards = parse_card_table(
      "# a comment\n"
      "key,emoji,hue,object\n"
      "c001,🍎,,apple\n"
      "c1,🍎,,apple\n"            // line 4: key too short
      "c002,ab,,letters\n"       // line 5: not an emoji
      "c003,🍎🍌,,fruit\n"         // line 6: two pictures
      "c004,🍎,t_fruit,,apple\n"  // line 7: a cell too many (types live in definitions)
      "c005,🍎,400,apple\n"       // line 8: hue out of range
      "c006,🍎,,\n"               // line 9: nothing said of the picture
      "c001,🍌,20,banana\n");     // a second c001
  ASSERT_EQ(cards.rows.size(), 2u);
  ASSERT_EQ(cards.errors.size(), 7u);
  EXPECT_EQ(cards.errors[0].rfind("line 4:", 0), 0u) << cards.errors[0];
  EXPECT_EQ(cards.errors[3].rfind("line 7:", 0), 0u) << cards.errors[3];
  EXPECT_EQ(cards.errors[5].rfind("line 9:", 0), 0u) << cards.errors[5];
  EXPECT_NE(cards.errors[6].find("duplicate key c001"), std::string::npos);
  EXPECT_FLOAT_EQ(cards.rows[1].hue, 20.0f);
  EXPECT_EQ(cards.rows[1].object, "banana");
}

TEST(ArtTables, AWrongHeaderIsAnError) {
  EXPECT_FALSE(parse_type_table("type,emoji,colour\nt_fruit,🍎,#ff0000\n").errors.empty());
  EXPECT_FALSE(parse_hat_table("").errors.empty());
}

TEST(ArtTables, HatAnchorsOutsideThePictureAreRejected) {
  const std::string header = "key,family,colour,band,emblem,lower_x,lower_y,upper_x,upper_y\n";
  EXPECT_TRUE(parse_hat_table(header + "h001,cap,#112233,#445566,⭐,0,96,-8,10\n").errors.empty());
  EXPECT_FALSE(parse_hat_table(header + "h001,cap,#112233,#445566,⭐,0,140,0,10\n").errors.empty());
  EXPECT_FALSE(parse_hat_table(header + "h001,cap,#112233,#445566,⭐,0,50,0,60\n").errors.empty());
  EXPECT_FALSE(parse_hat_table(header + "h001,kepi,#112233,#445566,⭐,0,96,0,10\n").errors.empty());
}

TEST(ArtTables, SingleEmojiAcceptsAVariationSelectorOnly) {
  EXPECT_EQ(single_emoji("☁️"), U'\u2601');
  EXPECT_EQ(single_emoji("🍎"), U'\U0001F34E');
  EXPECT_EQ(single_emoji("x"), 0u);
  EXPECT_EQ(single_emoji("🍎x"), 0u);
  EXPECT_EQ(single_emoji("\xf0\x9f"), 0u);  // cut short
}

}  // namespace
