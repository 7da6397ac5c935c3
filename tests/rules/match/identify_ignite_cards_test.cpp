// The cards that identify and ignite, in played rounds: each row lays its cards, plays its
// turns and reads which cards were identified, which burn for how long, and what they paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "card_rows_fixture.h"

namespace {

using namespace card_rows;

using IdentifyIgniteCardsTest = CardRowsTest;

// Each row runs as a test of its own: play must finish first, because check reads the state that
// the row's turns left on its cards.
TEST_P(IdentifyIgniteCardsTest, MarksTheRowsCards) {
  play(GetParam());
  check(GetParam());
}

// A row holds its name, its cards as a key and a board slot, its turns, what to expect afterwards
// and, in the shooting star rows, a last number for the turns. Expectations take a card's index in
// the row's list, not its slot: in the first row identified(2) is the c001 on slot 5. Slot -1
// keeps a card off the board. Slots run four to a row, so the neighbours of slot 5 are 1, 4, 6 and
// 9: the shopping cart row identifies the cards on 1, 4 and 6, and 3 cards at 2 each pay 6.
const std::vector<Row> rows = {
    // Identifying.
    {"crystal_balls_identify_a_card_each_while_any_is_left",
     {{"c017", 0}, {"c017", 3}, {"c001", 5}},
     {match("c017")},
     {identified(2)}},
    {"a_dog_turned_up_identifies_itself",
     {{"c046", 0}, {"c046", 3}, {"c001", 5}},
     {miss("c046", "c001")},
     {identified(0), identified(1, false), identified(2, false)}},
    {"castle_identifies_the_explosives",
     {{"c075", 0}, {"c075", 3}, {"c055", 5}, {"c001", 6}},
     {match("c075")},
     {identified(2), identified(3, false)}},
    {"magnifying_glass_identifies_its_neighbours",
     {{"c078", 5}, {"c078", -1}, {"c001", 1}, {"c001", 0}},
     {miss("c078", "c001")},
     {identified(2), identified(3, false)}},
    {"a_disco_ball_left_unmatched_identifies_another",
     {{"c080", 0}, {"c080", 3}, {"c001", 5}},
     {miss("c080", "c001")},
     {identified(1), identified(0, false)}},
    {"rockets_identify_and_raise_the_transports",
     {{"c095", 0}, {"c095", 3}, {"c033", 5}, {"c001", 6}},
     {match("c095")},
     {identified(2), payout(2, "c095", 2), identified(3, false)}},
    {"helicopter_spots_a_hidden_castle",
     {{"c098", 0}, {"c098", -1}, {"c075", 5}, {"c001", 6}},
     {miss("c098", "c001")},
     {identified(2), payout(0, "c098", 1)}},
    {"helicopter_without_a_castle_gains_nothing",
     {{"c098", 0}, {"c098", -1}, {"c076", 5}, {"c001", 6}},
     {miss("c098", "c001")},
     {identified(2, false), payout(0, "c098", 0)}},
    {"steam_train_spots_a_hidden_ferris_wheel",
     {{"c099", 0}, {"c099", -1}, {"c076", 5}, {"c001", 6}},
     {miss("c099", "c001")},
     {identified(2), payout(0, "c099", 1)}},
    {"goggles_find_a_cheap_hidden_card",
     {{"c109", 0}, {"c109", -1}, {"c029", 5}, {"c001", 6}},
     {miss("c109", "c029")},
     {identified(3), bonus(3, "c109", 1), identified(2, false)}},
    {"briefcases_cost_a_coin_and_find_a_trinket",
     {{"c115", 0}, {"c115", 3}, {"c015", 5}},
     {match("c115")},
     {payout(0, "c115", -1), payout(1, "c115", -1), identified(2)}},
    {"briefcases_without_a_trinket_still_cost",
     {{"c115", 0}, {"c115", 3}, {"c001", 5}},
     {match("c115")},
     {payout(0, "c115", -1), identified(2, false)}},
    {"shooting_star_identifies_itself_at_the_last_turn_undealt",
     {{"c130", -1}, {"c001", 5}, {"c002", 6}},
     {miss("c001", "c002")},
     {identified(0)},
     2},
    {"shooting_star_before_the_last_turn_stays_unknown",
     {{"c130", -1}, {"c001", 5}, {"c002", 6}},
     {miss("c001", "c002")},
     {identified(0, false)},
     3},
    {"satellites_identify_every_structure_of_the_deck",
     {{"c134", 0}, {"c134", 3}, {"c074", -1}, {"c001", 5}},
     {match("c134")},
     {identified(2), identified(3, false)}},
    {"owl_identifies_itself_at_a_sky_match",
     {{"c139", -1}, {"c069", 5}, {"c069", 6}},
     {match("c069")},
     {identified(0)}},
    {"owl_ignores_other_matches",
     {{"c139", -1}, {"c001", 5}, {"c001", 6}},
     {match("c001")},
     {identified(0, false)}},
    {"honey_pots_in_the_first_match_gain_and_give_the_others_away",
     {{"c140", 0}, {"c140", 3}, {"c140", -1}},
     {match("c140")},
     {payout(0, "c140", 5), payout(1, "c140", 5), identified(0, false), identified(2)}},
    {"honey_pots_after_the_first_match_gain_nothing",
     {{"c001", 1}, {"c001", 2}, {"c140", 0}, {"c140", 3}},
     {match("c001"), match("c140")},
     {payout(2, "c140", 0), identified(2)}},
    {"circus_tents_identify_a_lone_animal",
     {{"c131", 0}, {"c131", 3}, {"c042", 5}},
     {match("c131")},
     {identified(2)}},
    {"circus_tents_identify_a_pair_of_animals",
     {{"c131", 0}, {"c131", 3}, {"c042", 5}, {"c042", 6}, {"c001", 9}},
     {match("c131")},
     {identified(2), identified(3), identified(4, false)}},
    // Paying for identified cards.
    {"old_keys_identified_pay_three",
     {{"c078", 1}, {"c078", -1}, {"c077", 0}, {"c077", 5}, {"c001", 15}},
     {miss("c078", "c001"), match("c077")},
     {bonus(2, "c077", 3), bonus(3, "c077", 3)}},
    {"old_keys_unknown_pay_nothing",
     {{"c077", 0}, {"c077", 5}},
     {match("c077")},
     {bonus(0, "c077", 0)}},
    {"shopping_carts_pay_two_per_identified_card",
     {{"c078", 5}, {"c078", -1}, {"c001", 1}, {"c001", 4}, {"c002", 6}, {"c079", 12}, {"c079", 15}},
     {miss("c078", "c001"), match("c079")},
     {bonus(5, "c079", 6), bonus(6, "c079", 6)}},
    // Igniting.
    {"a_candle_left_unmatched_ignites_every_candle",
     {{"c123", 0}, {"c123", 3}, {"c001", 5}},
     {miss("c123", "c001")},
     {ignited(0, 1), ignited(1, 1), ignited(2, 0)}},
    {"oil_lamps_ignite_the_food",
     {{"c125", 0}, {"c125", 3}, {"c057", 5}, {"c001", 6}},
     {match("c125")},
     {ignited(2, 2), ignited(3, 0)}},
    {"chili_peppers_ignite_the_food",
     {{"c146", 0}, {"c146", 3}, {"c057", 5}, {"c001", 6}},
     {match("c146")},
     {ignited(2, 2), ignited(3, 0)}},
    {"torch_ignites_a_set_for_two_turns",
     {{"c124", 0}, {"c124", 3}, {"c001", 5}, {"c001", 6}, {"c002", 9}},
     {match("c124")},
     {ignited(2, 2), ignited(3, 2), ignited(4, 0)}},
    {"torch_without_a_set_ignites_nothing",
     {{"c124", 0}, {"c124", 3}, {"c001", 5}, {"c002", 9}},
     {match("c124")},
     {ignited(2, 0), ignited(3, 0)}},
};

// The suite runs nothing without this line. GoogleTest takes only letters, digits and underscores
// in the names that row_name gives, and no two may be equal, so a new row needs a name of its own
// in that form.
INSTANTIATE_TEST_SUITE_P(Rows, IdentifyIgniteCardsTest, ::testing::ValuesIn(rows), row_name);

// Four cards are dealt and the scarf is turned up with a card of another key, so the turn ends
// without a match. The test counts burning cards and does not name one, so it holds whichever card
// the scarf picks.
TEST_F(MatchHatTest, TheScarfLeftUnmatchedIgnitesOneCardThatDoesNotBurn) {
  const CardDataPtr scarf = deck_add_key("c128");
  deck_add_key("c128");
  deck_add_key("c001");
  deck_add_key("c002");
  start();
  // Pressed through its pointer, because two cards share the key c128.
  press(scarf);
  press_key("c001");
  // Four cards leave most of the board's slots null, hence the check on c before its turns are
  // read.
  const auto burning =
      std::count_if(room().board.begin(), room().board.end(),
                    [](const CardDataPtr& c) { return c && c->ignited_turns > 0; });
  EXPECT_EQ(burning, 1);
}

// One scarf of the pair burns when both are matched, so the two cards show that the cost falls on
// the burning card alone: -1 for it and 0 for the other.
TEST_F(MatchHatTest, TheScarfMatchedWhileBurningLosesACoinForGood) {
  const CardDataPtr scarf = deck_add_key("c128");
  const CardDataPtr other = deck_add_key("c128");
  start();
  scarf->ignite(1);
  match("c128");
  EXPECT_EQ(scarf->sources.get("c128"), -1);
  EXPECT_EQ(other->sources.get("c128"), 0);
  // The burning itself still pays: its 2 goes under k_ignite in sources_bonus, apart from the lost
  // coin in sources.
  EXPECT_EQ(scarf->sources_bonus.get("k_ignite"), 2);
}

// Both cards of the set already have one turn of burning when the torches match. The two turns a
// torch gives are added to it, 1 + 2 = 3; replacing the old count would leave 2, as for a set that
// was not burning.
TEST_F(MatchHatTest, ATorchRekindlesASetThatAlreadyBurns) {
  deck_add_key("c124");
  deck_add_key("c124");
  const CardDataPtr first = deck_add_key("c001");
  const CardDataPtr second = deck_add_key("c001");
  start();
  first->ignite(1);
  second->ignite(1);
  match("c124");
  EXPECT_EQ(first->ignited_turns, 3);
  EXPECT_EQ(second->ignited_turns, 3);
}

// The hook is called by hand for a slot on each side of the row's edge: slot 2 lies in the top
// row, 0 to 3, and must give 1, while slot 4 opens the second row and must give 0.
TEST_F(MatchHatTest, TheOwlDealtIntoTheTopRowGainsACoinForGood) {
  const CardDataPtr owl = deck_add_key("c139");
  start();
  for (int slot : {2, 4}) {
    // Coins booked by the deal in start() or by the previous slot would otherwise add up, and slot
    // 4 would still show the coin gained on slot 2.
    owl->sources.clear();
    // Only the card's own slot number changes; the board array still holds the owl where it was
    // dealt. The test therefore relies on the hook reading board_i.
    owl->board_i = slot;
    owl->on_post_deal_cards(room());
    EXPECT_EQ(owl->sources.get("c139"), slot < 4 ? 1 : 0) << slot;
  }
}

}  // namespace
