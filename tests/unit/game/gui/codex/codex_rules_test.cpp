// The codex's pure rules: the order of its grids and rows, the look and filtering of a view,
// and the figures of the summary and the completion rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "screens/codex/codex_filter.h"
#include "screens/codex/codex_order.h"
#include "screens/codex/codex_texts.h"

namespace {

// Tests the codex's ordering, filtering and figures on small hand-made definitions, without
// opening a screen. Cards and hats are put into definition maps and come back as ordered keys; the
// look of an entry is derived from the profile's flags and then decides, with the filter choice,
// whether the entry is hidden. Rows carry three counts in the order total, unlocked, discovered,
// which feed the score, the text and the bar widths. This helper builds a choice that by default
// filters on type and rarity alone.
CodexFilterChoice choice_of(std::string type, int rarity,
                            CodexUnlockFilter unlock = CodexUnlockFilter::ALL) {
  CodexFilterChoice choice;
  choice.type = std::move(type);
  choice.rarity = rarity;
  choice.unlock = unlock;
  return choice;
}

// Sets only the two flags that vary between the looks in the filter test; completed keeps its
// default.
CodexLook look_of(bool locked, bool mystery) {
  CodexLook look;
  look.locked = locked;
  look.mystery = mystery;
  return look;
}

// One row of a test table, holding just the four fields the card order depends on.
struct TestCard {
  std::string key;
  Rarity rarity;
  std::vector<std::string> types;
  Money payout;
};

DefinitionMap<CardData> cards_of(const std::vector<TestCard>& test_cards) {
  DefinitionMap<CardData> cards;
  for (const TestCard& test_card : test_cards) {
    auto card = std::make_shared<CardData>();
    card->key = test_card.key;
    card->rarity = test_card.rarity;
    card->types = test_card.types;
    card->money_payout = test_card.payout;
    // The key goes both into the card and into the map, so the two agree whichever one the
    // ordering reads.
    cards.add(test_card.key, card);
  }
  return cards;
}

TEST(CodexOrderTest, CardsGoByRarityThenTypesThenPayoutThenKey) {
  // The entries are listed out of order, and each neighbouring pair in the result is settled by a
  // different rule. c_animal pays 7 but precedes the fruits because types are compared before
  // payout; c_fruit_food pays only 1 but follows c_fruit_dear for the same reason. c_a and c_b are
  // equal in all but the key.
  const DefinitionMap<CardData> cards = cards_of({
      {"c_trash", Rarity::TRASH, {"t_trash"}, 0},
      {"c_rare", Rarity::RARE, {"t_animal"}, 1},
      {"c_fruit_dear", Rarity::COMMON, {"t_fruit"}, 9},
      {"c_fruit_cheap", Rarity::COMMON, {"t_fruit"}, 2},
      {"c_fruit_food", Rarity::COMMON, {"t_fruit", "t_food"}, 1},  // the longer list goes after
      {"c_animal", Rarity::COMMON, {"t_animal"}, 7},
      {"c_b", Rarity::UNCOMMON, {"t_shiny"}, 3},
      {"c_a", Rarity::UNCOMMON, {"t_shiny"}, 3},
  });
  EXPECT_EQ(codex_card_order(cards),
            (std::vector<std::string>{"c_animal", "c_fruit_cheap", "c_fruit_dear", "c_fruit_food",
                                      "c_a", "c_b", "c_rare", "c_trash"}));
  // The types come in the order in which the sorted cards first mention them, without repeats.
  // t_food appears after t_fruit because c_fruit_food, the fourth card, is the first to bring it
  // in.
  EXPECT_EQ(codex_card_types(cards, codex_card_order(cards)),
            (std::vector<std::string>{"t_animal", "t_fruit", "t_food", "t_shiny", "t_trash"}));
}

TEST(CodexOrderTest, HatsGoByRarityThenKey) {
  DefinitionMap<HatData> hats;
  for (const auto& [key, rarity] : std::vector<std::pair<std::string, Rarity>>{
           {"h3", Rarity::COMMON}, {"h1", Rarity::EXOTIC}, {"h2", Rarity::COMMON}}) {
    auto hat = std::make_shared<HatData>();
    hat->key = key;
    hat->rarity = rarity;
    hats.add(key, hat);
  }
  // h1 has the lowest key but the highest rarity, so it comes last; the two common hats are
  // settled by key.
  EXPECT_EQ(codex_rarity_order(hats), (std::vector<std::string>{"h2", "h3", "h1"}));
}

TEST(CodexOrderTest, TypeRowsGoByScoreThenByTypeIgnoringCase) {
  // Scores: 0.8 * discovered / count + 0.2 * unlocked / count.
  const std::vector<CodexTypeRow> rows = codex_type_rows_order({
      {"t_low", {10, 10, 0}},  // 0.2
      {"t_b", {5, 5, 5}},      // 1.0
      {"T_A", {10, 10, 10}},   // 1.0, first of the two by its key in any case
      {"t_mid", {4, 0, 2}},    // 0.4
      {"t_third", {3, 3, 1}},  // 0.8 / 3 + 0.2 = 0.4666...
      {"t_empty", {0, 0, 0}},  // 0
  });
  // Only the types are compared, as the order is what matters. The row with a total of 0 scores 0
  // and goes last instead of dividing by zero.
  std::vector<std::string> types;
  for (const CodexTypeRow& row : rows) types.push_back(row.type);
  EXPECT_EQ(types,
            (std::vector<std::string>{"T_A", "t_b", "t_third", "t_mid", "t_low", "t_empty"}));
}

TEST(CodexFilterTest, LookFollowsTheProfileOnlyWithDiscoveryOn) {
  struct Case {
    bool unlocked, discovered, discovery_on;
    bool locked, mystery, completed;
  };
  // With discovery off, locked and mystery are both false whatever the profile says. Completed
  // ignores that switch and needs unlocked and discovered together, so the last case is completed
  // while the one before it is not.
  for (const Case& c : std::vector<Case>{
           {true, true, true, false, false, true},
           {true, false, true, false, true, false},
           {false, false, true, true, true, false},
           {false, true, true, true, false, false},
           {false, false, false, false, false, false},
           {true, true, false, false, false, true},
       }) {
    const CodexLook look = codex_look(c.unlocked, c.discovered, c.discovery_on);
    EXPECT_EQ(look.locked, c.locked);
    EXPECT_EQ(look.mystery, c.mystery);
    EXPECT_EQ(look.completed, c.completed);
  }
}

TEST(CodexFilterTest, UnlockFilterKeepsTheMatchingLooks) {
  const CodexLook revealed = look_of(false, false);
  const CodexLook mystery = look_of(false, true);
  const CodexLook locked_mystery = look_of(true, true);
  const CodexLook locked = look_of(true, false);
  struct Case {
    CodexUnlockFilter filter;
    std::vector<bool> hides;  // revealed, mystery, locked and undiscovered, locked
  };
  // An entry that is both locked and undiscovered passes two filters, UNDISCOVERED and LOCKED,
  // whereas REVEALED keeps only entries with neither flag.
  for (const Case& c : std::vector<Case>{
           {CodexUnlockFilter::ALL, {false, false, false, false}},
           {CodexUnlockFilter::REVEALED, {false, true, true, true}},
           {CodexUnlockFilter::UNDISCOVERED, {true, false, false, true}},
           {CodexUnlockFilter::LOCKED, {true, true, false, false}},
       }) {
    // An empty type and a rarity of -1 mean no restriction, so only the unlock filter can hide
    // anything here.
    const CodexFilterChoice choice = choice_of("", -1, c.filter);
    std::vector<bool> hides;
    for (const CodexLook& look : {revealed, mystery, locked_mystery, locked}) {
      hides.push_back(codex_filter_hides(choice, {}, 0, look));
    }
    EXPECT_EQ(hides, c.hides) << static_cast<int>(c.filter);
  }
}

TEST(CodexFilterTest, TypeAndRarityHideWhatDiffers) {
  const std::vector<std::string> types = {"t_fruit", "t_food"};
  const CodexLook revealed;
  // The type may stand anywhere in the card's list: t_food is second and still matches.
  EXPECT_FALSE(codex_filter_hides(choice_of("t_food", -1), types, 1, revealed));
  EXPECT_TRUE(codex_filter_hides(choice_of("t_tool", -1), types, 1, revealed));
  EXPECT_FALSE(codex_filter_hides(choice_of("", 1), types, 1, revealed));
  EXPECT_TRUE(codex_filter_hides(choice_of("", 0), types, 1, revealed));
  // The conditions add up: t_fruit matches, but rarity 2 differs from the card's 1, and one
  // mismatch is enough to hide it.
  EXPECT_TRUE(codex_filter_hides(choice_of("t_fruit", 2), types, 1, revealed));
}

TEST(CodexFilterTest, EntriesAndTheirData) {
  std::vector<std::string> card_rarities;
  // The argument is the highest rarity to offer, so 3 gives the "all" entry plus 0 to 3. The data
  // is the number as text, which codex_rarity_filter_parse reads back.
  for (const CodexFilterEntry& entry : codex_rarity_filter_entries(3)) {
    card_rarities.push_back(entry.text_key + "=" + entry.data);
  }
  EXPECT_EQ(card_rarities,
            (std::vector<std::string>{"FILTER_RARITY_ALL=-1", "RARITY_COMMON=0",
                                      "RARITY_UNCOMMON=1", "RARITY_RARE=2", "RARITY_EXOTIC=3"}));
  EXPECT_EQ(codex_rarity_filter_entries(2).back().text_key, "RARITY_RARE");
  EXPECT_EQ(codex_rarity_filter_entries(4).size(), 5u);  // TRASH is never offered

  for (const CodexFilterEntry& entry : codex_unlock_filter_entries()) {
    EXPECT_EQ(entry.text_key, "FILTER_UNLOCK_" + entry.data);
  }
  EXPECT_EQ(codex_unlock_filter_parse("LOCKED"), CodexUnlockFilter::LOCKED);
  // Text that names no filter falls back to showing everything, as the empty string does for
  // rarity below with -1.
  EXPECT_EQ(codex_unlock_filter_parse(""), CodexUnlockFilter::ALL);
  EXPECT_EQ(codex_rarity_filter_parse("2"), 2);
  EXPECT_EQ(codex_rarity_filter_parse(""), -1);
  // The whole text has to be a number; reading just the leading digit would wrongly give rarity 2.
  EXPECT_EQ(codex_rarity_filter_parse("2x"), -1);
}

TEST(CodexTextsTest, CompletionSummaryRoundsItsPercentageAwayFromTheEnds) {
  const std::string text = "%d of %d (%d%)";
  // 1 of 200 is 0.5 percent and shows as 1, while 199 of 200 is 99.5 and shows as 99, so a started
  // codex does not read 0 and an unfinished one does not read 100.
  EXPECT_EQ(codex_completion_text(text, 1, 200), "1 of 200 (1%)");
  EXPECT_EQ(codex_completion_text(text, 199, 200), "199 of 200 (99%)");
  // An empty total gives 0 percent rather than a division by zero.
  EXPECT_EQ(codex_completion_text(text, 0, 0), "0 of 0 (0%)");
}

TEST(CodexTextsTest, RowFiguresAndBars) {
  const std::string locked_text = "%d/%d (%d locked)";
  // With all five unlocked only the "%d/%d" part is shown. In the next case 5 - 3 = 2 are locked,
  // so the full pattern is used.
  EXPECT_EQ(codex_row_stats_text(locked_text, {5, 5, 3}), "3/5");
  EXPECT_EQ(codex_row_stats_text(locked_text, {5, 3, 1}), "1/5 (2 locked)");

  // 333 wide: 300 usable.
  const CodexBarWidths all_unlocked = codex_bar_widths(333.0f, {5, 5, 3});
  // Three of five discovered take 300 * 3 / 5 = 180 of the usable width.
  EXPECT_FLOAT_EQ(all_unlocked.discovered, 180.0f);
  // With nothing locked this width equals the discovered one, 180, instead of the 300 that five of
  // five unlocked would give.
  EXPECT_FLOAT_EQ(all_unlocked.locked, 180.0f);
  const CodexBarWidths some_locked = codex_bar_widths(333.0f, {5, 3, 1});
  EXPECT_FLOAT_EQ(some_locked.discovered, 60.0f);
  // Here the width follows the unlocked count, 300 * 3 / 5 = 180, while one discovered of five
  // gives the 60 above.
  EXPECT_FLOAT_EQ(some_locked.locked, 180.0f);  // three fifths
  const CodexBarWidths empty = codex_bar_widths(333.0f, {0, 0, 0});
  EXPECT_FLOAT_EQ(empty.locked, 0.0f);
}

}  // namespace
