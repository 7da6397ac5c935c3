// The statistics panel on a headless stage: its pages, its counters and its favourites with
// their card, paint and hat views, paging by the arrows and at both ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/paint_data.h"
#include "rules/text/rich_text.h"
#include "screens/stats/stats_counters.h"
#include "screens/stats/stats_favourites.h"
#include "stats_fixture.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/tooltips/tooltips.h"
#include "views/widgets/texture_button_ext.h"

namespace {

// Records statistics in the profile, opens the panel through the fixture and compares its title,
// rows and views with what was recorded. The profile is filled before the panel is shown, and the
// pages are then turned either by the panel's own methods or by clicks on its arrows. A favourite
// has two sides that are checked apart: the row with its label, and the card, paint or hat view
// inside it.
const std::vector<std::string> kFavouriteRows{
    "MostMatchedCard",    "MostRevealedCard", "MostPurchasedCard",
    "MostPurchasedPaint", "FavHat",           "MostExpensiveHat"};

// Played with the orange cat: "TOTAL" and "orange" hold the same.
void orange_runs_record(PlayerProfile& profile) {
  profile.stat_add("wins", "orange", 2);
  profile.stat_add("runs", "orange", 5);
  profile.stat_max("best_turn", "orange", 1234);
  profile.stat_add("money_earned", "orange", 98765);
  profile.stat_add("cat_snack_spent", "orange", 40);
  // Both cards have 3 matches, so the favourite depends on the order they are met in. The reveals
  // name c002 alone, which makes the two card rows show different cards.
  profile.stat_dict_add("card_matches", "c001", "orange", 3);
  profile.stat_dict_add("card_matches", "c002", "orange", 3);
  profile.stat_dict_add("card_reveals", "c002", "orange", 9);
  profile.stat_dict_add("paint_purchases", "ptest", "orange", 2);
  profile.stat_dict_add("hats_stacked", "h002", "orange", 4);
  // Sets the one page it names, while the calls above for "orange" also reach "TOTAL".
  profile.stat_set("most_expensive_hat_key", "TOTAL", "h001");
  profile.stat_set("most_expensive_hat_money", "TOTAL", 1500);
}

// Checks both ways: a row named in `rows` must be visible and the other favourite rows must be
// hidden. It goes on after a mismatch, so one run reports every wrong row. A name that is not in
// kFavouriteRows is not looked at.
bool shown_rows_are(StatsUI& panel, const std::vector<std::string>& rows) {
  bool same = true;
  for (const std::string& row : kFavouriteRows) {
    const bool expected = std::find(rows.begin(), rows.end(), row) != rows.end();
    if (panel.row(row)->is_visible() != expected) {
      ADD_FAILURE() << row << (expected ? " is hidden" : " shows");
      same = false;
    }
  }
  return same;
}

// True when all six view references are empty. That says nothing about the rows, since a row can
// be visible with a label and no view.
bool no_views(StatsUI& panel) {
  return !panel.most_matched_card && !panel.most_revealed_card && !panel.most_purchased_card &&
         !panel.most_purchased_paint && !panel.fav_hat && !panel.most_expensive_hat;
}

TEST_F(StatsTest, AProfileWithoutStatisticsShowsZerosAndNoFavourites) {
  StatsUI& panel = panel_show();
  EXPECT_EQ(panel.keys.front(), "TOTAL");
  // One page per cat and one for "TOTAL", which comes first.
  EXPECT_EQ(panel.keys.size(), game_data().cat_defs.size() + 1);
  EXPECT_EQ(panel.stat_i, 0u);
  EXPECT_EQ(panel.parts().title->get_parsed_text(), "All cats");
  for (const StatsCounterRow& counter : stats_counter_rows()) {
    SCOPED_TRACE(counter.row);
    // An icon may follow the number, so the parsed text is compared by its first character; the
    // check below compares the whole text with its markup.
    EXPECT_EQ(value_text(counter.row).substr(0, 1), "0");
    EXPECT_EQ(panel.value_label(counter.row)->get_text(),
              RichText::process_all(std::string("0") + counter.icon));
  }
  EXPECT_TRUE(shown_rows_are(panel, {}));
  EXPECT_TRUE(no_views(panel));
}

TEST_F(StatsTest, TheTotalPageShowsItsCountersAndEachFavouriteWithItsView) {
  orange_runs_record(profile());
  StatsUI& panel = panel_show();

  EXPECT_EQ(value_text("Wins"), "2");
  EXPECT_EQ(value_text("Runs"), "5");
  EXPECT_EQ(panel.value_label("BestTurn")->get_text(),
            RichText::process_all(std::string("1234") + RichText::coin_icon));
  EXPECT_EQ(panel.value_label("MoneyEarned")->get_text(),
            RichText::process_all(std::string("98765") + RichText::coin_icon));
  // The 40 was recorded as "cat_snack_spent"; this row shows it with the snack icon.
  EXPECT_EQ(panel.value_label("MoneySpent")->get_text(),
            RichText::process_all(std::string("40") + RichText::snack_icon));

  EXPECT_TRUE(shown_rows_are(panel, {"MostMatchedCard", "MostRevealedCard", "MostPurchasedPaint",
                                     "FavHat", "MostExpensiveHat"}));
  // A tie goes to the card met first.
  ASSERT_TRUE(panel.most_matched_card);
  EXPECT_EQ(panel.most_matched_card->card_data()->key, "c001");
  EXPECT_TRUE(panel.most_matched_card->face_up());
  EXPECT_EQ(panel.most_matched_card->get_parent()->get_name(), "Card");
  // The view sits two levels down: the row holds a node named "Card", and that node holds the
  // card.
  EXPECT_EQ(panel.most_matched_card->get_parent()->get_parent(), panel.row("MostMatchedCard"));
  EXPECT_EQ(value_text("MostMatchedCard"), "Apple (3)");
  ASSERT_TRUE(panel.most_revealed_card);
  EXPECT_EQ(panel.most_revealed_card->card_data()->key, "c002");
  EXPECT_EQ(value_text("MostRevealedCard"), "Banana (9)");
  // No card purchase was recorded, so this view is empty and its row is missing from the list
  // above.
  EXPECT_FALSE(panel.most_purchased_card);

  ASSERT_TRUE(panel.most_purchased_paint);
  EXPECT_EQ(panel.most_purchased_paint->paint_data->key, "ptest");
  EXPECT_EQ(panel.most_purchased_paint->get_parent()->get_name(), "Paint");
  EXPECT_EQ(value_text("MostPurchasedPaint"), "Teal (2)");

  ASSERT_TRUE(panel.fav_hat);
  EXPECT_EQ(panel.fav_hat->hat_data->key, "h002");
  EXPECT_EQ(panel.fav_hat->get_scale(), engine::Vec2(0.8f, 0.8f));
  EXPECT_EQ(panel.fav_hat->get_position(), engine::Vec2(200.0f, 150.0f));
  EXPECT_EQ(panel.fav_hat->get_parent()->get_name(), "Hat");
  EXPECT_EQ(value_text("FavHat"), "Cowboy hat (4)");
  ASSERT_TRUE(panel.most_expensive_hat);
  EXPECT_EQ(panel.most_expensive_hat->hat_data->key, "h001");
  EXPECT_EQ(panel.most_expensive_hat->get_scale(), engine::Vec2(0.8f, 0.8f));
  // This row shows the money in place of a count. The icon is markup, so the raw text is compared,
  // including the centring around it.
  EXPECT_EQ(panel.value_label("MostExpensiveHat")->get_text(),
            "[center]" +
                RichText::process_all(std::string("Beret (1500") + RichText::coin_icon + ")") +
                "[/center]");
}

TEST_F(StatsTest, PagingShowsEachPagesFavouritesAloneAndStopsAtBothEnds) {
  orange_runs_record(profile());
  profile().stat_dict_add("card_purchases", "c019", "grumpy", 6);  // also in "TOTAL"
  StatsUI& panel = panel_show();
  // "TOTAL", "orange" and "grumpy" need a page each for the branches below to be reached.
  ASSERT_GE(panel.keys.size(), 3u);
  // A reference that turns false once the card is gone, so it can still be asked after the page
  // has turned. A raw pointer would dangle there.
  const engine::ObjectRef<Card> total_card = panel.most_matched_card;
  ASSERT_TRUE(total_card);

  // Back from the first page: nothing changes, not even the views.
  panel.stat_prev();
  EXPECT_EQ(panel.stat_i, 0u);
  EXPECT_EQ(panel.most_matched_card, total_card);

  // Forward through every cat.
  for (std::size_t page = 1; page < panel.keys.size(); ++page) {
    panel.stat_next();
    SCOPED_TRACE(panel.keys[page]);
    // Stops at a page that did not turn, since the checks below take their cat from keys[page].
    ASSERT_EQ(panel.stat_i, page);
    EXPECT_FALSE(total_card);  // the page before took its views with it
    const std::string& cat = panel.keys[page];
    EXPECT_EQ(panel.parts().title->get_text(),
              "[center]" + RichText::process_all(engine::translation_server().tr("cat_" + cat)) +
                  "[/center]");
    if (cat == "orange") {
      EXPECT_EQ(panel.parts().title->get_parsed_text(), "Orange");
      EXPECT_EQ(value_text("Wins"), "2");
      // The dearest hat was written to "TOTAL" alone.
      EXPECT_TRUE(shown_rows_are(
          panel, {"MostMatchedCard", "MostRevealedCard", "MostPurchasedPaint", "FavHat"}));
      EXPECT_FALSE(panel.most_expensive_hat);
      EXPECT_FALSE(panel.most_purchased_card);
    } else if (cat == "grumpy") {
      // This cat has a card purchase and nothing else, so its counters stay at zero and a single
      // favourite shows.
      EXPECT_EQ(value_text("Wins"), "0");
      EXPECT_TRUE(shown_rows_are(panel, {"MostPurchasedCard"}));
      ASSERT_TRUE(panel.most_purchased_card);
      EXPECT_EQ(panel.most_purchased_card->card_data()->key, "c019");
      EXPECT_FALSE(panel.most_matched_card);
    } else {  // never played
      EXPECT_EQ(value_text("Wins"), "0");
      EXPECT_EQ(value_text("Runs"), "0");
      EXPECT_TRUE(shown_rows_are(panel, {}));
      EXPECT_TRUE(no_views(panel));
    }
  }
  // Forward from the last page: nothing changes.
  const std::size_t last = panel.keys.size() - 1;
  const std::string title = panel.parts().title->get_text();
  panel.stat_next();
  EXPECT_EQ(panel.stat_i, last);
  EXPECT_EQ(panel.parts().title->get_text(), title);

  // All the way back, the first page's favourites come back with new views.
  while (panel.stat_i > 0) panel.stat_prev();
  EXPECT_EQ(panel.parts().title->get_parsed_text(), "All cats");
  // The 6 purchases recorded for "grumpy" count towards the total too, so the first page has this
  // favourite beside the orange cat's.
  ASSERT_TRUE(panel.most_purchased_card);
  EXPECT_EQ(panel.most_purchased_card->card_data()->key, "c019");
  EXPECT_EQ(panel.most_matched_card->card_data()->key, "c001");
  step();  // the removed views leave nothing behind that breaks a frame
}

TEST_F(StatsTest, TheArrowsPageForwardAndBack) {
  StatsUI& panel = panel_show();
  // The global position is the top left corner, so half the size is added: a button at (100, 40)
  // of size (60, 20) is clicked at (130, 50).
  const auto centre = [](TextureButtonExt& button) {
    return button.get_global_position() + button.get_size() * 0.5f;
  };
  // A real click through the stage's input, unlike the direct calls in the paging test, so it also
  // covers the link from the button to the panel.
  click_at(centre(*panel.parts().next_button));
  EXPECT_EQ(panel.stat_i, 1u);
  EXPECT_EQ(panel.parts().title->get_parsed_text(),
            engine::translation_server().tr("cat_" + panel.keys[1]));
  click_at(centre(*panel.parts().prev_button));
  EXPECT_EQ(panel.stat_i, 0u);
  EXPECT_EQ(panel.parts().title->get_parsed_text(), "All cats");
}

TEST_F(StatsTest, AFavouriteWhoseDefinitionIsGoneKeepsItsLabelWithoutAView) {
  // Neither key has a definition, as after a card or hat has been dropped from the game while the
  // profile still counts it.
  profile().stat_dict_add("card_matches", "c999", "orange", 5);
  profile().stat_dict_add("hats_stacked", "h999", "orange", 2);
  StatsUI& panel = panel_show();
  EXPECT_TRUE(shown_rows_are(panel, {"MostMatchedCard", "FavHat"}));
  EXPECT_FALSE(panel.most_matched_card);
  EXPECT_FALSE(panel.fav_hat);
  // Without a definition there is no name to show, so the key takes its place; a known card reads
  // "Apple (3)".
  EXPECT_EQ(value_text("MostMatchedCard"), "c999 (5)");
  step();
}

}  // namespace

namespace {

TEST_F(StatsTest, FavouriteViewsTakeThePointerAndPagingAwayFromAHoveredOneIsClean) {
  orange_runs_record(profile());
  StatsUI& panel = panel_show();
  ASSERT_TRUE(panel.fav_hat && panel.most_matched_card);
  // The panel's areas leave the hat's shape to the pointer.
  move_to(panel.fav_hat->get_global_position());
  EXPECT_TRUE(panel.fav_hat->hovering);

  move_to(panel.most_matched_card->get_global_rect().center());
  // A second of frames, long enough for the card's tooltips to be built, which the container check
  // below relies on.
  for (int frame = 0; frame < 60; ++frame) step();
  ASSERT_TRUE(panel.most_matched_card->hovering());
  ASSERT_NE(panel.most_matched_card->tooltips().container(), nullptr);

  // Taken while the pointer rests on the card and its tooltips are open, the state in which paging
  // then removes it.
  const engine::ObjectRef<Card> hovered = panel.most_matched_card;
  panel.stat_next();  // the orange page: the same card, in a new view
  EXPECT_FALSE(hovered);
  ASSERT_TRUE(panel.most_matched_card);
  for (int frame = 0; frame < 60; ++frame) step();  // the card's tooltips go with it
}

}  // namespace
