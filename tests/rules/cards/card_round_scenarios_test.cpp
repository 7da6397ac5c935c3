// Card effects over whole rounds where the room's flow decides the outcome: created sets that
// empty the board, rewards that come once a round, a fixed multiplier among the hats' raises,
// and the coins' chance of growing, over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/content/match_data.h"
#include "rules/match/card_rows_fixture.h"

namespace {

class CardRoundScenariosTest : public card_rows::CardRowsPlayer {
 protected:
  void round_begin(int turns, std::uint64_t seed = 7) {
    game_.reset();
    looks_ = RecordingLooks{};
    run().turns = turns;
    run().rng.set_seed(seed);
    seed_ = seed;
    goal_free();
    start();
  }
  Money count_of(const std::string& key) {
    return static_cast<Money>(std::count_if(run().deck.begin(), run().deck.end(),
                                            [&](const CardDataPtr& c) { return c->key == key; }));
  }
};

// Two rabbits side by side breed two pairs, which are matched at once: the board is empty, the
// deck is dealt, and the round ends with its turns still left.
TEST_F(CardRoundScenariosTest, RabbitsSideBySideBreedTwoPairsAndTheEmptyBoardEndsTheRound) {
  const CardDataPtr first = deck_add_key("c042");
  const CardDataPtr second = deck_add_key("c042");
  round_begin(8);
  board_place(first, 0);
  board_place(second, 1);
  match("c042");
  EXPECT_EQ(room().match_number, 3);
  EXPECT_EQ(count_of("c042"), 6);
  frames(40);
  EXPECT_TRUE(room().round_ended);
  EXPECT_GT(room().turns_remaining, 0);
  round_finish();
  EXPECT_EQ(count_of("c042"), 2);  // the young were only for the round
}

// The outfit pays each piece once a round, however many pieces are matched after it is whole,
// and a new round asks for the whole outfit again.
TEST_F(CardRoundScenariosTest, TheOutfitPaysOnceARoundAndIsAskedForAgainTheNextRound) {
  CardList pieces;
  for (const char* key : {"c048", "c048", "c049", "c049", "c050", "c050", "c048", "c048"})
    pieces.push_back(deck_add_key(key));
  round_begin(8);
  for (const char* key : {"c048", "c049", "c050", "c048"}) match(key);
  for (const CardDataPtr& piece : pieces)
    EXPECT_EQ(piece->sources_bonus.get(piece->key), 5) << piece->key;
  round_finish();
  // The run screen empties the bonus books as it leaves the room.
  for (const CardDataPtr& piece : pieces) piece->sources_bonus.clear();

  round_begin(8);
  match("c048");
  match("c049");
  for (const CardDataPtr& piece : pieces) EXPECT_FALSE(piece->sources_bonus.has(piece->key));
  match("c050");
  for (const CardDataPtr& piece : pieces)
    EXPECT_EQ(piece->sources_bonus.get(piece->key), 5) << piece->key;
}

// The cards that gain per card of a kind in each match gain once per such card, and book
// nothing at all for a match without one.
TEST_F(CardRoundScenariosTest, PerCardRewardsBookNothingForAMatchWithoutTheirKind) {
  struct Watcher {
    const char* key;
    const char* kind;  // a pair of cards it gains on
    Money per_match;
  };
  const Watcher watchers[] = {{"c047", "c002", 2},
                              {"c056", "c002", 4},
                              {"c137", "c057", 2},
                              {"c085", "c042", 2},
                              {"c096", "c033", 2}};
  for (const Watcher& w : watchers) {
    SCOPED_TRACE(w.key);
    run().deck.clear();
    const CardDataPtr watcher = deck_add_key(w.key);
    for (const char* key : {"c019", "c019", w.kind, w.kind}) deck_add_key(key);
    round_begin(8);
    match("c019");
    EXPECT_FALSE(watcher->sources_bonus.has(w.key));
    match(w.kind);
    EXPECT_EQ(watcher->sources_bonus.get(w.key), w.per_match);
  }
}

// A torch's fire burns through the turn it was lit and the two after it, one turn less at each
// turn's end after the first; a set matched while it burns pays two more per card.
TEST_F(CardRoundScenariosTest, AFireBurnsDownTurnByTurnAndABurningMatchPaysTwoMore) {
  const CardDataPtr torch = deck_add_key("c124");
  deck_add_key("c124");
  const CardDataPtr fruit = deck_add_key("c001");
  const CardDataPtr other = deck_add_key("c001");
  for (const char* key : {"c002", "c005"}) deck_add_key(key);
  round_begin(8);
  match("c124");  // the first turn ends with it
  EXPECT_EQ(fruit->ignited_turns, 2);
  press_key("c002");
  press_key("c005");
  room().background_pressed();
  settle();
  EXPECT_EQ(fruit->ignited_turns, 1);
  match("c001");  // in the last turn of the fire
  for (const CardDataPtr& card : {fruit, other}) EXPECT_EQ(card->sources_bonus.get("k_ignite"), 2);
  EXPECT_FALSE(torch->sources_bonus.has("k_ignite"));
  EXPECT_EQ(fruit->ignited_turns, 0);
}

// The dog identifies itself at every reveal, but a card is identified once a round: the identify
// sound plays once, and again in the next round.
TEST_F(CardRoundScenariosTest, ACardIdentifiedAgainAndAgainSoundsOnceARound) {
  const CardDataPtr dog = deck_add_key("c046");
  for (const char* key : {"c046", "c001", "c002"}) deck_add_key(key);
  const auto sounds = [&] {
    return std::count(looks_.calls.begin(), looks_.calls.end(), "sound SoundIdentify");
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    round_begin(2);
    for (const char* other : {"c001", "c002"}) {
      press(dog);
      press_key(other);
      room().background_pressed();
      settle();
    }
    EXPECT_TRUE(dog->identified);
    EXPECT_EQ(sounds(), 1);
    round_finish();
    EXPECT_FALSE(dog->identified);
  }
}

// Prayer beads that never lay on the board (made straight into a match) have no row or column
// to bless.
TEST_F(CardRoundScenariosTest, PrayerBeadsThatNeverLayOnTheBoardBlessNobody) {
  for (int k = 0; k < 6; ++k) deck_add_key("c001");
  round_begin(8);
  const CardDataPtr beads = deck_add_key("c103");
  const CardDataPtr other = deck_add_key("c103");
  ASSERT_EQ(beads->board_i, -1);
  beads->on_match(match_record({beads, other}), room());
  for (const CardDataPtr& card : run().deck) EXPECT_FALSE(card->sources_bonus.has("c103"));
}

// Turns added by a card rise as a text at once, and the turns label shows them from the turn's
// end on.
TEST_F(CardRoundScenariosTest, AddedTurnsRiseAtOnceAndTheLabelFollowsAtTheTurnsEnd) {
  struct TurnLooks : RecordingLooks {
    void turns_update(int left, int turns) override {
      labels.push_back(std::to_string(left) + "/" + std::to_string(turns));
    }
    void turns_increase_text(int turns) override { rises.push_back(turns); }
    std::vector<std::string> labels;
    std::vector<int> rises;
  };
  struct Case {
    const char* key;
    int turns;
    int rise;
    std::string label;  // after the turn of the match
  };
  for (const Case& c : {Case{"c023", 8, 3, "10/8"}, Case{"c026", 1, 2, "2/1"}}) {
    SCOPED_TRACE(c.key);
    run().deck.clear();
    for (const char* key : {c.key, c.key, "c001"}) deck_add_key(key);
    run().turns = c.turns;
    TurnLooks looks;
    game_ = std::make_unique<MatchGame>(
        MatchGameServices{&run(), &rules_.profile(), &tutorials_, nullptr}, &looks);
    game_->rng_board.set_seed(seed_);
    start();
    const std::size_t labels_before = looks.labels.size();
    match(c.key);
    EXPECT_EQ(looks.rises, std::vector<int>{c.rise});
    ASSERT_GT(looks.labels.size(), labels_before);
    EXPECT_EQ(looks.labels.back(), c.label);
    game_.reset();
  }
}

// The credit cards' multiplier stays at 1 through the hats that raise a match's multiplier
// as it is made and as the round ends.
TEST_F(CardRoundScenariosTest, ACreditCardMatchKeepsItsMultiplierOfOneThroughTheHatsRaises) {
  for (const char* hat : {"h026", "h010", "h009"}) ASSERT_TRUE(hat_def_add(hat)) << hat;
  deck_add_key("c029");
  deck_add_key("c029");
  round_begin(1);
  match("c029");
  round_finish();
  ASSERT_GE(room().matches.size(), 1u);
  const MatchData& credit = *room().matches[0];
  EXPECT_EQ(credit.multiplier, 1);
  EXPECT_GE(credit.multiplier_fixed, 1);
  EXPECT_FALSE(credit.sources_multiplier.has("h026"));
  EXPECT_FALSE(credit.sources_multiplier.has("h010"));
  EXPECT_EQ(looks_.fields.money_after_matches, 2 * 15);
}

// A set of coins grows when its counts reach a number drawn from 1 to its chances times the
// set size: over many seeds, about as often as the counts' share of that range, and always
// once the counts fill it.
TEST_F(CardRoundScenariosTest, CoinsGrowOverSeedsAsOftenAsTheirCountsShareOfTheirChances) {
  struct Case {
    const char* key;
    const char* grown;
    Money counter;  // of each card before the match, which adds one
    int least;      // of 40 rounds
    int most;
  };
  const Case cases[] = {
      {"c118", "c117", 0, 4, 18},   // 2 of 8
      {"c118", "c117", 1, 12, 28},  // 4 of 8
      {"c118", "c117", 3, 40, 40},  // 8 of 8
      {"c117", "c116", 3, 12, 28},  // 8 of 16
      {"c117", "c116", 7, 40, 40},  // 16 of 16
      {"c117", "c116", -9, 0, 0},   // a damaged count below nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " counting " + std::to_string(c.counter));
    int grown = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      run().deck.clear();
      for (int k = 0; k < 2; ++k) deck_add_key(c.key)->counter = c.counter;
      round_begin(1, seed);
      match(c.key);
      round_finish();
      if (count_of(c.grown) == 2) ++grown;
      EXPECT_EQ(count_of(c.grown) + count_of(c.key), 2);
    }
    EXPECT_GE(grown, c.least);
    EXPECT_LE(grown, c.most);
  }
}

// The cow and the rock left unmatched or turned up: their chance grows with the count, a
// quarter (the rock's diamonds an eighth) at a time, and over many seeds it comes about that
// often.
TEST_F(CardRoundScenariosTest, TheCowsAndTheRocksChancesComeOverSeedsAsOftenAsTheirCounts) {
  struct Case {
    const char* key;
    Money counter;  // before the reveal, which adds one
    const char* made;
    int least;  // of 40 rounds
    int most;
  };
  const Case cases[] = {
      {"c044", 0, "c045", 4, 18},   // 1 of 4
      {"c044", 1, "c045", 12, 28},  // 2 of 4
      {"c044", 3, "c045", 40, 40},  // 4 of 4
      {"c041", 1, "c093", 12, 28},  // emeralds 2 of 4
      {"c041", 1, "c012", 2, 18},   // diamonds 2 of 8
      {"c041", 7, "c012", 40, 40},  // diamonds 8 of 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " counting " + std::to_string(c.counter) + " for " + c.made);
    int came = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      run().deck.clear();
      const CardDataPtr card = deck_add_key(c.key);
      card->counter = c.counter;
      deck_add_key(c.key);
      deck_add_key("c001");
      round_begin(8, seed);
      press(card);
      press_key("c001");
      if (count_of(c.made) > 0) ++came;
      EXPECT_TRUE(count_of(c.made) == 0 || card->counter == 0);
    }
    EXPECT_GE(came, c.least);
    EXPECT_LE(came, c.most);
  }
}

}  // namespace
