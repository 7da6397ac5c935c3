// Card unlock conditions and progress texts: the shared tests over the profile's totals,
// discovery and the run's deck, and the cards that ask them at their events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "rules/cards/unlock_conditions.h"
#include "rules/profile/content_profile_link.h"
#include "rules/profile/player_profile.h"
#include "support/content_fixture.h"

namespace {

using CardUnlockConditionsTest = ContentTest;
namespace uc = unlock_conditions;

// Fills the fixture's profile and run, then compares what the shared unlock tests and the
// registered cards answer. One helper asks a card's prototype whether its unlock condition holds
// at an event, the other reads its progress text; both use the looked-up prototype directly, so
// the key must be registered. The cards read the current totals, discovery and deck at each call,
// so a test may change them between two questions without any refresh. Goals are mostly checked at
// the exact value and one below it.
bool asks(const std::string& key, UnlockEvent event) {
  return game_data().card_defs.get(key)->condition_unlock_event(event, nullptr, nullptr);
}

std::string progress(const std::string& key) {
  return game_data().card_defs.get(key)->unlock_progress_str();
}

// Builds a bare card outside the registry, with nothing but its types set, which is what the deck
// conditions count. An empty list is allowed and gives a card that only counts towards the size of
// the deck.
CardDataPtr card_of_types(std::vector<std::string> types) {
  auto card = std::make_shared<CardData>();
  card->types = std::move(types);
  return card;
}

TEST_F(CardUnlockConditionsTest, TotalsReachTheirGoalAndShowPlainOrGrouped) {
  // One below the goal, then exactly on it: reaching a total means at least, not more than.
  profile.totals["money_earned"] = 999999;
  EXPECT_FALSE(uc::stat_reached(uc::MONEY_EARNED, 1000000));
  profile.totals["money_earned"] = 1000000;
  EXPECT_TRUE(uc::stat_reached(uc::MONEY_EARNED, 1000000));
  EXPECT_EQ(uc::stat_full(uc::MONEY_EARNED), "1,000,000");
  EXPECT_EQ(uc::stat_plain(uc::MONEY_EARNED), "1000000");
  // An absent total is 0.
  EXPECT_EQ(uc::stat_plain(uc::IGNITE_COUNT), "0");
  // A goal of 0 holds even for a total that was never written, since 0 is at least 0.
  EXPECT_TRUE(uc::stat_reached(uc::IGNITE_COUNT, 0));
}

TEST_F(CardUnlockConditionsTest, ATypeIsDiscoveredOnceEveryRegisteredCardOfItIs) {
  card_def_add("c991", 1, Rarity::COMMON, {"t_animal"});
  card_def_add("c992", 1, Rarity::COMMON, {"t_fruit"});
  // Discovers every registered animal, c991 among them, so the result does not depend on which
  // animals the game itself defines.
  for (const auto& entry : game_data().card_defs) {
    const auto& types = entry.prototype->types;
    if (std::find(types.begin(), types.end(), "t_animal") != types.end()) {
      profile.discovery.insert(entry.key);
    }
  }
  EXPECT_TRUE(uc::type_all_discovered("t_animal"));
  // Forgetting a single card of the type is enough to undo the condition.
  profile.discovery.erase("c991");
  EXPECT_FALSE(uc::type_all_discovered("t_animal"));
  // Cards of other types do not matter.
  EXPECT_FALSE(profile.discovery.contains("c992"));
}

TEST_F(CardUnlockConditionsTest, TheDeckIsCountedInSetsOfTheRunsSetSize) {
  // Each of these cards has two types and counts for both. With the plain hero below, the deck
  // holds four cards, four heroes and three monsters. In sets of two that is two sets of cards,
  // two of heroes and only one of monsters.
  for (int i = 0; i < 3; ++i) run.deck.push_back(card_of_types({"t_hero", "t_monster"}));
  run.deck.push_back(card_of_types({"t_hero"}));
  EXPECT_TRUE(uc::deck_holds_sets(2));
  EXPECT_FALSE(uc::deck_holds_sets(3));
  EXPECT_TRUE(uc::deck_holds_type_sets("t_hero", 2));
  EXPECT_FALSE(uc::deck_holds_type_sets("t_monster", 2));  // three of four
  // The set size is read when the question is asked: two sets of three need six heroes, and the
  // deck still has four.
  run.set_size = 3;
  EXPECT_FALSE(uc::deck_holds_type_sets("t_hero", 2));
}

TEST_F(CardUnlockConditionsTest, CardsAskOnlyAtTheirEvents) {
  // Both goals are exactly met here, so a refusal below can only come from the event.
  profile.rounds_won = 15;
  profile.totals["reveal_structure_count"] = 100;
  EXPECT_TRUE(asks("c139", UnlockEvent::ROUND_END));
  EXPECT_FALSE(asks("c139", UnlockEvent::RUN_WIN));
  EXPECT_TRUE(asks("c134", UnlockEvent::ROUND_END));
  EXPECT_FALSE(asks("c134", UnlockEvent::MATCH));
  profile.rounds_won = 14;
  profile.totals["reveal_structure_count"] = 99;
  EXPECT_FALSE(asks("c139", UnlockEvent::ROUND_END));
  EXPECT_FALSE(asks("c134", UnlockEvent::ROUND_END));

  // The circus tent waits for every animal, asked as cards join in the shop and at round ends.
  EXPECT_FALSE(asks("c131", UnlockEvent::ROUND_END));
  // Discovers the whole catalogue, which includes every animal.
  for (const auto& entry : game_data().card_defs) profile.discovery.insert(entry.key);
  EXPECT_TRUE(asks("c131", UnlockEvent::ROUND_END));
  EXPECT_TRUE(asks("c131", UnlockEvent::SHOP_CARDS_ADD));
  EXPECT_FALSE(asks("c131", UnlockEvent::SHOP_PAINT_ADD));

  // The squire wants two sets of heroes and two of monsters in a won run's deck.
  for (int i = 0; i < 4; ++i) run.deck.push_back(card_of_types({"t_hero"}));
  // Three monsters make one full set of two and a half set, so the squire still refuses although
  // the heroes suffice.
  for (int i = 0; i < 3; ++i) run.deck.push_back(card_of_types({"t_monster"}));
  EXPECT_FALSE(asks("c120", UnlockEvent::RUN_WIN));
  // The card of both types brings the monsters to four, which completes their second set.
  run.deck.push_back(card_of_types({"t_monster", "t_hero"}));
  EXPECT_TRUE(asks("c120", UnlockEvent::RUN_WIN));
  EXPECT_FALSE(asks("c120", UnlockEvent::ROUND_END));
}

// Each progress text shows the total behind its card's unlock, in its form.
TEST_F(CardUnlockConditionsTest, ProgressTextsShowTheirTotal) {
  // Every statistic gets a value of its own, so a card that reads the wrong one shows a wrong
  // number instead of passing by chance.
  profile.rounds_won = 1501;
  profile.totals = {{"highest_multi", 1502},          {"ignite_count", 1503},
                    {"reveal_count", 1504},           {"money_earned", 1505},
                    {"reveal_structure_count", 1506}, {"match_fruit_count", 1507},
                    {"match_produce_count", 1508},    {"boosters_purchased", 1509}};
  // Expected text first, then the cards that show it. The reveal count stands in two rows, as some
  // cards group its digits and others do not. The last row holds cards without a progress text,
  // among them c120 and c131, which do have a condition.
  const std::vector<std::pair<std::string, std::vector<std::string>>> shown = {
      {"1501", {"c139", "c021", "c047", "c091"}},
      {"1502", {"c022", "c023", "c040", "c060", "c123", "c124"}},
      {"1503", {"c095", "c031", "c034", "c055", "c092"}},
      {"1504", {"c079", "c097"}},
      {"1,504", {"c033", "c066", "c098", "c099", "c100"}},
      {"1,505", {"c075", "c135", "c068", "c056", "c074", "c076", "c133"}},
      {"1506", {"c134"}},
      {"1507", {"c025"}},
      {"1508", {"c136"}},
      {"1509", {"c132"}},
      {"", {"c077", "c109", "c130", "c131", "c070", "c073", "c120", "c039", "c108", "c017"}},
  };
  for (const auto& [text, keys] : shown) {
    for (const std::string& key : keys) EXPECT_EQ(progress(key), text) << key;
  }
}

// The 33 progress texts by their statistic and form; every other card shows none.
struct ProgressForm {
  // Key of the statistic in the profile's totals, except for rounds_won, which the profile keeps
  // in a field of its own.
  const char* stat;
  // Whether thousands are separated by commas: 1234567 reads 1,234,567 when true.
  bool grouped;
  std::vector<std::string> keys;
};

const std::vector<ProgressForm>& progress_forms() {
  static const std::vector<ProgressForm> forms = {
      {"rounds_won", false, {"c021", "c047", "c091", "c139"}},
      {"match_fruit_count", false, {"c025"}},
      {"match_produce_count", false, {"c136"}},
      {"reveal_structure_count", false, {"c134"}},
      {"boosters_purchased", false, {"c132"}},
      {"money_earned", true, {"c068", "c056", "c074", "c075", "c076", "c133", "c135"}},
      {"highest_multi", false, {"c022", "c023", "c040", "c060", "c123", "c124"}},
      {"ignite_count", false, {"c031", "c034", "c055", "c092", "c095"}},
      {"reveal_count", true, {"c033", "c066", "c098", "c099", "c100"}},
      {"reveal_count", false, {"c079", "c097"}},
  };
  return forms;
}

TEST_F(CardUnlockConditionsTest, ProgressTextsStartAtZeroAndGroupOnlyWhereTabled) {
  std::set<std::string> with_progress;
  for (const ProgressForm& form : progress_forms()) {
    for (const std::string& key : form.keys) {
      with_progress.insert(key);
      // Starting each card from an empty profile proves that an absent total shows as 0 and not as
      // an empty text.
      profile.rounds_won = 0;
      profile.totals.clear();
      EXPECT_EQ(progress(key), "0") << key;
      // The same value goes into the field and into the totals, so one loop serves the rounds and
      // all the other statistics.
      profile.rounds_won = 1234567;
      profile.totals[form.stat] = 1234567;
      EXPECT_EQ(progress(key), form.grouped ? "1,234,567" : "1234567") << key;
    }
  }
  // The set drops repeated keys, so this count also fails when a card is listed under two forms.
  EXPECT_EQ(with_progress.size(), 33u);
  // Every statistic high: the other cards still show nothing.
  for (const ProgressForm& form : progress_forms()) profile.totals[form.stat] = 99999;
  for (const auto& entry : game_data().card_defs) {
    if (!with_progress.contains(entry.key)) {
      EXPECT_EQ(progress(entry.key), "") << entry.key;
    }
  }
}

// The profile's own statistics as a damaged file may leave them: of the wrong type they count
// as 0, real numbers are cut to whole ones, and the ends of the range are shown as they are.
TEST_F(CardUnlockConditionsTest, DamagedStatisticsOfTheProfileNeitherUnlockNorBreakTheTexts) {
  // The cards now read the real profile through the link instead of the fixture's simple one. The
  // link is declared first because the install holds its address and must be destroyed before it.
  ContentProfileLink link(rules_.profile());
  ContentServiceInstall<ContentProfile> real_profile(&link);
  PlayerProfile& stats = rules_.profile();
  struct Case {
    // Kept as Json so that a row can hold a text or an array where a number belongs.
    engine::Json rounds_won;
    engine::Json money_earned;
    const char* rounds_text;
    const char* money_text;
    bool rounds_unlock;  // the fifteen rounds of c021
    bool money_unlock;   // the million of c068
  };
  // Cutting, not rounding, decides two rows: 999999.9 becomes 999999 and misses the million, while
  // 15.9 becomes 15 and still reaches fifteen. 1e300 lies far outside the range and ends at its
  // top. The lowest value has no positive counterpart in 64 bits, so the grouping must not simply
  // negate it.
  const Case cases[] = {
      {"fifteen", engine::Json::array({1000000}), "0", "0", false, false},
      {15.9, 999999.9, "15", "999,999", true, false},
      {14.99, 1e7, "14", "10,000,000", false, true},
      {1e300, 1e300, "9223372036854775807", "9,223,372,036,854,775,807", true, true},
      {INT64_MIN, INT64_MIN, "-9223372036854775808", "-9,223,372,036,854,775,808", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounds_text);
    stats.stat_set("rounds_won", "TOTAL", c.rounds_won);
    stats.stat_set("money_earned", "TOTAL", c.money_earned);
    EXPECT_EQ(progress("c021"), c.rounds_text);
    EXPECT_EQ(progress("c068"), c.money_text);
    EXPECT_EQ(asks("c021", UnlockEvent::ROUND_END), c.rounds_unlock);
    EXPECT_EQ(asks("c068", UnlockEvent::ROUND_END), c.money_unlock);
  }
}

// The totals and the deck behind the other cards' conditions, each asked at its own event.
TEST_F(CardUnlockConditionsTest, TheTotalsAndTheDeckUnlockAtTheirEvents) {
  struct Case {
    const char* key;
    UnlockEvent event;
    const char* total;  // "" for the deck
    // The goal itself: a total, or a number of sets for the deck rows.
    std::int64_t at_least;
  };
  const Case cases[] = {
      {"c021", UnlockEvent::ROUND_END, "rounds_won", 15},
      {"c047", UnlockEvent::ROUND_END, "rounds_won", 15},
      {"c091", UnlockEvent::ROUND_END, "rounds_won", 15},
      {"c025", UnlockEvent::ROUND_END, "match_fruit_count", 50},
      {"c136", UnlockEvent::ROUND_END, "match_produce_count", 50},
      {"c068", UnlockEvent::ROUND_END, "money_earned", 1000000},
      {"c132", UnlockEvent::SHOP_BOOSTER_PURCHASE, "boosters_purchased", 50},
      {"c020", UnlockEvent::RUN_WIN, "", 20},
      {"c032", UnlockEvent::RUN_WIN, "", 20},
      {"c035", UnlockEvent::RUN_WIN, "", 20},
  };
  run.set_size = 2;
  for (const Case& c : cases) {
    const std::string total = c.total;
    // Clears all three sources before setting one, so nothing left by an earlier row can unlock
    // the card. For the deck, 20 sets of two become 40 cards and 19 become 38.
    auto reach = [&](std::int64_t value) {
      profile.rounds_won = 0;
      profile.totals.clear();
      run.deck.clear();
      if (total.empty()) {
        for (std::int64_t i = 0; i < value * run.set_size; ++i)
          run.deck.push_back(card_of_types({}));
      } else if (total == "rounds_won") {
        profile.rounds_won = value;
      } else {
        profile.totals[total] = value;
      }
    };
    reach(c.at_least - 1);
    EXPECT_FALSE(asks(c.key, c.event)) << c.key;
    reach(c.at_least);
    EXPECT_TRUE(asks(c.key, c.event)) << c.key;
    // The goal is still reached at this point, so the refusal comes from the event alone.
    EXPECT_FALSE(asks(c.key, UnlockEvent::MATCH)) << c.key;
  }
}

}  // namespace
