// Match records: coins that follow their cards, promised bonuses, and the multiplier.
#include <gtest/gtest.h>

#include "engine/io/json.h"
#include "rules/content/match_data.h"
#include "support/content_fixture.h"

namespace {

// Replaces the settings service with one whose English name depends on the key alone: c990 has a
// name, all other keys give an empty string.
class EnglishNames : public ContentSettings {
 public:
  std::string english_card_name(const std::string& key) const override {
    return key == "c990" ? "Test Fruit" : "";
  }
};

class MatchDataTest : public ContentTest {
 protected:
  // Handlers write every signal to events in the order it arrives, so a test can compare the exact
  // sequence. Registering c990 with 2 is what makes a fresh pair worth 4 in the tests below.
  MatchDataTest() {
    card_def_add("c990", 2);
    match.updated.connect([this] { events.push_back("updated"); });
    match.multi_add.connect([this](int add) { events.push_back("multi " + std::to_string(add)); });
    match.money_bonus_added.connect(
        [this](Money add) { events.push_back("bonus " + std::to_string(add)); });
  }
  CardList pair() { return {CardData::from_key("c990"), CardData::from_key("c990")}; }

  MatchData match;
  std::vector<std::string> events;
};

TEST_F(MatchDataTest, APromiseThatCancelsOutLeavesNothingPending) {
  // The record holds no cards yet, so the signal announces the amount for two cards: 3 each
  // becomes "bonus 6".
  match.money_bonus_add_to_each_card(3, "c034");
  match.money_bonus_add_to_each_card(-3, "c034");
  EXPECT_EQ(match.money_add_pending, 0);
  // A source whose promises sum to zero must leave the book as well; otherwise the cards would
  // inherit an empty entry for c034.
  EXPECT_TRUE(match.sources_money_pending.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"bonus 6", "updated", "bonus -6", "updated"}));
  match.cards_add(pair());
  for (const auto& card : match.card_data_list) EXPECT_TRUE(card->sources_bonus.empty());
}

TEST_F(MatchDataTest, PromisedBonusesReachEachCardInTheBooksOrder) {
  match.money_bonus_add_to_each_card(5, "c034");
  match.money_bonus_add_to_each_card(1, "h010");
  // Drops the signals of the two promises, so that the next check sees only what cards_add does.
  events.clear();
  match.cards_add(pair());
  EXPECT_TRUE(events.empty());  // cards_add emits nothing itself
  for (const auto& card : match.card_data_list) {
    EXPECT_EQ(card->money_bonus, 6);
    // The amounts per source must survive the hand-over, not just their sum of 6.
    EXPECT_EQ(card->sources_bonus.entries(),
              (std::vector<MoneyBook::Entry>{{"c034", 5}, {"h010", 1}}));
  }
  EXPECT_EQ(match.money_add_pending, 0);
  EXPECT_TRUE(match.sources_money_pending.empty());
  // With cards, a bonus goes straight to them.
  match.money_bonus_add_to_each_card(2, "c035");
  // 6 from the promises plus 2 given directly.
  EXPECT_EQ(match.card_data_list[1]->money_bonus, 8);
  EXPECT_TRUE(match.sources_money_pending.empty());
}

TEST_F(MatchDataTest, MoneyFollowsLaterChangesOfItsCards) {
  match.cards_add(pair());
  // Following connects the record to its cards and cards_updated takes the first sum, 2 + 2. The
  // later payout of 3 then reaches money without another call on the record.
  match.cards_follow();
  match.cards_updated();
  EXPECT_EQ(match.money, 4);
  match.card_data_list[0]->money_payout_add(3, "c008");
  EXPECT_EQ(match.money, 7);
}

TEST_F(MatchDataTest, CardsOutliveTheirRecordSafely) {
  CardList cards = pair();
  {
    MatchData record;
    record.cards_add(cards);
    record.cards_follow();
    EXPECT_EQ(cards[0]->updated.connection_count(), 1u);
  }
  // A handler left connected would run on a destroyed record at the next change of the card.
  EXPECT_EQ(cards[0]->updated.connection_count(), 0u);
  cards[0]->money_bonus_add(1, "c010");  // no record left to hear it
  EXPECT_EQ(cards[0]->money(), 3);
}

TEST_F(MatchDataTest, AFixedMultiplierIgnoresLaterAdditions) {
  match.multiplier_add(3, "MULTI_BAR_SOURCE");
  match.multiplier_add(2, "c040");
  EXPECT_EQ(match.multiplier, 5);
  match.multiplier_fixed_set(1, "c045");
  EXPECT_EQ(match.multiplier, 1);
  // Fixing the multiplier at 1 leaves no source in the book, while fixing it at 3 further down
  // records c045 with 3.
  EXPECT_TRUE(match.sources_multiplier.empty());
  match.multiplier_add(4, "MULTI_BAR_SOURCE");
  EXPECT_EQ(match.multiplier, 1);
  // The last "updated" belongs to multiplier_fixed_set; the addition of 4 after it emits nothing.
  EXPECT_EQ(events,
            (std::vector<std::string>{"updated", "multi 3", "updated", "multi 2", "updated"}));
  match.multiplier_fixed_set(3, "c045");
  EXPECT_EQ(match.sources_multiplier.entries(), (std::vector<MoneyBook::Entry>{{"c045", 3}}));
}

TEST_F(MatchDataTest, TheUsageViewNamesTheFirstCardInEnglish) {
  // Declared before install, so it is destroyed after it and outlives the service that takes its
  // address.
  EnglishNames names;
  ContentServiceInstall<ContentSettings> install(&names);
  EXPECT_EQ(match.to_analytics_view(),
            engine::Json::parse(R"({"card_name": "", "money": 0, "multi": 0})"));
  match.cards_add(pair());
  match.cards_updated();
  match.multiplier_add(2, "MULTI_BAR_SOURCE");
  EXPECT_EQ(match.to_analytics_view(),
            engine::Json::parse(R"({"card_name": "Test Fruit", "money": 4, "multi": 2})"));
}

}  // namespace
