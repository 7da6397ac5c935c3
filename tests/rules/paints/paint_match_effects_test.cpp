// The paints that act when their card is matched and right after the match, in played rounds:
// experience, payout and bonus, turns, identification, summoned clovers, the match's
// multiplier, and the copies of the retired mirror.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint_rows_fixture.h"

namespace {

using namespace paint_rows;

// Each row is played on a room of its own, then its check reads cards, room and run through the
// fixture.
class PaintMatchRows : public PaintRowsTest, public ::testing::WithParamInterface<Row> {};

TEST_P(PaintMatchRows, MatchingThePaintedCard) {
  play(GetParam());
  GetParam().check(*this);
}

// A pair of A, one of B beside it.
std::vector<Lay> pair_a(const std::string& paint, Money payout = 0,
                        const std::string& other_paint = "") {
  // The checks address cards by this order: 0 is the painted A, 1 its partner, 2 and 3 the B pair.
  // Only card 0 gets the payout.
  return {{"A", paint, 0, payout}, {"A", other_paint, 3, 0}, {"B", "", 5}, {"B", "", 6}};
}

// The bonus is captured by value, since the row runs long after this call has returned. It is
// booked under h_test, which keeps the paint's own entries apart.
RowCheck bonus_before_match(Money bonus) {
  return [bonus](PaintRowsTest& t) { t.card(0).money_bonus_add(bonus, "h_test"); };
}

// A row holds its name, cards, moves and check, then optionally a setup that runs before the moves
// and a number of hats.
const std::vector<Row> rows = {
    {"starlight_gives_250_experience",
     pair_a("p003"),
     {"A"},
     // Two reveals (10), the first match of the first turn (260) and its streak bonus (50).
     [](PaintRowsTest& t) { EXPECT_EQ(t.room().xp, 10 + 260 + 50 + 250); }},
    {"copper_wash_pays_its_own_card_1",
     pair_a("p004"),
     {"A"},
     [](PaintRowsTest& t) {
       EXPECT_EQ(t.payout(0, "p004"), 1);
       EXPECT_EQ(t.card(0).money_payout, 1);
       // The partner must have no entry at all: the paint pays its own card, not the match.
       EXPECT_FALSE(t.card(1).sources.has("p004"));
     }},
    {"hourglass_sand_costs_1_when_put_on_and_gives_2_turns",
     pair_a("p009", 3),
     {"A"},
     [](PaintRowsTest& t) {
       EXPECT_EQ(t.card(0).money_payout, 2);
       // The loss of 1 dates from putting the paint on (3 - 1 = 2); the match adds turns and takes
       // nothing more.
       EXPECT_EQ(t.payout(0, "p009"), -1);
       EXPECT_EQ(t.room().turns_remaining, 8 - 1 + 2);
     }},
    {"scout_gray_identifies_the_one_unknown_card_left_on_the_board",
     {{"A", "p011", 0}, {"A", "", 3}, {"B", "", 5}, {"C", "", 6}},
     {"A"},
     [](PaintRowsTest& t) {
       // The setup has already identified card 3, so card 2 is the only one left to pick and the
       // result does not hang on chance.
       EXPECT_TRUE(t.card(2).identified);
       EXPECT_FALSE(t.card(1).identified);  // matched: off the board already
     },
     [](PaintRowsTest& t) { t.card(3).identified = true; }},
    {"setting_amber_turns_2_of_the_bonus_into_payout",
     pair_a("p013"),
     {"A"},
     [](PaintRowsTest& t) {
       // Two coins move from bonus to payout: 5 - 2 = 3 and 0 + 2 = 2.
       EXPECT_EQ(t.bonus(0, "p013"), -2);
       EXPECT_EQ(t.payout(0, "p013"), 2);
       EXPECT_EQ(t.card(0).money_bonus, 3);
       EXPECT_EQ(t.card(0).money_payout, 2);
     },
     bonus_before_match(5)},
    {"setting_amber_sets_a_bonus_of_1_whole",
     pair_a("p013"),
     {"A"},
     [](PaintRowsTest& t) {
       // At most 2 are moved, and never more than there is: a bonus of 1 moves whole and ends at
       // 0, not at -1.
       EXPECT_EQ(t.card(0).money_bonus, 0);
       EXPECT_EQ(t.card(0).money_payout, 1);
     },
     bonus_before_match(1)},
    {"setting_amber_without_bonus_does_nothing",
     pair_a("p013"),
     {"A"},
     [](PaintRowsTest& t) {
       // Nothing may be booked here, not even a 0, so the check asks for the entries and not just
       // the amounts.
       EXPECT_FALSE(t.card(0).sources_bonus.has("p013"));
       EXPECT_FALSE(t.card(0).sources.has("p013"));
       EXPECT_EQ(t.card(0).money_payout, 0);
     }},
    {"setting_amber_leaves_a_negative_bonus_alone",
     pair_a("p013"),
     {"A"},
     [](PaintRowsTest& t) {
       EXPECT_EQ(t.card(0).money_bonus, -3);
       EXPECT_FALSE(t.card(0).sources.has("p013"));
     },
     bonus_before_match(-3)},
    {"orchard_summons_a_set_of_clovers_matched_next_and_made_for_the_round",
     pair_a("p016"),
     {"A"},
     [](PaintRowsTest& t) {
       // Match 0 is the A pair and match 1 the clovers, which were matched without a move of their
       // own.
       EXPECT_EQ(t.room().match_number, 2);
       const CardList& clovers = t.match_made(1).card_data_list;
       ASSERT_EQ(clovers.size(), 2u);
       for (const CardDataPtr& clover : clovers) {
         EXPECT_EQ(clover->key, "c081");
         ASSERT_TRUE(clover->paint);
         // p901 makes a card leave the deck at the round's cleanup, so the clovers last for this
         // round only.
         EXPECT_EQ(clover->paint->key, "p901");
       }
       // Until that cleanup the clovers do belong to the deck.
       EXPECT_EQ(std::count_if(t.run().deck.begin(), t.run().deck.end(),
                               [](const CardDataPtr& c) { return c->key == "c081"; }),
                 2);
     }},
    {"twin_lilac_on_both_cards_gives_2_twice",
     pair_a("p018", 0, "p018"),
     {"A"},
     [](PaintRowsTest& t) {
       // Each lilac card sees paint on the other and adds 2, so 2 + 2 = 4 on top of the base 1.
       EXPECT_EQ(t.match_made(0).sources_multiplier.get("p018"), 4);
       EXPECT_EQ(t.match_made(0).multiplier, 1 + 4);
     }},
    {"twin_lilac_beside_another_paint_gives_2",
     pair_a("p018", 0, "p004"),
     {"A"},
     [](PaintRowsTest& t) { EXPECT_EQ(t.match_made(0).multiplier, 1 + 2); }},
    {"twin_lilac_beside_an_unpainted_card_gives_nothing",
     pair_a("p018"),
     {"A"},
     [](PaintRowsTest& t) {
       // An unpainted partner leaves no entry behind, and the multiplier keeps its base of 1.
       EXPECT_FALSE(t.match_made(0).sources_multiplier.has("p018"));
       EXPECT_EQ(t.match_made(0).multiplier, 1);
     }},
    {"tide_at_payout_0_keeps_0_and_books_the_loss",
     pair_a("p019", 0),
     {"A"},
     [](PaintRowsTest& t) {
       // The payout cannot fall below 0, but the books still show the full -1.
       EXPECT_EQ(t.card(0).money_payout, 0);
       EXPECT_EQ(t.payout(0, "p019"), -1);
     }},
    {"tide_ebbs_a_payout_by_1",
     pair_a("p019", 2),
     {"A"},
     [](PaintRowsTest& t) { EXPECT_EQ(t.card(0).money_payout, 1); }},
    {"surge_adds_the_step_and_fixes_the_next_match_to_1_clearing_its_promises",
     pair_a("p020"),
     {"A", "B"},
     [](PaintRowsTest& t) {
       // The streak puts the match at 3 and the surge adds a step of 3, giving 6.
       EXPECT_EQ(t.match_made(0).multiplier, 3 + 3);
       EXPECT_EQ(t.match_made(0).sources_multiplier.get("p020"), 3);
       EXPECT_EQ(t.match_made(1).multiplier, 1);
       EXPECT_EQ(t.match_made(1).multiplier_fixed, 1);
       // The promise of 4 made in the setup must be gone, not merely outweighed by the fixed
       // value.
       EXPECT_TRUE(t.match_made(1).sources_multiplier.empty());
     },
     [](PaintRowsTest& t) {
       t.room().xp_add(300);  // the streak multiplier stands at 3
       // Makes the records up to match 1 ahead of play, so that there is one to hold the promise.
       t.room().matches_ensure_up_to(1);
       t.match_made(1).multiplier_add(4, "h_promise");
     }},
    {"surge_makes_the_next_record_before_its_match",
     pair_a("p020"),
     {"A"},
     [](PaintRowsTest& t) {
       // Only the A pair has been matched, yet a record for match 1 already exists. It has no
       // cards and keeps the fixed multiplier until its match comes.
       ASSERT_EQ(t.room().matches.size(), 2u);
       EXPECT_TRUE(t.match_made(1).card_data_list.empty());
       EXPECT_EQ(t.match_made(1).match_number, 1);
       EXPECT_EQ(t.match_made(1).multiplier_fixed, 1);
     }},
    {"warm_orange_adds_1_to_the_multiplier_after_the_match",
     pair_a("p021"),
     {"A"},
     [](PaintRowsTest& t) {
       EXPECT_EQ(t.match_made(0).sources_multiplier.get("p021"), 1);
       EXPECT_EQ(t.match_made(0).multiplier, 2);
     }},
    {"milliners_plum_gives_1_per_hat",
     pair_a("p022"),
     {"A"},
     [](PaintRowsTest& t) { EXPECT_EQ(t.bonus(0, "p022"), 3); },
     nullptr,
     3},
    {"milliners_plum_without_hats_books_0",
     pair_a("p022"),
     {"A"},
     [](PaintRowsTest& t) {
       // Unlike the amber without a bonus, this paint books its entry even when the amount is 0.
       EXPECT_TRUE(t.card(0).sources_bonus.has("p022"));
       EXPECT_EQ(t.card(0).money_bonus, 0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Paints, PaintMatchRows, ::testing::ValuesIn(rows), row_name);

using PaintMatchTest = PaintRowsTest;

// Plays one card of the pair, copies the generator, draws the roll from the copy and only then
// completes the match, which must give the same number.
TEST_F(PaintMatchTest, DiceRedRollsOneToSixBookedUnderTheCardsOwnKey) {
  for (std::uint64_t seed : {3u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    // The fixture is reused for each seed, so the room, the cards and the deck of the last one are
    // cleared before playing again.
    seed_ = seed;
    game_.reset();
    cards_.clear();
    run().deck.clear();
    play({"", pair_a("p014"), {"A."}, {}});
    // A copy, so drawing from it does not move the room's own generator on.
    engine::RandomNumberGenerator foreseen = rng_now();
    const Money roll = foreseen.randi_range(1, 6);
    moves_play({"A."});
    EXPECT_EQ(card(0).money_bonus, roll);
    EXPECT_EQ(bonus(0, "A"), roll);
    EXPECT_FALSE(card(0).sources_bonus.has("p014"));
    EXPECT_EQ(card(1).money_bonus, 0);
  }
}

TEST_F(PaintMatchTest, ConfettiGivesEveryBoardCardOneToFourInSlotOrder) {
  play({"",
        {{"A", "p023", 0}, {"A", "", 3}, {"B", "", 5}, {"C", "", 9}, {"B", "", 12}},
        {"A."},
        {}});
  engine::RandomNumberGenerator foreseen = rng_now();
  std::vector<Money> rolls;
  // One roll for each card left on the board. If the matched pair drew as well, the rolls would
  // shift and the checks below would fail.
  for (int k = 0; k < 3; ++k) rolls.push_back(foreseen.randi_range(1, 4));
  moves_play({"A."});
  EXPECT_EQ(bonus(2, "p023"), rolls[0]);  // slot 5
  EXPECT_EQ(bonus(3, "p023"), rolls[1]);  // slot 9
  EXPECT_EQ(bonus(4, "p023"), rolls[2]);  // slot 12
  // The matched cards have left the board.
  EXPECT_FALSE(card(0).sources_bonus.has("p023"));
  EXPECT_FALSE(card(1).sources_bonus.has("p023"));
}

TEST_F(PaintMatchTest, SurgeReplayedByTheEchoToqueFixesItsOwnNextMatchAgain) {
  // The hat has to be in place before the round is played, so that it can replay the surge.
  hat_def_add("h047");
  play({"", pair_a("p020"), {"A", "B"}, {}});
  // The replay adds the step of its moment (the first surge added 1) to the surge's match once
  // more, and fixes the match after it (the B match, fixed already), not one still to come.
  EXPECT_EQ(match_made(0).sources_multiplier.get("p020"), 1 + room().multi_add);
  EXPECT_EQ(match_made(1).multiplier, 1);
  // Two matches were played, so a third record would mean that the replay had reached for a match
  // still to come.
  EXPECT_EQ(room().matches.size(), 2u);
}

TEST_F(PaintMatchTest, TheRetiredMirrorStillDealsTemporaryCopiesOfItsCard) {
  play({"", {{"c001", "p024", 0, 4}, {"c001", "", 3}, {"B", "", 5}, {"B", "", 6}}, {"c001"}, {}});
  CardList copies;
  // The matched pair has left the board, so each c001 found here is a copy.
  for (const CardDataPtr& card : room().board) {
    if (card && card->key == "c001") copies.push_back(card);
  }
  ASSERT_EQ(copies.size(), 2u);
  for (const CardDataPtr& copy : copies) {
    EXPECT_FALSE(copy->revealed);
    // Both copies take the payout of the painted card, 4, not that of its partner, which was laid
    // without one.
    EXPECT_EQ(copy->money_payout, 4);
    ASSERT_TRUE(copy->paint);
    // The copies wear p901 in place of the mirror, so they leave the deck at the round's cleanup.
    EXPECT_EQ(copy->paint->key, "p901");
    EXPECT_NE(std::find(run().deck.begin(), run().deck.end(), copy), run().deck.end());
  }
}

}  // namespace
