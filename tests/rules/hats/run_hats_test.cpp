// The hats that act when they or a card join the run, and the run hats' share of the match
// room (the brief reveals after a deal, the turns they add, what a round start pays back).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/hat_data.h"
#include "rules/hats/hat_round_fixture.h"
#include "rules/run/player_run.h"

namespace {

using RunHatsTest = HatRoundTest;

TEST_F(RunHatsTest, HatsThatJoinTheRunChangeItOnce) {
  const CardDataPtr fruit = card_typed("F", {"t_fruit"}, 1);
  const CardDataPtr other = card_typed("B", {}, 1);
  const int turns = run().turns;
  run().hat_add(HatData::from_key("h001"));
  EXPECT_EQ(run().turns, turns + 3);
  run().hat_add(HatData::from_key("h003"));
  EXPECT_EQ(fruit->sources.get("h003"), 2);
  EXPECT_FALSE(other->sources.has("h003"));
  run().hat_add(HatData::from_key("h019"));
  int dogs = 0;
  for (const CardDataPtr& card : run().deck) dogs += card->key == "c046";
  EXPECT_EQ(dogs, 2 * run().cards_per_match);
}

TEST_F(RunHatsTest, HatsThatWatchCardsJoiningPayThem) {
  run().hat_add(HatData::from_key("h003"));
  run().hat_add(HatData::from_key("h057"));
  run().hat_add(HatData::from_key("h063"));
  struct Arrival {
    const char* key;
    const char* hat;
    Money gained;  // the arriving card's share from the hat once it has joined
  };
  const Arrival arrivals[] = {{"c012", "h057", 1}, {"c073", "h063", 1}, {"c001", "h063", 0}};
  for (const Arrival& arrival : arrivals) {
    CardDataPtr card = CardData::from_key(arrival.key);
    ASSERT_TRUE(card) << arrival.key;
    run().card_add(card);
    EXPECT_EQ(card->sources.get(arrival.hat), arrival.gained) << arrival.key;
  }
  // A fruit card that arrives gets h003's +2.
  const CardDataPtr fruit = std::make_shared<CardData>();
  fruit->key = "F";
  fruit->types = {"t_fruit"};
  run().card_add(fruit);
  EXPECT_EQ(fruit->sources.get("h003"), 2);
}

TEST_F(RunHatsTest, H057EveryRingGainsAsEachRingArrives) {
  run().hat_add(HatData::from_key("h057"));
  CardList rings;
  for (int k = 0; k < 3; ++k) {
    rings.push_back(CardData::from_key("c012"));
    run().card_add(rings.back());
  }
  EXPECT_EQ(rings[0]->sources.get("h057"), 3);
  EXPECT_EQ(rings[1]->sources.get("h057"), 2);
  EXPECT_EQ(rings[2]->sources.get("h057"), 1);
}

// A goal hat joins the run as the won round ends, before the cards of its bundle.
class GoalHatsTest : public RunHatsTest {
 protected:
  // One set to match in a one-turn round, so that the round is won at once.
  void round_win(const std::string& goal, const CardList& bundle) {
    run().hat_goal = HatData::from_key(goal);
    ASSERT_TRUE(run().hat_goal) << goal;
    run().hat_goal_cards = bundle;
    run().hat_cost = 0;
    run().turns = 1;
    round_start();
    play({"A", "||"});
    ASSERT_FALSE(run().hats.empty());
    EXPECT_EQ(run().hats.back()->key, goal);
  }
  static CardDataPtr fruit(const std::string& key) {
    auto card = std::make_shared<CardData>();
    card->key = key;
    card->types = {"t_fruit"};
    return card;
  }
};

TEST_F(GoalHatsTest, H003PaysTheDecksFruitAndThenEachFruitOfItsBundleOnce) {
  round_setup(cards_join({set_of("A"), {{"F", {"t_fruit"}}, {"B"}}}), {});
  const CardList bundle = {fruit("G"), fruit("G")};
  round_win("h003", bundle);
  EXPECT_EQ(cards_[2]->sources.get("h003"), 2);
  EXPECT_FALSE(cards_[3]->sources.has("h003"));
  EXPECT_FALSE(cards_[0]->sources.has("h003"));
  for (const CardDataPtr& card : bundle) {
    EXPECT_EQ(card->sources.get("h003"), 2);
    EXPECT_EQ(card->money_payout, 2);
  }
  ASSERT_GE(run().deck.size(), 2u);
  EXPECT_EQ(run().deck.back(), bundle[1]);
}

TEST_F(GoalHatsTest, H019sOwnDogsJoinBeforeItsBundlesDogs) {
  round_setup(cards_join({set_of("A")}), {});
  const CardList bundle = {CardData::from_key("c046"), CardData::from_key("c046")};
  ASSERT_TRUE(bundle[0] && bundle[1]);
  round_win("h019", bundle);
  const CardList& deck = run().deck;
  ASSERT_EQ(deck.size(), 2u + 2u * static_cast<std::size_t>(run().cards_per_match) + 2u);
  // The set matched, then the hat's four dogs, then the bundle's two.
  for (std::size_t i = 2; i < deck.size(); ++i) EXPECT_EQ(deck[i]->key, "c046") << i;
  EXPECT_EQ(deck[deck.size() - 2], bundle[0]);
  EXPECT_EQ(deck[deck.size() - 1], bundle[1]);
  for (std::size_t i = 2; i < deck.size() - 2; ++i) {
    EXPECT_NE(deck[i], bundle[0]);
    EXPECT_NE(deck[i], bundle[1]);
  }
}

TEST_F(RunHatsTest, H034ShowsEveryDealtCardBrieflyAndAddsATurnAtTheEnd) {
  round_setup(cards_join({set_of("A"), set_of("B")}), {"h034"});
  run().turns = 1;
  round_start();
  EXPECT_EQ(room().total_reveals, 4);
  EXPECT_EQ(room().match_number, 0);  // one card at a time: nothing matches
  for (const CardDataPtr& card : cards_) EXPECT_FALSE(card->revealed);
  play({"A/B", "|"});
  EXPECT_EQ(run().turns, 2);
  EXPECT_EQ(triggers("h034"), 0);
}

TEST_F(RunHatsTest, RoundStartHatsUseWhatTheShopLeft) {
  struct Case {
    const char* name;
    std::int64_t counter;  // h041: the snacks as the shop visit began
    Money snacks;          // the snacks now
    std::vector<Money> collected;
    std::int64_t counter_after;
  };
  const Case cases[] = {{"spent_20", 50, 30, {20}, 50},
                        {"gained_since", 30, 40, {}, 0},
                        {"spent_nothing", 30, 30, {}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_.reset();
    hat_journal_.clear();
    run().deck.clear();
    run().hats.clear();
    cards_.clear();
    round_setup(cards_join({set_of("A")}), {"h041"});
    hats_.back()->counter = c.counter;
    run().cat_snacks = c.snacks;
    round_start();
    EXPECT_EQ(collected("h041"), c.collected);
    EXPECT_EQ(triggers("h041"), c.collected.empty() ? 0 : 1);
    EXPECT_EQ(hats_.back()->counter, c.counter_after);
  }
}

TEST_F(RunHatsTest, H060IdentifiesTheCardsTakenInTheShopOnce) {
  round_setup(cards_join({set_of("A"), set_of("B")}), {"h060"});
  hats_.front()->card_keys_stored = {"A"};
  round_start();
  EXPECT_TRUE(cards_[0]->identified);
  EXPECT_TRUE(cards_[1]->identified);
  EXPECT_FALSE(cards_[2]->identified);
  EXPECT_TRUE(hats_.front()->card_keys_stored.empty());
  EXPECT_EQ(triggers("h060"), 1);
}

TEST_F(RunHatsTest, H060sStoredKeysThatNameNoCardIdentifyNothing) {
  round_setup(cards_join({set_of("A"), set_of("B")}), {"h060"});
  hats_.front()->card_keys_stored = {"c_gone", "Z"};
  round_start();
  for (const CardDataPtr& card : cards_) EXPECT_FALSE(card->identified) << card->key;
  EXPECT_TRUE(hats_.front()->card_keys_stored.empty());
}

}  // namespace
