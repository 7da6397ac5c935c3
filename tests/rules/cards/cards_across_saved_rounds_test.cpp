// Cards whose state outlasts the round, over rounds of one run saved to its file and read back
// between them: lasting counts, transforms and their books, and the cards made for one round,
// which never reach the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "rules/content/dict_reader.h"
#include "rules/match/card_rows_fixture.h"
#include "rules/run/run_file.h"

namespace {

using engine::Json;
using Keys = std::vector<std::string>;

class CardsAcrossSavedRoundsTest : public card_rows::CardRowsPlayer {
 protected:
  // A new room for the next round of the run, its goal free.
  void round_begin(int turns) {
    game_.reset();
    looks_ = RecordingLooks{};
    run().turns = turns;
    goal_free();
    start();
  }
  // The run is written to its file and read back from it, as quitting and Continue do.
  Json save_and_reload() {
    run().save();
    const auto file = engine::json_read_file(run().run_path);
    EXPECT_TRUE(file);
    run().deck.clear();
    EXPECT_TRUE(run().game_load());
    return file ? (*file)["deck"] : Json::array();
  }
  // The run's deck from these entries of a run file.
  void deck_read(const Json& deck) {
    Json file = run_file_object(run());
    file["deck"] = deck;
    DictReader reader(file);
    run_file_read(run(), reader);
  }
  static Keys keys_of(const Json& deck) {
    Keys keys;
    for (const Json& card : deck) keys.push_back(card.value("key", ""));
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  CardDataPtr deck_card(const std::string& key) {
    for (const CardDataPtr& card : run().deck)
      if (card->key == key) return card;
    ADD_FAILURE() << "no " << key << " in the deck";
    return nullptr;
  }
};

TEST_F(CardsAcrossSavedRoundsTest, TheDepartmentStoreKeepsCountingAfterTheRunIsReloaded) {
  deck_add_key("c133");
  for (const char* key : {"c048", "c048", "c049", "c049"}) deck_add_key(key);
  round_begin(2);
  match("c048");
  match("c049");
  round_finish();

  const Json deck = save_and_reload();
  const auto saved = std::find_if(deck.begin(), deck.end(),
                                  [](const Json& card) { return card.value("key", "") == "c133"; });
  ASSERT_NE(saved, deck.end());
  EXPECT_EQ(saved->value("counter", 0), 2);
  const CardDataPtr store = deck_card("c133");
  ASSERT_TRUE(store);
  EXPECT_EQ(store->counter, 2);
  EXPECT_FALSE(store->sources.has("c133"));

  // The third clothing match comes in the next round and pays for good.
  round_begin(1);
  match("c048");
  EXPECT_EQ(store->sources.get("c133"), 1);
  EXPECT_EQ(store->counter, 0);
  EXPECT_EQ(store->money_payout, 2);
}

TEST_F(CardsAcrossSavedRoundsTest, CardsMadeForTheRoundNeverReachTheFileWhileTheDiamondsDo) {
  const CardDataPtr rock = deck_add_key("c041");
  rock->counter = 7;
  deck_add_key("c041");
  deck_add_key("c001");
  round_begin(1);
  press(rock);
  press_key("c001");
  round_finish();
  EXPECT_EQ(keys_of(save_and_reload()), (Keys{"c001", "c012", "c012", "c041", "c041"}));
  for (const CardDataPtr& card : run().deck) EXPECT_FALSE(card->paint) << card->key;
}

TEST_F(CardsAcrossSavedRoundsTest, TheCloudsChainEndsAtTheRainCloudRoundAfterRound) {
  deck_add_key("c070");
  deck_add_key("c070");
  for (const char* next : {"c071", "c072", "c072"}) {
    SCOPED_TRACE(next);
    const std::string key = run().deck.front()->key;
    round_begin(1);
    match(key);
    round_finish();
    EXPECT_EQ(keys_of(save_and_reload()), (Keys{next, next}));
    ASSERT_EQ(run().deck.size(), 2u);
    for (const CardDataPtr& card : run().deck) EXPECT_EQ(card->key, next);
  }
}

// A loss in the book that the payout's floor absorbed stays in the book through the transform
// and the file, and the new card's payout stays at 0.
TEST_F(CardsAcrossSavedRoundsTest, AnOldLogsLossKeptInItsBookNeverMakesTheWandTakeCoins) {
  const Json log = Json::parse(R"({"key": "c073", "payout": 4, "sources": {"p009": -1}})");
  deck_read(Json::array({log, log}));
  ASSERT_EQ(run().deck.size(), 2u);

  round_begin(1);
  match("c073");
  round_finish();
  const Json wand = Json::parse(R"({"key": "c904", "payout": 0, "sources": {"p009": -1}})");
  EXPECT_EQ(save_and_reload(), Json::array({wand, wand}));

  round_begin(1);
  match("c904");
  ASSERT_GE(room().matches.size(), 1u);
  EXPECT_EQ(room().matches[0]->money, 0);
  round_finish();
  EXPECT_EQ(looks_.fields.money_after_matches, 0);
  const Json again = Json::parse(R"({"key": "c073", "payout": 4, "sources": {"p009": -1}})");
  EXPECT_EQ(save_and_reload(), Json::array({again, again}));
}

}  // namespace
