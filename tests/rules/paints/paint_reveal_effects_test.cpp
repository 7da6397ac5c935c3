// The paints that act when their card turns face up, in played rounds: identifying, igniting,
// repeating the reveal's effects, lucky coins, neighbours and empty slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint_rows_fixture.h"

namespace {

using namespace paint_rows;

// GoogleTest builds a new fixture object for each row, so cards_ and the journal start empty and
// no row sees what another played.
class PaintRevealRows : public PaintRowsTest, public ::testing::WithParamInterface<Row> {};

// play() lays the cards and makes the moves but leaves check alone, so it is called here, on the
// same fixture and after the last move has settled.
TEST_P(PaintRevealRows, RevealingThePaintedCard) {
  play(GetParam());
  GetParam().check(*this);
}

const std::vector<Row> rows = {
    {"seers_teal_identifies_its_card",
     {{"A", "p001", 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}},
     {"A/B"},
     [](PaintRowsTest& t) {
       EXPECT_TRUE(t.card(0).identified);
       EXPECT_FALSE(t.card(1).identified);
       EXPECT_FALSE(t.card(2).identified);
     }},
    {"ember_ignites_one_twin_for_the_turn_and_not_itself",
     {{"A", "p006", 0}, {"A", "", 3}, {"A", "", 5}, {"B", "", 6}},
     {"A."},
     [](PaintRowsTest& t) {
       EXPECT_FALSE(t.card(0).ignited());
       // Which of the two twins catches fire is left open; comparing the flags for inequality
       // demands exactly one, whichever it is.
       EXPECT_NE(t.card(1).ignited(), t.card(2).ignited());
       EXPECT_EQ(t.card(1).ignited_turns + t.card(2).ignited_turns, 0);
       EXPECT_FALSE(t.card(3).ignited());
       EXPECT_EQ(t.room().ignite_count, 1);
     }},
    {"echo_violet_repeats_the_mages_identification",
     {{"c087", "p007", 0}, {"c087", "", 15}, {"A", "", 5}, {"A", "", 6}, {"B", "", 9}},
     {"c087."},
     [](PaintRowsTest& t) {
       int identified = 0;
       // Each flag adds 0 or 1. The mage's own reveal marks one card and the paint's repeat
       // another, so a repeat landing on the same card would give 1 instead of 2.
       for (std::size_t i : {2u, 3u, 4u}) identified += t.card(i).identified;
       EXPECT_EQ(identified, 2);
     }},
    {"crowd_pink_counts_the_four_neighbours_present_not_the_diagonals",
     {{"A", "p012", 5}, {"A", "", 15}, {"B", "", 1}, {"B", "", 4}, {"C", "", 0}, {"C", "", 10}},
     {"A."},
     [](PaintRowsTest& t) {
       // The board is four slots wide, so slot 5 touches 1, 4, 6 and 9. The two Bs fill 1 and 4,
       // while 6 and 9 are empty; the Cs on 0 and 10 touch it by a corner and add nothing.
       EXPECT_EQ(t.bonus(0, "p012"), 2);
       EXPECT_EQ(t.card(0).money_bonus, 2);
     }},
    {"crowd_pink_alone_books_a_bonus_of_0",
     {{"A", "p012", 0}, {"A", "", 15}, {"B", "", 5}, {"B", "", 10}},
     {"A."},
     [](PaintRowsTest& t) {
       // A money_bonus of 0 would look the same had the paint done nothing, so the entry under its
       // key is what shows that it acted.
       EXPECT_TRUE(t.card(0).sources_bonus.has("p012"));
       EXPECT_EQ(t.card(0).money_bonus, 0);
     }},
    {"hollow_blue_collects_a_coin_per_empty_slot",
     {{"A", "p017", 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}},
     {"A."},
     [](PaintRowsTest& t) {
       // Four cards on 16 slots leave 12 empty, one coin for each.
       EXPECT_EQ(t.room().total_money, 12);
       // The coins arrive as one collection: the two Bs note the hook once each, not once per
       // coin.
       EXPECT_EQ(t.journal_count("B on_money_collect"), 2);
     }},
    {"hollow_blue_on_a_full_board_collects_0_and_still_asks_the_cards",
     {{"A", "p017", 0},
      {"A"},
      {"B"},
      {"B"},
      {"C"},
      {"D"},
      {"C"},
      {"D"},
      {"E"},
      {"E"},
      {"F"},
      {"F"},
      {"G"},
      {"G"},
      {"H"},
      {"H"}},
     {"A."},
     [](PaintRowsTest& t) {
       // Guards the row's premise: 16 lays fill the 16 slots, so a collection of 0 really comes
       // from a full board.
       EXPECT_EQ(std::count(t.room().board.begin(), t.room().board.end(), nullptr), 0);
       EXPECT_EQ(t.room().total_money, 0);
       for (const char* key : {"A", "B", "C", "D", "E", "F", "G", "H"})
         EXPECT_EQ(t.journal_count(std::string(key) + " on_money_collect"), 2) << key;
     }},
};

// row_name turns each row's name into a part of the test's name, so names must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Paints, PaintRevealRows, ::testing::ValuesIn(rows), row_name);

using PaintRevealTest = PaintRowsTest;

TEST_F(PaintRevealTest, EmberWithoutATwinOnTheBoardBurnsItselfUntilTheNextTurnStarts) {
  // The name and the check stay empty because play() uses neither. OFF_BOARD puts the second A
  // back in the deck, which leaves the paint no twin to ignite.
  play({"", {{"A", "p006", 0}, {"A", "", OFF_BOARD}, {"B", "", 5}, {"C", "", 6}}, {"A."}, {}});
  EXPECT_TRUE(card(0).ignited());
  EXPECT_EQ(card(0).ignited_turns, 0);
  EXPECT_FALSE(card(1).ignited());
  moves_play({"B."});  // the second flip ends the turn; the next one starts
  EXPECT_EQ(room().turns_used, 1);
  EXPECT_FALSE(card(0).ignited());
}

TEST_F(PaintRevealTest, EchoVioletRepeatsTheCardsAndEveryHatsRevealButNotItself) {
  // The flag decides whether the hat triggers when asked: H1 does, H2 is asked just as often but
  // notes no trigger.
  hat_add("H1", true);
  hat_add("H2", false);
  // Played without moves, so that the journal can be cleared between the deal and the reveal under
  // test.
  play({"", {{"A", "p007", 0}, {"A", "", 3}, {"B", "", 5}, {"B", "", 6}}, {}, {}});
  journal_.clear();  // the deal's and the turn's hooks
  moves_play({"A."});
  EXPECT_EQ(journal_count("A on_reveal"), 2);
  EXPECT_EQ(journal_count("H1 on_card_reveal A"), 2);
  EXPECT_EQ(journal_count("H1 triggered"), 2);
  EXPECT_EQ(journal_count("H2 on_card_reveal A"), 2);
  EXPECT_EQ(journal_count("H2 triggered"), 0);
  // The reveal itself happened once: one card waiting in the turn, one reveal's experience.
  EXPECT_EQ(room().match_queue.size(), 1u);
  EXPECT_EQ(room().total_reveals, 1);
  EXPECT_EQ(room().xp, 5);
}

TEST_F(PaintRevealTest, LuckyGreenCollects25OnADrawOf0OutOf0To3) {
  // Set before play() starts the round, to leave room for the ten turns below.
  run().turns = 12;
  // With one A and one B on the board and their twins in the deck, A/B names exactly two cards and
  // cannot make a match.
  play({"", {{"A", "p010", 0}, {"A", "", OFF_BOARD}, {"B", "", 5}, {"B", "", OFF_BOARD}}, {}, {}});
  int hits = 0;
  for (int turn = 0; turn < 10; ++turn) {
    // The copy is taken before the move and drawn from on its own, so the room's generator does
    // not advance. The forecast holds as long as the paint's draw is the first one the turn makes.
    engine::RandomNumberGenerator foreseen = rng_now();
    const bool hit = foreseen.randi_range(0, 3) == 0;
    hits += hit;
    const Money before = room().total_money;
    moves_play({"A/B"});
    EXPECT_EQ(room().total_money - before, hit ? 25 : 0) << "turn " << turn;
  }
  // The seed gives both outcomes, so both are seen.
  EXPECT_GT(hits, 0);
  EXPECT_LT(hits, 10);
}

}  // namespace
