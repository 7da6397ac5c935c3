// Cards whose counters, payouts and set sizes come from a run file that may be damaged: at the
// ends of the 64-bit range or negative, a counter neither wraps round nor stops the card
// paying, a set size below one makes nothing, and a whole round plays on such a deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/content/match_data.h"
#include "rules/match/card_rows_fixture.h"
#include "rules/match/match_bot.h"
#include "rules/run/run_file.h"

namespace {

class CardCountersAtLimitsTest : public card_rows::CardRowsPlayer {
 protected:
  Money count_of(const std::string& key) {
    return static_cast<Money>(std::count_if(run().deck.begin(), run().deck.end(),
                                            [&](const CardDataPtr& c) { return c->key == key; }));
  }
};

// A count at the top of the range is as far as it goes: the chance it stands for is certain.
TEST_F(CardCountersAtLimitsTest, ACountAtTheTopOfTheRangeStaysThereAndItsChanceComes) {
  const CardDataPtr store = deck_add_key("c133");
  store->counter = MONEY_MAX;
  deck_add_key("c048");
  deck_add_key("c048");
  start();
  match("c048");
  EXPECT_EQ(store->sources.get("c133"), 1);
  EXPECT_FALSE(store->sources_bonus.has("c133"));
  EXPECT_EQ(store->counter, 0);
}

// The cow turned up and the rock left unmatched, their counts at the top: what they give comes.
TEST_F(CardCountersAtLimitsTest, ChancesAtTheTopOfTheirCountCome) {
  struct Case {
    const char* key;
    std::vector<std::string> made;  // sets that join the deck
  };
  for (const Case& c : {Case{"c044", {"c045"}}, Case{"c041", {"c093", "c012"}}}) {
    SCOPED_TRACE(c.key);
    game_.reset();
    run().deck.clear();
    const CardDataPtr card = deck_add_key(c.key);
    card->counter = MONEY_MAX;
    deck_add_key(c.key);
    deck_add_key("c001");
    start();
    press(card);
    press_key("c001");
    EXPECT_EQ(card->counter, 0);
    for (const std::string& key : c.made) EXPECT_EQ(count_of(key), 2) << key;
  }
}

TEST_F(CardCountersAtLimitsTest, ATomatoTurnedUpAtTheTopOfItsCountStaysThere) {
  const CardDataPtr tomato = deck_add_key("c129");
  tomato->counter = MONEY_MAX;
  deck_add_key("c001");
  start();
  press(tomato);
  EXPECT_EQ(tomato->counter, MONEY_MAX);
}

// Coins whose counts add up beyond the range hold the sum at its end: certain to grow; counts
// at the bottom never grow and never wrap into a large sum.
TEST_F(CardCountersAtLimitsTest, CoinCountsAtEitherEndOfTheRangeAddUpWithoutWrapping) {
  struct Case {
    Money counter;
    const char* becomes;
  };
  for (const Case& c : {Case{MONEY_MAX, "c117"}, Case{MONEY_MIN, "c118"}, Case{-5, "c118"}}) {
    SCOPED_TRACE(c.counter);
    game_.reset();
    run().deck.clear();
    run().turns = 1;
    for (int k = 0; k < 2; ++k) deck_add_key("c118")->counter = c.counter;
    goal_free();
    start();
    match("c118");
    round_finish();
    ASSERT_EQ(run().deck.size(), 2u);
    for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->key, c.becomes);
  }
}

// A set size below one (a damaged run, a hat gone wrong) is no set: the volcano makes no
// emeralds and the coins draw no chance.
TEST_F(CardCountersAtLimitsTest, AVolcanoWithASetSizeBelowOneMakesNothing) {
  const CardDataPtr volcano = deck_add_key("c094");
  const CardDataPtr other = deck_add_key("c094");
  for (int k = 0; k < 4; ++k) deck_add_key("c088");
  start();
  for (int size : {0, -1}) {
    room().cards_per_match = size;
    volcano->on_match(match_record({volcano, other}), room());
    EXPECT_EQ(count_of("c093"), 0) << size;
  }
}

TEST_F(CardCountersAtLimitsTest, CoinsWithASetSizeBelowOneDrawNoChanceAndStayCoins) {
  const CardDataPtr master = deck_add_key("c118");
  const CardDataPtr partner = deck_add_key("c118");
  master->counter = partner->counter = 1000;
  for (int k = 0; k < 4; ++k) deck_add_key("c001");  // the round goes on after the coins
  start();
  match("c118");
  ASSERT_TRUE(master->match_master || partner->match_master);
  const CardDataPtr first = master->match_master ? master : partner;
  for (int size : {0, -3}) {
    room().cards_per_match = size;
    const auto drawn = room().rng.get_state();
    first->on_match_game_cleanup(room());
    EXPECT_EQ(room().rng.get_state(), drawn) << size;
    EXPECT_EQ(count_of("c117"), 0) << size;
    EXPECT_FALSE(first->deleted) << size;
  }
}

// The run file of a damaged save: payouts and counters at both ends of the range, negative
// counters and the keys of retired cards. A whole round plays on it, and only the retired
// cards are lost.
TEST_F(CardCountersAtLimitsTest, ARoundPlaysOnADeckReadFromADamagedRunFile) {
  engine::Json deck = engine::Json::array();
  const auto add = [&](const std::string& key, Money payout, Money counter) {
    for (int k = 0; k < 2; ++k) {
      engine::Json card = {{"key", key}, {"payout", payout}, {"counter", counter}};
      card["sources"] = {{"p009", k == 0 ? MONEY_MIN : MONEY_MAX}};
      deck.push_back(card);
    }
  };
  for (const char* key : {"c041", "c044", "c129", "c133", "c117", "c118", "c073"}) {
    add(key, MONEY_MAX, MONEY_MAX);
    add(key, MONEY_MIN, MONEY_MIN);
    add(key, 0, -3);
  }
  for (const char* key : {"c048", "c049", "c050", "c010", "c007"}) add(key, MONEY_MAX, 0);
  for (const char* retired : {"c062", "c063", "c064", "c065"}) add(retired, 1, 1);
  engine::Json file = run_file_object(run());
  file["deck"] = deck;
  file["turns"] = 40;
  DictReader reader(file);
  run_file_read(run(), reader);
  ASSERT_EQ(run().deck.size(), 7u * 6 + 5 * 2);

  RoundEndLooks looks;
  MatchGame game(MatchGameServices{&run(), &rules_.profile(), nullptr, nullptr}, &looks);
  game.rng_board.set_seed(3);
  MatchBot bot(3);
  game.game_start();
  EXPECT_GE(match_bot_play(game, bot, looks, 0.05, 400000), 0);
  EXPECT_TRUE(looks.scored);
  EXPECT_GE(game.match_number, 1);
  // Cards may have grown into others, and the rock's diamonds stay; none is lost.
  EXPECT_GE(run().deck.size(), 7u * 6 + 5 * 2);
  for (const CardDataPtr& card : run().deck) {
    EXPECT_TRUE(card->key < "c062" || card->key > "c065") << card->key;
  }
}

}  // namespace
