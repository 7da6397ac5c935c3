// The statistics panel's rules over a bucket of the profile's statistics: the favourite of a
// count map, the counters, the favourites and their labels, and the pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "rules/profile/profile_statistics.h"
#include "rules/text/rich_text.h"
#include "screens/stats/stats_counters.h"
#include "screens/stats/stats_dict_max.h"
#include "screens/stats/stats_favourites.h"
#include "screens/stats/stats_pages.h"

namespace {

// Feeds small JSON buckets to the statistics rules and compares whole rows, labels and page keys.
// json dereferences the parser's result directly, so each literal has to be valid JSON, even where
// it stands for a damaged bucket. The favourites build on the same rule as dict_get_max, the
// largest count above zero, while the counters read single numbers. The last tests cover the
// pages: their keys, their titles, the limits of paging and the bucket behind each key.
engine::Json json(const char* text) {
  return *engine::json_parse(text);
}

TEST(StatsDictMax, TheLargestCountAboveZeroWinsAndTiesGoToTheFirstMet) {
  struct Case {
    const char* dict;
    const char* expected;
  };
  for (const Case& c : {
           Case{R"({"c001": 3, "c002": 3})", "c001"},
           Case{R"({"c001": 2, "c002": 5, "c003": 5})", "c002"},
           Case{R"({"c001": 0})", ""},
           Case{R"({"c001": -4})", ""},
           Case{R"({})", ""},
           Case{R"({"c001": "9", "c002": null, "c003": [7], "c004": 1})", "c004"},
           Case{R"({"c001": 2.9, "c002": 2})", "c001"},  // read as 2: the first met keeps it
           Case{R"({"c001": 0.5})", ""},
           Case{R"([3, 4])", ""},
           Case{R"("c001")", ""},
           Case{R"(12)", ""},
           Case{R"(null)", ""},
       }) {
    SCOPED_TRACE(c.dict);
    // Entries that are not numbers are passed over, so the text "9" loses to the 1 of c004.
    // Fractions are cut before the comparison: 0.5 counts as 0 and does not win.
    EXPECT_EQ(dict_get_max(json(c.dict)), c.expected);
  }
}

TEST(StatsCounters, EveryRowShowsItsStatisticAsAWholeNumberWithItsIcon) {
  // The bucket has no streak entry and holds money_earned as a text; both rows still appear, with
  // 0. The card_matches map is no counter and adds no row.
  const engine::Json bucket = json(R"({
    "wins": 2, "runs": 7, "best_turn": 1234, "best_round": 56.7, "money_earned": "lots",
    "cat_snack_spent": 90, "most_shop_spent": -3, "card_matches": {"c001": 1}})");
  const std::string streak = RichText::get_icon("streak", "1em");
  // The vectors are compared whole, so the order of the rows counts too. 56.7 is cut to 56, not
  // rounded to 57, and the negative amount stays as it is.
  const std::vector<StatsCounter> expected{
      {"Wins", 2, "2"},
      {"Runs", 7, "7"},
      {"BestTurn", 1234, std::string("1234") + RichText::coin_icon},
      {"BestRound", 56, std::string("56") + RichText::coin_icon},
      {"LongestStreak", 0, "0" + streak},
      {"MoneyEarned", 0, std::string("0") + RichText::coin_icon},  // not a number: 0
      {"MoneySpent", 90, std::string("90") + RichText::snack_icon},
      {"MostShopSpent", -3, std::string("-3") + RichText::snack_icon},
  };
  EXPECT_EQ(stats_counters(bucket), expected);
  // Pins the icon's markup itself, because the expected row above takes it from the same function
  // as the code under test would.
  EXPECT_EQ(streak, "[img height=1em]icons/icon_streak.png[/img]");
}

TEST(StatsCounters, AnEmptyOrDamagedBucketShowsZeros) {
  for (const char* text : {"{}", "null", "[1, 2]", "5"}) {
    SCOPED_TRACE(text);
    const std::vector<StatsCounter> counters = stats_counters(json(text));
    // A bucket that is no object still gives the full set of eight rows.
    ASSERT_EQ(counters.size(), 8u);
    for (const StatsCounter& counter : counters) EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(counters[0].text, "0");
  }
}

TEST(StatsFavourites, EachRowTakesTheLargestCountOfItsMap) {
  // c001 and c002 tie at 3, so the first one met is expected. The purchases of c053 are 0, which
  // leaves that row out instead of showing it with no count.
  const engine::Json bucket = json(R"({
    "card_matches": {"c001": 3, "c002": 3},
    "card_reveals": {"c002": 1, "c019": 8},
    "card_purchases": {"c053": 0},
    "paint_purchases": {"p003": 4},
    "hats_stacked": {"h010": 2, "h004": 6},
    "most_expensive_hat_key": "h020", "most_expensive_hat_money": 1500})");
  // The dearest hat is not picked from a map: its key and its price are two separate entries. Its
  // last field is true, which makes the label show the count as a price.
  const std::vector<StatsFavourite> expected{
      {"MostMatchedCard", StatsView::CARD, "c001", 3, false},
      {"MostRevealedCard", StatsView::CARD, "c019", 8, false},
      {"MostPurchasedPaint", StatsView::PAINT, "p003", 4, false},
      {"FavHat", StatsView::HAT, "h004", 6, false},
      {"MostExpensiveHat", StatsView::HAT, "h020", 1500, true},
  };
  EXPECT_EQ(stats_favourites(bucket), expected);
}

TEST(StatsFavourites, TheDearestHatNeedsAKeyThatIsAText) {
  for (const char* text :
       {R"({"most_expensive_hat_key": "", "most_expensive_hat_money": 9})",
        R"({"most_expensive_hat_key": 12})", R"({"hats_stacked": [1]})", "{}", "null"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(stats_favourites(json(text)).empty());
  }
  // Without a stored price the dearest hat shows 0 coins.
  const auto favourites = stats_favourites(json(R"({"most_expensive_hat_key": "h001"})"));
  ASSERT_EQ(favourites.size(), 1u);
  EXPECT_EQ(favourites[0].count, 0);
}

TEST(StatsFavourites, LabelsShowTheNameAndTheCountOrThePriceWithItsCoin) {
  // With the flag false the number stands alone in the brackets; with it true the coin icon
  // follows. The price has no thousands separator.
  EXPECT_EQ(stats_favourite_label({"FavHat", StatsView::HAT, "h004", 6, false}, "Top hat"),
            "Top hat (6)");
  EXPECT_EQ(
      stats_favourite_label({"MostExpensiveHat", StatsView::HAT, "h020", 1500, true}, "Crown"),
      std::string("Crown (1500") + RichText::coin_icon + ")");
}

TEST(StatsPages, TotalComesFirstThenEveryCatAndPagingStopsAtBothEnds) {
  const std::vector<std::string> keys = stats_page_keys({"orange", "grumpy", "wizard"});
  EXPECT_EQ(keys, (std::vector<std::string>{"TOTAL", "orange", "grumpy", "wizard"}));
  EXPECT_EQ(stats_title_key("TOTAL"), "STATS_TOTAL");
  EXPECT_EQ(stats_title_key("grumpy"), "cat_grumpy");
  // Pages count from 0, so with 4 pages the last index is 3 and going on from there stays at 3.
  EXPECT_EQ(stats_page_next(0, 4), 1u);
  EXPECT_EQ(stats_page_next(3, 4), 3u);
  EXPECT_EQ(stats_page_next(0, 1), 0u);
  EXPECT_EQ(stats_page_prev(2), 1u);
  // Going back needs no page count, since its limit is the fixed index 0.
  EXPECT_EQ(stats_page_prev(0), 0u);
}

TEST(StatsPages, ABucketIsTheProfilesOrAnEmptyOne) {
  ProfileStats stats;
  stats.add("TOTAL", "wins", 3);
  stats.add("orange", "wins", 1);
  EXPECT_EQ(stats_bucket(stats, "TOTAL"), json(R"({"wins": 3})"));
  EXPECT_EQ(stats_bucket(stats, "orange"), json(R"({"wins": 1})"));
  // A cat without statistics gives an empty object, not null.
  EXPECT_EQ(stats_bucket(stats, "wizard"), engine::Json::object());
}

}  // namespace
