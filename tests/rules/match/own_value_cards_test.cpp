// The cards that change their own value, in the match room: each row sets a card down at a
// point of play and reads the change of its own payout or bonus, booked under its own key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "match_fixture.h"
#include "rules/run/player_run.h"

namespace {

// Each value names the call that act makes on the card or the room. A new moment needs a case in
// its switch as well.
enum class At { match, reveal, mismatch, round_start, round_end, money_collect, post_deal };
// A payout change shows in money_payout and sources, a bonus in money_bonus and sources_bonus.
// With none, both amounts must stay put and neither ledger may have an entry under the card's key.
enum class Book { payout, bonus, none };

// The defaults describe a plain moment, so a row names just what matters to its card. Slot 5 is
// neither a corner nor beside slot 15, where the partner lies, so cards that look at their
// position find nothing special.
struct Setting {
  int slot = 5;
  // The marker is negative so that 0 stays usable as a real payout, as the row
  // flying_money_at_zero needs.
  Money payout = -1;                                    // -1: the definition's
  std::vector<std::pair<int, std::string>> board = {};  // other cards lying on slots
  std::vector<int> partners = {15};                     // slots of the rest of its set (match)
  int turns_remaining = 8;                              // of the run's 8
  int multi_add = 1;
  // This counts the matches before the tested one, so 1 makes the tested match the second of the
  // round.
  int match_number = 0;              // matches made before (of two fruit cards each)
  // When filled, it needs two entries, one for each fruit card of that match. It has no effect
  // while match_number is 0.
  std::vector<Money> previous = {};  // the payouts of the previous match's cards
  int hats = 0;
  int last_match = 0;  // round end: 0 none made, 1 its own set, 2 another set
  // The dice rows depend on the exact roll: c008 gains 4 with seed 1 and 3 with seed 2. Code that
  // draws from the generator earlier would shift these amounts.
  std::uint64_t seed = 1;
};

// The table fills these fields by position, so reordering them, or adding one in the middle,
// changes the meaning of the rows.
struct Row {
  std::string name;
  std::string key;
  At at;
  Setting setting;
  Book book;
  // The ledger keeps the full change even where the payout stops at 0: c007 with payout 0 books -1
  // and stays at 0.
  Money amount = 0;      // the change asked for, as booked
  // One hook may pay in several steps. The magnet with partners on slots 1 and 9 gains 6 as two
  // signals of 3.
  int changes = 1;       // coin signals of the card while face up
  bool face_up = false;  // the coin signal only while face up
  Money collected = 0;   // coins the room collects
};

// GoogleTest finds this by the namespace of Row, so it has to stay beside the type. A failure then
// prints the key and name instead of raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.key << " " << row.name;
}

// The bool of the parameter says whether the card lies face up beforehand, so each row is played
// once face down and once face up.
class OwnValueCardsTest : public MatchGameTest,
                          public ::testing::WithParamInterface<std::tuple<Row, bool>> {
 protected:
  // A fresh card of the key, on its slot, at the row's point of play.
  CardDataPtr act(const Row& row, bool face_up_before) {
    const Setting& s = row.setting;
    MatchGame& game = room();
    // The seed is set before anything else is laid out or played, which makes the rolls of a row
    // repeatable.
    game.rng.set_seed(s.seed);
    game.turns_remaining = s.turns_remaining;
    game.multi_add = s.multi_add;
    for (int h = 0; h < s.hats; ++h) hat_add("h_test" + std::to_string(h));
    for (int m = 0; m < s.match_number; ++m) {
      CardList fruit{deck_add_key("c001"), deck_add_key("c001")};
      // Just the last of the earlier matches gets the payouts, and it gets them before being
      // recorded. For the mirror they are 4 and 2, so it gains 6.
      if (m == s.match_number - 1 && !s.previous.empty())
        for (std::size_t k = 0; k < fruit.size(); ++k) fruit[k]->money_payout = s.previous[k];
      // The match is recorded before the count goes up, so the count equals the number of finished
      // matches when the tested card acts.
      match_record(fruit);
      ++game.match_number;
    }
    // The other cards lie on the board before the tested card acts, because several hooks read
    // their neighbours.
    for (const auto& [slot, key] : s.board) board_put(key, slot);
    CardDataPtr card = board_put(row.key, s.slot);
    if (s.payout >= 0) card->money_payout = s.payout;
    // The match, reveal and mismatch cases turn the card face up again below, so the parameter
    // makes a difference just at the other moments.
    card->revealed = face_up_before;
    // The handlers are connected after the setup, so the count covers what the hook does and not
    // the payout written above. Partners are not connected.
    card->money_payout_added.connect([this](Money) { ++signals_; });
    card->money_bonus_added.connect([this](Money) { ++signals_; });

    switch (row.at) {
      case At::match: {
        // The whole set is recorded and face up, but on_match runs for the tested card alone. What
        // it shows is therefore its own gain, not one passed on by a partner. The count of matches
        // is not raised before the hook.
        CardList set{card};
        for (int slot : s.partners) set.push_back(board_put(row.key, slot));
        for (const CardDataPtr& c : set) c->revealed = true;
        card->on_match(match_record(set), game);
        break;
      }
      case At::reveal:
        card->revealed = true;
        card->on_reveal(game);
        break;
      case At::mismatch:
        card->revealed = true;
        card->on_mismatch(game);
        break;
      case At::round_start:
        card->on_match_game_start(game);
        break;
      case At::round_end:
        if (s.last_match > 0) {
          // With 1 the tested card is part of the last match, and with 2 that match is made of two
          // c001 cards, so the tested card is left out.
          CardList set = s.last_match == 1 ? CardList{card} : CardList{deck_add_key("c001")};
          set.push_back(deck_add_key(s.last_match == 1 ? row.key : "c001"));
          match_record(set);
          ++game.match_number;
        }
        card->on_match_game_end(game);
        break;
      case At::money_collect:
        // The call goes to the room and not to the card, so the row also covers the way from the
        // room's coins to the card. The 5 coins reappear as the row's collected amount.
        game.money_collect(5);
        break;
      case At::post_deal:
        card->on_post_deal_cards(game);
        break;
    }
    return card;
  }

  int signals_ = 0;
};

TEST_P(OwnValueCardsTest, ChangesItsOwnValueUnderItsOwnKey) {
  const auto& [row, face_up_before] = GetParam();
  // The starting payout comes from a fresh card of the same key, so the rows hold changes and
  // survive a new base value in the definition.
  const Money base = CardData::from_key(row.key)->money_payout;
  const Money before = row.setting.payout >= 0 ? row.setting.payout : base;
  const CardDataPtr card = act(row, face_up_before);
  ASSERT_TRUE(card);

  // The payout has a floor of 0 while the ledger has none. For c010 at 12 with -11 this gives 1,
  // for c007 at 0 with -1 it gives 0.
  const Money payout = row.book == Book::payout ? std::max<Money>(before + row.amount, 0) : before;
  const Money bonus = row.book == Book::bonus ? row.amount : 0;
  EXPECT_EQ(card->money_payout, payout);
  EXPECT_EQ(card->money_bonus, bonus);
  EXPECT_EQ(card->money(), payout + bonus);
  // An entry must exist even for a change of 0, as with c037 when no turns are left. That is how a
  // booked zero differs from a card that did nothing.
  EXPECT_EQ(card->sources.has(row.key), row.book == Book::payout);
  EXPECT_EQ(card->sources_bonus.has(row.key), row.book == Book::bonus);
  // For none this picks the bonus ledger, which the condition below then leaves unread.
  const MoneyBook& book = row.book == Book::payout ? card->sources : card->sources_bonus;
  if (row.book != Book::none) {
    EXPECT_EQ(book.get(row.key), row.amount);
  }
  // The face is read after the hook has run. A c011 lying face down books its bonus without a
  // signal, while a c058 turned up by act signals in both runs.
  const bool shows = row.book != Book::none && (card->revealed || !row.face_up);
  EXPECT_EQ(signals_, shows ? row.changes : 0);
  EXPECT_EQ(room().total_money, row.collected);
}

// Positions explain several amounts. The c092 cards on slots 5 and 15 have a c074 beside them on
// slots 1 and 14, while the one on slot 12 touches neither, so the gain is 2 * 2 = 4. The
// stopwatch gains 2 for each turn played of 8: with 5 left that is 6, and with 10 left, after
// turns were added, it is -4.
const std::vector<Row> rows = {
    // Matched: each card of the set for itself.
    {"strawberry", "c005", At::match, {}, Book::payout, 1},
    {"silver_medal_second_match", "c006", At::match, {.match_number = 1}, Book::bonus, 3},
    {"silver_medal_first_match", "c006", At::match, {.match_number = 0}, Book::none},
    {"silver_medal_third_match", "c006", At::match, {.match_number = 2}, Book::none},
    {"die_roll", "c008", At::match, {.seed = 1}, Book::bonus, 4},
    {"die_other_roll", "c008", At::match, {.seed = 2}, Book::bonus, 3},
    {"mirror_previous_payouts",
     "c009",
     At::match,
     {.match_number = 1, .previous = {4, 2}},
     Book::bonus,
     6},
    {"mirror_first_match", "c009", At::match, {.match_number = 0}, Book::none},
    {"cherries_multiplier", "c013", At::match, {.multi_add = 3}, Book::bonus, 3},
    {"potted_plant_corner", "c018", At::match, {.slot = 0}, Book::bonus, 3},
    {"potted_plant_last_corner", "c018", At::match, {.slot = 15}, Book::bonus, 3},
    {"potted_plant_centre", "c018", At::match, {.slot = 5}, Book::none},
    {"pie_last_turn", "c025", At::match, {.turns_remaining = 1}, Book::bonus, 3},
    {"pie_no_turn_left", "c025", At::match, {.turns_remaining = 0}, Book::bonus, 3},
    {"pie_earlier_turn", "c025", At::match, {.turns_remaining = 2}, Book::none},
    {"alarm_clock_turns_left", "c027", At::match, {.turns_remaining = 4}, Book::bonus, 4},
    {"alarm_clock_no_turn_left", "c027", At::match, {.turns_remaining = 0}, Book::bonus, 0},
    {"stopwatch_turns_played", "c028", At::match, {.turns_remaining = 5}, Book::bonus, 6},
    {"stopwatch_first_turn", "c028", At::match, {.turns_remaining = 8}, Book::bonus, 0},
    {"stopwatch_turns_added", "c028", At::match, {.turns_remaining = 10}, Book::bonus, -4},
    {"firecracker", "c031", At::match, {}, Book::none},
    {"magnet_beside_partner", "c038", At::match, {.partners = {6}}, Book::bonus, 3},
    {"magnet_far_partner", "c038", At::match, {.partners = {15}}, Book::none},
    {"magnet_diagonal_partner", "c038", At::match, {.partners = {10}}, Book::none},
    {"magnet_set_of_three", "c038", At::match, {.partners = {1, 9}}, Book::bonus, 6, 2},
    {"magnet_one_of_two_beside", "c038", At::match, {.partners = {4, 10}}, Book::bonus, 3},
    {"bomb_neighbours",
     "c055",
     At::match,
     {.board = {{1, "c001"}, {4, "c001"}, {10, "c001"}}},
     Book::bonus,
     2},
    {"bomb_alone", "c055", At::match, {}, Book::bonus, 0},
    {"blast_structures",
     "c092",
     At::match,
     {.board = {{1, "c074"}, {6, "c001"}, {14, "c074"}, {12, "c074"}}},
     Book::payout,
     4},
    {"blast_no_structure", "c092", At::match, {.board = {{6, "c001"}}}, Book::none},
    {"hamsa_neighbour_payouts",
     "c101",
     At::match,
     {.board = {{1, "c002"}, {9, "c001"}, {10, "c002"}}},
     Book::bonus,
     3},
    {"hamsa_neighbours_worth_nothing", "c101", At::match, {.board = {{1, "c008"}}}, Book::none},
    // Turned face up.
    {"mantel_clock_one", "c010", At::reveal, {.payout = 1}, Book::payout, 1},
    {"mantel_clock_eleven", "c010", At::reveal, {.payout = 11}, Book::payout, 1},
    {"mantel_clock_twelve", "c010", At::reveal, {.payout = 12}, Book::payout, -11},
    {"cash_machine_reveal", "c030", At::reveal, {}, Book::none, 0, 1, false, 2},
    {"teddy_bear", "c058", At::reveal, {}, Book::bonus, 1},
    // Left unmatched.
    {"flying_money", "c007", At::mismatch, {}, Book::payout, -1},
    {"flying_money_at_zero", "c007", At::mismatch, {.payout = 0}, Book::payout, -1},
    {"charm_eye", "c014", At::mismatch, {}, Book::payout, 1},
    {"cheese", "c016", At::mismatch, {}, Book::bonus, 2},
    {"cash_machine_mismatch", "c030", At::mismatch, {}, Book::payout, 1},
    {"ferris_wheel", "c076", At::mismatch, {.multi_add = 4}, Book::bonus, 4},
    {"broccoli_roll", "c145", At::mismatch, {.seed = 1}, Book::bonus, 3},
    {"broccoli_roll_of_nothing", "c145", At::mismatch, {.seed = 4}, Book::none},
    // Other moments.
    {"chair_hats", "c011", At::round_start, {.hats = 2}, Book::bonus, 2, 1, true},
    {"chair_no_hat", "c011", At::round_start, {.hats = 0}, Book::bonus, 0, 1, true},
    {"pie_in_last_match", "c025", At::round_end, {.last_match = 1}, Book::bonus, 3},
    {"pie_no_match_made", "c025", At::round_end, {.last_match = 0}, Book::none},
    {"pie_not_in_last_match", "c025", At::round_end, {.last_match = 2}, Book::none},
    {"amphora_turns_left", "c037", At::round_end, {.turns_remaining = 3}, Book::payout, 3},
    {"amphora_turns_ran_out", "c037", At::round_end, {.turns_remaining = 0}, Book::payout, 0},
    {"red_envelope", "c105", At::money_collect, {}, Book::bonus, 1, 1, true, 5},
    {"frog_lower_rows", "c138", At::post_deal, {.slot = 8}, Book::payout, 1, 1, true},
    {"frog_last_slot", "c138", At::post_deal, {.slot = 15}, Book::payout, 1, 1, true},
    {"frog_upper_rows", "c138", At::post_deal, {.slot = 7}, Book::none},
};

// The ending keeps the two runs of a row apart, as GoogleTest rejects duplicate names. Row names
// must hold to letters, digits and underscores.
std::string row_name(const ::testing::TestParamInfo<std::tuple<Row, bool>>& info) {
  const Row& row = std::get<0>(info.param);
  return row.key + "_" + row.name + (std::get<1>(info.param) ? "_face_up" : "_face_down");
}

INSTANTIATE_TEST_SUITE_P(Rows, OwnValueCardsTest,
                         ::testing::Combine(::testing::ValuesIn(rows), ::testing::Bool()),
                         row_name);

// Played rounds, where the room's own flow matters.
class OwnValueRoundTest : public MatchGameTest {
 protected:
  // The goal hat is part of the run before the round starts, so callers set it ahead of start.
  void goal_set() {
    run().hat_goal = std::make_shared<JournalHat>("h_goal", &journal_, false);
    run().hat_cost = 0;
  }
  // The 400 steps of 0.025 let 10 units of game time pass, so the end of the round can play out
  // before results are read.
  void round_finish() { frames(400, 0.025); }
};

TEST_F(OwnValueRoundTest, EveryCardOfAMatchedSetChangesItsOwnValue) {
  const CardDataPtr first = deck_add_key("c005");
  const CardDataPtr second = deck_add_key("c005");
  // This adds to the deck, as the c005 cards are still pressed below. The extra pair stays on the
  // board after their match.
  deck_set("AA");
  start();
  press_key("c005");
  press_key("c005");
  for (const CardDataPtr& card : {first, second}) {
    EXPECT_EQ(card->money_payout, 2);
    EXPECT_EQ(card->sources.get("c005"), 1);
  }
}

TEST_F(OwnValueRoundTest, PieInTheLastTurnAndTheLastMatchGainsTwice) {
  // With a single turn the only match falls in the last turn and is also the last match, so both
  // rewards of c025 apply: 3 + 3 = 6.
  run().turns = 1;
  const CardDataPtr first = deck_add_key("c025");
  const CardDataPtr second = deck_add_key("c025");
  goal_set();
  start();
  press_key("c025");
  press_key("c025");
  round_finish();
  for (const CardDataPtr& card : {first, second}) EXPECT_EQ(card->sources_bonus.get("c025"), 6);
  // Each of the two cards scores its payout of 2 and its bonus of 6, 16 in total.
  EXPECT_EQ(looks_.fields.money_after_matches, 2 * (2 + 6));
}

TEST_F(OwnValueRoundTest, FirecrackersScoreTheirRoundAndThenLeaveTheDeck) {
  deck_add_key("c031");
  deck_add_key("c031");
  deck_set("AA");
  goal_set();
  start();
  press_key("c031");
  press_key("c031");
  press_key("A");
  press_key("A");
  round_finish();
  // The firecrackers count 8 each although they are gone from the deck afterwards, so scoring has
  // to come before their removal.
  EXPECT_EQ(looks_.fields.money_after_matches, 2 * 8);
  // The size is checked too, because the loop below would pass on an empty deck.
  ASSERT_EQ(run().deck.size(), 2u);
  for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->key, "A");
}

TEST_F(OwnValueRoundTest, TomatoPaysOnlyWhenMatchedOnItsFirstRevealOfTheRound) {
  deck_add_key("c129");
  deck_add_key("c129");
  deck_add_key("c001");
  deck_add_key("c001");
  goal_set();
  start();
  // The two c129 cards are told apart by their index on the board, so they can be fetched only
  // after the deal.
  const CardDataPtr twice = on_board("c129", 0);
  const CardDataPtr once = on_board("c129", 1);
  press(twice);
  // Pairing the first c129 with a c001 makes a mismatch, which uses up its first reveal of the
  // round.
  press_key("c001");
  // Both cards have to be turned back before the same c129 can be pressed again, hence the
  // background press and the wait.
  room().background_pressed();
  settle();
  press(twice);
  press(once);
  // The cards of one match are judged separately: this one is on its second reveal and gets no
  // entry, its partner is on its first and gets 2.
  EXPECT_FALSE(twice->sources_bonus.has("c129"));
  EXPECT_EQ(once->sources_bonus.get("c129"), 2);
  press_key("c001");
  press_key("c001");
  round_finish();
  // Both counters are back at 0 after the round, so the next reveal counts as a first one again.
  EXPECT_EQ(twice->counter, 0);
  EXPECT_EQ(once->counter, 0);
}

}  // namespace
