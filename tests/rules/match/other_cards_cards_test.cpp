// The cards that act on other cards and on other matches, in played rounds: each row lays its
// cards on chosen slots, plays its turns and reads what the other cards received, booked
// under the acting card's key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "card_rows_fixture.h"
#include "rules/core/timings.h"

namespace {

using namespace card_rows;

using OtherCardsCardsTest = CardRowsTest;

// Each row runs as a test of its own, so one failing card does not hide the others, and a new case
// needs just a new row in the table.
TEST_P(OtherCardsCardsTest, GivesTheRowsAmounts) {
  // Playing comes first because the check reads what the finished turns have left booked on the
  // cards.
  play(GetParam());
  // An expected 0 is as much a check as a gain. In the pizza row the cards on slots 4, 5, 9 and 10
  // must get nothing, while those on slots 6 and 1 get 4 each.
  check(GetParam());
}

// A row holds its name, its cards as key and slot, its turns, the expected amounts and, in one
// case, a last number. Slot -1 leaves a card in the deck but off the board. The first argument of
// bonus and payout is the card's place in the row's list, not its slot. In the fireworks row,
// index 4 is the c001 on slot 6, which lies beside slot 5 on a board four slots wide and gets 1.
// Index 6 on slot 0 touches slot 5 only at a corner and gets 0.
const std::vector<Row> rows = {
    // Around the card on the board.
    {"fireworks_light_up_their_neighbours",
     {{"c034", 5},
      {"c034", 15},
      {"c001", 1},
      {"c001", 4},
      {"c001", 6},
      {"c001", 9},
      {"c002", 0},
      {"c002", 3}},
     {miss("c034", "c002")},
     {bonus(2, "c034", 1), bonus(3, "c034", 1), bonus(4, "c034", 1), bonus(5, "c034", 1),
      bonus(6, "c034", 0), bonus(7, "c034", 0)}},
    {"kites_fly_to_the_card_not_beside_them",
     {{"c102", 5}, {"c102", 15}, {"c001", 6}, {"c001", 14}},
     {match("c102")},
     {bonus(2, "c102", 2), bonus(3, "c102", 2)}},
    {"kites_with_every_card_beside_them_give_nothing",
     {{"c102", 5}, {"c102", 10}, {"c001", 6}, {"c001", 9}},
     {match("c102")},
     {bonus_total("c102", 0)}},
    {"prayer_beads_bless_their_rows_and_columns",
     {{"c103", 5}, {"c103", 15}, {"c001", 4}, {"c001", 7}, {"c001", 1}, {"c001", 13}, {"c002", 0}},
     {match("c103")},
     {bonus(2, "c103", 1), bonus(3, "c103", 2), bonus(4, "c103", 1), bonus(5, "c103", 2),
      bonus(6, "c103", 0), payout_total("c103", 0)}},
    {"prayer_beads_after_a_bell_bless_for_good",
     {{"c104", 8}, {"c104", 2}, {"c103", 5}, {"c103", 15}, {"c001", 4}, {"c001", 0}},
     {match("c104"), match("c103")},
     {bonus(4, "c104", 1), payout(4, "c103", 1), bonus(4, "c103", 0), payout(5, "c103", 0)}},
    {"bells_ring_for_their_neighbours",
     {{"c104", 5}, {"c104", 15}, {"c001", 1}, {"c001", 14}, {"c002", 0}},
     {match("c104")},
     {bonus(2, "c104", 1), bonus(3, "c104", 1), bonus(4, "c104", 0), payout_total("c104", 0)}},
    {"bells_after_prayer_beads_ring_for_good",
     {{"c103", 0}, {"c103", 3}, {"c104", 10}, {"c104", 15}, {"c001", 14}, {"c001", 12}},
     {match("c103"), match("c104")},
     {payout(4, "c104", 2), bonus(4, "c104", 0)}},
    {"pizza_skips_four_slots",
     {{"c141", 0},
      {"c141", 15},
      {"c001", 4},
      {"c001", 5},
      {"c001", 9},
      {"c001", 10},
      {"c002", 6},
      {"c002", 1}},
     {match("c141")},
     {bonus(2, "c141", 0), bonus(3, "c141", 0), bonus(4, "c141", 0), bonus(5, "c141", 0),
      bonus(6, "c141", 4), bonus(7, "c141", 4)}},
    {"pumpkins_feed_the_centre",
     {{"c148", 0}, {"c148", 3}, {"c001", 5}, {"c001", 10}, {"c002", 4}},
     {match("c148")},
     {bonus(2, "c148", 2), bonus(3, "c148", 2), bonus(4, "c148", 0)}},
    {"octopus_reaches_every_card_of_a_small_board",
     {{"c143", 0}, {"c143", 3}, {"c001", 5}, {"c001", 10}, {"c002", 12}},
     {match("c143")},
     {payout(2, "c143", 2), payout(3, "c143", 2), payout(4, "c143", 2)}},
    {"octopus_reaches_eight_cards_of_a_full_board",
     {{"c143", 0},
      {"c143", 3},
      {"c001", 1},
      {"c001", 2},
      {"c001", 4},
      {"c001", 5},
      {"c001", 6},
      {"c001", 7},
      {"c002", 8},
      {"c002", 9},
      {"c002", 10},
      {"c002", 11},
      {"c067", 12},
      {"c067", 13}},
     {match("c143")},
     {payout_total("c143", 16)}},
    {"airplane_drops_the_turns_left_times_its_cards",
     {{"c097", 0}, {"c097", 1}, {"c001", 5}, {"c001", 6}, {"c002", 10}},
     {match("c097")},
     {bonus_total("c097", 16)}},
    {"airplane_in_a_short_round",
     {{"c097", 0}, {"c097", 1}, {"c001", 5}, {"c001", 6}, {"c002", 10}},
     {match("c097")},
     {bonus_total("c097", 6)},
     3},
    {"airplane_over_an_empty_board",
     {{"c097", 0}, {"c097", 1}},
     {match("c097")},
     {bonus_total("c097", 0), matches(1)}},
    // Deck-wide type buffs: the cards off the board and those matched earlier gain too.
    {"salt_shakers_season_the_deck_food",
     {{"c032", 0}, {"c032", 3}, {"c057", 5}, {"c057", -1}, {"c001", 6}},
     {match("c032")},
     {payout(0, "c032", 1), payout(1, "c032", 1), bonus(2, "c032", 2), bonus(3, "c032", 2),
      bonus(4, "c032", 0)}},
    {"sun_shines_on_fruit_matched_earlier",
     {{"c051", 0}, {"c051", 3}, {"c001", 5}, {"c001", 6}},
     {match("c001"), match("c051")},
     {payout(0, "c051", 1), bonus(2, "c051", 2), bonus(3, "c051", 2)}},
    {"banks_pay_interest_to_themselves_too",
     {{"c068", 0}, {"c068", 3}, {"c029", -1}, {"c001", 5}},
     {match("c068")},
     {payout(0, "c068", 1), bonus(0, "c068", 2), bonus(1, "c068", 2), bonus(2, "c068", 2),
      bonus(3, "c068", 0)}},
    {"moons_shine_on_animals",
     {{"c069", 0}, {"c069", 3}, {"c042", 5}, {"c001", 6}},
     {match("c069")},
     {bonus(2, "c069", 2), bonus(3, "c069", 0)}},
    {"light_bulbs_light_up_shiny_cards",
     {{"c059", 0}, {"c059", 3}, {"c012", 5}, {"c012", -1}, {"c001", 6}},
     {match("c059")},
     {bonus(2, "c059", 2), bonus(3, "c059", 2), bonus(4, "c059", 0), payout_total("c059", 0)}},
    {"brick_walls_build_on_every_brick_wall",
     {{"c074", 0}, {"c074", 3}, {"c074", -1}, {"c001", 6}},
     {match("c074")},
     {bonus(0, "c074", 2), bonus(1, "c074", 2), bonus(2, "c074", 2), bonus(3, "c074", 0)}},
    // Across matches.
    {"grapes_promise_the_next_match_a_coin_per_card",
     {{"c004", 0}, {"c004", 3}, {"c001", 5}, {"c001", 6}},
     {match("c004"), match("c001")},
     {bonus(2, "c004", 2), bonus(3, "c004", 2), bonus(0, "c004", 0)}},
    {"grapes_in_the_last_match_promise_nothing_that_is_made",
     {{"c004", 0}, {"c004", 3}},
     {match("c004")},
     {bonus_total("c004", 0), matches(1)}},
    {"coat_carries_the_previous_matchs_bonuses_over",
     {{"c004", 0},
      {"c004", 1},
      {"c001", 2},
      {"c001", 3},
      {"c111", 4},
      {"c111", 5},
      {"c002", 6},
      {"c002", 7}},
     {match("c004"), match("c001"), match("c111"), match("c002")},
     {bonus(2, "c004", 2), bonus(6, "c111", 4), bonus(7, "c111", 4), bonus(4, "c111", 0)}},
    {"coat_in_the_first_match_carries_nothing",
     {{"c111", 4}, {"c111", 5}, {"c002", 6}, {"c002", 7}},
     {match("c111"), match("c002")},
     {bonus_total("c111", 0)}},
    {"coat_after_a_match_without_bonuses_carries_nothing",
     {{"c001", 0}, {"c001", 1}, {"c111", 4}, {"c111", 5}, {"c002", 6}, {"c002", 7}},
     {match("c001"), match("c111"), match("c002")},
     {bonus_total("c111", 0)}},
    // Rewards for what the round's matches hold.
    {"caterpillar_grows_on_sprouts",
     {{"c035", 0}, {"c019", 5}, {"c019", 6}},
     {match("c019")},
     {payout(0, "c035", 2)}},
    {"caterpillar_ignores_other_matches",
     {{"c035", 0}, {"c001", 5}, {"c001", 6}},
     {match("c001")},
     {payout(0, "c035", 0)}},
    {"goat_grazes_on_fruit_and_clothes",
     {{"c047", 0}, {"c001", 5}, {"c001", 6}, {"c048", 9}, {"c048", 10}, {"c057", 1}, {"c057", 2}},
     {match("c001"), match("c048"), match("c057")},
     {bonus(0, "c047", 4)}},
    {"cottage_gains_what_matched_fruit_pays",
     {{"c056", 0}, {"c002", 5}, {"c002", 6}},
     {match("c002")},
     {bonus(0, "c056", 4)}},
    {"cat_gains_on_food_matches",
     {{"c137", 0}, {"c057", 5}, {"c057", 6}, {"c001", 9}, {"c001", 10}},
     {match("c057"), match("c001")},
     {bonus(0, "c137", 2)}},
    {"sun_hats_once_matched_treat_the_food_matched_after",
     {{"c107", 0}, {"c107", 3}, {"c057", 5}, {"c057", 6}},
     {match("c107"), match("c057")},
     {bonus(2, "c107", 2), bonus(3, "c107", 2)}},
    {"sun_hats_not_yet_matched_treat_nothing",
     {{"c107", 0}, {"c107", 3}, {"c057", 5}, {"c057", 6}},
     {match("c057"), match("c107")},
     {bonus_total("c107", 0)}},
    {"department_store_pays_for_good_every_third_clothing_match",
     {{"c133", 0},
      {"c048", 1},
      {"c048", 2},
      {"c049", 4},
      {"c049", 5},
      {"c050", 8},
      {"c050", 9},
      {"c001", 12},
      {"c001", 13}},
     {match("c048"), match("c001"), match("c049"), match("c050")},
     {bonus(0, "c133", 2), payout(0, "c133", 1)}},
    // The outfit.
    {"the_whole_outfit_pays_every_piece_once",
     {{"c048", 0},
      {"c048", 1},
      {"c049", 2},
      {"c049", 3},
      {"c050", 4},
      {"c050", 5},
      {"c048", -1},
      {"c001", 8},
      {"c001", 9}},
     {match("c048"), match("c049"), match("c001"), match("c050")},
     {bonus(0, "c048", 5), bonus(1, "c048", 5), bonus(2, "c049", 5), bonus(3, "c049", 5),
      bonus(4, "c050", 5), bonus(5, "c050", 5), bonus(6, "c048", 5)}},
    {"an_outfit_without_its_cap_pays_nothing",
     {{"c048", 0}, {"c048", 1}, {"c049", 2}, {"c049", 3}, {"c050", -1}},
     {match("c048"), match("c049")},
     {bonus(0, "c048", 0), bonus(2, "c049", 0), bonus(4, "c050", 0)}},
};

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores,
// so a new row must not repeat a name. Two airplane rows share one layout and differ in the last
// number: with 3 the total is 3 * 2 cards = 6, without it 8 * 2 = 16.
INSTANTIATE_TEST_SUITE_P(Rows, OtherCardsCardsTest, ::testing::ValuesIn(rows), row_name);

// The cake's treat follows the streak multiplier of its own match.
TEST_F(MatchHatTest, BirthdayCakesTreatEveryEarlierMatchToTheStreak) {
  // One c001 is enough to follow, as its own ledger shows what the later c036 match gives to a
  // card matched earlier.
  const CardDataPtr fruit = deck_add_key("c001");
  deck_add_key("c001");
  deck_add_key("c036");
  deck_add_key("c036");
  deck_add_key("c002");
  deck_add_key("c002");
  start();
  // The order carries the test: c001 has to be matched before c036 to count as an earlier match,
  // and c002 has to come after it.
  match("c001");
  match("c036");
  // Matches are indexed from 0, so index 1 is the c036 match. Its multiplier is read from the room
  // instead of being written here as a number.
  const Money streak = room().matches[1]->sources_multiplier.get("MULTI_BAR_SOURCE");
  // With a streak of 1 the next check would expect a plain 2 and could not tell a scaled treat
  // from a flat one.
  EXPECT_GT(streak, 1);
  // The treat is 2 for each step of the streak, so a streak of 3, for instance, would book 6.
  EXPECT_EQ(fruit->sources_bonus.get("c036"), 2 * streak);
  match("c002");
  // A third match must neither pay the treat again nor rescale it by its own multiplier, so the
  // booked amount stays as it was.
  EXPECT_EQ(fruit->sources_bonus.get("c036"), 2 * streak);
}

// A clothing count lasts from round to round, so the third match may come in a later round.
TEST_F(MatchHatTest, TheDepartmentStoresCountOfClothingMatchesOutlastsTheRound) {
  const CardDataPtr store = deck_add_key("c133");
  // Two clothing matches are put on the count before the round starts. If starting the round
  // cleared it, the match below would be the first and not the third.
  store->counter = 2;
  deck_add_key("c048");
  deck_add_key("c048");
  start();
  match("c048");
  // The reward for good is booked in sources, the ledger of lasting payout changes, while passing
  // bonuses go to sources_bonus.
  EXPECT_EQ(store->sources.get("c133"), 1);
  // The third match uses the count up, so the next reward again takes three matches.
  EXPECT_EQ(store->counter, 0);
}

// The airplane's coins land card by card, one deal's wait apart, after its match.
TEST_F(MatchHatTest, TheAirplanesCoinsLandOneAfterAnother) {
  deck_add_key("c097");
  deck_add_key("c097");
  CardList board;
  // The handles are kept while the deck is filled, so the same six cards can be watched whatever
  // slots they are dealt to.
  for (int k = 0; k < 6; ++k) board.push_back(deck_add_key("c001"));
  start();
  // This counts the cards that have an entry from c097, not the coins. A further amount on a card
  // already counted leaves the number unchanged.
  const auto landed = [&] {
    return std::count_if(board.begin(), board.end(),
                         [](const CardDataPtr& c) { return c->sources_bonus.has("c097"); });
  };
  press_key("c097");
  // Index 1 asks for the second c097 on the board. The assertion below guards the dereference that
  // follows.
  const CardDataPtr second = on_board("c097", 1);
  ASSERT_TRUE(second);
  // The press that completes the pair goes straight to the room. Any frames run between it and the
  // loop would let coins land without being sampled.
  room().card_pressed(*second);
  // The two lists run in parallel: counts[k] is the number of cards reached and times[k] the clock
  // when that number was first seen.
  std::vector<long> counts;
  std::vector<double> times;
  // The loop is bounded, so a coin that does not land fails the checks below instead of hanging
  // the test.
  for (int i = 0; i < 200; ++i) {
    frame();
    // The first sample is kept because the list is still empty, and after that just the changes
    // are. Samples 0, 0, 1, 1, 2 are stored as 0, 1, 2.
    if (!counts.empty() && counts.back() == landed()) continue;
    counts.push_back(landed());
    times.push_back(looks_.now);
  }
  // Three entries are the fewest that let the spacing check below run at all, since it starts at
  // index 2.
  ASSERT_GE(counts.size(), 3u);
  for (std::size_t k = 1; k < counts.size(); ++k) {
    // Two cards reached within the same frame would show up as a step of 2 and fail here.
    EXPECT_EQ(counts[k], counts[k - 1] + 1);
    // The first entry marks the start of sampling, not a landing, so the step from index 0 to 1 is
    // no wait between two coins.
    if (k >= 2) {
      // The small addend absorbs rounding in the subtraction of two clock readings, so a wait of
      // exactly the required length still passes.
      EXPECT_GE(times[k] - times[k - 1] + 1e-9, Timings::card_deal_pre);
    }
  }
  // The list holds the c001 cards alone, so the sum is what the pair of c097 dropped on others: 8
  // turns * 2 cards = 16.
  Money total = 0;
  for (const CardDataPtr& card : board) total += card->sources_bonus.get("c097");
  EXPECT_EQ(total, 16);
}

}  // namespace
