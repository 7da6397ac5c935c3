// The hats that unlock by what the run's deck holds as a round starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/hats/unlock_events.h"
#include "support/content_fixture.h"

namespace {

using HatDeckUnlocksTest = ContentTest;

// Builds a card directly, without a registered definition, so any key will do. Only the key,
// rarity and payout are set.
CardDataPtr card(const std::string& key, Rarity rarity = Rarity::COMMON, Money payout = 1) {
  auto made = std::make_shared<CardData>();
  made->key = key;
  made->rarity = rarity;
  made->money_payout = payout;
  return made;
}

TEST_F(HatDeckUnlocksTest, EachAsksTheDeckAsARoundStartsAndOnlyThen) {
  struct Case {
    const char* hat;
    std::function<void(CardList&, bool enough)> fill;  // one short of the condition, or enough
  };
  // With three cards to a set, the four sets' worth that h039 asks for comes to 12 cards.
  run.set_size = 3;
  const Case cases[] = {
      {"h039",  // 4 sets' worth of uncommon or rare cards
       [](CardList& deck, bool enough) {
         // Even steps add an uncommon card and odd ones a rare card, 6 and 5, so both rarities
         // have to count towards the same total. The twelfth card decides: uncommon makes 12,
         // common leaves 11.
         for (int i = 0; i < 11; ++i)
           deck.push_back(card("c990", i % 2 ? Rarity::RARE : Rarity::UNCOMMON));
         deck.push_back(card("c991", enough ? Rarity::UNCOMMON : Rarity::COMMON));
       }},
      {"h056",  // 12 cards of payout 2 or less
       [](CardList& deck, bool enough) {
         // The payouts run 0, 1, 2 and repeat, so all 11 qualify. The last card sits on the limit:
         // 2 still counts, 3 does not.
         for (int i = 0; i < 11; ++i) deck.push_back(card("c990", Rarity::COMMON, i % 3));
         deck.push_back(card("c991", Rarity::COMMON, enough ? 2 : 3));
       }},
      {"h074",  // all four of its cards
       [](CardList& deck, bool enough) {
         // Both decks hold four cards. The short one has c113 twice and no c114, so counting
         // matching cards without looking at which ones they are would wrongly pass.
         for (const char* key : {"c106", "c112", "c113"}) deck.push_back(card(key));
         deck.push_back(card(enough ? "c114" : "c113"));
       }},
      {"h081",  // 32 cards
       [](CardList& deck, bool enough) {
         for (int i = 0; i < (enough ? 32 : 31); ++i) deck.push_back(card("c990"));
       }},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<HatData> hat = HatRegistry::factories().at(c.hat)();
    ASSERT_NE(hat, nullptr) << c.hat;
    HatData& asked = *hat;
    // The fills only append, so the deck is emptied before each one. Otherwise h081's second deck
    // would hold 31 + 32 = 63 cards and no longer test the limit.
    run.deck.clear();
    c.fill(run.deck, false);
    EXPECT_FALSE(asked.condition_unlock_event(UnlockEvent::ROUND_START, nullptr, nullptr)) << c.hat;
    run.deck.clear();
    c.fill(run.deck, true);
    EXPECT_TRUE(asked.condition_unlock_event(UnlockEvent::ROUND_START, nullptr, nullptr)) << c.hat;
    // The deck still meets the condition here, so a refusal can only come from the event.
    for (const UnlockEvent event : unlock_events_but(UnlockEvent::ROUND_START)) {
      EXPECT_FALSE(asked.condition_unlock_event(event, nullptr, nullptr))
          << c.hat << " " << static_cast<int>(event);
    }
  }
}

}  // namespace
