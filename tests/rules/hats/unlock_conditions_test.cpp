// The tests behind the hats' unlock conditions: statistics with their progress texts, the
// run's deck at a round's start, and the round's matches.
#include "rules/hats/unlock_conditions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/content/card_data.h"
#include "rules/content/content_services.h"
#include "rules/content/definition_registry.h"
#include "rules/content/hat_data.h"
#include "rules/content/match_data.h"
#include "rules/hats/unlock_events.h"

namespace {

// Checks the conditions that unlock hats, first as plain functions over statistics, decks and
// matches, then through hats built by the registry. This profile supplies the statistics from a
// map that a test fills by hand. The pure condition tests pass it in directly, while the hat tests
// install it as the content profile, which the hats read when asked about an event or their
// progress text. Decks and rounds are built from the small card and match makers below, without a
// match room.
class StatProfile : public ContentProfile {
 public:
  std::int64_t stat_get(const std::string& bucket, const std::string& key) const override {
    // The -1 lies below every threshold used here, so a condition that read another bucket would
    // fail its test instead of passing by chance.
    if (bucket != "TOTAL") return -1;  // a condition never reads one cat's bucket
    const auto found = stats.find(key);
    // A statistic that was not recorded reads as 0, which is what the progress texts show for a
    // new player.
    return found == stats.end() ? 0 : found->second;
  }
  std::map<std::string, std::int64_t> stats;
};

// Each call makes a separate card, so two cards of one key are still two objects and can differ in
// their state.
CardDataPtr card(const std::string& key, std::vector<std::string> types = {},
                 Rarity rarity = Rarity::COMMON, Money payout = 0) {
  auto made = std::make_shared<CardData>();
  made->key = key;
  made->types = std::move(types);
  made->rarity = rarity;
  made->money_payout = payout;
  return made;
}

// Fills in only the cards; a test that needs money or a multiplier sets it on the returned match.
std::shared_ptr<MatchData> match_of(CardList cards) {
  auto match = std::make_shared<MatchData>();
  match->card_data_list = std::move(cards);
  return match;
}

// A match of one key, two cards.
std::shared_ptr<MatchData> pair_of(const std::string& key, std::vector<std::string> types = {}) {
  return match_of({card(key, types), card(key, types)});
}

TEST(StatUnlockTest, MetOnlyAtItsEventOnceTheTotalReachesTheValue) {
  // The four values are the event, the statistic's key, the total needed and the form of the
  // progress text.
  constexpr StatUnlock unlock{UnlockEvent::ROUND_END, "rounds_won", 15, StatForm::PLAIN};
  StatProfile profile;
  EXPECT_FALSE(unlock.met(UnlockEvent::ROUND_END, profile));  // absent counts as 0
  profile.stats["rounds_won"] = 14;
  // One short of the total, then exactly the total: the comparison includes the value itself.
  EXPECT_FALSE(unlock.met(UnlockEvent::ROUND_END, profile));
  profile.stats["rounds_won"] = 15;
  EXPECT_TRUE(unlock.met(UnlockEvent::ROUND_END, profile));
  // The total is still 15 here, so only the wrong event can make these fail.
  EXPECT_FALSE(unlock.met(UnlockEvent::ROUND_START, profile));
  EXPECT_FALSE(unlock.met(UnlockEvent::SHOP_END, profile));
}

TEST(StatUnlockTest, ProgressWritesTheTotalPlainOrGrouped) {
  struct Case {
    StatForm form;
    std::int64_t value;
    bool present;
    const char* text;
  };
  // An absent statistic gives 0 in both forms, and 999 is the longest number that gets no
  // separator.
  for (const Case& row :
       {Case{StatForm::PLAIN, 0, false, "0"}, Case{StatForm::GROUPED, 0, false, "0"},
        Case{StatForm::PLAIN, 1234567, true, "1234567"},
        Case{StatForm::GROUPED, 1234567, true, "1,234,567"},
        Case{StatForm::GROUPED, 999, true, "999"}}) {
    StatProfile profile;
    if (row.present) profile.stats["money_earned"] = row.value;
    // The threshold of 500000 has no part in the text: 1234567 is well past it and is still
    // written in full.
    const StatUnlock unlock{UnlockEvent::ROUND_END, "money_earned", 500000, row.form};
    EXPECT_EQ(unlock.progress(profile), row.text) << row.value;
  }
}

// The hats that wait for a statistic ask the installed profile.
TEST(StatUnlockTest, TheShopHatsUnlockByTheirStatistics) {
  StatProfile profile;
  // The profile is declared first and so is destroyed after the install that was given its
  // address. Keep this order in each test that installs one.
  ContentServiceInstall<ContentProfile> profile_install(&profile);
  const auto packs = HatRegistry::factories().at("h038")();
  const auto snacks = HatRegistry::factories().at("h041")();
  ASSERT_NE(packs, nullptr);
  ASSERT_NE(snacks, nullptr);
  // Each total is one short of its hat's threshold, so the right event alone must not be enough.
  profile.stats = {{"booster_purchase_count", 9}, {"cat_snack_spent", 4999}};
  EXPECT_FALSE(packs->condition_unlock_event(UnlockEvent::SHOP_BOOSTER_PURCHASE, nullptr, nullptr));
  EXPECT_FALSE(snacks->condition_unlock_event(UnlockEvent::SHOP_END, nullptr, nullptr));
  EXPECT_EQ(packs->unlock_progress_str(), "9");
  EXPECT_EQ(snacks->unlock_progress_str(), "4,999");
  // Assigning the map replaces all of its entries, so nothing remains from the step before.
  profile.stats = {{"booster_purchase_count", 10}, {"cat_snack_spent", 5000}};
  EXPECT_TRUE(packs->condition_unlock_event(UnlockEvent::SHOP_BOOSTER_PURCHASE, nullptr, nullptr));
  // Both totals are now reached, and each hat must still ignore the other hat's event.
  EXPECT_FALSE(packs->condition_unlock_event(UnlockEvent::SHOP_END, nullptr, nullptr));
  EXPECT_TRUE(snacks->condition_unlock_event(UnlockEvent::SHOP_END, nullptr, nullptr));
  EXPECT_FALSE(
      snacks->condition_unlock_event(UnlockEvent::SHOP_BOOSTER_PURCHASE, nullptr, nullptr));
  // The totals stay reached during both loops, so a hat that forgot to check the event would show
  // up here.
  for (const UnlockEvent event : unlock_events_but(UnlockEvent::SHOP_BOOSTER_PURCHASE)) {
    EXPECT_FALSE(packs->condition_unlock_event(event, nullptr, nullptr)) << static_cast<int>(event);
  }
  for (const UnlockEvent event : unlock_events_but(UnlockEvent::SHOP_END)) {
    EXPECT_FALSE(snacks->condition_unlock_event(event, nullptr, nullptr))
        << static_cast<int>(event);
  }
}

TEST(DeckConditionTest, CountsRarityPayoutAndKeys) {
  const CardList deck = {
      card("c001", {}, Rarity::COMMON, 2), card("c002", {}, Rarity::UNCOMMON, 3),
      card("c003", {}, Rarity::RARE, 0),   card("c004", {}, Rarity::EXOTIC, 1),
      card("c005", {}, Rarity::TRASH, 5),  card("c002", {}, Rarity::UNCOMMON, 2)};
  // Cards are counted, not keys: both c002 cards and c003 make 3.
  EXPECT_EQ(deck_uncommon_or_rare_count(deck), 3);  // neither exotic nor trash counts
  // The payouts are 2, 3, 0, 1, 5 and 2; all but the 3 and the 5 are at most 2, which leaves 4.
  // The two c002 cards are judged one by one, since their payouts differ.
  EXPECT_EQ(deck_payout_at_most_count(deck, 2), 4);
  EXPECT_EQ(deck_payout_at_most_count({}, 2), 0);
  EXPECT_TRUE(deck_holds_all(deck, {"c001", "c002", "c005"}));
  // One missing key is enough to fail, even though c001 is in the deck.
  EXPECT_FALSE(deck_holds_all(deck, {"c001", "c006"}));
  // An empty list of keys asks for nothing, so any deck holds it.
  EXPECT_TRUE(deck_holds_all(deck, {}));
}

TEST(MatchConditionTest, KeysAndTypesOverTheRound) {
  // Four matches of two cards each, with c084 matched twice, so that counts of cards, matches and
  // keys come out different.
  const std::vector<std::shared_ptr<MatchData>> round = {
      pair_of("c011", {"t_furniture"}), pair_of("c084", {"t_trinket"}), pair_of("c090", {"t_hero"}),
      pair_of("c084", {"t_trinket"})};
  EXPECT_TRUE(matches_hold_key(round, "c090"));
  EXPECT_FALSE(matches_hold_key(round, "c133"));
  EXPECT_TRUE(matches_hold_type(round, "t_hero"));
  EXPECT_FALSE(matches_hold_type(round, "t_monster"));
  // This counts cards, two matches of two making 4, while the type count below counts matches and
  // gives 2 for the same pairs.
  EXPECT_EQ(matched_key_count(round, "c084"), 4);
  EXPECT_EQ(matched_distinct_keys(round), 3);
  EXPECT_EQ(matches_of_type_count(round, "t_trinket"), 2);
  // The number is the cards in one match: four c084 cards at two each make two matches.
  EXPECT_TRUE(some_key_matched_twice(round, 2));
  // With sets of four, four cards of a key are one set.
  EXPECT_FALSE(some_key_matched_twice(round, 4));
  // The first three matches hold only one pair of c084, so no key has been matched a second time
  // yet.
  EXPECT_FALSE(some_key_matched_twice(MatchSpan(round).first(3), 2));
  // A round without matches must give zero and false, not read a last match that is not there.
  EXPECT_EQ(matched_distinct_keys({}), 0);
  EXPECT_FALSE(some_key_matched_twice({}, 2));
}

TEST(MatchConditionTest, TheLastTwoMatches) {
  const auto shower = pair_of("c071", {"t_sky"});
  const auto house = pair_of("c150", {"t_structure"});
  const auto apple = pair_of("c001", {"t_fruit"});
  using Round = std::vector<std::shared_ptr<MatchData>>;
  EXPECT_FALSE(last_two_share_key(Round{apple}));  // the round's first match
  // The earlier shower does not matter, because only the final two matches are compared.
  EXPECT_TRUE(last_two_share_key(Round{shower, apple, apple}));
  // Apple was matched twice, but not in a row.
  EXPECT_FALSE(last_two_share_key(Round{apple, shower, apple}));
  EXPECT_TRUE(last_two_key_and_type(Round{shower, house}, "c071", "t_structure"));
  // The key and the type may come in either order, here the house first and the shower after it.
  EXPECT_TRUE(last_two_key_and_type(Round{apple, house, shower}, "c071", "t_structure"));
  // The house is third from the end, so the apple between them breaks the pair.
  EXPECT_FALSE(last_two_key_and_type(Round{house, apple, shower}, "c071", "t_structure"));
  // A single match cannot supply both halves.
  EXPECT_FALSE(last_two_key_and_type(Round{shower}, "c071", "t_structure"));
  // A match still ahead has no cards and shares no key.
  EXPECT_FALSE(
      last_two_share_key(Round{std::make_shared<MatchData>(), std::make_shared<MatchData>()}));
}

TEST(MatchConditionTest, EveryCardOfTheLastMatch) {
  auto burning = card("c122", {"t_monster"});
  // Lighting this card is the only difference between it and the cold one, which has the same key
  // and type.
  burning->ignite(2);
  auto cold = card("c122", {"t_monster"});
  using Round = std::vector<std::shared_ptr<MatchData>>;
  // The same card is listed twice, which is enough here because the condition looks at the state
  // of each entry.
  EXPECT_TRUE(last_all_ignited_of_type(Round{match_of({burning, burning})}, "t_monster"));
  // One cold card spoils the match: all of its cards must burn, not just some.
  EXPECT_FALSE(last_all_ignited_of_type(Round{match_of({burning, cold})}, "t_monster"));
  // The card burns but has the wrong type, so burning alone does not meet the condition.
  EXPECT_FALSE(last_all_ignited_of_type(Round{match_of({burning})}, "t_hero"));
  EXPECT_FALSE(last_all_ignited_of_type(Round{}, "t_monster"));
  auto known = card("c077");
  known->identified = true;
  auto unknown = card("c077");
  // The earlier pair of c001 is not identified and does no harm, since only the last match is
  // judged.
  EXPECT_TRUE(last_all_identified_key(Round{pair_of("c001"), match_of({known, known})}, "c077"));
  EXPECT_FALSE(last_all_identified_key(Round{match_of({known, unknown})}, "c077"));
  // The same identified pair no longer counts once another match has followed it.
  EXPECT_FALSE(last_all_identified_key(Round{match_of({known, known}), pair_of("c001")}, "c077"));
}

TEST(MatchConditionTest, AMatchsWorthIsItsRecordedMoney) {
  auto rich = pair_of("c116");
  // Exactly 1000 must meet a worth of 1000, and the poor match stays one below it.
  rich->money = 1000;
  auto poor = pair_of("c001");
  poor->money = 999;
  // If the multiplier counted, 999 times 5 would be 4995 and the second check below would wrongly
  // hold.
  poor->multiplier = 5;  // the multiplier does not count
  using Round = std::vector<std::shared_ptr<MatchData>>;
  // The rich match is enough by itself; the other matches of the round may be worth less.
  EXPECT_TRUE(some_match_worth(Round{poor, rich}, 1000));
  EXPECT_FALSE(some_match_worth(Round{poor}, 1000));
}

}  // namespace

namespace {

// The hats whose condition is a statistic reached at the end of a round, and the cat's pet.
TEST(StatUnlockTest, TheRoundEndHatsUnlockByTheirStatisticsAndTheCandyBowlerByAPet) {
  struct Case {
    const char* hat;
    const char* stat;
    std::int64_t at_least;
    const char* progress_below;  // the progress text one short of it
  };
  const Case cases[] = {
      {"h012", "match_animal_count", 100, "99"},   {"h016", "rounds_won", 15, "14"},
      {"h031", "match_dog_count", 100, "99"},      {"h048", "money_earned", 500000, "499,999"},
      {"h095", "match_transport_count", 50, "49"},
  };
  StatProfile profile;
  ContentServiceInstall<ContentProfile> profile_install(&profile);
  for (const Case& c : cases) {
    const auto hat = HatRegistry::factories().at(c.hat)();
    ASSERT_NE(hat, nullptr) << c.hat;
    // One below the threshold must fail at the right event, and the text must show that total,
    // grouped only for money_earned.
    profile.stats = {{c.stat, c.at_least - 1}};
    EXPECT_FALSE(hat->condition_unlock_event(UnlockEvent::ROUND_END, nullptr, nullptr)) << c.hat;
    EXPECT_EQ(hat->unlock_progress_str(), c.progress_below) << c.hat;
    profile.stats = {{c.stat, c.at_least}};
    EXPECT_TRUE(hat->condition_unlock_event(UnlockEvent::ROUND_END, nullptr, nullptr)) << c.hat;
    // The statistic is left at its threshold, so the event is the only reason to refuse.
    for (const UnlockEvent event : unlock_events_but(UnlockEvent::ROUND_END)) {
      EXPECT_FALSE(hat->condition_unlock_event(event, nullptr, nullptr))
          << c.hat << " " << static_cast<int>(event);
    }
  }
  // No statistic is set for h004; the event of petting the cat is its whole condition.
  const auto bowler = HatRegistry::factories().at("h004")();
  EXPECT_TRUE(bowler->condition_unlock_event(UnlockEvent::CAT_PET, nullptr, nullptr));
  EXPECT_FALSE(bowler->condition_unlock_event(UnlockEvent::ROUND_END, nullptr, nullptr));
  for (const UnlockEvent event : unlock_events_but(UnlockEvent::CAT_PET)) {
    EXPECT_FALSE(bowler->condition_unlock_event(event, nullptr, nullptr))
        << static_cast<int>(event);
  }
}

}  // namespace

namespace {

// The seven locked texts that show how far the player has come: the statistic the condition
// compares, 0 while the profile lacks it, plain or with thousands separators.
TEST(StatUnlockTest, EachProgressTextShowsItsStatisticInItsForm) {
  struct Case {
    const char* hat;
    const char* stat;
    std::int64_t value;
    const char* text;
  };
  // The totals are chosen without regard to the thresholds. h012 unlocks at 100 yet shows 1234, so
  // the text is not capped, and 1000 against 5,000 tells the plain form from the grouped one.
  const Case cases[] = {
      {"h012", "match_animal_count", 1234, "1234"},
      {"h016", "rounds_won", 7, "7"},
      {"h031", "match_dog_count", 1000, "1000"},
      {"h038", "booster_purchase_count", 12345, "12345"},
      {"h041", "cat_snack_spent", 5000, "5,000"},
      {"h048", "money_earned", 500000, "500,000"},
      {"h095", "match_transport_count", 49, "49"},
  };
  StatProfile profile;
  ContentServiceInstall<ContentProfile> profile_install(&profile);
  for (const Case& c : cases) {
    const auto hat = HatRegistry::factories().at(c.hat)();
    ASSERT_NE(hat, nullptr) << c.hat;
    // Clears what the previous row stored, so that the text is read from a profile with no
    // statistics at all.
    profile.stats.clear();
    EXPECT_EQ(hat->unlock_progress_str(), "0") << c.hat;
    // Another statistic does not count for it.
    profile.stats = {{"rounds_lost", 99}};
    // The profile is no longer empty, but a hat must still show 0 until its own key is present.
    EXPECT_EQ(hat->unlock_progress_str(), "0") << c.hat;
    profile.stats = {{c.stat, c.value}};
    EXPECT_EQ(hat->unlock_progress_str(), c.text) << c.hat;
  }
}

}  // namespace
